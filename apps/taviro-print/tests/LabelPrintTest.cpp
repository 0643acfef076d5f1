// Labels written by the real program: the label of the product's format, the shoulder label,
// and the label sheet chosen on the command line within what the label allows.

#include "apps/taviro-print/tests/DeliveryCopyTest.h"
#include "documents/labels/LabelRegime.h"

#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TestPaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The runs print from a copy of the sample delivery: a package size given on the command line
// is kept in the user's settings and taken out of the delivery's own settings file, which the
// shared sample data must never lose.
class LabelPrint : public taviroprint::test::DeliveryCopyTest {};

TEST_F(LabelPrint, LabelsAndTheShoulderLabelAreWrittenByTheirCodes)
{
    struct Case {
        const char* argumente;
        const char* teil;
    };
    const Case kCases[] = {
        {"--document ET --product NC-1005 --locale de-DE", "UN 1978"},
        {"--document ET --product NC-1005 --locale en-US", "UN number 1978"},
        {"--document SE --product NC-1005 --locale de-DE", "PROPAN"},
        {"--document SD --product NC-1005 --locale de-DE", "ABSCHNITT 1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.argumente);
        std::filesystem::remove_all(m_dir / "out");
        const auto [code, ausgabe] = print(c.argumente);
        ASSERT_EQ(code, 0) << ausgabe;
        const std::filesystem::path file = ausgabe.substr(0, ausgabe.find('\n'));
        EXPECT_THAT(platform::test::pdfText(file), HasSubstr(c.teil));
    }
}

TEST_F(LabelPrint, ShoulderLabelKeepsTheProductLabelBesideIt)
{
    for (const char* document : {"ET", "SE"}) {
        const auto [code, ausgabe] =
            print(std::string("--document ") + document + " --product NC-1005 --locale de-DE");
        ASSERT_EQ(code, 0) << ausgabe;
    }
    std::vector<std::string> namen;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir / "out"))
        namen.push_back(entry.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_THAT(namen,
                ElementsAre("Etikett_NC-1005_(de-DE).pdf", "Schulteretikett_NC-1005_(de-DE).pdf"));
    for (const std::string& name : namen)
        EXPECT_THAT(platform::checkPdfA3b(m_dir / "out" / name), IsEmpty()) << name;
}

// The labels of every sample product in a script beyond Latin-1, as the program writes them,
// embed a glyph for every character of their text (the PDF/A check's glyph rule). The sample
// holds no Arabic product: the run names the locale it found nothing in.
TEST_F(LabelPrint, LabelsInEveryScriptOfTheSampleEmbedEachCharacter)
{
    struct Case {
        const char* locale;
        const char* teil; // a word every label of the locale prints
    };
    const Case kCases[] = {{"zh-CN", "危险"}, {"zh-TW", "危險"},   {"ja-JP", "危険"},
                           {"ko-KR", "위험"}, {"ru-RU", "Опасно"}, {"el-GR", "Κίνδυνος"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.locale);
        std::filesystem::remove_all(m_dir / "out");
        // Labels for the general public name their quantity.
        const auto [code, ausgabe] =
            print(std::string("--document ET --package-size '1 l' --locale ") + c.locale);
        ASSERT_EQ(code, 0) << ausgabe;
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir / "out")) {
            ++files;
            EXPECT_THAT(platform::checkPdfA3b(entry.path()), IsEmpty()) << entry.path();
            EXPECT_THAT(platform::test::pdfText(entry.path()), HasSubstr(c.teil)) << entry.path();
        }
        EXPECT_GT(files, 0);
    }
    const auto [code, ausgabe] = print("--document ET --locale ar");
    EXPECT_NE(code, 0);
    EXPECT_THAT(ausgabe, HasSubstr("is held in locale ar"));
}

