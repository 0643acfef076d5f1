/*
 * Compiles a filter expression into a FilterNode tree and evaluates it against rows. compile
 * parses the text, then binds it: field names become column indexes, literals are converted to the
 * type of the field they meet, upper/lower of constants are folded, and a bare Boolean field
 * becomes a comparison with true. Binding may replace nodes in place, so the tree that is
 * evaluated can differ in shape from the parsed one. matches builds a short-lived Evaluator over
 * one row and applies three-valued logic (true, false, unknown); only a true result selects the
 * row.
 */
#include "platform/dataset/Filter.h"

#include "platform/dataset/ValueCoercion.h"
#include "platform/dataset/internal/FilterNode.h"
#include "platform/dataset/internal/FilterParser.h"
#include "platform/dataset/internal/Unicode.h"

#include <utility>

namespace platform::dataset {

using internal::CompareOp;
using internal::FilterNode;
using Kind = internal::FilterNode::Kind;

namespace {

enum class Truth : std::uint8_t { False, True, Unknown };

// Positions are 0-based offsets into the expression; messages show them 1-based, so offset 0 reads
// "position 1".
Error bindError(const FilterNode& node, const std::string& what)
{
    return Error{"filter: " + what + " at position " + std::to_string(node.position + 1)};
}

bool isTextual(const Table& table, const FilterNode& node)
{
    // upper and lower always yield text, whatever their argument is.
    if (node.kind == Kind::Upper || node.kind == Kind::Lower)
        return true;
    // node.field is read here, so the node must already have been bound.
    return node.kind == Kind::FieldRef && isTextType(table.fields()[node.field].type);
}

// A literal compared with a field takes the field's type, so '2024-01-31'
// compares as a date and 5 with a text field as "5".
Status coerceLiteral(const Table& table, const FilterNode& other, FilterNode& literal)
{
    // A NULL literal keeps its NULL, so comparisons with it stay unknown at run time.
    if (isNull(literal.literal))
        return {};
    if (isTextual(table, other)) {
        literal.literal = toText(literal.literal);
        return {};
    }
    // Literals met by anything other than a field or text expression, such as another literal, are
    // left as parsed.
    if (other.kind != Kind::FieldRef)
        return {};
    const Field& field = table.fields()[other.field];
    Result<Value> coerced = coerceForSearch(field, literal.literal);
    if (!coerced)
        return bindError(literal, coerced.error() + " for field " + field.name);
    literal.literal = std::move(*coerced);
    return {};
}

Status bind(FilterNode& node, const Table& table);

Status bindValue(FilterNode& node, const Table& table)
{
    // Rejects operands such as "(a = 1) = 2", where a comparison stands in a value slot.
    if (node.isCondition())
        return bindError(node, "a condition cannot be used as a value");
    return bind(node, table);
}

Status bindCondition(FilterNode& node, const Table& table)
{
    if (Status s = bind(node, table); !s)
        return s;
    if (node.isCondition())
        return {};
    // Any other non-condition, such as a literal, a text field or upper(...), fails with "expected
    // a condition".
    if (node.kind == Kind::FieldRef && table.fields()[node.field].type == FieldType::Boolean) {
        // A Boolean field alone stands for "field = true".
        auto field = std::make_unique<FilterNode>(std::move(node));
        auto literal = std::make_unique<FilterNode>();
        literal->literal = true;
        // The moved-from node is reset so that the new Compare node starts with no children. It
        // takes the field's position so later errors point at the field name.
        node = FilterNode{};
        node.kind = Kind::Compare;
        node.position = field->position;
        node.children.push_back(std::move(field));
        node.children.push_back(std::move(literal));
        return {};
    }
    return bindError(node, "expected a condition");
}

Status bind(FilterNode& node, const Table& table)
{
    switch (node.kind) {
    case Kind::Or:
    case Kind::And:
    case Kind::Not:
        // Every child of or/and/not must itself be a condition; a Boolean field child is rewritten
        // here.
        for (auto& child : node.children) {
            if (Status s = bindCondition(*child, table); !s)
                return s;
        }
        return {};
    case Kind::Compare:
    case Kind::Like: {
        FilterNode& left = *node.children[0];
        FilterNode& right = *node.children[1];
        // Both sides are bound before coercion, because coerceLiteral reads the field index that
        // binding stores.
        if (Status s = bindValue(left, table); !s)
            return s;
        if (Status s = bindValue(right, table); !s)
            return s;
        if (node.kind == Kind::Like) {
            // like compares text only: literal operands become text with no per-field coercion,
            // e.g. a number literal 12 becomes "12".
            for (FilterNode* side : {&left, &right}) {
                if (side->kind == Kind::Literal && !isNull(side->literal))
                    side->literal = toText(side->literal);
            }
            return {};
        }
        // When both sides are literals, the right one is coerced against the left, which only
        // changes it if the left is textual.
        if (right.kind == Kind::Literal)
            return coerceLiteral(table, left, right);
        if (left.kind == Kind::Literal)
            return coerceLiteral(table, right, left);
        return {};
    }
    case Kind::IsNull:
        return bindValue(*node.children[0], table);
    case Kind::FieldRef: {
        // An unknown name fails here, at the field's position; a found one keeps its column index
        // in node.field.
        const std::optional<std::size_t> field = table.findField(node.name);
        if (!field)
            return bindError(node, "unknown field '" + node.name + "'");
        node.field = *field;
        return {};
    }
    case Kind::Literal:
        return {};
    case Kind::Upper:
    case Kind::Lower: {
        FilterNode& argument = *node.children[0];
        if (Status s = bindValue(argument, table); !s)
            return s;
        if (argument.kind == Kind::Literal) {
            // Fold a function of a constant once, not per row.
            const std::string text = toText(argument.literal);
            // upper(NULL) stays NULL. Otherwise, e.g. upper('abc') becomes the literal "ABC",
            // keeping the call's position.
            Value folded = isNull(argument.literal)
                               ? Value{}
                               : Value{node.kind == Kind::Upper ? internal::toUpper(text)
                                                                : internal::toLower(text)};
            const std::size_t position = node.position;
            node = FilterNode{};
            node.kind = Kind::Literal;
            node.literal = std::move(folded);
            node.position = position;
        }
        return {};
    }
    }
    // Reached only if node.kind holds a value outside the listed kinds.
    return {};
}

std::size_t utf8Length(unsigned char lead)
{
    // ASCII and continuation bytes (below 0xC0) count as one byte. Lead bytes 0xC0–0xDF start 2
    // bytes, 0xE0–0xEF start 3, and higher start 4; e.g. 'é' with lead 0xC3 advances 2.
    if (lead < 0xC0)
        return 1;
    return lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4);
}

// SQL "like": % matches any run of characters, _ exactly one (a code point);
// `escape` (when not '\0') before any character makes that character literal.
bool likeMatches(std::string_view text, std::string_view pattern, char escape)
{
    // Single-pass matching with backtracking to the last %: starPattern is the pattern position
    // just after it, and starText is where that % began absorbing text.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t starPattern = std::string_view::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        // An escape character as the very last pattern byte is not treated as an escape, since
        // nothing follows it.
        const bool escaped = escape != '\0' && p + 1 < pattern.size() && pattern[p] == escape;
        if (!escaped && p < pattern.size() && pattern[p] == '%') {
            starPattern = ++p;
            starText = t;
            continue;
        }
        if (!escaped && p < pattern.size() && pattern[p] == '_') {
            t += utf8Length(static_cast<unsigned char>(text[t]));
            ++p;
            continue;
        }
        // For an escaped character, the comparison skips the escape byte. Matching is byte by
        // byte, so a multibyte character matches only its own bytes.
        const std::size_t literal = escaped ? p + 1 : p;
        if (literal < pattern.size() && pattern[literal] == text[t]) {
            p = literal + 1;
            ++t;
            continue;
        }
        // On a mismatch with a % seen earlier, that % absorbs one more code point and matching
        // resumes. Trace: "abc" against "a%c" fails 'c' against 'b', retries from text offset 2,
        // matches 'c', and returns true.
        if (starPattern == std::string_view::npos)
            return false;
        p = starPattern;
        starText += utf8Length(static_cast<unsigned char>(text[starText]));
        t = starText;
    }
    // Trailing % signs match the empty rest of the text, so "ab" matches "ab%".
    while (p < pattern.size() && pattern[p] == '%')
        ++p;
    return p == pattern.size() && t == text.size();
}

