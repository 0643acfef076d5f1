#pragma once

// The sheets of sample products, each in the format its record names, written as PDF/A and read
// back, and the table of read-back cases the section tests check against them.

#include "layout/tests/BlattTestSupport.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TextOrder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sds::test {

// What a test sets up beyond the sample delivery before the sheet is made, a setting for one.
using SheetSetup = std::function<void(layout::test::BlattUmgebung&)>;

// The sheet of the sample product's record in `locale`, made by the factory for the record's
// format code with the settings of `u`; nullptr when the record does not load or the format has
// no class, which fails the test.
inline std::unique_ptr<TSdbOutput>
sampleSheet(layout::test::BlattUmgebung& u, const std::string& kennung, const std::string& locale)
{
    const auto daten = u.laden(kennung, locale);
    if (!daten)
        return nullptr;
    const auto klasse = TSdbFactory::InstructionClass(daten->KundenDaten().SdbTyp);
    EXPECT_TRUE(klasse) << klasse.error();
    if (!klasse)
        return nullptr;
    auto blatt = (*klasse)(&u.e.settings);
    blatt->SetDatenAnschrift(daten, nullptr);
    return blatt;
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
