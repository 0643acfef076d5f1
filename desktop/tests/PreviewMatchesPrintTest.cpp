// Each kind of document saved from the desktop's preview and written by taviro-print from the
// same settings file: the two PDFs read the same, page by page, and the preview lists as many
// pages as the document has.

#include "desktop/preview/DocumentPreview.h"

#include "apps/taviro-print/tests/RunProgram.h"
#include "desktop/environment/IFileChooser.h"
#include "desktop/mainwindow/TTaviroForm.h"
#include "desktop/tests/ProductFixture.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "layout/TOutput.h"
#include "testsupport/PdfText.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace desktop {
namespace {

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using testing::FixedFileChooser;
using testing::SampleDesktopFixture;

// Settings a user may well have changed: colours, the print font and the list font size, the
// trade name in capitals, the approved stamp, short transport data, the small-pack labelling,
// two labels per sheet and a footer text.
constexpr char kEinstellungen[] = "[Taviro Options]\n"
                                  "StartWindow=0\n"
                                  "Font=DejaVu Serif,0\n"
                                  "FontSizeLists=150\n"
                                  "TradeNameUppercase=1\n"
                                  "SectionColor=255\n"
                                  "TitelColor=8388608\n"
                                  "SubsectionColor=32768\n"
                                  "ShowApproved=1\n"
                                  "TransportLong=0\n"
                                  "TransportSymbolsSDS=2\n"
                                  "LabelSmallPack=1\n"
                                  "LabelPerPage=1\n"
                                  "FooterC=Werk Nordhalde\n";

struct Art {
    const char* code;
    const char* kennung; // empty: a document about no product
};
constexpr Art kKinds[] = {
    {"SD", "NC-1001"},
    {"BA", "NC-1001"},
    {"SI", "NC-1001"},
    {"ET", "NC-1001"},
    {"SE", "NC-1005"},
    {"GU", "NC-2001"},
    {"regulatory", "NC-2001"},
    {"labelling", "NC-2001"},
    {"MD", "NC-2001"},
    {"ingredients", "NC-2001"},
    {"EL", ""},
    {"TL", ""},
    {"LL", ""},
    {"customs", ""},
    {"PL", ""},
    {"FL", ""},
    {"points", ""},
    {"layouttest", ""},
};

// The first line in which two page texts differ, both versions; empty when they are equal.
std::string ersteAbweichung(const std::string& a, const std::string& b)
{
    std::istringstream linksText(a);
    std::istringstream rechtsText(b);
    std::string links;
    std::string rechts;
    for (int zeile = 1;; ++zeile) {
        const bool l = static_cast<bool>(std::getline(linksText, links));
        const bool r = static_cast<bool>(std::getline(rechtsText, rechts));
        if (!l && !r)
            return {};
        if (l != r || links != rechts)
            return "line " + std::to_string(zeile) + ":\n  preview: " + links +
                   "\n  print:   " + rechts;
    }
}

class PreviewMatchesPrint : public SampleDesktopFixture, public ::testing::WithParamInterface<Art> {
protected:
    void SetUp() override
    {
        SampleDesktopFixture::SetUp();
        std::string settings = kEinstellungen;
        // The 45 mm band of the shoulder label holds the propane label at 6 pt in the default
        // font; the wider serif font cannot, and the label is refused in preview and print alike.
        if (std::string_view(GetParam().code) == "SE")
            settings.erase(settings.find("Font=DejaVu Serif,0\n"),
                                std::string_view("Font=DejaVu Serif,0\n").size());
        writeUserIni(std::string("[Taviro Login]\nAreaName=Nordhalde 2026-11\n") +
                            settings);
        // taviro-print finds the program's pictures beside its settings, as installed.
        std::filesystem::create_directory_symlink(testsupport::sourceDir() /
                                                      "resources" / "pictures",
                                                  programFolder() / "pictures");
        std::ofstream(root() / "mengen.txt") << "NC-1001\t250\nNC-1005\t12\n";
        startSampleDesktop();
    }

    // The document of the parameter, opened in a preview over the desktop's main window.
    TAusgabeForm* vorschauOeffnen(DocumentPreview& preview)
    {
        const Art& art = GetParam();
        batch::DocumentRequest request;
        if (*art.kennung != '\0') {
            const core::Status loaded =
                controller().KundenDatensatzLaden(art.kennung, "de-DE", "");
            EXPECT_TRUE(loaded) << loaded.error();
            request.record = controller().currentProduct().KundenDatensatz();
        }
        if (std::string_view(art.code) == "points") {
            request.pointsFile = root() / "mengen.txt";
            request.module = &controller().currentProduct().Stammdaten();
        }
        const core::Status gezeigt = preview.Show(art.code, std::move(request));
        EXPECT_TRUE(gezeigt) << gezeigt.error();
        return gezeigt ? preview.lastPreview() : nullptr;
    }

    // The PDF taviro-print writes of the parameter's document with the desktop's settings.
    std::filesystem::path drucken()
    {
        const Art& art = GetParam();
        const std::filesystem::path folder = root() / "druck";
        std::string argumente = "--resources " + quoted(programFolder()) + " --config-home " +
                                quoted(configHome()) + " --out " + quoted(folder) + " --document " +
                                art.code + " --locale de-DE";
        if (*art.kennung != '\0')
            argumente += std::string(" --product ") + art.kennung;
        if (std::string_view(art.code) == "points")
            argumente += " --points " + quoted(root() / "mengen.txt");
        const auto [code, output] = runProgram(argumente);
        EXPECT_EQ(code, 0) << output;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1u) << output;
        return files.empty() ? std::filesystem::path() : files.front();
    }
};

TEST_P(PreviewMatchesPrint, TheSavedPreviewReadsAsTheWrittenDocumentPageByPage)
{
    auto fileChooser = std::make_shared<FixedFileChooser>();
    OutputFormServices services;
    services.fileChooser = fileChooser;
    services.shell = shell;
    services.productLoader = &controller().currentProduct().ProduktLader();
    services.address = &controller().currentProduct().AnschriftDatensatz();
    DocumentPreview preview(form->mdiArea(), services);
    TAusgabeForm* window = vorschauOeffnen(preview);
    ASSERT_NE(window, nullptr);
    const std::filesystem::path gespeichert = root() / "vorschau.pdf";
    fileChooser->answer = FileChoice{gespeichert, 1};
    const core::Status status = window->SpeichernButtonClick();
    ASSERT_TRUE(status) << status.error();

    const std::filesystem::path geschrieben = drucken();
    ASSERT_FALSE(geschrieben.empty());
    const std::vector<std::string> previewPages = testsupport::pdfSeitenTexte(gespeichert);
    const std::vector<std::string> printPages = testsupport::pdfSeitenTexte(geschrieben);
    ASSERT_EQ(previewPages.size(), printPages.size());
    for (std::size_t i = 0; i < printPages.size(); ++i)
        EXPECT_EQ(ersteAbweichung(previewPages[i], printPages[i]), "") << "page " << i + 1;
    EXPECT_EQ(window->Ausgabe().MaxSheet(), static_cast<int>(printPages.size()))
        << "the sheets the preview lists";
    EXPECT_TRUE(dialog->messages.empty());
}

INSTANTIATE_TEST_SUITE_P(EachKind, PreviewMatchesPrint, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Art>& art) {
                             std::string name = art.param.code;
                             name[0] = static_cast<char>(std::toupper(name[0]));
                             return name;
                         });

} // namespace
} // namespace desktop
