#pragma once

#include "sds/SdbClass.h"
#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"
#include "sds/abschnitt15/tests/Abschnitt15Texte.h"
#include "sds/tests/SdbBlatt.h"

#include "core/SettingsSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sds::test {

// A sheet of the sample acetone record with the format, countries, edit date and texts of a
// case, laid out on the trace engine; its section 15 as drawn.
// A change a case makes to the sample record.
using RecordChange = std::function<void(productdata::TKundenStammdaten&)>;

class NationalSheet : public SdbBlatt {
protected:

    // A copy of the record of the sample product in the locale, with the format, countries
    // (the first AOwn are the sheet's own), edit date and the changes of a case.
    std::shared_ptr<productdata::TKundenDatensatz>
    record(char ASdbTyp, std::vector<std::string> ACountries, std::size_t AOwn,
           std::chrono::year_month_day AEdited, const RecordChange& AChange = {},
           const std::string& ALocale = "en-GB", const std::string& AKennung = "NC-1001")
    {
        auto copy = std::make_shared<productdata::TKundenDatensatz>(*u.laden(AKennung, ALocale));
        productdata::TKundenStammdaten& d = copy->KundenDaten();
        d.SdbTyp = ASdbTyp;
        d.IsoLaenderKurz.assign(ACountries.begin(),
                                ACountries.begin() + static_cast<std::ptrdiff_t>(AOwn));
        d.IsoLaender = std::move(ACountries);
        EXPECT_FALSE(d.Stoffnamen.empty());
        if (!d.Stoffnamen.empty())
            d.Stoffnamen.front().Bearbeitet = core::DateTime{std::chrono::local_days{AEdited}};
        if (AChange)
            AChange(d);
        return copy;
    }

    // The sheet class of the format, with the engine's heading rule its loader sets.
    std::unique_ptr<TSdbOutput> sheetFor(char ASdbTyp)
    {
        const auto klasse = TSdbFactory::InstructionClass(ASdbTyp);
        EXPECT_TRUE(klasse) << klasse.error();
        const SdbClass sheetClass = klasse ? klasse->sheetClass : SdbClass::TSdbOutput;
        u.e.out.SetForceSection(sdbClassInfo(sheetClass).forceSection);
        return klasse ? (*klasse)(&u.e.settings) : std::make_unique<TSdbOutput>(&u.e.settings);
    }

    void magic(std::string ALetters)
    {
        u.e.settings.set(core::kTaviroOptions, "Magic", std::move(ALetters));
    }

    // Lays the record out in its format and answers every drawing call of the sheet.
    std::vector<std::string> print(const layout::TOutputInstructionsBlatt::Datensatz& ARecord)
    {
        kapitel.clear();
        m_sheet = sheetFor(ARecord->KundenDaten().SdbTyp);
        return drucke(*m_sheet, ARecord);
    }

    // The texts drawn in section 15, between its chapter band and the band of section 16.
    std::vector<std::string> section15(const std::vector<std::string>& ALines)
    {
        // Sixteen sections, then on EU sheets a chapter per exposure scenario of the annex.
        EXPECT_GE(kapitel.size(), 16u);
        if (kapitel.size() < 16)
            return {};
        return texteZwischen(ALines, kapitel[14], kapitel[15]);
    }

    // Every drawing call of section 15 (texts, colours, shapes).
    std::vector<std::string> section15Calls(const std::vector<std::string>& ALines)
    {
        EXPECT_EQ(kapitel.size(), 16u);
        std::vector<std::string> calls;
        if (kapitel.size() < 16)
            return calls;
        bool inside = false;
        for (const std::string& line : ALines) {
            const std::string text = gezeichneterText(line);
            if (!inside) {
                inside = text.starts_with(kapitel[14]);
                continue;
            }
            if (text.starts_with(kapitel[15]))
                break;
            calls.push_back(line);
        }
        return calls;
    }

    std::vector<std::string> sectionFor(const layout::TOutputInstructionsBlatt::Datensatz& ARecord)
    {
        return section15(print(ARecord));
    }

    TSdbOutput& sheet() { return *m_sheet; }

private:
    std::unique_ptr<TSdbOutput> m_sheet;
};

// How many drawn texts begin with APrefix.
inline int countStarting(const std::vector<std::string>& ATexts, std::string_view APrefix)
{
    return static_cast<int>(std::count_if(ATexts.begin(), ATexts.end(), [&](const std::string& t) {
        return t.starts_with(APrefix);
    }));
}

inline bool hasText(const std::vector<std::string>& ATexts, std::string_view AText)
{
    return std::find(ATexts.begin(), ATexts.end(), AText) != ATexts.end();
}

// Whether the texts hold, somewhere, AText and right after it a text that begins with ANext
// (a long text wraps).
inline bool followedBy(const std::vector<std::string>& ATexts, std::string_view AText,
                       std::string_view ANext)
{
    for (auto it = ATexts.begin(); it != ATexts.end(); ++it) {
        if (*it == AText && it + 1 != ATexts.end() && (it + 1)->starts_with(ANext))
            return true;
    }
    return false;
}

} // namespace sds::test