TEST_F(LabelPrint, SheetFormatsBeyondTheVolumeClassAreRefusedWithTheReason)
{
    // A 2,5 l can of acetone: a class of at most 16 labels per sheet, but 16 labels of
    // 52 x 74 mm cannot hold its label with the x-height of 1.4 mm its capacity asks; two A5
    // labels can.
    const auto [erlaubt, output1] = print("--document ET --product NC-1001 --locale de-DE "
                                          "--package-size '2,5 l' --sheet-format 1 --cells 1,2");
    EXPECT_EQ(erlaubt, 0) << output1;
    const auto [small, output5] = print("--document ET --product NC-1001 --locale de-DE "
                                        "--package-size '2,5 l' --sheet-format 12");
    EXPECT_EQ(small, 1);
    EXPECT_THAT(output5, HasSubstr("label sheet format 12 (A4 4x4"));
    EXPECT_THAT(output5, HasSubstr("text of an x-height of at least 1.4 mm"));
    EXPECT_THAT(output5, HasSubstr("packages above 0.5 l up to 3 l"));
    EXPECT_THAT(output5, HasSubstr("the formats that hold it: 0 (A4"));

    // The formats a refusal offers are those with fewer, larger labels than the one refused:
    // format 4 holds four labels as format 2 does.
    const auto [vier, output6] = print("--document ET --product NC-2001 --locale de-DE "
                                       "--package-size '1 l' --sheet-format 2");
    EXPECT_EQ(vier, 1);
    EXPECT_THAT(output6, HasSubstr("choose a format with fewer, larger labels; the formats that "
                                   "hold it: 0 (A4 = Avery 3478, EC9186, Herma 4631, 1 "
                                   "(210x297 mm)), 1 (A4 2x1"));
    EXPECT_THAT(output6, Not(HasSubstr("4 (A4 1x4")));

    // Sulphuric acid keeps 25 kg, 13.6 l at its density: a class of at most 8 labels.
    const auto [zuviel, output2] =
        print("--document ET --product NC-1002 --locale de-DE --sheet-format 12");
    EXPECT_EQ(zuviel, 1);
    EXPECT_THAT(output2, HasSubstr("holds 16 labels per sheet"));
    EXPECT_THAT(output2, HasSubstr("allows at most 8"));
    // Türkiye's labels are GHS labels under CLP's rules of 2008: a 1000 l drum takes at most
    // two labels per sheet, as in the EU.
    const auto [tuerkei, output7] = print("--document ET --product NC-1004 --locale tr-TR "
                                          "--package-size '1000 l' --sheet-format 2");
    EXPECT_EQ(tuerkei, 1);
    EXPECT_THAT(output7, HasSubstr("holds 4 labels per sheet"));
    EXPECT_THAT(output7, HasSubstr("allows at most 2"));

    const auto [shoulder, output3] =
        print("--document SE --product NC-1005 --locale de-DE --sheet-format 1");
    EXPECT_EQ(shoulder, 1);
    EXPECT_THAT(output3, HasSubstr("one label per sheet"));

    const auto [zelle, output4] =
        print("--document ET --product NC-1001 --locale de-DE --sheet-format 2 --cells 5");
    EXPECT_EQ(zelle, 1);
    EXPECT_THAT(output4, HasSubstr("no cell 5"));
}

// Without --sheet-format a label stands on the format of the settings, or, where that cannot
// hold it, on the nearest with fewer, larger labels, which the run notes.
TEST_F(LabelPrint, AKeptFormatThatCannotHoldTheLabelGivesWayToTheNearestThatCan)
{
    struct Case {
        const char* product;
        const char* size;
        const char* note; // nullptr: the kept format holds the label
    };
    const Case kCases[] = {
        {"NC-1001", "200 l", nullptr},
        {"NC-3001", "1000 l", "of the settings cannot hold the label; it is written on 0 (A4"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.product);
        const auto [code, output] = print(std::string("--document ET --locale de-DE --product ") +
                                          c.product + " --package-size '" + c.size + "'");
        EXPECT_EQ(code, 0) << output;
        if (c.note != nullptr)
            EXPECT_THAT(output, HasSubstr(c.note));
        else
            EXPECT_THAT(output, Not(HasSubstr("cannot hold")));
    }
}

