#include "platform/file/AtomicFile.h"
#include "platform/file/FileGroup.h"
#include "platform/file/FileSnapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("atomicfile-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(m_dir),
                                                      std::filesystem::directory_iterator()));
    }

    std::filesystem::path m_dir;
};

TEST_F(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile)
{
    const auto target = m_dir / "out.txt";
    ASSERT_TRUE(platform::writeFileAtomically(target, "old"));
    ASSERT_TRUE(platform::writeFileAtomically(target, "new content"));
    auto read = platform::readWholeFile(target);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "new content");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, AbandonedWriteKeepsTheOldFile)
{
    const auto target = m_dir / "keep.txt";
    ASSERT_TRUE(platform::writeFileAtomically(target, "old"));
    {
        auto file = platform::AtomicFile::create(target);
        ASSERT_TRUE(file);
        (*file)->write("half of the new");
    }
    EXPECT_EQ(*platform::readWholeFile(target), "old");
    EXPECT_EQ(entries(), 1u);
}

// A run that dies while it writes (killed, or aborted by a failed allocation) runs no
// destructor: it must still leave no temporary file beside the target.
TEST_F(AtomicFileTest, ProcessThatDiesWhileWritingLeavesNothingBehind)
{
    const auto target = m_dir / "sheet.pdf";
    ASSERT_TRUE(platform::writeFileAtomically(target, "old"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto file = platform::AtomicFile::create(target);
        if (file)
            (*file)->write(std::string(200 * 1024, 'x'));
        ::_exit(file ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(*platform::readWholeFile(target), "old");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, MissingFolderAndUnreadableFileAreErrors)
{
    auto status = platform::writeFileAtomically(m_dir / "no" / "such" / "x.txt", "x");
    EXPECT_FALSE(status);
    EXPECT_NE(status.error().find("x.txt"), std::string::npos);

    auto read = platform::readWholeFile(m_dir / "missing.txt");
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("missing.txt"), std::string::npos);
}

TEST_F(AtomicFileTest, RewriteKeepsThePermissions)
{
    const auto target = m_dir / "mode.txt";
    ASSERT_TRUE(platform::writeFileAtomically(target, "a"));
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_TRUE(platform::writeFileAtomically(target, "b"));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A file the user links on purpose (settings, local tables) is written through the user's own
// link to the file it leads to, through links of links and to a file not there yet; the link
// stays a link and the file keeps its mode.
TEST_F(AtomicFileTest, AFileLinkedOnPurposeIsWrittenThroughTheUsersOwnLink)
{
    const auto shared = m_dir / "shared";
    std::filesystem::create_directories(shared);
    ASSERT_TRUE(platform::writeFileAtomically(shared / "Platz.cds", "old"));
    ASSERT_EQ(::chmod((shared / "Platz.cds").c_str(), 0640), 0);
    std::filesystem::create_symlink("shared/Platz.cds", m_dir / "direct");
    std::filesystem::create_symlink("direct", m_dir / "chained");
    std::filesystem::create_symlink(shared / "New.cds", m_dir / "dangling");
    struct Case {
        const char* link;
        std::filesystem::path file;
    };
    const Case kCases[] = {
        {"direct", shared / "Platz.cds"},
        {"chained", shared / "Platz.cds"},
        {"dangling", shared / "New.cds"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.link);
        const auto link = m_dir / c.link;
        ASSERT_TRUE(platform::writeFileAtomically(link, std::string("via ") + c.link,
                                                  platform::NewFileAccess::Shared,
                                                  platform::LinkAtName::FollowOwn));
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(*platform::readWholeFile(c.file), std::string("via ") + c.link);
    }
    struct stat st {};
    ASSERT_EQ(::stat((shared / "Platz.cds").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file is left beside the file";
}

// An output file is written to its own name: a link found there, to a file, through further
// links, dangling or to a FIFO, is replaced by the new file, by a write and by a move alike,
// and what it led to stays as it was, with its mode.
TEST_F(AtomicFileTest, AnOutputFileReplacesALinkAtItsNameAndLeavesWhatItLedTo)
{
    const auto victim = m_dir / "notes.txt";
    ASSERT_TRUE(platform::writeFileAtomically(victim, "the user's notes"));
    ASSERT_EQ(::chmod(victim.c_str(), 0600), 0);
    const auto fifo = m_dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(victim, m_dir / "to-notes");
    std::filesystem::create_symlink("to-notes", m_dir / "chained");
    std::filesystem::create_symlink(m_dir / "missing.txt", m_dir / "dangling");
    std::filesystem::create_symlink("fifo", m_dir / "to-fifo");
    const char* const kLinks[] = {"to-notes", "chained", "dangling", "to-fifo"};
    for (const char* name : kLinks)
        std::filesystem::copy_symlink(m_dir / name, m_dir / (std::string(name) + ".moved"));
    const mode_t previous = ::umask(022);
    for (const char* name : kLinks) {
        for (const bool moved : {false, true}) {
            SCOPED_TRACE(std::string(name) + (moved ? " by a move" : " by a write"));
            const auto target = m_dir / (std::string(name) + (moved ? ".moved" : ""));
            const std::string content = std::string("document for ") + name;
            if (moved) {
                const auto complete = m_dir / "complete";
                ASSERT_TRUE(platform::writeFileAtomically(complete, content));
                ASSERT_TRUE(platform::moveOnto(complete, target));
            } else {
                ASSERT_TRUE(platform::writeFileAtomically(target, content));
            }
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
            EXPECT_EQ(*platform::readWholeFile(target), content);
            struct stat st {};
            ASSERT_EQ(::stat(target.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0644u) << "a new file's mode, not the linked file's";
        }
    }
    ::umask(previous);
    EXPECT_EQ(*platform::readWholeFile(victim), "the user's notes");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing.txt"));
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
    struct stat st {};
    ASSERT_EQ(::stat(victim.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// What `work` says, run in a child process as user `uid` in `folder`. The test's folders above
// may be closed to other users (a private TMPDIR): the child works by names relative to `folder`.
std::string saidAsUser(uid_t uid, const std::filesystem::path& folder,
                       const std::function<std::string()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::chdir(folder.c_str()) != 0 || ::setgid(uid) != 0 || ::setuid(uid) != 0)
            ::_exit(2);
        const std::string said = work();
        (void)!::write(channel[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "the child failed";
    return said;
}

constexpr uid_t kOther = 65534;
constexpr uid_t kUser = 65533;

// In a shared folder with the sticky bit (1777) another user (user id 65534) planted links. An
// output file's write replaces such a link only where the kernel lets the writer (root here),
// and fails naming the link for an ordinary user. Needs root, to give the links and the writer
// other users.
TEST_F(AtomicFileTest, AnotherUsersLinkInASharedFolderNeverRedirectsAWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    const auto victim = m_dir / "Taviro.ini";
    ASSERT_TRUE(platform::writeFileAtomically(victim, "[Ordavel]\nPassword=secret\n"));
    const auto shared = m_dir / "shared";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const auto plant = [&](const std::filesystem::path& link, uid_t owner) {
        std::filesystem::create_symlink(victim, link);
        ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0);
    };

    // An ordinary user's output file in the shared folder: the kernel keeps the link, the write
    // fails naming it, and no temporary file is left.
    plant(shared / "label.pdf", kOther);
    const std::string said = saidAsUser(kUser, shared, [] {
        const platform::Status written = platform::writeFileAtomically("label.pdf", "pdf");
        return written ? std::string("written") : written.error();
    });
    EXPECT_EQ(said, "label.pdf (a symbolic link, which is not followed): cannot replace the file: "
                    "Operation not permitted");
    EXPECT_TRUE(std::filesystem::is_symlink(shared / "label.pdf"));

    // Root may replace it: the name then holds the document.
    plant(shared / "list.csv", kOther);
    ASSERT_TRUE(platform::writeFileAtomically(shared / "list.csv", "rows"));
    EXPECT_EQ(*platform::readWholeFile(shared / "list.csv"), "rows");
    EXPECT_FALSE(std::filesystem::is_symlink(shared / "list.csv"));

    EXPECT_EQ(*platform::readWholeFile(victim), "[Ordavel]\nPassword=secret\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file is left";
}

// A file linked on purpose (settings, a local table) is written through a link only where the
// link and the file it leads to are the user's (root's here): another user's link, in a shared
// folder or in a folder of that user's own (a delivery's), and the user's own link to another
// user's file are refused, naming them and their owner, and what the link leads to keeps its
// bytes. Needs root, to give links and files other users.
TEST_F(AtomicFileTest, AWriteFollowsOnlyALinkToAFileBothOfTheUsers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    const auto shared = m_dir / "shared";
    const auto delivery = m_dir / "delivery";
    for (const auto& folder : {shared, delivery})
        std::filesystem::create_directory(folder);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(delivery.c_str(), kOther, kOther), 0);
    struct Case {
        std::filesystem::path link;
        uid_t linkOwner;
        uid_t fileOwner;
        std::string refusal; // after the link's name; empty where the write goes through
    };
    const Case kCases[] = {
        {shared / "settings.ini", kOther, 0,
         ": refused: a symbolic link of another user (user id 65534), which is not followed"},
        {delivery / "Platz.cds", kOther, 0,
         ": refused: a symbolic link of another user (user id 65534), which is not followed"},
        {m_dir / "Bestand.cds", 0, kOther,
         " (a link to " + (m_dir / "Bestand.cds.file").string() +
             "): refused: a file of another user (user id 65534) behind a link, which is not "
             "written through it"},
        {m_dir / "Taviro.ini", 0, 0, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.link.string());
        const auto file = m_dir / (c.link.filename().string() + ".file");
        ASSERT_TRUE(platform::writeFileAtomically(file, "[Ordavel]\nPassword=secret\n"));
        ASSERT_EQ(::chown(file.c_str(), c.fileOwner, c.fileOwner), 0);
        std::filesystem::create_symlink(file, c.link);
        ASSERT_EQ(::lchown(c.link.c_str(), c.linkOwner, c.linkOwner), 0);
        const platform::Status written = platform::writeFileAtomically(
            c.link, "[Login]\n", platform::NewFileAccess::Private, platform::LinkAtName::FollowOwn);
        if (c.refusal.empty()) {
            ASSERT_TRUE(written) << written.error();
            EXPECT_EQ(*platform::readWholeFile(file), "[Login]\n");
        } else {
            ASSERT_FALSE(written);
            EXPECT_EQ(written.error(), c.link.string() + c.refusal);
            EXPECT_EQ(*platform::readWholeFile(file), "[Ordavel]\nPassword=secret\n");
        }
        EXPECT_TRUE(std::filesystem::is_symlink(c.link));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(delivery),
                            std::filesystem::directory_iterator()),
              1)
        << "nothing else is written";
}

// A file that stands at an output's name is replaced by a file of the writer's, with the mode a
// new file of the writer's gets: one another user made first (mode 0666, in a shared folder or
// in a folder of that user's that others may write) is never handed back to that user nor left
// open to all. Only the writer's own file keeps its mode. Needs root, to be the other users.
TEST_F(AtomicFileTest, AReplacedFileIsTheWritersWithTheModeOfANewFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "files of another user need root to make";
    const auto shared = m_dir / "shared";
    const auto theirs = m_dir / "theirs";
    for (const auto& folder : {shared, theirs})
        std::filesystem::create_directory(folder);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(theirs.c_str(), kOther, kOther), 0);
    ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
    struct Case {
        const char* what;
        std::filesystem::path folder;
        uid_t writer;
        uid_t owner; // of the file that stands at the name
        mode_t mode;
        mode_t kept; // the written file's mode
    };
    const Case kCases[] = {
        {"root over another user's file in a shared folder", shared, 0, kOther, 0666, 0644},
        {"a user in another user's folder", theirs, kUser, kOther, 0666, 0644},
        {"a user over a file of the user's own", theirs, kUser, kUser, 0640, 0640},
    };
    const mode_t previous = ::umask(022);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::filesystem::path name = "sheet.pdf";
        const auto path = c.folder / name;
        std::filesystem::remove(path);
        ASSERT_TRUE(platform::writeFileAtomically(path, "made first"));
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const auto write = [&name] {
            const platform::Status written = platform::writeFileAtomically(name, "document");
            return written ? std::string("written") : written.error();
        };
        EXPECT_EQ(saidAsUser(c.writer, c.folder, write), "written");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.writer);
        EXPECT_EQ(st.st_mode & 07777, c.kept);
        EXPECT_EQ(*platform::readWholeFile(path), "document");
    }
    ::umask(previous);
}

// An access list as the kernel stores it (version 2, then tag, permissions and id per entry, in
// the order of their tags); ids of the owner, group, mask and others are not used.
std::string accessList(std::initializer_list<std::array<std::uint32_t, 3>> entries)
{
    std::string bytes;
    const auto put = [&bytes](auto value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    put(std::uint32_t{2});
    for (const auto& [tag, permissions, id] : entries) {
        put(static_cast<std::uint16_t>(tag));
        put(static_cast<std::uint16_t>(permissions));
        put(id);
    }
    return bytes;
}

constexpr std::uint32_t kNoId = 0xFFFFFFFF;
constexpr std::uint32_t kOwner = 0x01, kNamedUser = 0x02, kGroup = 0x04, kMask = 0x10,
                        kOthers = 0x20;

// The access list of `file`: "none" where it has none.
std::string accessListOf(const std::filesystem::path& file)
{
    std::string list(4096, '\0');
    const ssize_t size = ::getxattr(file.c_str(), "system.posix_acl_access", list.data(), 4096);
    return size < 0 ? "none" : list.substr(0, static_cast<std::size_t>(size));
}

// The ways a file is replaced: a write, a move of a complete file onto it, a write of a group.
struct Writer {
    const char* name;
    std::function<platform::Status(const std::filesystem::path&)> replace;
};
const Writer kReplacingWriters[] = {
    {"write",
     [](const std::filesystem::path& file) { return platform::writeFileAtomically(file, "new"); }},
    {"move",
     [](const std::filesystem::path& file) {
         const auto complete = file.parent_path() / ".complete";
         if (auto written = platform::writeFileAtomically(complete, "new"); !written)
             return written;
         return platform::moveOnto(complete, file);
     }},
    {"group",
     [](const std::filesystem::path& file) {
         const std::string name = file.filename().string();
         return platform::FileGroup(file.parent_path(), "Tabellen", {name})
             .replace({{name, "new"}});
     }},
};

// A file of the user's (mode 0600) whose access list lets a colleague (user id 65534) read it
// shows the list's mask in its group's bits (0640). Replaced by a write, by a move of a complete
// file onto it and as a file of a group, it keeps that list: the colleague keeps access and the
// owning group gains none. A file without a list in a folder whose default list grants the
// colleague access gets none: the replacement grants what the file granted.
TEST_F(AtomicFileTest, AReplacedFileOfTheUsersKeepsItsAccessList)
{
    const std::string colleagueMayRead = accessList({{kOwner, 6, kNoId},
                                                     {kNamedUser, 4, kOther},
                                                     {kGroup, 0, kNoId},
                                                     {kMask, 4, kNoId},
                                                     {kOthers, 0, kNoId}});
    const std::string colleagueMayWrite = accessList({{kOwner, 7, kNoId},
                                                      {kNamedUser, 6, kOther},
                                                      {kGroup, 0, kNoId},
                                                      {kMask, 6, kNoId},
                                                      {kOthers, 0, kNoId}});
    struct Case {
        const char* what;
        std::string list;          // the file's own, or empty for none
        std::string folderDefault; // the folder's default list, or empty for none
    };
    const Case kCases[] = {
        {"a colleague may read", colleagueMayRead, ""},
        {"none, in a folder whose default lets a colleague write", "", colleagueMayWrite},
    };
    const mode_t previous = ::umask(022);
    for (const Writer& writer : kReplacingWriters) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(writer.name) + ": " + c.what);
            const auto folder = m_dir / (std::string(writer.name) + "-" + c.what);
            std::filesystem::create_directory(folder);
            const auto file = folder / "sheet.pdf";
            ASSERT_TRUE(platform::writeFileAtomically(file, "old"));
            ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
            if (!c.list.empty() && ::setxattr(file.c_str(), "system.posix_acl_access",
                                              c.list.data(), c.list.size(), 0) != 0) {
                ASSERT_EQ(errno, ENOTSUP) << std::strerror(errno);
                ::umask(previous);
                GTEST_SKIP() << "the file system of " << m_dir << " keeps no access lists";
            }
            if (!c.folderDefault.empty()) {
                ASSERT_EQ(::setxattr(folder.c_str(), "system.posix_acl_default",
                                     c.folderDefault.data(), c.folderDefault.size(), 0),
                          0)
                    << std::strerror(errno);
            }
            struct stat before {};
            ASSERT_EQ(::stat(file.c_str(), &before), 0);
            EXPECT_EQ(before.st_mode & 07777, c.list.empty() ? 0600u : 0640u);
            const std::string listBefore = accessListOf(file);
            EXPECT_EQ(listBefore, c.list.empty() ? "none" : c.list);

            const platform::Status replaced = writer.replace(file);
            ASSERT_TRUE(replaced) << replaced.error();
            EXPECT_EQ(*platform::readWholeFile(file), "new");
            struct stat after {};
            ASSERT_EQ(::stat(file.c_str(), &after), 0);
            EXPECT_NE(after.st_ino, before.st_ino) << "replaced, not written in place";
            EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
            EXPECT_EQ(accessListOf(file), listBefore);
        }
    }
    ::umask(previous);
}

// The extended attributes a user or a tool set on a file in the user namespace (a tag, where it
// came from) stay on it however it is replaced; a new file gets none.
TEST_F(AtomicFileTest, AReplacedFileOfTheUsersKeepsItsUserAttributes)
{
    const std::string kTag = "user.xdg.tags";
    const std::string kOrigin = "user.xdg.origin.url";
    const auto attribute = [](const std::filesystem::path& file, const std::string& name) {
        std::string value(256, '\0');
        const ssize_t size = ::getxattr(file.c_str(), name.c_str(), value.data(), value.size());
        return size < 0 ? std::string("none") : value.substr(0, static_cast<std::size_t>(size));
    };
    for (const Writer& writer : kReplacingWriters) {
        SCOPED_TRACE(writer.name);
        const auto folder = m_dir / writer.name;
        std::filesystem::create_directory(folder);
        const auto file = folder / "sheet.pdf";
        ASSERT_TRUE(platform::writeFileAtomically(file, "old"));
        if (::setxattr(file.c_str(), kTag.c_str(), "Lager", 5, 0) != 0) {
            ASSERT_EQ(errno, ENOTSUP) << std::strerror(errno);
            GTEST_SKIP() << "the file system of " << m_dir << " keeps no user attributes";
        }
        ASSERT_EQ(::setxattr(file.c_str(), kOrigin.c_str(), "", 0, 0), 0) << std::strerror(errno);

        const platform::Status replaced = writer.replace(file);
        ASSERT_TRUE(replaced) << replaced.error();
        EXPECT_EQ(*platform::readWholeFile(file), "new");
        EXPECT_EQ(attribute(file, kTag), "Lager");
        EXPECT_EQ(attribute(file, kOrigin), "");
    }
    const auto fresh = m_dir / "fresh.pdf";
    ASSERT_TRUE(platform::writeFileAtomically(fresh, "new"));
    EXPECT_EQ(attribute(fresh, kTag), "none");
}

// A FIFO, a device or a folder in the place of the file is refused and stays as it was; so is
// what a followed link leads to, and links that lead round in a circle.
TEST_F(AtomicFileTest, WhatIsNoRegularFileIsRefusedAndKept)
{
    const auto fifo = m_dir / "out.xml";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("out.xml", m_dir / "to-fifo");
    std::filesystem::create_symlink("/dev/null", m_dir / "to-device");
    std::filesystem::create_directory(m_dir / "folder");
    std::filesystem::create_symlink("loop-b", m_dir / "loop-a");
    std::filesystem::create_symlink("loop-a", m_dir / "loop-b");
    struct Case {
        std::filesystem::path target;
        platform::LinkAtName links;
        std::string error;
    };
    using enum platform::LinkAtName;
    const Case kCases[] = {
        {fifo, Replace, fifo.string() + ": refused: not a regular file"},
        {m_dir / "folder", Replace, (m_dir / "folder").string() + ": refused: not a regular file"},
        {fifo, FollowOwn, fifo.string() + ": refused: not a regular file"},
        {m_dir / "to-fifo", FollowOwn,
         (m_dir / "to-fifo").string() + " (a link to " + fifo.string() +
             "): refused: not a regular file"},
        {m_dir / "to-device", FollowOwn,
         (m_dir / "to-device").string() + " (a link to /dev/null): refused: not a regular file"},
        {m_dir / "loop-a", FollowOwn,
         (m_dir / "loop-a").string() + ": refused: its links lead round in a circle"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.target.string());
        const platform::Status written =
            platform::writeFileAtomically(c.target, "x", platform::NewFileAccess::Shared, c.links);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error(), c.error);
        if (c.links != Replace)
            continue;
        const auto complete = m_dir / "complete";
        ASSERT_TRUE(platform::writeFileAtomically(complete, "y"));
        const platform::Status moved = platform::moveOnto(complete, c.target);
        ASSERT_FALSE(moved);
        EXPECT_EQ(moved.error(), c.error);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "to-fifo"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "to-device"));
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "folder"));
    EXPECT_EQ(entries(), 7u) << "no temporary file is left";
}

