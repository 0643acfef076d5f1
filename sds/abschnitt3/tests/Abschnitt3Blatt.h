#pragma once

#include "sds/SdbDrucker.h"
#include "sds/TSdbOutput.h"
#include "sds/tests/SdbBlatt.h"

#include "core/SettingsSections.h"
#include "productdata/TKundenDatensatz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sds::test {

// A sheet whose body prints the given kinds in turn through their common printers, so a test
// sees section 3 without the rest of the sheet.
class KindBlatt : public TSdbOutput {
public:
    KindBlatt(core::IniSettings* settings, std::vector<TSdbPar> kinds)
        : TSdbOutput(settings),
          m_kinds(std::move(kinds))
    {
    }
    core::Status ParagraphFolgeLaden() override { return {}; }
    void DatenblattBody(layout::IOutput&, core::TParagraph& Paragraph) override
    {
        if (Paragraph < 0 || static_cast<std::size_t>(Paragraph) >= m_kinds.size()) {
            Paragraph = core::kKeinParagraph;
            return;
        }
        const TSdbPar kind = m_kinds[static_cast<std::size_t>(Paragraph)];
        const SdbParDrucker drucker = gemeinsamerDrucker(kind);
        if (drucker == nullptr) {
            ADD_FAILURE() << "no common printer for " << sdbParName(kind);
            Paragraph = core::kKeinParagraph;
            return;
        }
        drucker(*this, kind);
        ++Paragraph;
    }

private:
    std::vector<TSdbPar> m_kinds;
};

// One drawn text of a trace: where and what.
struct Text {
    int x = 0;
    int y = 0;
    std::string text;
};

// The texts of trace lines ("text 120,2810 \"Seite 1\""), in drawing order.
inline std::vector<Text> gezeichneteTexte(const std::vector<std::string>& zeilen)
{
    std::vector<Text> ergebnis;
    for (const std::string& zeile : zeilen) {
        if (!zeile.starts_with("text "))
            continue;
        Text t;
        const std::size_t komma = zeile.find(',');
        const std::size_t leer = zeile.find(' ', komma);
        t.x = std::stoi(zeile.substr(5, komma - 5));
        t.y = std::stoi(zeile.substr(komma + 1, leer - komma - 1));
        for (std::size_t i = zeile.find('"') + 1; i + 1 < zeile.size(); ++i) {
            if (zeile[i] == '\\')
                ++i;
            t.text += zeile[i];
        }
        ergebnis.push_back(std::move(t));
    }
    return ergebnis;
}

// The drawn texts alone.
inline std::vector<std::string> nurTexte(const std::vector<std::string>& zeilen)
{
    std::vector<std::string> ergebnis;
    for (Text& t : gezeichneteTexte(zeilen))
        ergebnis.push_back(std::move(t.text));
    return ergebnis;
}

// Whether the texts hold each of the expected ones, in this order (others may lie between).
inline ::testing::AssertionResult inFolge(const std::vector<std::string>& texte,
                                          const std::vector<std::string>& erwartet)
{
    auto it = texte.begin();
    for (const std::string& e : erwartet) {
        it = std::find(it, texte.end(), e);
        if (it == texte.end())
            return ::testing::AssertionFailure() << "\"" << e << "\" missing or out of order";
        ++it;
    }
    return ::testing::AssertionSuccess();
}

inline bool hat(const std::vector<std::string>& texte, std::string_view text)
{
    return std::find(texte.begin(), texte.end(), text) != texte.end();
}

// Section 3 of sample products on a trace engine, with records changed per case.
class Abschnitt3 : public SdbBlatt {
protected:
    using Aenderung = std::function<void(productdata::TKundenStammdaten&)>;

    // A copy of the sample record, changed; the cached record stays as it is.
    layout::TOutputInstructionsBlatt::Datensatz
    datensatz(const std::string& kennung, const std::string& locale, const Aenderung& aendern = {})
    {
        const auto geladen = u.laden(kennung, locale);
        if (!geladen)
            return nullptr;
        auto kopie = std::make_shared<productdata::TKundenDatensatz>(*geladen);
        if (aendern)
            aendern(kopie->KundenDaten());
        return kopie;
    }

    // Lays out and prints the kinds for the record; answers the drawn texts of all pages.
    std::vector<std::string> druckeKinds(std::vector<TSdbPar> kinds,
                                         layout::TOutputInstructionsBlatt::Datensatz daten)
    {
        KindBlatt blatt(&u.e.settings, std::move(kinds));
        return nurTexte(drucke(blatt, std::move(daten)));
    }

    void option(std::string_view key, std::string value)
    {
        u.e.settings.set(core::kTaviroOptions, key, std::move(value));
    }

    std::string phrase(int nummer, const std::string& locale = "en-GB")
    {
        TSdbOutput blatt(&u.e.settings);
        blatt.SetDatenAnschrift(u.laden("NC-1001", locale), nullptr);
        return blatt.Phrase(nummer);
    }
};

// Sets the edit date of a record (that of its main name) to the day.
inline void bearbeitetAm(productdata::TKundenStammdaten& daten, std::chrono::year_month_day tag)
{
    ASSERT_FALSE(daten.Stoffnamen.empty());
    daten.Stoffnamen.front().Bearbeitet = core::DateTime{std::chrono::local_days{tag}};
}

// Sets the countries of a record as a country text does: "GB;IE" makes GB the main country.
inline void laender(productdata::TKundenStammdaten& daten, std::string_view text)
{
    productdata::TKundenStammdaten::IsoShortForIsoCountry(text, daten.IsoLaender,
                                                          daten.IsoLaenderKurz, false);
}

} // namespace sds::test