// A label whose text goes below its class's x-height to fit its sheet says so once, naming the
// nearest format with fewer, larger labels that holds it at the class's x-height, or, where
// none does, the format that gives the largest text and that text's size. The size is the one
// the program aims at, after CLP's classes: GB, Türkiye, Ukraine and Switzerland keep CLP's
// rules of 2008, without the EU's minimum x-heights of 2024, and take this path too.
TEST_F(LabelPrint, ATextBelowItsClassNamesTheNearestFormatThatHoldsItAtThatSize)
{
    struct Case {
        const char* product;
        const char* locale;
        const char* more; // further options
        const char* note;
    };
    const Case kCases[] = {
        {"NC-1006", "en-US", "", "; label sheet format 0 (A4 = Avery 3478, EC9186, Herma 4631, 1 "
                                 "(210x297 mm)) is the nearest that holds it at 1.8 mm"},
        {"NC-3001", "en-US", "", "; no label sheet format holds it at 1.8 mm; label sheet format "},
        {"NC-1001", "es-MX", "--package-size '20 l'",
         "below the 1.8 mm the program aims at for packages above 3 l up to 50 l (after the "
         "classes of the EU's CLP)"},
        {"NC-1001", "es-MX", "--package-size '20 l'",
         "; no label sheet format holds it at 1.8 mm; label sheet format 0 (A4 = Avery 3478, "
         "EC9186, Herma 4631, 1 (210x297 mm)) gives it the largest text, 1.7 mm"},
        {"NC-1001", "en-GB", "--package-size '1000 l' --sheet-format 1",
         "(GB CLP is not known to have taken over the minimum x-heights of the EU's 2024 "
         "amendment of CLP); label sheet format 0"},
        {"NC-1004", "tr-TR", "--package-size '1000 l' --sheet-format 1",
         "below the 2.0 mm the program aims at for packages above 50 l"},
        {"NC-1004", "uk-UA", "--package-size '1000 l' --sheet-format 1",
         "below the 2.0 mm the program aims at for packages above 50 l"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.locale + " " + c.more);
        const auto [code, output] = print(std::string("--document ET --product ") + c.product +
                                          " --locale " + c.locale + " " + c.more);
        EXPECT_EQ(code, 0) << output;
        const std::string said = "the label's text has an x-height of";
        const auto first = output.find(said);
        ASSERT_NE(first, std::string::npos) << output;
        EXPECT_EQ(output.find(said, first + 1), std::string::npos) << output;
        EXPECT_THAT(output, HasSubstr(c.note));
    }
}

// A label for the general public under CLP names its nominal quantity: without a package size
// the run fails naming the product, the rule and the option that gives it. Outside the CLP
// family (Korea) the label is written for the class its size is made for, saying so.
TEST_F(LabelPrint, GeneralPublicLabelWithoutQuantityIsRefused)
{
    const auto [without, output1] = print("--document ET --product NC-4001 --locale de-DE");
    EXPECT_NE(without, 0);
    EXPECT_THAT(output1, HasSubstr("NC-4001"));
    EXPECT_THAT(output1, HasSubstr("nominal quantity (CLP Art. 17(1)(b))"));
    EXPECT_THAT(output1, HasSubstr("--package-size"));
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out" / "Etikett_NC-4001_(de-DE).pdf"));

    const auto [korea, output3] = print("--document ET --product NC-5201 --locale ko-KR");
    EXPECT_EQ(korea, 0) << output3;
    EXPECT_THAT(output3, HasSubstr("no package size is given"));
    // CLP is named only as where the sizes the program aims at come from, never as a rule.
    std::string ohneQuelle = output3;
    for (auto at = ohneQuelle.find(documents::kClpClassesSource); at != std::string::npos;
         at = ohneQuelle.find(documents::kClpClassesSource))
        ohneQuelle.erase(at, documents::kClpClassesSource.size());
    EXPECT_THAT(ohneQuelle, Not(HasSubstr("CLP")));

    const auto [mit, output2] =
        print("--document ET --product NC-4001 --locale de-DE --package-size '500 ml'");
    ASSERT_EQ(mit, 0) << output2;
    const std::filesystem::path file = output2.substr(0, output2.find('\n'));
    EXPECT_THAT(platform::test::pdfText(file), HasSubstr("500 ml"));
}