// Holds a reference to the row, so it must not outlive the row; matches uses it as a temporary.
class Evaluator {
public:
    Evaluator(const RowValues& row, FilterOptions options) : m_row(row), m_options(options) {}

    Truth condition(const FilterNode& node) const
    {
        switch (node.kind) {
        case Kind::Or:
            return junction(node, Truth::True);
        case Kind::And:
            return junction(node, Truth::False);
        case Kind::Not: {
            const Truth t = condition(*node.children[0]);
            // NOT of unknown stays unknown, so "not F = 'x'" rejects rows where F is NULL.
            return t == Truth::Unknown ? t : (t == Truth::True ? Truth::False : Truth::True);
        }
        case Kind::Compare:
            return compare(node);
        case Kind::Like:
            return like(node);
        case Kind::IsNull: {
            Value scratch;
            const bool null = isNull(value(*node.children[0], scratch));
            // IS NULL is never unknown. negated marks "is not null": a non-NULL value with negated
            // set gives true.
            return null != node.negated ? Truth::True : Truth::False;
        }
        case Kind::FieldRef:
        case Kind::Literal:
        case Kind::Upper:
        case Kind::Lower:
            // After binding, these never stand where a condition is expected, so this path yields
            // unknown only for unbound trees.
            break;
        }
        return Truth::Unknown;
    }

private:
    // "or" stops at the first true child, "and" at the first false one; else the
    // result is unknown when any child was, or the other value.
    Truth junction(const FilterNode& node, Truth decisive) const
    {
        // Starts from the non-decisive value: "or" from false and "and" from true. Trace: "unknown
        // or false" ends unknown, and "false and unknown" returns false at its first child.
        Truth result = decisive == Truth::True ? Truth::False : Truth::True;
        for (const auto& child : node.children) {
            const Truth t = condition(*child);
            if (t == decisive)
                return decisive;
            if (t == Truth::Unknown)
                result = Truth::Unknown;
        }
        return result;
    }

