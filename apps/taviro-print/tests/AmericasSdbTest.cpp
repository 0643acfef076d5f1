// Writes the acetone sample's safety data sheet in each Americas format with the real program and
// reads the PDF back: PDF/A-3b, and the format's own wording in its order. Headings are compared
// with the print language's catalogue, so a phrase the catalogue lacks is not asked for.

#include "apps/taviro-print/tests/RunProgram.h"
#include "core/TLocaleRes.h"
#include "platform/pdf/check/PdfACheck.h"
#include "testsupport/PdfText.h"
#include "testsupport/TestPaths.h"
#include "testsupport/TextOrder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include <unistd.h>

namespace {

using testsupport::collapsed;

using taviroprint::test::quoted;
using taviroprint::test::runProgram;
using ::testing::IsEmpty;

// A part of the expected text: a phrase of the print language, the same with ":" after it, or a
// text of the record.
struct Phrase {
    int number;
    bool colon = false;
};
using Teil = std::variant<Phrase, std::string>;

struct Format {
    const char* locale;
    char code;
    std::vector<Teil> hallmarks;
};

void PrintTo(const Format& format, std::ostream* out)
{
    *out << format.code << ' ' << format.locale;
}

std::string phraseText(const std::string& locale, const Phrase& phrase)
{
    core::TLocaleRes catalogue;
    catalogue.SetLocale(locale);
    std::string text(catalogue.LoadString(phrase.number));
    if (phrase.colon && !text.empty() && !text.ends_with(':'))
        text += ':';
    return collapsed(text);
}

const std::vector<Format>& formats()
{
    static const std::vector<Format> kFormats = {
        // Canada: the TDG identity in section 14, the chapter worded by the format.
        {"en-CA",
         'C',
         {Phrase{1172}, Phrase{588}, Phrase{968}, Phrase{1225, true}, std::string("UN1090"),
          Phrase{1274}, Phrase{1225}, std::string("ACETONE")}},
        {"fr-CA",
         'C',
         {Phrase{1172}, Phrase{588}, Phrase{968}, Phrase{1225, true}, std::string("UN1090"),
          Phrase{1274}, Phrase{1225}, std::string("ACÉTONE")}},
        // Brazil: ANTT with the local word for UN, and transport in bulk.
        {"pt-BR",
         'B',
         {Phrase{969}, Phrase{968}, std::string("ANTT"), Phrase{1269}, std::string(" 1090"),
          Phrase{772}, std::string("O produto não é transportado a granel por via marítima.")}},
        // Mexico: the SECTION chapters and the land UN number of the substance in section 3.
        {"es-MX",
         'M',
         {Phrase{1017}, Phrase{1026}, std::string("67-64-1"), Phrase{968, true},
          std::string("UN 1090"), Phrase{1029}, Phrase{1030}, Phrase{1144, true},
          std::string("Líquido y vapores muy inflamables."), Phrase{1018}, Phrase{852, true},
          Phrase{1021}}},
        // Argentina: reactivity inside the stability section.
        {"es-AR",
         'e',
         {Phrase{1017}, Phrase{1018},
          std::string("El producto es químicamente estable en condiciones "
                      "ambientales normales (temperatura ambiente)."),
          Phrase{852, true},
          std::string("Los vapores pueden formar mezclas explosivas con el aire.")}},
        // Chile: poisons line, NCh 382 classification, NCh 2190 labels, NCh 1411/4 signal.
        {"es-CL",
         'l',
         {Phrase{600}, std::string("Teléfono de emergencia (24 h): +56 2 2555 0143"),
          Phrase{511, true}, std::string("Clase 3: Líquidos inflamables"), std::string("ACETONA"),
          std::string("PG II"), Phrase{538, true}, Phrase{1329, true},
          std::string("Riesgo específico: ninguno"), Phrase{480, true}, Phrase{797},
          Phrase{1218, true}, Phrase{797}}},
    };
    return kFormats;
}

class AmericasSdb : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-print-americas-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
};

TEST_P(AmericasSdb, SheetIsPdfAInTheFormatsOwnWording)
{
    const Format& format = GetParam();
    const auto [code, output] = runProgram(
        "--config-home " + quoted(m_dir / "config") + " --out " + quoted(m_dir / "out") +
        " --data-root " + quoted(testsupport::sampleDataDir()) +
        " --delivery 'Nordhalde 2026-11' --document sdb --format pdf --product NC-1001 --locale " +
        format.locale);
    ASSERT_EQ(code, 0) << output;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir / "out"))
        files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u) << output;
    EXPECT_THAT(platform::checkPdfA3b(files.front()), IsEmpty());

    const std::string text = collapsed(testsupport::pdfText(files.front()));
    EXPECT_NE(text.find("SDB-1001-" + std::string(format.locale)), std::string::npos);
    std::vector<std::string> teile;
    for (const Teil& teil : format.hallmarks) {
        if (const auto* phrase = std::get_if<Phrase>(&teil))
            teile.push_back(phraseText(format.locale, *phrase));
        else
            teile.push_back(std::get<std::string>(teil));
    }
    // The sheet's own wording starts after its header (title and product name).
    EXPECT_TRUE(testsupport::inOrder(text, "NC-1001", teile));
}

std::string formatName(const ::testing::TestParamInfo<Format>& info)
{
    std::string name = std::string(1, info.param.code) + "_" + info.param.locale;
    for (char& c : name) {
        if (c == '-')
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(SampleDelivery, AmericasSdb, ::testing::ValuesIn(formats()), formatName);

} // namespace