TEST_F(LabelPrint, PackagesInKilogramsPrintOnSmallerStock)
{
    // Format 1 is 2 labels of 210 x 148 mm, within the 2 labels the largest class allows; the
    // sulphuric acid's 25 kg (13.6 l) and the caustic soda's 25 kg allow 8.
    const auto [gehalten, output1] =
        print("--document ET --product NC-1002 --locale de-DE --sheet-format 1");
    EXPECT_EQ(gehalten, 0) << output1;

    const auto [code, output2] = print("--document ET --product NC-1003 --locale de-DE "
                                       "--package-size '25 kg' --sheet-format 1 --cells 1");
    ASSERT_EQ(code, 0) << output2;
    const std::filesystem::path file = output2.substr(0, output2.find('\n'));
    const std::string text = platform::test::pdfText(file);
    for (const char* teil : {"25 kg", "P301+P330+P331", "Sofort GIFTINFORMATIONSZENTRUM"})
        EXPECT_THAT(text, HasSubstr(teil));

    // Eight labels of 105 x 74 mm, the smallest stock CLP allows up to 50 l, cannot hold the
    // acid's label with the x-height of 1.8 mm its capacity asks.
    const auto [a7, output3] =
        print("--document ET --product NC-1002 --locale de-DE --sheet-format 6 --cells 1");
    EXPECT_EQ(a7, 1);
    EXPECT_THAT(output3, HasSubstr("label sheet format 6"));
    EXPECT_THAT(output3, HasSubstr("x-height of at least 1.8 mm"));
    EXPECT_THAT(output3, HasSubstr("as CLP asks of packages above 3 l up to 50 l"));

    // The whole A4 sheet, the largest label there is, refuses saying once that no format holds
    // the label.
    const auto [a4, output4] = print("--document ET --product NC-1006 --locale de-DE,en-GB,fr-FR "
                                     "--package-size '1000 l' --sheet-format 0");
    EXPECT_EQ(a4, 1);
    const std::size_t erstes = output4.find("no label sheet format holds");
    EXPECT_NE(erstes, std::string::npos) << output4;
    EXPECT_EQ(output4.find("no label sheet format holds", erstes + 1), std::string::npos)
        << output4;
}

// The package size of a run is kept for every product it prints, as the label options keep
// it: workers of one run and two runs at once write the one settings file, each the same value,
// and no product's entry is lost or doubled.
TEST_F(LabelPrint, PackageSizeOfParallelRunsIsKeptOnceForEveryProduct)
{
    const auto run = [&](const char* out) {
        return runProgram("--config-home " + quoted(m_dir / "config") + " --out " +
                          quoted(m_dir / out) + " --data-root " + quoted(m_root) +
                          " --delivery 'Nordhalde 2026-11' --document ET --package-size '25 kg'"
                          " --jobs 4");
    };
    auto zweiter = std::async(std::launch::async, run, "out2");
    const auto [code1, output1] = run("out1");
    const auto [code2, output2] = zweiter.get();
    EXPECT_EQ(code1, 0) << output1;
    EXPECT_EQ(code2, 0) << output2;
    std::set<std::string> products;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir / "out1")) {
        const std::string name = entry.path().filename().string();
        products.insert(name.substr(name.find('_') + 1, name.find("_(") - name.find('_') - 1));
    }
    ASSERT_GE(products.size(), 10u);

    // The entries "=25 kg" of the package-size section of a settings file, counted by product.
    const auto gehalten = [](const std::filesystem::path& file) {
        std::ifstream ini(file);
        std::string zeile;
        bool section = false;
        std::map<std::string, int> entries;
        while (std::getline(ini, zeile)) {
            if (!zeile.empty() && zeile.back() == '\r')
                zeile.pop_back();
            if (zeile.starts_with("["))
                section = zeile == "[Taviro Label Package Size]";
            else if (section && zeile.ends_with("=25 kg"))
                ++entries[zeile.substr(0, zeile.find('='))];
        }
        return entries;
    };
    // A size the delivery's settings keep already is not written again.
    const auto delivery = gehalten(m_delivery / "Taviro.ini");
    auto user = gehalten(m_dir / "config" / "Taviro" / "Taviro.ini");
    for (const std::string& produkt : products)
        EXPECT_EQ(user[produkt], delivery.contains(produkt) ? 0 : 1) << produkt;
    EXPECT_EQ(user.size(), products.size());

    // The runs printed from their copy: the shared sample data keeps its settings as shipped.
    EXPECT_EQ(testsupport::TempFolder::read(testsupport::sampleDeliveryDir() / "Taviro.ini"),
              testsupport::TempFolder::read(
                  testsupport::sampleDeliveryDir(testsupport::resourceDir() / "sample-data") /
                  "Taviro.ini"));
}

