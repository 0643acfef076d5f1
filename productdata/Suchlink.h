#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace productdata {

// A names row's "Link": empty for a product of its own; "=ID" when the product prints the data
// of product ID under its own id and names; any other text is a search link, which names the
// products to search for instead of this one.

// True for a search link: a link that is not empty and does not start with "=".
bool istSuchlink(std::string_view link);

// The id after "=" of a link to another product's data; nothing for no link or a search link.
std::optional<std::string_view> linkedDataId(std::string_view link);

// The id of the record whose data a product uses: the id after "=", a search link's text, or,
// without a link, the product's own id.
std::string baseId(std::string_view kennung, std::string_view link);

} // namespace productdata