    // Returns either the literal stored in the tree, which is not copied, or scratch, which the
    // caller owns and which must outlive the returned reference.
    const Value& value(const FilterNode& node, Value& scratch) const
    {
        if (node.kind == Kind::FieldRef) {
            scratch = m_row[node.field];
            return scratch;
        }
        if (node.kind == Kind::Literal)
            return node.literal;
        // upper/lower evaluate their argument into their own local scratch, so nesting like
        // upper(lower(F)) does not overwrite the caller's.
        Value inner;
        const Value& argument = value(*node.children[0], inner);
        if (isNull(argument)) {
            scratch = Value{};
            return scratch;
        }
        const auto* stored = std::get_if<std::string>(&argument);
        // Avoids converting to text when the argument already holds a string.
        const std::string converted = stored ? std::string() : toText(argument);
        const std::string_view text = stored ? std::string_view(*stored) : converted;
        scratch = node.kind == Kind::Upper ? internal::toUpper(text) : internal::toLower(text);
        return scratch;
    }

    // Both operands of a comparison or like; a NULL makes the result unknown.
    template <class Test> Truth withOperands(const FilterNode& node, Test test) const
    {
        // Separate scratch values are needed because both references stay alive together; one
        // shared value would be overwritten by the right operand.
        Value leftScratch;
        Value rightScratch;
        const Value& a = value(*node.children[0], leftScratch);
        const Value& b = value(*node.children[1], rightScratch);
        if (isNull(a) || isNull(b))
            return Truth::Unknown;
        return test(a, b) ? Truth::True : Truth::False;
    }

