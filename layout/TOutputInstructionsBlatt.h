#pragma once

#include "layout/TOutputInstructions.h"

#include "core/StringArray.h"
#include "productdata/TKundenDatensatz.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace productdata {
class TAnschriftDatensatz;
}

namespace layout {

class IProduktLader;
struct GhsPictogram;

// The base of every document about one product (safety data sheet, labels, operating
// instructions, table document, layout test page): the product record and company address it
// prints from, the header data of the record, name patterns with placeholders, the standard
// sheet footer, the sheet's default fonts, several print languages at once and the drawing
// functions sheets share. Records are held shared and const: they belong to the product-record
// cache and later documents print them too.
class TOutputInstructionsBlatt : public TOutputInstructions {
public:
    using Datensatz = std::shared_ptr<const productdata::TKundenDatensatz>;

    explicit TOutputInstructionsBlatt(core::IniSettings* settings);
    ~TOutputInstructionsBlatt() override;

    // Binds the record and the address (borrowed; may be null), takes the print locale from
    // the record (or the program's catalogue without one) and refreshes title and header.
    virtual void SetDatenAnschrift(Datensatz AKundenDatensatz,
                                   const productdata::TAnschriftDatensatz* AKundenAnschrift);
    void TitelAktualisieren() override;
    std::string LeseFussOption(const std::string& AMessage, std::string_view AKey) override;
    void DoInit(IOutput& Sender) override;
    void DoFooter(IOutput& Sender) override;
    // One pictogram field; layout 1 when AMitText, else 0. Heirs may paint it their own way.
    virtual bool FeldInhaltDrucken(platform::DevRect& re, int AZeilenStartX, int AProzent,
                                   bool AMitText, int ABildId, const std::string& ALabel,
                                   const std::string& AInhalt);

    // A name pattern with the document's placeholders filled in, each at its first occurrence.
    std::string NamensparameterEinsetzen(std::string AMuster) const;
    // `name` (the title, a name pattern filled in) before it is made a file name in `mode`:
    // followed by a blank and the code of the product's id where the delivery's ids would not be
    // told apart in file names (TStammdatenKundenModule::productIdsInFileNames), so that no two
    // products share a file name; else as it is.
    std::string withIdCode(std::string name, std::string_view mode) const;
    // The code withIdCode appends in `mode`; nothing where the id goes in as it is.
    std::optional<std::string> idCode(std::string_view mode) const;
    // Finds or adds the sheet's default fonts from the setting "Font".
    void SchriftenInitialisieren();
    // Loads the product in each locale through the loader: the first becomes this sheet's
    // record, each further one is held with its print catalogue. A further locale that cannot
    // be read is logged and left out, never printed from a stale or empty record.
    void LocaleWechseln(const core::StringArray& ALocales, IProduktLader& ALader);
    // The same for records already read, one per print locale: the first becomes this
    // sheet's record, each further one is held with its print catalogue. A null record is
    // left out (for the first: the sheet keeps its record).
    void setPrintRecords(std::vector<Datensatz> records);
    // Refreshes the header data from the record's first name.
    void KopfdatenLaden();
    // Shortens each locale mark to its language when no other mark has the same language.
    void BlattLocalesBereinigen();

    const productdata::TKundenStammdaten* Daten() const;
    const Datensatz& KundenDatensatz() const { return m_kundenDatensatz; }
    const productdata::TAnschriftDatensatz* KundenAnschrift() const { return m_kundenAnschrift; }
    std::string Kennung() const;
    std::string Land() const;
    core::DateTime Bearbeitet();
    core::DateTime Erstellt();
    std::string Versionsnr();
    bool BrennickGeprueft() const { return m_brennickGeprueft; }
    void SetBrennickGeprueft(bool value) { m_brennickGeprueft = value; }
    unsigned MaxLocaleAnzahl() const { return m_maxLocaleAnzahl; }

    // Records and catalogues of the further print languages, in the order they were asked for.
    const std::vector<Datensatz>& KundenDatensaetze() const { return m_kundenDatensaetze; }
    const std::vector<std::shared_ptr<core::ILocaleRes>>& DruckLocales() const
    {
        return m_druckLocales;
    }
    core::StringArray BlattLocales;

