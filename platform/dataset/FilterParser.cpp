/*
 * Turns filter text into an unbound FilterNode tree by recursive descent over a one-token lexer.
 * advance reads the next token from m_pos into m_token, and each parse method inspects m_token and
 * then calls advance to consume it. Precedence runs from or (loosest) through and and not to
 * predicates (comparison, like, is null) and operands (parentheses, literals, upper/lower, field
 * names). Each node records the text offset of its token for error messages. Field names stay as
 * text; Filter.cpp resolves them when binding.
 */
#include "platform/dataset/internal/FilterParser.h"

#include "platform/dataset/internal/Unicode.h"

#include <array>
#include <charconv>

namespace platform::dataset::internal {

namespace {

// One lookahead token. Numbers keep their digits in text as well, so error messages can quote
// them.
struct Token {
    enum class Kind : std::uint8_t { End, Name, String, Number, Operator, Open, Close };
    Kind kind = Kind::End;
    std::string text; // name, string contents or operator
    Value number;
    // Set only for [name] tokens; keyword() checks it so that [and] names a field.
    bool bracketed = false; // a [name] is never a keyword
    std::size_t position = 0;
};

struct OperatorSpelling {
    std::string_view text;
    CompareOp op;
};

// Longer spellings first, so "<=" is not read as "<".
constexpr std::array kOperators = {
    OperatorSpelling{"<>", CompareOp::NotEqual},  OperatorSpelling{"!=", CompareOp::NotEqual},
    OperatorSpelling{"<=", CompareOp::LessEqual}, OperatorSpelling{">=", CompareOp::GreaterEqual},
    OperatorSpelling{"=", CompareOp::Equal},      OperatorSpelling{"<", CompareOp::Less},
    OperatorSpelling{">", CompareOp::Greater},
};

bool isNameStart(char c)
{
    // Bytes of 0x80 and above start names, so UTF-8 field names lex as one name.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isNameChar(char c)
{
    // Digits and '.' may follow the first character, so "Order.Total" and "F2" are single names.
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '.';
}

bool isKeyword(const Token& token, std::string_view keyword)
{
    // Keywords are passed in lower case; the size check runs before compareFolded.
    return token.kind == Token::Kind::Name && token.text.size() == keyword.size() &&
           compareFolded(token.text, keyword) == 0;
}

class FilterParser {
public:
    explicit FilterParser(std::string_view text) : m_text(text) {}

    Result<std::unique_ptr<FilterNode>> parse()
    {
        // Primes m_token with the first token before any parse method looks at it.
        if (Status s = advance(); !s)
            return Error{s.error()};
        auto root = parseOr();
        if (!root)
            return root;
        // Text left after a complete expression is an error, e.g. "a = 1 b" fails at "b".
        if (m_token.kind != Token::Kind::End)
            return error("unexpected '" + m_token.text + "'");
        return root;
    }

private:
    using NodeResult = Result<std::unique_ptr<FilterNode>>;

    Error error(const std::string& what) const
    {
        // Uses m_token's position. Lexer errors therefore set m_token.position to m_pos first,
        // since m_token still holds the previous token.
        return Error{"filter: " + what + " at position " +
                           std::to_string(m_token.position + 1)};
    }

    Status lexString(Token& token)
    {
        // Starts after the opening quote and copies each run up to the next quote. A doubled quote
        // adds one quote and continues, e.g. 'O''Neil' yields O'Neil.
        std::size_t pos = m_pos + 1;
        while (true) {
            const std::size_t quote = m_text.find('\'', pos);
            if (quote == std::string_view::npos) {
                // An unterminated string is reported at its opening quote.
                m_token.position = m_pos;
                return error("unterminated string");
            }
            token.text.append(m_text.substr(pos, quote - pos));
            if (quote + 1 < m_text.size() && m_text[quote + 1] == '\'') {
                token.text += '\'';
                pos = quote + 2;
                continue;
            }
            m_pos = quote + 1;
            return {};
        }
    }

    bool startsDigit(std::size_t pos) const
    {
        return pos < m_text.size() && m_text[pos] >= '0' && m_text[pos] <= '9';
    }

    Status lexNumber(Token& token)
    {
        // Accepts an optional '-', digits and at most one '.'; a second '.' ends the number.
        std::size_t end = m_pos + (m_text[m_pos] == '-' ? 1 : 0);
        bool point = false;
        while (end < m_text.size() &&
               ((m_text[end] >= '0' && m_text[end] <= '9') || (m_text[end] == '.' && !point))) {
            point = point || m_text[end] == '.';
            ++end;
        }
        const std::string_view digits = m_text.substr(m_pos, end - m_pos);
        // A number with a point becomes a double ("1.5"); one without becomes an int64 ("42").
        if (point) {
            double value = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
            token.number = value;
        } else {
            std::int64_t value = 0;
            // Integers beyond the int64 range, such as 20 nines, are rejected rather than
            // truncated.
            if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec !=
                std::errc()) {
                m_token.position = m_pos;
                return error("number " + std::string(digits) + " is out of range");
            }
            token.number = value;
        }
        token.text = digits;
        m_pos = end;
        return {};
    }

    Status advance()
    {
        // Skips spaces, tabs and line breaks only.
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                         m_text[m_pos] == '\r' || m_text[m_pos] == '\n')) {
            ++m_pos;
        }
        Token token;
        token.position = m_pos;
        // At the end of the text, the End token takes the text length as its position.
        if (m_pos >= m_text.size()) {
            m_token = std::move(token);
            return {};
        }
        const char c = m_text[m_pos];
        if (c == '\'') {
            token.kind = Token::Kind::String;
            if (Status s = lexString(token); !s)
                return s;
        } else if ((c >= '0' && c <= '9') || ((c == '.' || c == '-') && startsDigit(m_pos + 1))) {
            token.kind = Token::Kind::Number;
            if (Status s = lexNumber(token); !s)
                return s;
        } else if (c == '[') {
            const std::size_t close = m_text.find(']', m_pos);
            if (close == std::string_view::npos) {
                m_token.position = m_pos;
                return error("unterminated [field name]");
            }
            token.kind = Token::Kind::Name;
            // The text between the brackets is taken as it stands, so names with spaces such as
            // [Order Date] work.
            token.text = m_text.substr(m_pos + 1, close - m_pos - 1);
            token.bracketed = true;
            m_pos = close + 1;
        } else if (isNameStart(c)) {
            std::size_t end = m_pos;
            while (end < m_text.size() && isNameChar(m_text[end]))
                ++end;
            token.kind = Token::Kind::Name;
            token.text = m_text.substr(m_pos, end - m_pos);
            m_pos = end;
        } else if (c == '(' || c == ')') {
            token.kind = c == '(' ? Token::Kind::Open : Token::Kind::Close;
            token.text = c;
            ++m_pos;
        } else {
            // Since the table lists longer spellings first, the first one that fits is the
            // longest.
            for (const OperatorSpelling& spelling : kOperators) {
                if (m_text.substr(m_pos, spelling.text.size()) == spelling.text) {
                    token.kind = Token::Kind::Operator;
                    token.text = spelling.text;
                    m_pos += spelling.text.size();
                    break;
                }
            }
            // The token kind stays End only if no operator matched.
            if (token.kind == Token::Kind::End) {
                m_token.position = m_pos;
                return error("unexpected character '" + std::string(1, c) + "'");
            }
        }
        m_token = std::move(token);
        return {};
    }

