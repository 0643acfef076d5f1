/*
 * Runs one kind of document over a list of products. Ausfuehren calls drucken for each product in
 * turn. drucken reads the product's record through the delivery's cache, builds a DocumentRequest,
 * makes the document, picks a file name unique within the run and hands the document to the
 * output. A step that fails ends only that product as failed, with a message, and the next product
 * follows. A Cancelled outcome or a call to Abbrechen sets m_abbruch, which ends the run before
 * the next product.
 */
#include "batch/BatchLauf.h"

#include "batch/PrintDelivery.h"
#include "core/FileNames.h"
#include "core/IniSettings.h"
#include "core/SettingsSections.h"
#include "layout/TOutputInstructionsBlatt.h"
#include "productdata/ProductRecordCache.h"

#include <algorithm>

namespace batch {

namespace {

// For example "product NC-2001 (en-GB)"; it prefixes the messages of failed steps.
std::string produktText(const TProduktDruckInfo& produkt)
{
    return "product " + produkt.Kennung + " (" + produkt.Locale + ")";
}

// Without settings the given default is used, so Dateiname also works with null settings.
std::string option(core::IniSettings* settings, const char* key, const char* standard)
{
    return settings != nullptr ? settings->ReadString(core::kTaviroOptions, key, standard)
                               : std::string(standard);
}

// Gives the run's use of a record back to the cache on every way out.
class DatensatzNutzung {
public:
    DatensatzNutzung(productdata::KundenDatensatzCache& cache, std::string kennung,
                     std::string locale)
        : m_cache(cache), m_kennung(std::move(kennung)), m_locale(std::move(locale))
    {
    }
    // Each fetch by KundenDatensatzHolen is paired with this Unget. The guard is built only after
    // a successful fetch, so a failed read never gives anything back.
    ~DatensatzNutzung() { m_cache.Unget(m_kennung, m_locale); }
    DatensatzNutzung(const DatensatzNutzung&) = delete;
    DatensatzNutzung& operator=(const DatensatzNutzung&) = delete;

private:
    productdata::KundenDatensatzCache& m_cache;
    std::string m_kennung;
    std::string m_locale;
};

} // namespace

int LaufErgebnis::fehlgeschlagen() const
{
    // Only failed products count; a product ended by a cancel does not.
    return static_cast<int>(std::count_if(produkte.begin(), produkte.end(), [](const auto& p) {
        return p.stand == ProduktErgebnis::Stand::Fehlgeschlagen;
    }));
}

BatchLauf::BatchLauf(PrintDelivery& lieferung, core::IniSettings* settings,
                     IBatchAusgabe& ausgabe, Optionen optionen)
    : m_lieferung(lieferung),
      m_settings(settings),
      m_ausgabe(ausgabe),
      m_optionen(std::move(optionen))
{
}

void BatchLauf::Abbrechen()
{
    // The flag stops the run before its next product, while the output's Abbrechen stops the
    // document being printed now.
    m_abbruch = true;
    m_ausgabe.Abbrechen();
}

std::string BatchLauf::Dateiname(layout::TOutputInstructions& dokument, const std::string& kennung,
                                 const std::string& isoLocale, core::IniSettings* settings)
{
    std::string name;
    // A pattern wins over the title. Its placeholders are filled only for a sheet document; any
    // other document gets the pattern unchanged.
    if (const std::string muster = option(settings, "PDFNamePattern", ""); !muster.empty()) {
        const auto* blatt = dynamic_cast<const layout::TOutputInstructionsBlatt*>(&dokument);
        name = blatt != nullptr ? blatt->NamensparameterEinsetzen(muster) : muster;
    } else if (!dokument.Titel().empty()) {
        name = dokument.Titel();
    } else {
        // For example kennung NC-2001 and locale en-GB give "NC-2001_en-GB" before the mode is
        // applied.
        name = kennung + "_" + isoLocale;
    }
    return core::DateinameNachModus(option(settings, "PDFNameSimplify", "1"), name);
}

std::string BatchLauf::eindeutigerName(layout::TOutputInstructions& dokument,
                                       const productdata::TKundenDatensatz& datensatz)
{
    const std::string endung = m_ausgabe.Endung();
    // An output with an empty file ending gets an empty name, and nothing is recorded in m_namen.
    if (endung.empty())
        return {};
    const productdata::TKundenStammdaten& daten = datensatz.KundenDaten();
    std::string name = Dateiname(dokument, daten.Kennung, daten.IsoLocale, m_settings);
    // A name the mode empties entirely still needs a file of its own.
    if (name.empty())
        name = core::DateinameNachModus("1", daten.Kennung + "_" + daten.IsoLocale);
    // Appending an empty part gives the folder a trailing separator, so ordner + name + endung
    // forms a full path.
    const std::string ordner = (m_ausgabe.Ordner() / "").string();
    name = core::EindeutigerName(ordner, name, endung, m_namen);
    // Recording the full path lets later products of this run avoid this name as well.
    m_namen.push_back(ordner + name + endung);
    return name;
}

ProduktErgebnis BatchLauf::drucken(const TProduktDruckInfo& produkt)
{
    // The result starts as failed, so each early return below reports a failure.
    ProduktErgebnis ergebnis{produkt, ProduktErgebnis::Stand::Fehlgeschlagen, {}, {}};
    if (m_optionen.make == nullptr) {
        ergebnis.meldung = produktText(produkt) + ": this kind of document cannot be printed";
        return ergebnis;
    }
    // Read with the product's link first, so that a synonym shows the data it points at; the
    // document then finds the record in the cache.
    auto datensatz = productdata::KundenDatensatzHolen(
        m_lieferung.cache(), m_lieferung.module(), produkt.Kennung, produkt.Locale, produkt.Link);
    if (!datensatz) {
        ergebnis.meldung = produktText(produkt) + ": " + datensatz.error();
        return ergebnis;
    }
    // From here on, every return gives the record back to the cache.
    const DatensatzNutzung nutzung(m_lieferung.cache(), produkt.Kennung, produkt.Locale);

    DocumentRequest request{m_settings, &m_lieferung.lader(), &m_lieferung.anschrift(),
                            produkt.Kennung, {produkt.Locale}};
    // The product's own locale comes first, then the run's further locales in their order.
    request.locales.insert(request.locales.end(), m_optionen.weitereLocales.begin(),
                           m_optionen.weitereLocales.end());
    request.scope = m_optionen.scope;
    auto dokument = m_optionen.make(request);
    if (!dokument) {
        // The maker's message is used as it is, without the product prefix.
        ergebnis.meldung = dokument.error();
        return ergebnis;
    }
    const std::string name = eindeutigerName(**dokument, **datensatz);
    auto ausgegeben = m_ausgabe.Ausgeben(**dokument, name, m_optionen.exemplare);
    if (!ausgegeben) {
        ergebnis.meldung = produktText(produkt) + ": " + ausgegeben.error();
        return ergebnis;
    }
    // A cancel while printing also sets m_abbruch, so Ausfuehren stops and reports the run as
    // cancelled. Files of this product are not listed.
    if (ausgegeben->outcome == platform::PrintOutcome::Cancelled) {
        m_abbruch = true;
        ergebnis.stand = ProduktErgebnis::Stand::Abgebrochen;
        return ergebnis;
    }
    ergebnis.stand = ProduktErgebnis::Stand::Gedruckt;
    ergebnis.dateien = std::move(ausgegeben->dateien);
    return ergebnis;
}

LaufErgebnis BatchLauf::Ausfuehren(const std::vector<TProduktDruckInfo>& produkte,
                                   const LaufBeobachter& beobachter)
{
    LaufErgebnis lauf;
    const int gesamt = static_cast<int>(produkte.size());
    if (beobachter.fortschritt)
        beobachter.fortschritt(0, gesamt);
    int erledigt = 0;
    for (const TProduktDruckInfo& produkt : produkte) {
        // The callback runs before the flag is checked, so a Cancel clicked while events are
        // handled stops the run before this product starts.
        if (beobachter.zwischenProdukten)
            beobachter.zwischenProdukten();
        if (m_abbruch)
            break;
        ProduktErgebnis ergebnis = drucken(produkt);
        lauf.dateien.insert(lauf.dateien.end(), ergebnis.dateien.begin(), ergebnis.dateien.end());
        lauf.produkte.push_back(std::move(ergebnis));
        if (beobachter.produktFertig)
            beobachter.produktFertig(lauf.produkte.back());
        // A cancelled product is still listed and reported, but progress does not count it.
        if (lauf.produkte.back().stand == ProduktErgebnis::Stand::Abgebrochen)
            break;
        ++erledigt;
        if (beobachter.fortschritt)
            beobachter.fortschritt(erledigt, gesamt);
    }
    // Either a call to Abbrechen or a Cancelled outcome sets this flag.
    lauf.abgebrochen = m_abbruch;
    return lauf;
}

} // namespace batch
