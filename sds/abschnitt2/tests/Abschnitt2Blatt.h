#pragma once

#include "sds/SdbDrucker.h"
#include "sds/TSdbOutput.h"
#include "sds/tests/SdbBlatt.h"

#include "core/SettingsSections.h"
#include "layout/IOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sds::test {

// One text the trace canvas drew: where it starts and what it says.
struct GedruckterText {
    int x = 0;
    std::string text;
};

// A safety data sheet whose body runs only the common printers of the kinds a test names, in
// that order, on a trace engine; pending headings are printed at the end, so a chapter or a
// section set last is seen too.
class Abschnitt2Blatt : public SdbBlatt {
protected:
    void SetUp() override
    {
        SdbBlatt::SetUp();
        u.e.out.SetOnSetContentEntry([this](layout::IOutput& s) {
            if (s.ContentLevel() == 2)
                kapitel.push_back(s.ContentText());
            if (s.ContentLevel() == 3)
                abschnitte.push_back(s.ContentText());
        });
    }

    // A copy of a sample record that a case may change; the cached one stays as it is.
    std::shared_ptr<productdata::TKundenDatensatz> kopie(const std::string& kennung,
                                                         const std::string& locale)
    {
        const auto geladen = u.laden(kennung, locale);
        EXPECT_TRUE(geladen);
        return std::make_shared<productdata::TKundenDatensatz>(*geladen);
    }

    static void setzeBearbeitet(productdata::TKundenDatensatz& daten,
                                std::chrono::year_month_day tag)
    {
        ASSERT_FALSE(daten.KundenDaten().Stoffnamen.empty());
        daten.KundenDaten().Stoffnamen.front().Bearbeitet =
            core::DateTime{std::chrono::local_days{tag}};
    }

    void option(std::string_view key, std::string_view value)
    {
        u.e.settings.set(core::kTaviroOptions, key, std::string(value));
    }

    // Lays out and prints the kinds; answers the texts drawn in the print pass, in order.
    std::vector<GedruckterText> druckeArten(TSdbOutput& blatt,
                                            layout::TOutputInstructionsBlatt::Datensatz daten,
                                            std::initializer_list<TSdbPar> arten)
    {
        kapitel.clear();
        abschnitte.clear();
        m_arten.assign(arten.begin(), arten.end());
        blatt.SetDatenAnschrift(std::move(daten), nullptr);
        blatt.SetAusgabe(&u.e.out);
        u.e.out.SetOnBody([this, &blatt](layout::IOutput& s, core::TParagraph& p) {
            if (p < 0 || static_cast<std::size_t>(p) >= m_arten.size()) {
                s.Ueberschrift();
                p = core::kKeinParagraph;
                return;
            }
            const TSdbPar art = m_arten[static_cast<std::size_t>(p)];
            const SdbParDrucker drucker = gemeinsamerDrucker(art);
            EXPECT_NE(drucker, nullptr) << sdbParName(art);
            if (drucker != nullptr)
                drucker(blatt, art);
            ++p;
        });
        const core::Status layout = u.e.out.DoCalcLayoutNow();
        EXPECT_TRUE(layout) << layout.error();
        kapitel.clear();
        abschnitte.clear();
        const std::size_t vorher = u.e.canvas.lines().size();
        m_druckAnfang = vorher;
        for (int blattNr = 1; blattNr <= u.e.out.MaxSheet(); ++blattNr) {
            const core::Status seite = u.e.out.SetActiveSheet(blattNr);
            EXPECT_TRUE(seite) << seite.error();
        }
        return texteAb(vorher);
    }

    static bool enthaelt(const std::vector<GedruckterText>& texte, std::string_view text)
    {
        return std::any_of(texte.begin(), texte.end(), [&](const GedruckterText& t) {
            return t.text.find(text) != std::string::npos;
        });
    }

    // The first drawn text that holds the given one; null when none does.
    static const GedruckterText* finde(const std::vector<GedruckterText>& texte,
                                       std::string_view text)
    {
        const auto it = std::find_if(texte.begin(), texte.end(), [&](const GedruckterText& t) {
            return t.text.find(text) != std::string::npos;
        });
        return it == texte.end() ? nullptr : &*it;
    }

    // Whether the texts hold a, later b.
    static bool folgt(const std::vector<GedruckterText>& texte, std::string_view a,
                      std::string_view b)
    {
        const auto ta = std::find_if(texte.begin(), texte.end(), [&](const GedruckterText& t) {
            return t.text.find(a) != std::string::npos;
        });
        return ta != texte.end() && std::any_of(ta + 1, texte.end(), [&](const GedruckterText& t) {
                   return t.text.find(b) != std::string::npos;
               });
    }

    // How many pictures the last print pass drew.
    long bilder() const
    {
        const std::vector<std::string>& zeilen = u.e.canvas.lines();
        return std::count_if(zeilen.begin() + static_cast<long>(m_druckAnfang), zeilen.end(),
                             [](const std::string& z) { return z.starts_with("picture "); });
    }

    // The drawing call of the last print pass just before the first text holding the given one
    // (font selections left out); empty when there is none.
    std::string zeileVor(std::string_view text) const
    {
        const std::vector<std::string>& zeilen = u.e.canvas.lines();
        std::string vorige;
        for (std::size_t i = m_druckAnfang; i < zeilen.size(); ++i) {
            if (zeilen[i].starts_with("font "))
                continue;
            if (zeilen[i].starts_with("text ") && zeilen[i].find(text) != std::string::npos)
                return vorige;
            vorige = zeilen[i];
        }
        return {};
    }

    std::vector<std::string> abschnitte;

private:
    // Trace lines look like: text 120,2810 "Seite 1" (an alignment word may precede the text).
    std::vector<GedruckterText> texteAb(std::size_t erste) const
    {
        std::vector<GedruckterText> texte;
        const std::vector<std::string>& zeilen = u.e.canvas.lines();
        for (std::size_t i = erste; i < zeilen.size(); ++i) {
            const std::string& zeile = zeilen[i];
            if (!zeile.starts_with("text "))
                continue;
            GedruckterText t;
            std::from_chars(zeile.data() + 5, zeile.data() + zeile.size(), t.x);
            const auto anfang = zeile.find('"');
            if (anfang == std::string::npos || zeile.size() < anfang + 2)
                continue;
            for (std::size_t k = anfang + 1; k + 1 < zeile.size(); ++k) {
                if (zeile[k] == '\\' && k + 2 < zeile.size())
                    ++k;
                t.text += zeile[k];
            }
            texte.push_back(std::move(t));
        }
        return texte;
    }

    std::vector<TSdbPar> m_arten;
    std::size_t m_druckAnfang = 0;
};

} // namespace sds::test
