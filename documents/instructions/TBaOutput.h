#pragma once

#include "core/Result.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace core {
class FileNameParts;
}
namespace platform::dataset {
class TableView;
}
namespace productdata {
class TPlaetzeModule;
}

namespace documents {

// The operating instructions of one product: a workplace instruction in a coloured frame (top,
// side and bottom bars in the frame colour on every page), five section bars, and beside the
// preventive measures up to eleven mandatory and prohibition signs in two balanced columns.
// Generic (no scope), everything comes from the product record; for one scope (a storage place
// or field of activity) the user's instruction row of the product, its locale and the place adds
// the place's texts and its sign choice replaces the product's; a place without a row of its own
// shows the product's signs.
class TBaOutput : public layout::TOutputInstructionsBlatt {
public:
    explicit TBaOutput(core::IniSettings* settings);
    ~TBaOutput() override;

    void TitelAktualisieren() override;
    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;
    void DoFooter(layout::IOutput& Sender) override { BetriebsanweisungFooter(Sender); }

    const std::string& Geltungsbereich() const { return m_geltungsbereich; }
    // Sets the scope; an empty one switches to the generic form without touching the table.
    // Otherwise binds the user's local tables on first use (those of the program's settings,
    // unless SetPlaetzeModule gave others) and filters the instruction table on the product,
    // its locale and the scope. The error says why the tables cannot be read; the scope is
    // kept and prints as a missing row (the product's signs, no place texts). The title carries
    // the scope, with its code where the file names of the places table's places would not tell
    // it apart (core::FileNameParts).
    core::Status SetGeltungsbereich(const std::string& value);
    bool Blanko() const { return m_geltungsbereich.empty(); }
    // Whether the user's instruction table holds a row of the product, its locale and the
    // scope; false for the generic form.
    bool HatAnweisungszeile() const;
    // Gives the document the local tables it reads its scope rows from (owned).
    void SetPlaetzeModule(std::unique_ptr<productdata::TPlaetzeModule> module);
    productdata::TPlaetzeModule* PlaetzeModule() const { return MyPlaetzeModule.get(); }

    // When the instruction table holds more than one row of the product, its locale and the
    // scope (twins, as two users each adding the instruction make): the note naming them and
    // the row that prints, the first in the table's order. Logged as an error when the scope is
    // set (taviro-print and batch printing write it to stderr) and the viewer's note of every
    // layout (IOutput::GetHint). Empty otherwise.
    const std::string& ZwillingsHinweis() const { return m_zwillingsHinweis; }

    // The scope text of the generic form ("SimpleScopeOD").
    std::string GeltungsbereichEinfach;

    void BetriebsanweisungHeader(layout::IOutput& Sender);
    void BetriebsanweisungBody(layout::IOutput& Sender, core::TParagraph& Para);
    void BetriebsanweisungFooter(layout::IOutput& Sender);
    // A section bar across the frame with a heading and a right-aligned text.
    void AbschnittsbalkenDrucken(const std::string& AText, const std::string& ARechts);

    // The right text of the first-aid bar: the address's first-aid number, else the general
    // emergency number 112 for a product sold in Germany; empty without an address.
    std::string ErsteHilfeTelefonText() const;
    // The colour of the bar headings for a frame colour: black on light colours, else white.
    static platform::Colorref KapitelTextFarbe(std::uint32_t ARahmen);

protected:
    std::unique_ptr<productdata::TPlaetzeModule> MyPlaetzeModule;

private:
    // The eleven signs in drawing order.
    static constexpr std::size_t kZeichen = 11;

    std::string option(std::string_view key, std::string_view fallback) const;
    int mmX(double mm) const;
    int mmY(double mm) const;
    // The value of a field of the scope's instruction row; empty without one.
    std::string anweisungsFeld(std::string_view feld) const;
    bool zeichenGezeigt(std::size_t i) const;
    // The twin note of the filtered instruction table, as ZwillingsHinweis says; leaves the
    // cursor on its first row.
    std::string zwillingeNennen(platform::dataset::TableView& anweisung) const;

    void koerperProdukt(core::TParagraph& Para);
    void koerperVorsorge(core::TParagraph& Para);
    void koerperGefahr();
    void koerperErsteHilfe();
    void koerperEntsorgung();
    void zeichenspalten();
    void zeichenDrucken();
    bool textblock(const std::string& ATitel, const std::string& AText, int AMitte, double AMm,
                   bool AEinzugHalten = false);
    void einzuegeBeenden();
    bool textblockMessen(int ALinks, int AMitte, int ARechts, const std::string& AText);
    bool titelText(const std::string& ATitel, const std::string& AText, int ALinks, int AMitte,
                   int ARechts, int ANachMm);

    std::string m_geltungsbereich;
    // The places of the places table as parts of file names, read when the scope is set.
    std::unique_ptr<core::FileNameParts> m_places;
    std::string m_zwillingsHinweis;
    int coloroffset = 0;
    std::array<bool, kZeichen> m_gezeigt{};
    int bitmapslinks = 0;
    int bitmapsrechts = 0;
    int maxbitmaps = 0;
    int linkseinzug = 0;
    int rechtseinzug = 0;
    int linksunten = 0;
    int rechtsunten = 0;
    int l_einzug = 0;
    int r_einzug = 0;
    int l_unten = 0;
    int r_unten = 0;
    int BalkenBreite = 0;
    int BalkenStartVertical = 0;
    int Ueberhang = 0;
    platform::Colorref KapitelTextColor = 0xFFFFFF;
    int tabLinksBA = 0;
    int tab50BA = 0;
    int tab70BA = 0;
    int tab140BA = 0;
    int tabRechtsBA = 0;
    bool Testmodus = false;
};

} // namespace documents
