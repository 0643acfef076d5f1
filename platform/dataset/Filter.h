#pragma once

#include "platform/Result.h"
#include "platform/dataset/Table.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform::dataset {

namespace internal {
struct FilterNode;
}

struct FilterOptions {
    bool caseInsensitive = false; // compare and match text ignoring case
};

// A filter expression parsed once into a tree and bound to a table's fields;
// matching a row walks the tree. Comparisons with NULL are unknown, and a row
// matches only when the whole condition is true (so "not F = 'x'" skips NULL F).
class Filter {
public:
    // Fails with "filter: ..." for a syntax error, an unknown field or a literal
    // that cannot be compared with its field (such as 'abc' against a number).
    static Result<Filter> compile(std::string_view expression, const Table& table,
                                        FilterOptions options = {});

    Filter(Filter&&) noexcept;
    Filter& operator=(Filter&&) noexcept;
    ~Filter();

    bool matches(const RowValues& row) const;
    const std::string& expression() const { return m_expression; }

private:
    Filter(std::string expression, std::unique_ptr<internal::FilterNode> root,
           FilterOptions options);

    std::string m_expression;
    std::unique_ptr<internal::FilterNode> m_root;
    FilterOptions m_options;
};

// Puts outside text (a product id, a locale, a place name) into a filter as one
// string literal: in single quotes, inner quotes doubled ("O'Neil" -> 'O''Neil').
std::string quoteFilterValue(std::string_view text);

// Makes outside text match itself inside a like pattern: puts `escape` before
// every %, _ and `escape`, for "F like <pattern> escape '<escape>'". Quote the
// finished pattern with quoteFilterValue.
std::string escapeLikeText(std::string_view text, char escape);

} // namespace platform::dataset
