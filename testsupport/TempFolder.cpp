#include "testsupport/TempFolder.h"

#include "platform/file/AtomicFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace testsupport {

namespace {

std::string testName()
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (info == nullptr)
        return "outside-a-test";
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    // Parameterised tests carry slashes in their names.
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    return name;
}

} // namespace

TempFolder::TempFolder(std::string_view prefix)
    : m_path(std::filesystem::temp_directory_path() /
             (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + testName()))
{
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder()
{
    // Removing an entry needs rights on its folder only, so only folders get them back, and a
    // link is never followed: a test may put one to a device or a system file here, and the
    // tests run as root.
    std::error_code ignored;
    const auto openUp = [&ignored](const std::filesystem::path& folder) {
        if (std::filesystem::symlink_status(folder, ignored).type() ==
            std::filesystem::file_type::directory)
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    };
    openUp(m_path);
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        openUp(it->path());
    }
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempFolder::write(std::string_view name, std::string_view content) const
{
    const std::filesystem::path file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    const platform::Status written = platform::writeFileAtomically(file, content);
    EXPECT_TRUE(written) << written.error();
    return file;
}

std::string TempFolder::read(const std::filesystem::path& file)
{
    auto content = platform::readWholeFile(file);
    return content ? *content : std::string("<missing>");
}

} // namespace testsupport