    bool keyword(std::string_view word) const
    {
        return isKeyword(m_token, word) && !m_token.bracketed;
    }

    static std::unique_ptr<FilterNode> makeNode(FilterNode::Kind kind, std::size_t position)
    {
        auto node = std::make_unique<FilterNode>();
        node->kind = kind;
        node->position = position;
        return node;
    }

    NodeResult parseBinary(FilterNode::Kind kind, std::string_view word,
                           NodeResult (FilterParser::*operand)())
    {
        // Builds one flat node for a chain: "a or b or c" gives a single Or node with three
        // children. Its position is the first keyword's.
        NodeResult left = (this->*operand)();
        if (!left)
            return left;
        // Without the keyword, the operand is returned as is, so no node ever has a single child.
        if (!keyword(word))
            return left;
        auto node = makeNode(kind, m_token.position);
        node->children.push_back(std::move(*left));
        while (keyword(word)) {
            if (Status s = advance(); !s)
                return Error{s.error()};
            NodeResult right = (this->*operand)();
            if (!right)
                return right;
            node->children.push_back(std::move(*right));
        }
        return node;
    }

    NodeResult parseOr()
    {
        return parseBinary(FilterNode::Kind::Or, "or", &FilterParser::parseAnd);
    }
    // and binds tighter than or: "a or b and c" parses as a or (b and c).
    NodeResult parseAnd()
    {
        return parseBinary(FilterNode::Kind::And, "and", &FilterParser::parseNot);
    }

