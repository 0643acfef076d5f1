#include "desktop/actions/TextCommand.h"
#include "desktop/environment/IShellOpener.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(splitCommandLine, SplitsAtTheFirstColonAndKeepsIt)
{
    struct Case {
        const char* zeile;
        const char* protokoll;
        const char* text;
    };
    const Case kCases[] = {
        {"show:SD§4711§de-DE", "show:", "SD§4711§de-DE"},
        {"Start", "", "Start"},
        {"show:http://x", "show:", "http://x"},
        {"debug:", "debug:", ""},
        {":x", ":", "x"},
        {"", "", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.zeile);
        const TextCommand command = splitCommandLine(c.zeile);
        EXPECT_EQ(command.protokoll, c.protokoll);
        EXPECT_EQ(command.text, c.text);
    }
}

TEST(befehlsArgumente, SplitsAtEverySectionSignAsWholeCharacters)
{
    using Args = core::StringArray;
    EXPECT_EQ(befehlsArgumente(""), Args{});
    EXPECT_EQ(befehlsArgumente("Start"), Args{"Start"});
    EXPECT_EQ(befehlsArgumente("EL§"), (Args{"EL", ""}));
    EXPECT_EQ(befehlsArgumente("§"), (Args{"", ""}));
    EXPECT_EQ(befehlsArgumente("SD§Äthanol§zh-CN§"), (Args{"SD", "Äthanol", "zh-CN", ""}));
    // "§" is C2 A7 in UTF-8; a text holding only one of the two bytes or a
    // neighbour sharing the lead byte (C2 A8, "¨") is not split.
    EXPECT_EQ(befehlsArgumente("a\xC2\xA8"
                               "b"),
              Args{"a\xC2\xA8"
                   "b"});
    EXPECT_EQ(befehlsArgumente("Prod§Nord§halde", 2), (Args{"Prod", "Nord§halde"}));
}

TEST(adresseErlaubt, OpensOnlyWebAndMailAddresses)
{
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case kCases[] = {
        {"https://www.example.org/sdb?id=4711", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"mailto:sds@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/usr/bin/xterm", false},
        {"xterm -e rm", false},
        {"smb://server/share", false},
        {"http:relative", false},
        {"", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.url);
        const core::Status status = adresseErlaubt(c.url);
        EXPECT_EQ(status.ok(), c.allowed) << status.error();
    }
    EXPECT_NE(adresseErlaubt("file:///etc/passwd").error().find("only http, https and mailto"),
              std::string::npos);
}

} // namespace
} // namespace desktop