// A package of nothing is refused before anything is read or kept: the settings file keeps its
// bytes. A label run that fails keeps no size either; the next written label keeps its own.
TEST_F(LabelPrint, APackageSizeIsKeptOnlyWhenAboveZeroAndOnlyOnceTheLabelIsWritten)
{
    const std::filesystem::path settings = m_dir / "config" / "Taviro" / "Taviro.ini";
    std::filesystem::create_directories(settings.parent_path());
    const std::string kept = "[Taviro Label Package Size]\r\nNC-1001=1 l\r\n";
    {
        std::ofstream(settings, std::ios::binary) << kept;
    }
    for (const char* size : {"0 l", "0,0 ml", "-5 kg"}) {
        SCOPED_TRACE(size);
        const auto [code, output] = print(std::string("--document ET --product NC-1001 --locale "
                                                      "de-DE --package-size '") +
                                          size + "'");
        EXPECT_NE(code, 0) << output;
        EXPECT_THAT(output, HasSubstr("gives no amount above zero"));
        EXPECT_EQ(testsupport::TempFolder::read(settings), kept);
    }

    // A sheet of 16 labels is no sheet for a 5 l can: no file, no size kept.
    const auto [fails, failure] = print("--document ET --product NC-1001 --locale de-DE "
                                        "--package-size '5 l' --sheet-format 12");
    EXPECT_EQ(fails, 1) << failure;
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out" / "Etikett_NC-1001_(de-DE).pdf"));
    EXPECT_EQ(testsupport::TempFolder::read(settings), kept);

    const auto [writes, output] =
        print("--document ET --product NC-1001 --locale de-DE --package-size '5 l'");
    EXPECT_EQ(writes, 0) << output;
    EXPECT_THAT(testsupport::TempFolder::read(settings), HasSubstr("NC-1001=5 l"));
}

// Settings keys ignore case, product ids do not: the size kept for nc-1001 is never printed on
// NC-1001's label, and a size given for NC-1001 is not kept over it. The label is written, the
// run fails naming both ids, and the settings file keeps its bytes.
TEST_F(LabelPrint, AnIdDifferingOnlyInCaseNeitherReadsNorReplacesAKeptSize)
{
    const std::filesystem::path settings = m_dir / "config" / "Taviro" / "Taviro.ini";
    std::filesystem::create_directories(settings.parent_path());
    const std::string kept = "[Taviro Label Package Size]\r\nnc-1001=25 l\r\n";
    {
        std::ofstream(settings, std::ios::binary) << kept;
    }
    // The label's text without blanks: its nominal quantity reads back as "25l" or "25 l".
    const auto label = [this] {
        std::string text = platform::test::pdfText(m_dir / "out" / "Etikett_NC-1001_(de-DE).pdf");
        std::erase(text, ' ');
        return text;
    };

    const auto [plain, plainOutput] = print("--document ET --product NC-1001 --locale de-DE");
    ASSERT_EQ(plain, 0) << plainOutput;
    EXPECT_THAT(label(), Not(HasSubstr("25l")));

    std::filesystem::remove_all(m_dir / "out");
    const auto [given, output] =
        print("--document ET --product NC-1001 --locale de-DE --package-size '5 l'");
    EXPECT_EQ(given, 1) << output;
    EXPECT_THAT(output, HasSubstr("product NC-1001: the package size is not kept: the settings "
                                  "keep one for product nc-1001, whose id differs only in case"));
    const std::string withSize = label();
    EXPECT_THAT(withSize, HasSubstr("5l"));
    EXPECT_THAT(withSize, Not(HasSubstr("25l")));
    EXPECT_EQ(testsupport::TempFolder::read(settings), kept);
}

TEST_F(LabelPrint, WrongSheetOptionsAreUsageErrors)
{
    for (const char* argumente :
         {"--document ET --sheet-format 16", "--document ET --cells 1,x", "--document ET --cells 0",
          "--document ET --package-size 25", "--document ET --package-size '3 Fass'"}) {
        const auto [code, ausgabe] = print(argumente);
        EXPECT_EQ(code, 2) << argumente;
        EXPECT_THAT(ausgabe, HasSubstr("usage:")) << argumente;
    }
}

} // namespace