// A new file gets what the umask leaves of its access; a private one is the owner's alone.
// A file that exists keeps its mode whichever is asked for.
TEST_F(AtomicFileTest, ANewFilesModeFollowsTheUmaskAndItsAccess)
{
    const mode_t previous = ::umask(022);
    struct Case {
        platform::NewFileAccess access;
        unsigned created;
    };
    const Case kCases[] = {{platform::NewFileAccess::Shared, 0644},
                           {platform::NewFileAccess::Private, 0600}};
    for (const Case& c : kCases) {
        const auto file = m_dir / ("file-" + std::to_string(c.created));
        ASSERT_TRUE(platform::writeFileAtomically(file, "new", c.access));
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.created);
        ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
        ASSERT_TRUE(platform::writeFileAtomically(file, "again", c.access));
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
    }
    ::umask(previous);
}

} // namespace

namespace {

// Both ways of reading a file whole, as one reading gives its bytes or its error.
struct WholeReader {
    const char* name;
    std::function<platform::Result<std::string>(const std::filesystem::path&, std::uintmax_t)> read;
};

const WholeReader kWholeReaders[] = {
    {"read", [](const std::filesystem::path& path,
                std::uintmax_t limit) { return platform::readWholeFile(path, limit); }},
    {"snapshot",
     [](const std::filesystem::path& path, std::uintmax_t limit) -> platform::Result<std::string> {
         auto snapshot = platform::FileSnapshot::read(path, limit);
         if (!snapshot)
             return platform::Error{snapshot.error()};
         return std::string(snapshot->bytes());
     }},
};

// A device, a FIFO without a writer or a folder would be read forever, block or fail late;
// each is refused at once, naming the file.
// A new file takes a name only while nothing has it: a file, a link (dangling or not) and a
// folder of that name stay as they are, and the write answers false.
TEST_F(AtomicFileTest, ANewFileNeverReplacesWhatHasItsName)
{
    const auto perms = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                       std::filesystem::perms::group_read;
    const auto created = platform::writeNewFileAtomically(m_dir / "new", "content", perms);
    ASSERT_TRUE(created) << created.error();
    EXPECT_TRUE(*created);
    EXPECT_EQ(*platform::readWholeFile(m_dir / "new"), "content");
    EXPECT_EQ(std::filesystem::status(m_dir / "new").permissions(), perms)
        << "the permissions given, whatever the umask";

    ASSERT_TRUE(platform::writeFileAtomically(m_dir / "behind", "behind"));
    std::filesystem::create_symlink("behind", m_dir / "link");
    std::filesystem::create_symlink("missing", m_dir / "dangling");
    std::filesystem::create_directory(m_dir / "folder");
    for (const char* taken : {"new", "link", "dangling", "folder"}) {
        SCOPED_TRACE(taken);
        const auto again = platform::writeNewFileAtomically(m_dir / taken, "other", perms);
        ASSERT_TRUE(again) << again.error();
        EXPECT_FALSE(*again);
    }
    EXPECT_EQ(*platform::readWholeFile(m_dir / "new"), "content");
    EXPECT_EQ(*platform::readWholeFile(m_dir / "behind"), "behind");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "missing"));
    EXPECT_EQ(entries(), 5u) << "no temporary file is left";

    const auto unwritable = platform::writeNewFileAtomically(m_dir / "none" / "x", "", perms);
    ASSERT_FALSE(unwritable);
    EXPECT_NE(unwritable.error().find((m_dir / "none" / "x").string()), std::string::npos);
}

