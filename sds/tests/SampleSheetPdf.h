#pragma once

// The sheets of sample products, each in the format its record names, written as PDF/A and read
// back, and the table of read-back cases the section tests check against them.

#include "layout/tests/BlattTestSupport.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "sds/tests/SampleSheets.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TextOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sds::test {

// What a test sets up beyond the sample delivery before the sheet is made, a setting for one.
using SheetSetup = std::function<void(layout::test::BlattUmgebung&)>;

// The sheet of a record, made by the factory for the record's format code with the settings of
// `u`; nullptr when the format has no class, which fails the test.
inline std::unique_ptr<TSdbOutput> sheetOf(layout::test::BlattUmgebung& u,
                                           const layout::TOutputInstructionsBlatt::Datensatz& daten)
{
    const auto klasse = TSdbFactory::InstructionClass(daten->KundenDaten().SdbTyp);
    EXPECT_TRUE(klasse) << klasse.error();
    if (!klasse)
        return nullptr;
    auto blatt = (*klasse)(&u.e.settings);
    blatt->SetDatenAnschrift(daten, nullptr);
    return blatt;
}

// The sheet of the sample product's record in `locale`, as sheetOf makes it; nullptr when the
// record does not load or the format has no class, which fails the test.
inline std::unique_ptr<TSdbOutput>
sampleSheet(layout::test::BlattUmgebung& u, const std::string& kennung, const std::string& locale)
{
    const auto daten = u.laden(kennung, locale);
    return daten ? sheetOf(u, daten) : nullptr;
}

// A copy of the first record of each format code in the master table of the delivery of `u`,
// for a test to change; the records that do not load fail the test.
inline std::vector<std::shared_ptr<productdata::TKundenDatensatz>>
oneRecordPerFormat(layout::test::BlattUmgebung& u)
{
    std::vector<std::shared_ptr<productdata::TKundenDatensatz>> records;
    std::set<char> formate;
    for (const SampleSheet& s : sampleSheets(u.module)) {
        const auto gelesen = u.laden(s.kennung, s.locale);
        if (gelesen && formate.insert(gelesen->KundenDaten().SdbTyp).second)
            records.push_back(std::make_shared<productdata::TKundenDatensatz>(*gelesen));
    }
    return records;
}

// Writes the sheet of a record, as sheetOf makes it, as PDF/A with the pictures of `u` to
// "<Kennung>_<locale>.pdf" in `folder`; answers the file, or nothing (and the test failed) when
// it could not be written. The foot's top and the header's bottom as writeSheetPdf answers them.
inline std::optional<std::filesystem::path>
writeRecordPdf(layout::test::BlattUmgebung& u,
               const layout::TOutputInstructionsBlatt::Datensatz& daten,
               const std::filesystem::path& folder, double* footerTopPt = nullptr,
               double* headerBottomPt = nullptr)
{
    const auto blatt = sheetOf(u, daten);
    const productdata::TKundenStammdaten& k = daten->KundenDaten();
    const std::filesystem::path pdf = folder / (k.Kennung + "_" + k.IsoLocale + ".pdf");
    if (!blatt || !testsupport::writeSheetPdf(*blatt, &u.e.settings, pdf, u.pictures.get(), nullptr,
                                              footerTopPt, headerBottomPt))
        return std::nullopt;
    return pdf;
}

// Writes the sample product's sheet to `target` as PDF/A with the program's pictures, after
// `setup`. Answers whether it was written; a failure fails the test.
inline bool writeSampleSheetPdf(const std::string& kennung, const std::string& locale,
                                const std::filesystem::path& target, const SheetSetup& setup = {})
{
    layout::test::BlattUmgebung u;
    if (setup)
        setup(u);
    const auto blatt = sampleSheet(u, kennung, locale);
    return blatt && testsupport::writeSheetPdf(*blatt, &u.e.settings, target, u.pictures.get());
}

// The read-back texts of sample sheets, each sheet written once for all the tests that ask for
// it; the files live in a temporary folder of their own.
class SampleSheetTexts {
public:
    explicit SampleSheetTexts(std::string_view prefix) : m_folder(prefix) {}

    // The text of the product's sheet in `locale`; empty (and the test failed) when it could
    // not be written.
    const std::string& text(const std::string& kennung, const std::string& locale)
    {
        const std::string name = kennung + "-" + locale;
        if (const auto it = m_texts.find(name); it != m_texts.end())
            return it->second;
        layout::test::BlattUmgebung u;
        const auto blatt = sampleSheet(u, kennung, locale);
        std::string& text = m_texts[name];
        if (blatt) {
            text = testsupport::sheetPdfText(*blatt, &u.e.settings, m_folder / (name + ".pdf"),
                                             u.pictures.get());
        }
        EXPECT_FALSE(text.empty()) << name;
        return text;
    }

private:
    testsupport::TempFolder m_folder;
    std::map<std::string, std::string> m_texts;
};

// One read-back case: the sheet of a product in a locale holds the parts in this order after
// the anchor and, when `end` is not empty, before the first `end` after it.
struct ReadBackCase {
    const char* kennung;
    const char* locale;
    const char* anchor;
    const char* end;
    std::vector<std::string> parts;
};

inline void expectReadBack(SampleSheetTexts& sheets, const std::vector<ReadBackCase>& cases)
{
    for (const ReadBackCase& c : cases) {
        SCOPED_TRACE(std::string(c.kennung) + " " + c.locale);
        EXPECT_TRUE(
            testsupport::inOrder(sheets.text(c.kennung, c.locale), c.anchor, c.end, c.parts));
    }
}

} // namespace sds::test
