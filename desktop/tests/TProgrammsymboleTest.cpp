#include "desktop/start/TProgrammsymbole.h"

#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/tests/DesktopFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace desktop::testing {
namespace {

using ::testing::HasSubstr;

class TProgrammsymboleTest : public DesktopFixture {
protected:
    void SetUp() override
    {
        DesktopFixture::SetUp();
        createServices();
    }
};

std::string lesen(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(TProgrammsymboleTest, SetProgramSymbolsWritesOneMenuEntryPerInstalledFileAlsoWhenRunTwice)
{
    // The program and the English help are installed; a "$" and blanks in the folder's name
    // stay part of the one argument of the entries' commands.
    const std::filesystem::path programm = programFolder() / "taviro";
    std::ofstream(programm) << "#!/bin/sh\n";
    const std::filesystem::path hilfe = root() / "hilfe";
    std::filesystem::create_directories(hilfe / "en");
    std::ofstream(hilfe / "en" / "index.html") << "<html></html>";
    const std::filesystem::path data = root() / "data $HOME";
    const std::filesystem::path config = root() / "xdg-config";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    TActionDesktopController controller(shell, hilfe);
    for (int run = 0; run < 2; ++run) {
        auto result = controller.BefehlAusfuehren("set:", "ProgramSymbols", "");
        ASSERT_TRUE(result) << result.error();
        EXPECT_EQ(*result, "");
    }
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");

    std::set<std::string> entries;
    for (const auto& e : std::filesystem::directory_iterator(data / "applications"))
        entries.insert(e.path().filename().string());
    EXPECT_EQ(entries, (std::set<std::string>{"brennick-taviro-desktop.desktop",
                                                "brennick-taviro-hilfe-en.desktop"}));
    const std::string desktop = lesen(data / "applications" / "brennick-taviro-desktop.desktop");
    EXPECT_THAT(desktop, HasSubstr("\nName=Taviro Desktop\n"));
    EXPECT_THAT(desktop, HasSubstr("\nExec=\"" + (root() / "prog").string() + "/taviro\"\n"));
    EXPECT_THAT(desktop, HasSubstr("\nCategories=X-Brennick-Taviro;\n"));
    EXPECT_THAT(lesen(data / "applications" / "brennick-taviro-hilfe-en.desktop"),
                HasSubstr("\nName=Help on Taviro Desktop\nExec=xdg-open \"" + hilfe.string() +
                          "/en/index.html\"\n"));
    EXPECT_THAT(lesen(data / "desktop-directories" / "brennick-taviro.directory"),
                HasSubstr("\nName=Brennick Taviro\n"));
    EXPECT_THAT(lesen(config / "menus" / "applications-merged" / "brennick-taviro.menu"),
                HasSubstr("<Directory>brennick-taviro.directory</Directory>"));

    EXPECT_EQ(TProgrammsymbole::ExecArgument("/opt/a b/$x`y\"z%\\"),
              "\"/opt/a b/\\\\$x\\\\`y\\\\\"z%%\\\\\\\\\"");
}

} // namespace
} // namespace desktop::testing