    NodeResult parseNot()
    {
        if (!keyword("not"))
            return parsePredicate();
        auto node = makeNode(FilterNode::Kind::Not, m_token.position);
        if (Status s = advance(); !s)
            return Error{s.error()};
        // Recursion lets "not not x" nest, and not binds tighter than and.
        NodeResult operand = parseNot();
        if (!operand)
            return operand;
        node->children.push_back(std::move(*operand));
        return node;
    }

    NodeResult parsePredicate()
    {
        NodeResult left = parseOperand();
        if (!left)
            return left;
        // Comparison, like and is-null nodes take the operator's position, not the left operand's.
        const std::size_t position = m_token.position;
        if (m_token.kind == Token::Kind::Operator) {
            auto node = makeNode(FilterNode::Kind::Compare, position);
            // The lexer only yields operator text from kOperators, so one entry always matches.
            for (const OperatorSpelling& spelling : kOperators) {
                if (spelling.text == m_token.text)
                    node->op = spelling.op;
            }
            return withRightOperand(std::move(node), std::move(*left));
        }
        if (keyword("like")) {
            NodeResult like =
                withRightOperand(makeNode(FilterNode::Kind::Like, position), std::move(*left));
            if (!like || !keyword("escape"))
                return like;
            return withLikeEscape(std::move(*like));
        }
        if (keyword("is")) {
            auto node = makeNode(FilterNode::Kind::IsNull, position);
            if (Status s = advance(); !s)
                return Error{s.error()};
            if (keyword("not")) {
                node->negated = true;
                if (Status s = advance(); !s)
                    return Error{s.error()};
            }
            if (!keyword("null"))
                return error("expected null");
            if (Status s = advance(); !s)
                return Error{s.error()};
            node->children.push_back(std::move(*left));
            return node;
        }
        // A bare operand (a field or a parenthesised condition) is returned alone; binding decides
        // whether it is a condition.
        return left;
    }

    NodeResult withRightOperand(std::unique_ptr<FilterNode> node, std::unique_ptr<FilterNode> left)
    {
        if (Status s = advance(); !s)
            return Error{s.error()};
        // The right side is an operand, not a predicate, so "a = b = c" leaves "= c" unread and
        // parse fails there.
        NodeResult right = parseOperand();
        if (!right)
            return right;
        // The left operand goes first; the evaluator reads children[0] as the left side and
        // children[1] as the right.
        node->children.push_back(std::move(left));
        node->children.push_back(std::move(*right));
        return node;
    }