    // --- drawing functions shared by sheets ----------------------------------------------
    int GrafikAbstandX() const;
    int GrafikAbstandY() const;
    // Whether the entry's restriction flag named by AFeld is set; an unknown name is logged.
    static bool EinschraenkungOk(const productdata::TKundenKennzeichnung& AEintrag,
                                 std::string_view AFeld);
    // One pictogram with a label and a content text in layout 0 to 3; false for a negative id.
    bool FeldInhaltZeichnen(platform::DevRect& re, int AZeilenStartX, int AProzent, int ALayout,
                            int ABildId, std::string ALabel, std::string AInhalt);
    // The record's GHS pictograms passing AFeld in one row from x; the width they take.
    int GhsSymboleDrucken(const std::string& ALabel, int x, int AProzent, std::string_view AFeld);
    // The GHS pictogram the product's record names; a name that names none refuses the layout,
    // naming it with the product and the document: the document would show fewer pictograms
    // than the product has.
    const GhsPictogram* productPictogram(std::string_view name);
    // The statements of AListe passing AFeld, each with its code as title (AFormat) and its
    // text in a column right of the widest code, or at least at ATextspalte, so that lists
    // printed one after the other can share one column.
    bool KennzeichnungenDrucken(const std::string& ACaption, const std::string& AFormat,
                                int AEinzug, bool AGruppenUeberschriften, int ATeiler,
                                bool AMitCodes, std::string_view AFeld,
                                const std::vector<productdata::TKundenKennzeichnung>& AListe,
                                int ATextspalte = 0);
    // Where KennzeichnungenDrucken starts the texts of AListe: clear of the widest code by
    // a gap that keeps code and text apart, at least at tab70 and at most at half the width.
    int KennzeichnungsTextspalte(const std::string& AFormat, int AEinzug, std::string_view AFeld,
                                 const std::vector<productdata::TKundenKennzeichnung>& AListe);
    // Whether the setting "LabelNumbers" joins the statements of a list into one running text
    // ("0" or empty) instead of one text per statement.
    bool statementsAsRunningText() const;
    // Whether SaetzeMitNummernDrucken prints the statement in a list restricted to AFeld: not
    // taken from a raw material, passing the field, and EUH or USH statements only on the
    // formats that carry them.
    bool satzGilt(const productdata::TKundenKennzeichnung& e, std::string_view AFeld) const;
    // The space before a statement in a list of statements with their codes that it does not
    // begin: a third of a line of its text font (AInhaltFont) before one that is printed with
    // its wording but without a code, which would else read as the end of the statement above
    // it; none before any other.
    int abstandVorSatz(const productdata::TKundenKennzeichnung& e, std::string_view AFeld,
                       int AInhaltFont) const;
    bool SaetzeMitNummernDrucken(int ALinks, const std::string& APrefix, int ATitelFont, int AMitte,
                                 const std::vector<productdata::TKundenKennzeichnung>& AListe,
                                 int AInhaltFont, int ARechts, std::string_view AFeld);
    void DatenblattAlleSaetzeDrucken(const std::string& ACaption, const std::string& AFormat,
                                     const std::vector<productdata::TKundenKennzeichnung>& AListe);
    bool WgkZeileDrucken();
    std::string JpPdsclText() const;
    // The country's name in the print language; empty for a code without one.
    std::string LandName(std::string_view ALand, bool AGross) const;
    // The country-postcode-town line of an address; ALandName gets the country name used.
    void AnschriftZeile(std::string_view ALand, std::string_view APlz, std::string& AZeile,
                        bool AInland, std::string& ALandName, bool AGross, std::string_view AZusatz,
                        std::string_view AOrt) const;
    void LogoZeichnen(platform::DevRect re, int APosition);
    void GeprueftStempelZeichnen(bool ADeutsch);

    // Narrows the right edge of the statement printers by its result when set: how much of a
    // text ending at the given right edge something at the page's right takes.
    std::function<int(int rechts)> FOnCheckRightBorder;

    TFontInfo InhaltFettInfo;
    int DefFeldFont = -1;
    int DefInhaltFont = -1;
    int DefInhaltFettFont = -1;
    int bru = 0;
    int pen = 0;
    int TemperaturEinheit = 0;

    std::string KopfName;
    std::string KopfNummer;
    bool KopfSynonym = false;
    core::DateTime KopfDatum{};
    std::string KopfVersion;
    std::string KopfErsetztVersion;

protected:
    // Phrase i of the print catalogue; empty without one.
    std::string phrase(int i) const;
    unsigned m_maxLocaleAnzahl = 1;

private:
    Datensatz m_kundenDatensatz;
    const productdata::TAnschriftDatensatz* m_kundenAnschrift = nullptr;
    bool m_brennickGeprueft = false;
    core::DateTime m_bearbeitet{};
    core::DateTime m_erstellt{};
    std::int32_t m_versionsnr = 0;
    std::int32_t m_versionsnrMinor = 0;
    std::vector<Datensatz> m_kundenDatensaetze;
    std::vector<std::shared_ptr<core::ILocaleRes>> m_druckLocales;
};

// Creates a sheet generator of one class.
using TOIBlattClass = std::unique_ptr<TOutputInstructionsBlatt> (*)();

} // namespace layout
