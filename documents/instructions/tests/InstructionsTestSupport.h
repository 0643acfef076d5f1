#pragma once

#include "layout/TDruckvorgangPdf.h"
#include "layout/tests/BlattTestSupport.h"
#include "platform/pdf/check/PdfACheck.h"
#include "platform/pdf/tests/PdfLesen.h"
#include "productdata/TPlaetzeModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace documents::test {

using layout::test::BlattUmgebung;

// The products of the newer sample delivery with their operating instructions released.
inline const std::vector<std::string> kProdukte = {"NC-1001", "NC-1002", "NC-1003", "NC-1004",
                                                   "NC-1005", "NC-1006", "NC-2001", "NC-3001"};

// A temporary folder for written documents and copied local tables, removed afterwards.
class DokumentOrdner : public ::testing::Test {
protected:
    DokumentOrdner()
        : m_dir(std::filesystem::temp_directory_path() /
                ("taviro-instructions-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    ~DokumentOrdner() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    // The sample delivery's local tables, copied so a test may change them.
    std::unique_ptr<productdata::TPlaetzeModule> lokaleTabellen()
    {
        const std::filesystem::path ziel = m_dir / "lokal";
        std::filesystem::create_directories(ziel);
        for (const char* name : {"Platz.cds", "Bestand.cds", "Anweisung.cds"})
            std::filesystem::copy_file(layout::test::kLieferung / name, ziel / name);
        auto module = std::make_unique<productdata::TPlaetzeModule>();
        module->TabellenSetzen(ziel);
        return module;
    }

    // Writes the document as PDF/A and answers the text of each page; checks the PDF/A rules.
    std::vector<std::string> pdfSeiten(layout::TOutputInstructions& dokument,
                                       BlattUmgebung& u, const std::string& name)
    {
        layout::PdfJobOptions optionen;
        optionen.datum = std::chrono::sys_seconds{std::chrono::seconds{1797147112}};
        layout::TDruckvorgangPdf job(&u.e.settings, optionen);
        job.Ausgabe().SetPictureLibrary(u.pictures.get());
        const auto ziel = m_dir / (name + ".pdf");
        const auto ergebnis = job.InstruktionDrucken(dokument, ziel, 1, 1, 0);
        EXPECT_TRUE(ergebnis) << ergebnis.error();
        if (!ergebnis)
            return {};
        EXPECT_THAT(platform::checkPdfA3b(ziel), ::testing::IsEmpty());
        return platform::test::pdfSeitenTexte(ziel);
    }

    std::filesystem::path m_dir;
};

// One text drawn on the trace canvas: where it starts and what it says.
struct GezeichneterText {
    int x = 0;
    int y = 0;
    std::string text;
};

// The texts drawn left-aligned on the trace canvas from line `anfang` on, in drawing order;
// `bilder` gets the pictures' trace lines.
inline std::vector<GezeichneterText> gezeichnet(const platform::TraceCanvas& canvas,
                                                std::size_t anfang,
                                                std::vector<std::string>* bilder = nullptr)
{
    static const std::regex kText(R"re(^text (-?\d+),(-?\d+) "(.*)"$)re");
    std::vector<GezeichneterText> texte;
    const std::vector<std::string>& zeilen = canvas.lines();
    for (std::size_t i = anfang; i < zeilen.size(); ++i) {
        std::smatch treffer;
        if (std::regex_match(zeilen[i], treffer, kText))
            texte.push_back({std::stoi(treffer[1]), std::stoi(treffer[2]), treffer[3]});
        else if (bilder != nullptr && zeilen[i].starts_with("picture "))
            bilder->push_back(zeilen[i]);
    }
    return texte;
}

// Lays the document out on the trace engine (10 px per mm) and prints one page.
inline std::vector<GezeichneterText> seiteZeichnen(layout::TOutputInstructions& dokument,
                                                   BlattUmgebung& u, int seite,
                                                   std::vector<std::string>* bilder = nullptr)
{
    dokument.SetAusgabe(&u.e.out);
    EXPECT_TRUE(u.e.out.DoCalcLayoutNow());
    const std::size_t anfang = u.e.canvas.lines().size();
    EXPECT_TRUE(u.e.out.SetActiveSheet(seite));
    return gezeichnet(u.e.canvas, anfang, bilder);
}

inline int vorkommen(const std::string& text, const std::string& teil)
{
    int n = 0;
    for (std::size_t pos = text.find(teil); pos != std::string::npos;
         pos = text.find(teil, pos + teil.size()))
        ++n;
    return n;
}

inline std::string alles(const std::vector<std::string>& seiten)
{
    std::string text;
    for (const std::string& seite : seiten)
        text += seite + '\n';
    return text;
}

// Whether the parts stand in the text in this order.
inline ::testing::AssertionResult inFolge(const std::string& text,
                                          const std::vector<std::string>& teile)
{
    std::size_t pos = 0;
    for (const std::string& teil : teile) {
        const std::size_t gefunden = text.find(teil, pos);
        if (gefunden == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << teil << "\" missing or out of order";
        pos = gefunden + teil.size();
    }
    return ::testing::AssertionSuccess();
}

} // namespace documents::test