TEST_F(AtomicFileTest, ReadingRefusesWhatIsNoRegularFileAndWhatIsTooLarge)
{
    const auto zeroLink = m_dir / "Taviro.ini";
    std::filesystem::create_symlink("/dev/zero", zeroLink);
    const auto fifo = m_dir / "Stamm.cds";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = m_dir / "logo.bmp";
    std::filesystem::create_directory(folder);
    const auto big = m_dir / "big.ini";
    ASSERT_TRUE(platform::writeFileAtomically(big, std::string(100, 'x')));
    for (const WholeReader& reader : kWholeReaders) {
        SCOPED_TRACE(reader.name);
        for (const auto& path : {zeroLink, fifo, folder}) {
            SCOPED_TRACE(path.string());
            auto bytes = reader.read(path, platform::kMaxOtherFileBytes);
            ASSERT_FALSE(bytes);
            EXPECT_EQ(bytes.error(), path.string() + ": refused: not a regular file");
        }
        auto refused = reader.read(big, 99);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(),
                  big.string() + ": refused: 100 bytes is more than the 99 such a file may have");
        auto read = reader.read(big, 100);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read, std::string(100, 'x'));
        auto missing = reader.read(m_dir / "missing.cds", 100);
        ASSERT_FALSE(missing);
        EXPECT_EQ(missing.error(),
                  (m_dir / "missing.cds").string() + ": cannot open: No such file or directory");
    }
}

