#pragma once

#include "sds/SdbClass.h"
#include "sds/SdbKapitel.h"
#include "sds/TSdbOutput.h"
#include "sds/tests/SdbBlatt.h"

#include "core/SettingsSections.h"
#include "layout/IOutput.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TAnschriftenKundenModule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace sds::test {

// A sheet that lays out section 1 only: the kinds of other sections in its order are passed
// over. Like the sheet's set-up, it measures the record's other means of identification when
// they are a table, so the pieces of that table can print. It notes where the page header
// ends, so tests can tell the body from the header, which repeats the product name.
class Abschnitt1Sheet : public TSdbOutput {
public:
    using TSdbOutput::TSdbOutput;

    void SetAusgabe(layout::IOutput* AAusgabe) override
    {
        TSdbOutput::SetAusgabe(AAusgabe);
        AAusgabe->SetOnHeader([this](layout::IOutput& s) {
            DatenblattHeader(s);
            KopfUnten = s.Vertical();
        });
    }

    void DoInit(layout::IOutput& Sender) override
    {
        TSdbOutput::DoInit(Sender);
        const std::string& text = KundenDaten().SonstigesProdukt;
        if (Sender.ActivePage() > 1 || !layout::TXmlTabelle::IstXmlTabelle(text))
            return;
        layout::IOutput& out = *Ausgabe();
        const layout::TabPositionen& tabs = out.Tabs();
        Tabellen().ArtikelBezeichnungTabelle.SetXML(text);
        Tabellen().ArtikelBezeichnungTabelle.Berechnen(out, tabs.tabLinks, out.FontFeld(),
                                                       tabs.tab50, out.FontInhaltFett(),
                                                       out.FontInhalt(), tabs.tabRechts);
    }

    void DatenblattBody(layout::IOutput& Sender, core::TParagraph& Paragraph) override
    {
        const TSdbPars& pars = SdbPars();
        while (Paragraph >= 0 && static_cast<std::size_t>(Paragraph) < pars.size() &&
               pars[static_cast<std::size_t>(Paragraph)] != TSdbPar::spEnde &&
               sdbAbschnitt(pars[static_cast<std::size_t>(Paragraph)]) != 1)
            ++Paragraph;
        TSdbOutput::DatenblattBody(Sender, Paragraph);
    }

    // The annex pages of the scenarios by key, as the EU family would have recorded them.
    int ExpoSzenarioSeite(int AKey) const override
    {
        const auto seite = annexPages.find(AKey);
        return seite == annexPages.end() ? 0 : seite->second;
    }

    int KopfUnten = 0; // the first body line of a page
    std::map<int, int> annexPages;
};

// The sheet class the factory makes for a format code.
inline SdbClass klasseFuer(char typ)
{
    for (const SdbClassInfo& info : sdbClasses()) {
        if (info.sdbTyp == typ)
            return info.sheetClass;
    }
    ADD_FAILURE() << "no sheet class for format " << typ;
    return SdbClass::TSdbOutput;
}

// Tops of texts on one line differ by no more (1.5 mm; the trace engine has 10 pixels per
// millimetre): a label is centred on a value line of a larger font.
inline constexpr int kGleicheZeile = 15;

// One drawn text of a trace.
struct GezeichneterText {
    int x = 0;
    int y = 0;
    std::string text;
};

// The drawn texts of trace lines in drawing order.
inline std::vector<GezeichneterText> texte(const std::vector<std::string>& zeilen)
{
    static const std::regex kText(R"re(^text (-?\d+),(-?\d+) (?:\w+ )?"(.*)"$)re");
    std::vector<GezeichneterText> ergebnis;
    for (const std::string& zeile : zeilen) {
        std::smatch m;
        if (std::regex_match(zeile, m, kText))
            ergebnis.push_back({std::stoi(m[1]), std::stoi(m[2]), m[3]});
    }
    return ergebnis;
}