    // "escape 'c'" after a like pattern: c before %, _ or itself makes it literal.
    NodeResult withLikeEscape(std::unique_ptr<FilterNode> node)
    {
        if (Status s = advance(); !s)
            return Error{s.error()};
        // The escape must be a string literal of exactly one byte below 0x80, e.g. escape '\'.
        if (m_token.kind != Token::Kind::String || m_token.text.size() != 1 ||
            static_cast<unsigned char>(m_token.text[0]) >= 0x80) {
            return error("expected one ASCII character after escape");
        }
        node->likeEscape = m_token.text[0];
        if (Status s = advance(); !s)
            return Error{s.error()};
        return node;
    }

    NodeResult parseFunction(FilterNode::Kind kind)
    {
        auto node = makeNode(kind, m_token.position);
        if (Status s = advance(); !s) // the name
            return Error{s.error()};
        if (m_token.kind != Token::Kind::Open)
            return error("expected '('");
        if (Status s = advance(); !s)
            return Error{s.error()};
        // The argument may be a whole condition here; binding rejects it if it is not a value.
        NodeResult argument = parseOr();
        if (!argument)
            return argument;
        if (m_token.kind != Token::Kind::Close)
            return error("expected ')'");
        if (Status s = advance(); !s)
            return Error{s.error()};
        node->children.push_back(std::move(*argument));
        return node;
    }

    NodeResult parseOperand()
    {
        const std::size_t position = m_token.position;
        switch (m_token.kind) {
        case Token::Kind::Open: {
            if (Status s = advance(); !s)
                return Error{s.error()};
            // Parentheses hold a full expression, so "(a or b) and c" groups as written.
            NodeResult inner = parseOr();
            if (!inner)
                return inner;
            if (m_token.kind != Token::Kind::Close)
                return error("expected ')'");
            if (Status s = advance(); !s)
                return Error{s.error()};
            return inner;
        }
        case Token::Kind::String:
        case Token::Kind::Number: {
            auto node = makeNode(FilterNode::Kind::Literal, position);
            // The text is moved out before advance overwrites m_token.
            if (m_token.kind == Token::Kind::String)
                node->literal = std::move(m_token.text);
            else
                node->literal = m_token.number;
            if (Status s = advance(); !s)
                return Error{s.error()};
            return node;
        }
        case Token::Kind::Name: {
            if (keyword("upper") || keyword("lower")) {
                const bool upper = keyword("upper");
                // A field may be called Upper: only a following "(" makes a call.
                std::size_t look = m_pos;
                while (look < m_text.size() && m_text[look] == ' ')
                    ++look;
                if (look < m_text.size() && m_text[look] == '(')
                    return parseFunction(upper ? FilterNode::Kind::Upper : FilterNode::Kind::Lower);
            }
            if (keyword("true") || keyword("false")) {
                auto node = makeNode(FilterNode::Kind::Literal, position);
                node->literal = keyword("true");
                if (Status s = advance(); !s)
                    return Error{s.error()};
                return node;
            }
            // Reserved words cannot stand as operands, e.g. "a = and" fails at "and"; a bracketed
            // [and] is still a field.
            if (keyword("and") || keyword("or") || keyword("not") || keyword("like") ||
                keyword("is") || keyword("null")) {
                return error("unexpected '" + m_token.text + "'");
            }
            // Only the name is stored here; Filter.cpp replaces it with a column index when
            // binding.
            auto node = makeNode(FilterNode::Kind::FieldRef, position);
            node->name = std::move(m_token.text);
            if (Status s = advance(); !s)
                return Error{s.error()};
            return node;
        }
        case Token::Kind::End:
            // Reached when the text stops where an operand is needed, e.g. "a =".
            return error("expression ends early");
        case Token::Kind::Operator:
        case Token::Kind::Close:
            break;
        }
        return error("unexpected '" + m_token.text + "'");
    }

    std::string_view m_text;
    // Offset of the next unread character; m_token holds the token just before it.
    std::size_t m_pos = 0;
    Token m_token;
};

} // namespace

Result<std::unique_ptr<FilterNode>> parseFilter(std::string_view text)
{
    // Each call uses a fresh parser, so no state carries over between expressions.
    return FilterParser(text).parse();
}

} // namespace platform::dataset::internal