// A snapshot keeps the bytes it was read with, whether the file is replaced by a rename or
// rewritten in place, and released pages take nothing from the bytes beside them.
TEST_F(AtomicFileTest, ASnapshotKeepsItsBytesWhenTheFileIsRewritten)
{
    constexpr std::size_t kMiB = 1u << 20;
    std::string content(5 * kMiB + 100, '\0');
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>('a' + i * 7 % 26);
    const auto table = m_dir / "Stamm.cds";
    ASSERT_TRUE(platform::writeFileAtomically(table, content));
    auto snapshot = platform::FileSnapshot::read(table, content.size());
    ASSERT_TRUE(snapshot) << snapshot.error();
    ASSERT_TRUE(platform::writeFileAtomically(table, "second"));
    std::ofstream(table, std::ios::trunc) << "third, in place";
    EXPECT_EQ(snapshot->bytes(), content);
    platform::FileSnapshot moved = std::move(*snapshot);
    EXPECT_EQ(moved.bytes(), content);

    moved.release(100, 4 * kMiB + 50);
    moved.release(10, 20);
    moved.release(content.size() - 10, content.size() + 4096);
    EXPECT_EQ(moved.bytes().substr(0, 2 * kMiB), content.substr(0, 2 * kMiB));
    EXPECT_EQ(moved.bytes().substr(4 * kMiB), content.substr(4 * kMiB));

    const auto empty = m_dir / "Namen.cds";
    ASSERT_TRUE(platform::writeFileAtomically(empty, ""));
    auto none = platform::FileSnapshot::read(empty, 100);
    ASSERT_TRUE(none) << none.error();
    EXPECT_TRUE(none->bytes().empty());
    none->release(0, 100);
}