    Truth compare(const FilterNode& node) const
    {
        return withOperands(node,
                            [&](const Value& a, const Value& b) { return holds(node.op, a, b); });
    }

    bool holds(CompareOp op, const Value& a, const Value& b) const
    {
        // Both operands go through compareValues with the case option, and each operator is read
        // off the resulting ordering.
        const std::weak_ordering order = compareValues(a, b, m_options.caseInsensitive);
        switch (op) {
        case CompareOp::Equal:
            return order == 0;
        case CompareOp::NotEqual:
            return order != 0;
        case CompareOp::Less:
            return order < 0;
        case CompareOp::LessEqual:
            return order <= 0;
        case CompareOp::Greater:
            return order > 0;
        case CompareOp::GreaterEqual:
            return order >= 0;
        }
        return false;
    }

    Truth like(const FilterNode& node) const
    {
        return withOperands(node, [&](const Value& a, const Value& b) {
            return matchesLike(a, b, node.likeEscape);
        });
    }

    bool matchesLike(const Value& a, const Value& b, char escape) const
    {
        const auto* textA = std::get_if<std::string>(&a);
        const auto* textB = std::get_if<std::string>(&b);
        // Non-text operands go through toText, so a number field can be matched with a pattern
        // such as '1%'.
        const std::string ownA = textA ? std::string() : toText(a);
        const std::string ownB = textB ? std::string() : toText(b);
        std::string_view text = textA ? *textA : ownA;
        std::string_view pattern = textB ? *textB : ownB;
        // Case-insensitive matching uppercases both text and pattern before comparing.
        if (m_options.caseInsensitive)
            return likeMatches(internal::toUpper(text), internal::toUpper(pattern), escape);
        return likeMatches(text, pattern, escape);
    }

    const RowValues& m_row;
    FilterOptions m_options;
};

} // namespace

Filter::Filter(std::string expression, std::unique_ptr<FilterNode> root, FilterOptions options)
    : m_expression(std::move(expression)),
      m_root(std::move(root)),
      m_options(options)
{
}

// Defined here because unique_ptr needs FilterNode to be a complete type where it is moved and
// destroyed.
Filter::Filter(Filter&&) noexcept = default;
Filter& Filter::operator=(Filter&&) noexcept = default;
Filter::~Filter() = default;

Result<Filter> Filter::compile(std::string_view expression, const Table& table,
                                     FilterOptions options)
{
    // Syntax errors from the parser already read "filter: ..." and are passed on unchanged.
    Result<std::unique_ptr<FilterNode>> root = internal::parseFilter(expression);
    if (!root)
        return Error{root.error()};
    // Binding may rewrite the root itself, e.g. an expression that is only a Boolean field.
    if (Status s = bindCondition(**root, table); !s)
        return Error{s.error()};
    return Filter(std::string(expression), std::move(*root), options);
}

bool Filter::matches(const RowValues& row) const
{
    // Both unknown and false reject the row.
    return Evaluator(row, m_options).condition(*m_root) == Truth::True;
}

std::string escapeLikeText(std::string_view text, char escape)
{
    std::string out;
    out.reserve(text.size());
    // Works byte by byte; bytes of multibyte characters are never % or _, so they pass through
    // unchanged. Example with escape '\': "50%_off" becomes "50\%\_off".
    for (char c : text) {
        if (c == '%' || c == '_' || c == escape)
            out += escape;
        out += c;
    }
    return out;
}

std::string quoteFilterValue(std::string_view text)
{
    std::string out = "'";
    for (char c : text) {
        // Each quote is doubled, which lexString in the parser turns back into one.
        out += c;
        if (c == '\'')
            out += '\'';
    }
    out += '\'';
    return out;
}

} // namespace platform::dataset
