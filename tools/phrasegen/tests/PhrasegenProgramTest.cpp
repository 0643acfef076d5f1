/*
 * Tests run the built phrasegen executable end to end. Each test writes a tab-separated phrase
 * source into its own temporary directory and runs the binary through a shell pipe. It then checks
 * the exit code, the combined output and the generated file. The fixture creates that directory
 * before each test and deletes it afterwards.
 */
#include "platform/file/AtomicFile.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// exitCode is -1 when popen fails or the process did not exit normally.
struct ProgramRun {
    int exitCode;
    std::string output;
};

// Runs phrasegen from the build tree with the arguments, capturing stdout and stderr.
ProgramRun runPhrasegen(const std::string& arguments)
{
    // "2>&1" sends stderr into the pipe, so error messages appear in output.
    const std::string command =
        testsupport::binaryDir().string() + "/tools/phrasegen/phrasegen " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, "popen failed"};
    std::string output;
    std::array<char, 256> buffer{};
    // fgets reads at most 255 characters per call, so a longer line is appended in pieces and
    // output still comes out whole.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        output += buffer.data();
    const int status = ::pclose(pipe);
    // A process killed by a signal fails WIFEXITED and reports -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class PhrasegenProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep concurrent runs and separate tests from sharing a
        // directory.
        m_dir = std::filesystem::temp_directory_path() /
                ("phrasegen-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
};

TEST_F(PhrasegenProgram, MalformedFileFailsWithFileAndLineAndWritesNothing)
{
    const auto source = m_dir / "00-de.txt";
    ASSERT_TRUE(platform::writeFileAtomically(source, "1\tEins\n1400\tzu gross\n"));
    const auto output = m_dir / "out" / "Catalogue.cpp";

    const ProgramRun run = runPhrasegen(output.string() + " " + source.string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output,
              "phrasegen: " + source.string() + ":2: phrase number '1400' outside 0..1354\n");
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(PhrasegenProgram, WritesTheCatalogueFunctionItIsAskedFor)
{
    const auto source = m_dir / "01-en-GB.txt";
    ASSERT_TRUE(platform::writeFileAtomically(source, "3\tSay \"hi\"\n"));
    const auto output = m_dir / "Catalogue.cpp";

    const ProgramRun run =
        runPhrasegen("--function otherCatalogue " + output.string() + " " + source.string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto written = platform::readWholeFile(output);
    ASSERT_TRUE(written) << written.error();
    EXPECT_NE(written->find("const PhraseCatalogue& otherCatalogue()"), std::string::npos);
    // Expects the embedded quotes to be backslash-escaped inside a string_view literal with the sv
    // suffix.
    EXPECT_NE(written->find("\"Say \\\"hi\\\"\"sv,"), std::string::npos);
}

} // namespace