// The first drawn text equal to AText.
inline std::optional<GezeichneterText> finde(const std::vector<std::string>& zeilen,
                                             const std::string& AText)
{
    for (const GezeichneterText& t : texte(zeilen)) {
        if (t.text == AText)
            return t;
    }
    return std::nullopt;
}

// Whether the label stands on the line of the value, left of it. The engine centres a label
// on the first line of its value, so the two tops differ by a few pixels.
inline ::testing::AssertionResult stehtNebeneinander(const std::vector<std::string>& zeilen,
                                                     const std::string& ALabel,
                                                     const std::string& AWert)
{
    const auto label = finde(zeilen, ALabel);
    const auto wert = finde(zeilen, AWert);
    if (!label || !wert)
        return ::testing::AssertionFailure() << (label ? "" : "no label \"" + ALabel + "\" ")
                                             << (wert ? "" : "no value \"" + AWert + "\"");
    if (std::abs(label->y - wert->y) > kGleicheZeile || label->x >= wert->x)
        return ::testing::AssertionFailure()
               << ALabel << " at " << label->x << "," << label->y << " is not beside " << AWert
               << " at " << wert->x << "," << wert->y;
    return ::testing::AssertionSuccess();
}

// Section 1 of a sample product on the trace engine, with the section headings of the outline.
class Abschnitt1Test : public SdbBlatt {
protected:
    void SetUp() override
    {
        SdbBlatt::SetUp();
        u.e.out.SetOnSetContentEntry([this](layout::IOutput& s) {
            noteOutlineEntry(s);
            if (s.ContentLevel() == 3)
                abschnitte.push_back(s.ContentText());
        });
    }

    // A copy of a sample record that a test may change; the cached record stays as it is.
    std::shared_ptr<productdata::TKundenDatensatz> kopie(const std::string& kennung,
                                                         const std::string& locale)
    {
        const auto daten = u.laden(kennung, locale);
        EXPECT_TRUE(daten);
        return daten ? std::make_shared<productdata::TKundenDatensatz>(*daten)
                     : std::make_shared<productdata::TKundenDatensatz>();
    }

    // The address of the sample delivery's address table.
    std::unique_ptr<productdata::TAnschriftDatensatz> anschrift(const std::string& kurzname)
    {
        productdata::TAnschriftenKundenModule modul;
        modul.TabelleSetzen(layout::test::kLieferung);
        auto a = std::make_unique<productdata::TAnschriftDatensatz>();
        EXPECT_EQ(a->LiesAnschrift(modul, kurzname), "");
        return a;
    }

    // Lays out section 1 of the record with the address (may be null) and answers the drawing
    // calls of the page bodies.
    std::vector<std::string> abschnitt1(Abschnitt1Sheet& blatt,
                                        std::shared_ptr<productdata::TKundenDatensatz> daten,
                                        const productdata::TAnschriftDatensatz* adresse = nullptr)
    {
        kapitel.clear();
        titel.clear();
        abschnitte.clear();
        blatt.SetDatenAnschrift(std::move(daten), adresse);
        std::vector<std::string> koerper;
        for (std::string& zeile : drucke(blatt)) {
            const auto text = texte({zeile});
            if (text.empty() || text.front().y >= blatt.KopfUnten)
                koerper.push_back(std::move(zeile));
        }
        return koerper;
    }

    void setzeOption(const char* key, std::string wert)
    {
        u.e.settings.set(core::kTaviroOptions, key, std::move(wert));
    }

    static void setzeBearbeitet(productdata::TKundenDatensatz& daten,
                                std::chrono::year_month_day tag)
    {
        ASSERT_FALSE(daten.KundenDaten().Stoffnamen.empty());
        daten.KundenDaten().Stoffnamen.front().Bearbeitet =
            core::DateTime{std::chrono::local_days{tag}};
    }

    std::vector<std::string> abschnitte;
};

} // namespace sds::test
