#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A test folder is removed whole, write-protected folders included, and rights are given back
// only to what lies in it: a link there to a file or folder elsewhere (a test may link to a
// device, and the tests run as root) leaves what it leads to as it was.
TEST(TempFolder, CleanupRemovesEverythingAndNeverFollowsALink)
{
    coretest::TempFolder outside("taviro-outside");
    const fs::path file = outside.write("device.txt", "x");
    const fs::path folder = outside / "folder";
    fs::create_directory(folder);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::perms fileMode = fs::status(file).permissions();
    const fs::perms folderMode = fs::status(folder).permissions();

    fs::path cleaned;
    {
        coretest::TempFolder inside("taviro-inside");
        cleaned = inside.path();
        fs::create_symlink(file, inside / "link");
        fs::create_directory_symlink(folder, inside / "folder-link");
        inside.write("protected/file.txt", "y");
        coretest::makeWriteProtected(inside / "protected");
    }
    EXPECT_FALSE(fs::exists(cleaned));
    EXPECT_EQ(fs::status(file).permissions(), fileMode);
    EXPECT_EQ(fs::status(folder).permissions(), folderMode);
    fs::permissions(folder, fs::perms::owner_all);
}

} // namespace
