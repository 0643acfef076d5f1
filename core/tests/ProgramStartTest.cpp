#include "core/ProgramStart.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using coretest::TempFolder;

// Waits for the started program's file; the program runs on its own.
bool appears(const std::filesystem::path& file)
{
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file);
}

TEST(ProgrammStartenTest, PassesArgumentsUnchangedAndStartsInTheWorkingFolder)
{
    TempFolder dir;
    const std::string tricky = "a b; touch injected $(id) \"q\" *";
    // The shell below is the started program; it receives the text as one argument.
    ASSERT_TRUE(core::ProgrammStarten(
        "/bin/sh", {"-c", "printf '%s' \"$1\" > out.tmp && mv out.tmp out.txt", "sh", tricky},
        dir.path()));
    ASSERT_TRUE(appears(dir / "out.txt"));
    EXPECT_EQ(TempFolder::read(dir / "out.txt"), tricky);
    EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
}

TEST(ProgrammStartenTest, RefusedStartsAreErrors)
{
    TempFolder dir;
    const auto missingProgram = core::ProgrammStarten(dir / "no-such-program", {}, dir.path());
    ASSERT_FALSE(missingProgram);
    EXPECT_NE(missingProgram.error().find("no-such-program"), std::string::npos);
    EXPECT_FALSE(core::ProgrammStarten("/bin/true", {}, dir / "no-such-folder"));
}

} // namespace
