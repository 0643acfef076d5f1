#include "apps/taviro-print/PrintOptions.h"

#include "apps/taviro-print/tests/RunProgram.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

core::Result<taviroprint::PrintOptions> parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "taviro-print");
    return taviroprint::parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(ParseOptions, TakesPathsAndFlags)
{
    auto options = parse({"--data-root", "/data", "-l", "--out", "pdf"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataRoot, "/data");
    EXPECT_EQ(options->outDir, "pdf");
    EXPECT_TRUE(options->list);
    EXPECT_FALSE(options->verbose);
    EXPECT_GE(taviroprint::jobCount(*options), 1) << "one job per core by default";
    auto sixJobs = parse({"--document", "sdb", "--jobs", "6"});
    ASSERT_TRUE(sixJobs);
    EXPECT_EQ(taviroprint::jobCount(*sixJobs), 6);
}

TEST(ParseOptions, SplitsThePrintLocalesInOrder)
{
    auto options =
        parse({"--document", "sdb", "--product", "NC-1001", "--locale", "fr-FR,en-GB,de-DE"});
    ASSERT_TRUE(options) << options.error();
    EXPECT_EQ(options->product, "NC-1001");
    EXPECT_EQ(options->locales, (core::StringArray{"fr-FR", "en-GB", "de-DE"}));
    auto single = parse({});
    ASSERT_TRUE(single);
    EXPECT_EQ(single->locales, core::StringArray{"de-DE"});
}

TEST(ParseOptions, WrongUsageIsNamed)
{
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--data-root"}, "--data-root needs a value that is not empty"},
        {{"--document", "sdb", "--product", ""}, "--product needs a value that is not empty"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
        {{"-x"}, "unknown option -x"},
        {{"show:Sdb§4711"}, "unexpected argument show:Sdb§4711"},
        {{"--product", "NC-1001"}, "--product needs --document"},
        {{"--document", "sdb", "--list"}, "--list and --document cannot be combined"},
        {{"--delivery", "Nordhalde 2026-11", "-l"}, "--delivery needs --document"},
        {{"--document", "sdb", "--locale", "de-DE,en-GB,fr-FR,en-US"},
         "--locale takes at most 3 locales, not 4"},
        {{"--document", "sdb", "--locale", "de-DE,,en-GB"}, "--locale de-DE,,en-GB: empty locale"},
        {{"--document", "sdb", "--locale", "de-DE,de-DE"},
         "--locale de-DE,de-DE: de-DE given twice"},
        {{"--document", "sdb", "--jobs", "0"}, "--jobs 0: a number from 1 to 256 is needed"},
        {{"--document", "sdb", "--jobs", "8x"}, "--jobs 8x: a number from 1 to 256 is needed"},
        {{"--document", "sdb", "--jobs", "257"}, "--jobs 257: a number from 1 to 256 is needed"},
    };
    for (const Case& c : cases) {
        auto options = parse(c.args);
        ASSERT_FALSE(options);
        EXPECT_EQ(options.error(), c.error);
    }
}

using taviroprint::test::runProgram;

TEST(TaviroPrint, ListsTheDataAreasOfADataRoot)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("taviro-print-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "root" / "Kunde" / "L1");
    std::ofstream(dir / "root" / "Kunde" / "L1" / "Lieferung.inf") << "Taviro\nLieferung 1\n";
    // The listing reads each delivery's names table; one it cannot read fails the run.
    std::filesystem::copy_file(testsupport::sampleDeliveryDir() / "Namen.cds",
                               dir / "root" / "Kunde" / "L1" / "Namen.cds");

    const std::string common = "--config-home " + (dir / "config").string() + " --out " +
                               (dir / "out").string() + " --data-root ";
    auto [code, output] = runProgram(common + (dir / "root").string() + " --list");
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("Kunde\tLieferung 1\t"), std::string::npos) << output;

    auto [emptyCode, emptyOutput] = runProgram(common + (dir / "nothing").string());
    EXPECT_EQ(emptyCode, 1);
    // The message names the folder and what to give the option it came from, in English as
    // the program's other messages; a setting in a file would not change this run.
    for (const std::string& part :
         {"no delivery in the data folder \"" + (dir / "nothing").string() + "/\"",
          std::string("Give --data-root the folder that holds your customer folders")})
        EXPECT_NE(emptyOutput.find(part), std::string::npos) << part << "\n" << emptyOutput;
    EXPECT_EQ(emptyOutput.find("HomeDir"), std::string::npos) << emptyOutput;
    // Its lines end as terminal lines do: no CR shown escaped at their end.
    EXPECT_EQ(emptyOutput.find("\\x0D"), std::string::npos) << emptyOutput;

    auto [usageCode, usage] = runProgram("--bogus");
    EXPECT_EQ(usageCode, 2);
    EXPECT_NE(usage.find("usage: taviro-print"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(TaviroPrint, ListsTheProductsOfEachDelivery)
{
    const auto config = std::filesystem::temp_directory_path() /
                        ("taviro-print-config-" + std::to_string(::getpid()));
    auto [code, output] =
        runProgram("--config-home " + config.string() + " --out " + (config / "out").string() +
                   " --data-root " + testsupport::sampleDataDir().string() + " --list");
    EXPECT_EQ(code, 0) << output;
    for (const char* line : {"\tNC-1001\tde-DE\tAceton\n", "\tNC-1001\tzh-CN\t丙酮\n",
                             "\tNC-2001\tde-DE\tNordhalde AK-20 Industriereiniger alkalisch\n"})
        EXPECT_NE(output.find(line), std::string::npos) << line << output;
    // Each product and locale once in each of the two deliveries, though their names tables
    // hold several names of it.
    const std::string line = "\tNC-1001\tde-DE\t";
    std::size_t count = 0;
    for (std::size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1))
        ++count;
    EXPECT_EQ(count, 2u) << output;
    std::filesystem::remove_all(config);
}

TEST(TaviroPrint, WritesADocumentInEachFormat)
{
    const auto dir = std::filesystem::temp_directory_path() /
                     ("taviro-print-formats-" + std::to_string(::getpid()));
    const std::string common = "--config-home " + (dir / "config").string() + " --out " +
                               (dir / "out").string() + " --document layouttest --format ";
    struct Case {
        const char* format;
        const char* file;
        std::string_view start; // the file's first bytes
    };
    const Case kCases[] = {
        {"pdf", "layouttest.pdf", "%PDF-1.5"},
        {"png", "layouttest-1.png", "\x89PNG"},
        {"text", "layouttest.txt", "\xEF\xBB\xBF"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.format);
        auto [code, output] = runProgram(common + c.format);
        EXPECT_EQ(code, 0) << output;
        const auto file = dir / "out" / c.file;
        EXPECT_NE(output.find(file.string()), std::string::npos) << output;
        std::ifstream in(file, std::ios::binary);
        std::string start(c.start.size(), '\0');
        in.read(start.data(), static_cast<std::streamsize>(start.size()));
        EXPECT_EQ(start, c.start);
    }

    auto [tsvCode, tsvOutput] = runProgram(common + "tsv");
    EXPECT_EQ(tsvCode, 1);
    EXPECT_NE(tsvOutput.find("layouttest: the document has no list export"), std::string::npos)
        << tsvOutput;
    auto [unknownCode, unknownOutput] = runProgram(common + "pdf --document nichts");
    EXPECT_EQ(unknownCode, 2);
    EXPECT_NE(unknownOutput.find("unknown document nichts (known: "),
              std::string::npos)
        << unknownOutput;
    auto [formatCode, formatOutput] = runProgram(common + "doc");
    EXPECT_EQ(formatCode, 2);
    EXPECT_NE(formatOutput.find("unknown format doc"), std::string::npos) << formatOutput;
    std::filesystem::remove_all(dir);
}

} // namespace
