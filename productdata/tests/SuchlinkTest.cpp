#include "productdata/Suchlink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace productdata {
namespace {

struct LinkCase {
    std::string_view link;
    bool searchLink;
    std::optional<std::string_view> dataId;
    std::string baseId; // for the product "P-1"
};

// No link, a link to another product's data, a search link, and the edge cases of "=".
constexpr LinkCase kLinkCases[] = {
    {"", false, std::nullopt, "P-1"},
    {"=P-2", false, "P-2", "P-2"},
    {"Aceton", true, std::nullopt, "Aceton"},
    {"=", false, "", ""},
    {"A=B", true, std::nullopt, "A=B"},
};

TEST(Suchlink, OneRuleForDataLinksAndSearchLinks)
{
    for (const LinkCase& c : kLinkCases) {
        SCOPED_TRACE(std::string(c.link));
        EXPECT_EQ(istSuchlink(c.link), c.searchLink);
        EXPECT_EQ(linkedDataId(c.link), c.dataId);
        EXPECT_EQ(baseId("P-1", c.link), c.baseId);
    }
}

} // namespace
} // namespace productdata