// A file copied over in place while it is read (truncated, then written anew block by block)
// gives its bytes at one moment, which may be a copy not yet complete, or an error naming the
// file: never a crash, never a mixture of two versions.
TEST_F(AtomicFileTest, AFileRewrittenInPlaceWhileReadGivesOneStateOrAnError)
{
    const auto table = m_dir / "Stamm.cds";
    const std::string versions[] = {std::string(3 * 4096 + 5, 'a'), std::string(9 * 4096 + 7, 'b')};
    ASSERT_TRUE(platform::writeFileAtomically(table, versions[0]));
    std::atomic<bool> stop{false};
    std::thread copier([&] {
        for (std::size_t i = 0; !stop; ++i) {
            std::ofstream out(table, std::ios::binary | std::ios::trunc);
            const std::string& version = versions[i % 2];
            for (std::size_t at = 0; at < version.size(); at += 4096) {
                out.write(version.data() + at, static_cast<std::streamsize>(std::min<std::size_t>(
                                                   4096, version.size() - at)));
                out.flush();
            }
        }
    });
    const auto isPrefixOfAVersion = [&](std::string_view bytes) {
        return std::ranges::any_of(
            versions, [bytes](const std::string& version) { return version.starts_with(bytes); });
    };
    for (int i = 0; i < 400; ++i) {
        auto snapshot = platform::FileSnapshot::read(table, 1 << 20);
        if (snapshot)
            EXPECT_TRUE(isPrefixOfAVersion(snapshot->bytes()))
                << snapshot->bytes().size() << " bytes";
        else
            EXPECT_EQ(snapshot.error().rfind(table.string() + ": ", 0), 0u) << snapshot.error();
    }
    stop = true;
    copier.join();
}

} // namespace
