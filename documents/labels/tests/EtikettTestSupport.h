#pragma once

#include "layout/OutputEngine.h"
#include "layout/PrintRecord.h"
#include "layout/ProduktLaderAusCache.h"
#include "layout/tests/LayoutTestSupport.h"
#include "platform/canvas/TraceCanvas.h"
#include "platform/dataset/Value.h"
#include "platform/picture/PictureLibrary.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TStammdatenKundenModule.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace documents::test {

inline const std::filesystem::path kLieferung = testsupport::sampleDeliveryDir();

// Settings in memory that also answer whole sections, in key order.
class EtikettSettings : public layout::test::MapSettings {
public:
    std::vector<std::string> ReadSection(std::string_view section) override
    {
        std::vector<std::string> keys;
        for (const auto& [key, value] : ReadSectionValues(section))
            keys.push_back(key);
        return keys;
    }
    core::IniValues ReadSectionValues(std::string_view section) override
    {
        core::IniValues werte;
        const std::string prefix = std::string(section) + "|";
        for (const auto& [key, value] : values) {
            if (key.starts_with(prefix))
                werte.emplace_back(key.substr(prefix.size()), value);
        }
        return werte;
    }
};

// The sample delivery behind a product loader, the program's pictures, a supplier address and
// an engine drawing into a trace canvas at 10 pixels per millimetre.
struct EtikettUmgebung {
    EtikettUmgebung()
    {
        module.TabellenSetzen(kLieferung);
        auto bilder = platform::PictureLibrary::open((testsupport::sourceDir() / "resources/pictures"));
        EXPECT_TRUE(bilder) << bilder.error();
        if (bilder)
            pictures = std::move(*bilder);
        out.SetEinstellungen(&settings);
        out.SetPictureLibrary(pictures.get());
        out.SetPixelsPerMmX(10.0f);
        out.SetPixelsPerMmY(10.0f);
        out.SetCanvas(&canvas);
        productdata::TAnschriftRecord& a = anschrift.AnschriftDaten();
        a.Kurzname = "NORDHALDE";
        a.Name1 = "Nordhalde Chemie GmbH";
        a.Strasse1 = "Haldenweg 12";
        a.PlzStrasse = "60311";
        a.IsoLand = "DE";
        a.Ort1 = "Frankfurt am Main";
        a.Telefon = "+49 69 90009-0";
        a.Email = "info@nordhalde.example";
    }

    std::shared_ptr<const productdata::TKundenDatensatz> laden(const std::string& kennung,
                                                               const std::string& locale)
    {
        auto datensatz = lader.KundenDatensatzLaden(kennung, locale);
        EXPECT_TRUE(datensatz) << kennung << " " << locale << ": " << datensatz.error();
        return datensatz ? *datensatz : nullptr;
    }

    // A record of the sample delivery that the test may change.
    std::shared_ptr<productdata::TKundenDatensatz> kopie(const std::string& kennung,
                                                         const std::string& locale)
    {
        return std::make_shared<productdata::TKundenDatensatz>(*laden(kennung, locale));
    }

    // Lays the document out and prints its first sheet; the drawing calls without fonts.
    std::vector<std::string> drucke(layout::TOutputInstructions& dokument)
    {
        dokument.SetAusgabe(&out);
        const core::Status layout = out.DoCalcLayoutNow();
        EXPECT_TRUE(layout) << layout.error();
        const std::size_t vorher = canvas.lines().size();
        const core::Status blatt = out.SetActiveSheet(1);
        EXPECT_TRUE(blatt) << blatt.error();
        std::vector<std::string> zeilen;
        for (std::size_t i = vorher; i < canvas.lines().size(); ++i) {
            if (!canvas.lines()[i].starts_with("font "))
                zeilen.push_back(canvas.lines()[i]);
        }
        return zeilen;
    }

    EtikettSettings settings;
    platform::TraceCanvas canvas{layout::test::zehnPixelProMm()};
    std::unique_ptr<layout::OutputEngine> engine = layout::makeOutputEngine();
    layout::OutputEngine& out = *engine;
    productdata::TStammdatenKundenModule module;
    productdata::KundenDatensatzCache cache;
    layout::ProduktLaderAusCache lader{cache, module};
    std::unique_ptr<platform::PictureLibrary> pictures;
    productdata::TAnschriftDatensatz anschrift;
};

// Every product of the sample delivery with the locales the delivery holds for it, by id.
inline std::vector<std::pair<std::string, core::StringArray>>
sampleProdukte(productdata::TStammdatenKundenModule& module)
{
    using productdata::TStammdatenKundenModule;
    std::vector<std::pair<std::string, core::StringArray>> produkte;
    const auto offen = module.ZeilenZumSchluessel(TStammdatenKundenModule::Tabelle::Stamm,
                                                  {platform::dataset::Value{std::string("NC-1001")},
                                                   platform::dataset::Value{std::string("de-DE")}});
    EXPECT_TRUE(offen) << offen.error();
    const auto& stamm = module.table(TStammdatenKundenModule::Tabelle::Stamm);
    const std::optional<std::size_t> feld = stamm.findField("Kennung");
    EXPECT_TRUE(feld);
    if (!offen || !feld)
        return produkte;
    std::vector<std::string> kennungen;
    for (const auto& zeile : stamm.rows())
        kennungen.push_back(platform::dataset::toText(zeile.values.at(*feld)));
    std::sort(kennungen.begin(), kennungen.end());
    kennungen.erase(std::unique(kennungen.begin(), kennungen.end()), kennungen.end());
    for (const std::string& kennung : kennungen) {
        auto locales = module.LocalesAuflisten(kennung);
        EXPECT_TRUE(locales) << kennung << ": " << locales.error();
        if (locales && !locales->empty())
            produkte.emplace_back(kennung, std::move(*locales));
    }
    return produkte;
}

using layout::test::anzahl;
using layout::test::enthaelt;

// Where one statement of a label stands, read back from what the print pass drew: how many of
// its lines (its code's and its text's) stand in the column beside the pictograms and how many
// across the label's width, and the left edges of its text's lines.
struct SatzLage {
    std::string code; // empty for a statement printed without a code
    int daneben = 0;
    int quer = 0;
    std::set<int> textKanten;
    int oben = 0; // the top of its first line
    // A statement stands whole in one column, its text's lines below one another.
    bool zerrissen() const { return (daneben > 0 && quer > 0) || textKanten.size() > 1; }
};

// The hazard and precautionary statements of the record on the recorded label(s), in the order
// drawn: each text block that holds a statement's wording, or follows its code, with that code.
// A line stands beside the pictograms when the text flowed beside them there and it starts
// right of them, a line of text above their foot.
inline std::vector<SatzLage> satzLagen(const layout::PrintRecord& record,
                                       const productdata::TKundenStammdaten& d)
{
    std::set<std::string> codes;
    std::set<std::string> wortlaute;
    for (const auto* liste : {&d.GhsHSaetze, &d.GhsPSaetze}) {
        for (const productdata::TKundenKennzeichnung& satz : *liste) {
            codes.insert(satz.Name);
            wortlaute.insert(satz.Text);
        }
    }
    const auto floatVor = [&](std::size_t text) -> const layout::RecordedFloat* {
        const layout::RecordedFloat* letzter = nullptr;
        for (const layout::RecordedFloat& f : record.floats) {
            if (f.firstText <= text && f.page == record.texts[text].page)
                letzter = &f;
        }
        return letzter;
    };
    // A code stands at the label's left edge unless it was moved beside the pictograms; it is
    // drawn centred on its text's first line, so its top says less than its left edge.
    const auto daneben = [&](std::size_t text, bool code) {
        const layout::RecordedFloat* f = floatVor(text);
        const platform::DevRect& box = record.texts[text].box;
        return f != nullptr && (code || box.top < f->area.bottom) && box.left >= f->area.right;
    };
    std::vector<SatzLage> lagen;
    int block = -1;
    bool satz = false;
    for (std::size_t i = 0; i < record.texts.size(); ++i) {
        const layout::RecordedText& t = record.texts[i];
        if (t.block < 0 || t.picture)
            continue;
        if (t.block != block) {
            block = t.block;
            const layout::RecordedText* vorher = i > 0 ? &record.texts[i - 1] : nullptr;
            const bool mitCode = vorher != nullptr && vorher->block < 0 && !vorher->picture &&
                                 codes.contains(vorher->text);
            satz = mitCode ||
                   wortlaute.contains(record.blocks[static_cast<std::size_t>(block)].text);
            if (!satz)
                continue;
            SatzLage lage;
            lage.oben = t.box.top;
            if (mitCode) {
                lage.code = vorher->text;
                lage.oben = std::min(lage.oben, vorher->box.top);
                ++(daneben(i - 1, true) ? lage.daneben : lage.quer);
            }
            lagen.push_back(std::move(lage));
        }
        if (!satz)
            continue;
        SatzLage& lage = lagen.back();
        ++(daneben(i, false) ? lage.daneben : lage.quer);
        lage.textKanten.insert(t.box.left);
    }
    return lagen;
}

// Products of our own that fill a label of a large package: toluene (flame, exclamation mark,
// health hazard; six hazard and nine precautionary statements, harmonised classification and a
// supplier's choice of statements) and aqueous ammonia solution 25 % (corrosion, exclamation
// mark, environment).
enum class EigenesProdukt { Toluol, Ammoniak };

struct Kennzeichen {
    char klasse; // 'Y' pictogram, 'H' hazard, 'P' precautionary statement
    const char* code;
    const char* de;
    const char* en;
};

inline constexpr Kennzeichen kToluol[] = {
    {'Y', "GHS02", "Flamme", "Flame"},
    {'Y', "GHS07", "Ausrufezeichen", "Exclamation mark"},
    {'Y', "GHS08", "Gesundheitsgefahr", "Health hazard"},
    {'H', "H225", "Flüssigkeit und Dampf leicht entzündbar.",
     "Highly flammable liquid and vapour."},
    {'H', "H304", "Kann bei Verschlucken und Eindringen in die Atemwege tödlich sein.",
     "May be fatal if swallowed and enters airways."},
    {'H', "H315", "Verursacht Hautreizungen.", "Causes skin irritation."},
    {'H', "H336", "Kann Schläfrigkeit und Benommenheit verursachen.",
     "May cause drowsiness or dizziness."},
    {'H', "H361d", "Kann vermutlich das Kind im Mutterleib schädigen.",
     "Suspected of damaging the unborn child."},
    {'H', "H373",
     "Kann die Organe (Zentralnervensystem) schädigen bei längerer oder wiederholter Exposition "
     "durch Einatmen.",
     "May cause damage to organs (central nervous system) through prolonged or repeated "
     "exposure if inhaled."},
    {'P', "P201", "Vor Gebrauch besondere Anweisungen einholen.",
     "Obtain special instructions before use."},
    {'P', "P210",
     "Von Hitze, heißen Oberflächen, Funken, offenen Flammen sowie anderen Zündquellenarten "
     "fernhalten. Nicht rauchen.",
     "Keep away from heat, hot surfaces, sparks, open flames and other ignition sources. No "
     "smoking."},
    {'P', "P240", "Behälter und zu befüllende Anlage erden.",
     "Ground and bond container and receiving equipment."},
    {'P', "P280", "Schutzhandschuhe/Schutzkleidung/Augenschutz/Gesichtsschutz tragen.",
     "Wear protective gloves/protective clothing/eye protection/face protection."},
    {'P', "P301+P310", "BEI VERSCHLUCKEN: Sofort GIFTINFORMATIONSZENTRUM/Arzt anrufen.",
     "IF SWALLOWED: Immediately call a POISON CENTER/doctor."},
    {'P', "P331", "KEIN Erbrechen herbeiführen.", "Do NOT induce vomiting."},
    {'P', "P302+P352", "BEI BERÜHRUNG MIT DER HAUT: Mit viel Wasser waschen.",
     "IF ON SKIN: Wash with plenty of water."},
    {'P', "P308+P313",
     "BEI Exposition oder falls betroffen: Ärztlichen Rat einholen/ärztliche Hilfe "
     "hinzuziehen.",
     "IF exposed or concerned: Get medical advice/attention."},
    {'P', "P403+P235", "An einem gut belüfteten Ort aufbewahren. Kühl halten.",
     "Store in a well-ventilated place. Keep cool."},
};

inline constexpr Kennzeichen kAmmoniak[] = {
    {'Y', "GHS05", "Ätzwirkung", "Corrosion"},
    {'Y', "GHS07", "Ausrufezeichen", "Exclamation mark"},
    {'Y', "GHS09", "Umwelt", "Environment"},
    {'H', "H314", "Verursacht schwere Verätzungen der Haut und schwere Augenschäden.",
     "Causes severe skin burns and eye damage."},
    {'H', "H335", "Kann die Atemwege reizen.", "May cause respiratory irritation."},
    {'H', "H400", "Sehr giftig für Wasserorganismen.", "Very toxic to aquatic life."},
    {'P', "P261", "Einatmen von Nebel/Dampf/Aerosol vermeiden.",
     "Avoid breathing mist/vapours/spray."},
    {'P', "P273", "Freisetzung in die Umwelt vermeiden.", "Avoid release to the environment."},
    {'P', "P280", "Schutzhandschuhe/Schutzkleidung/Augenschutz/Gesichtsschutz tragen.",
     "Wear protective gloves/protective clothing/eye protection/face protection."},
    {'P', "P301+P330+P331", "BEI VERSCHLUCKEN: Mund ausspülen. KEIN Erbrechen herbeiführen.",
     "IF SWALLOWED: Rinse mouth. Do NOT induce vomiting."},
    {'P', "P303+P361+P353",
     "BEI BERÜHRUNG MIT DER HAUT (oder dem Haar): Alle kontaminierten Kleidungsstücke sofort "
     "ausziehen. Haut mit Wasser abwaschen oder duschen.",
     "IF ON SKIN (or hair): Take off immediately all contaminated clothing. Rinse skin with "
     "water or shower."},
    {'P', "P304+P340",
     "BEI EINATMEN: Die Person an die frische Luft bringen und für ungehinderte Atmung sorgen.",
     "IF INHALED: Remove person to fresh air and keep comfortable for breathing."},
    {'P', "P305+P351+P338",
     "BEI KONTAKT MIT DEN AUGEN: Einige Minuten lang behutsam mit Wasser spülen. Eventuell "
     "vorhandene Kontaktlinsen nach Möglichkeit entfernen. Weiter spülen.",
     "IF IN EYES: Rinse cautiously with water for several minutes. Remove contact lenses, if "
     "present and easy to do. Continue rinsing."},
    {'P', "P310", "Sofort GIFTINFORMATIONSZENTRUM/Arzt anrufen.",
     "Immediately call a POISON CENTER/doctor."},
    {'P', "P391", "Verschüttete Mengen aufnehmen.", "Collect spillage."},
};

struct EigeneStoffdaten {
    const char* kennung;
    const char* nameDe;
    const char* nameEn;
    const char* cas;
    const char* eg;
    const char* index;
    const char* un;
    const char* bezeichnung;
    std::span<const Kennzeichen> kennzeichen;
};

inline const EigeneStoffdaten& eigeneStoffdaten(EigenesProdukt produkt)
{
    static const EigeneStoffdaten kToluolDaten{"NC-7001",  "Toluol",    "Toluene",
                                               "108-88-3", "203-625-9", "601-021-00-3",
                                               "UN 1294",  "TOLUENE",   kToluol};
    static const EigeneStoffdaten kAmmoniakDaten{
        "NC-7002",   "Ammoniaklösung 25 %", "Ammonia solution 25 %",
        "1336-21-6", "215-647-6",           "007-001-01-2",
        "UN 2672",   "AMMONIA SOLUTION",    kAmmoniak};
    return produkt == EigenesProdukt::Toluol ? kToluolDaten : kAmmoniakDaten;
}

// The product in de-DE or en-GB (EU label) or en-US (GHS label): a copy of the sample's
// acetone in that locale with the product's own identity, signal word and labelling.
inline std::shared_ptr<productdata::TKundenDatensatz>
eigenesProdukt(EtikettUmgebung& u, EigenesProdukt produkt, const std::string& locale)
{
    const EigeneStoffdaten& stoff = eigeneStoffdaten(produkt);
    auto datensatz = u.kopie("NC-1001", locale);
    productdata::TKundenStammdaten& d = datensatz->KundenDaten();
    const bool deutsch = locale == "de-DE";
    d.Kennung = stoff.kennung;
    d.Stoffnamen.resize(1);
    d.Stoffnamen.front().Stoffname = deutsch ? stoff.nameDe : stoff.nameEn;
    d.CasNummer = stoff.cas;
    d.EgNummer = stoff.eg;
    d.Indexnummer = stoff.index;
    d.LandUnNummer = stoff.un;
    d.LandBezeichnung = stoff.bezeichnung;
    d.GhsSignalwort = deutsch ? "Gefahr" : "Danger";
    d.GhsSignalwortKleinmGew = d.GhsSignalwort;
    d.GhsSignalwortKleinmVerbr = d.GhsSignalwort;
    d.EtikettGefahrbestimmend.clear();
    d.GhsSymbole.clear();
    d.GhsHSaetze.clear();
    d.GhsPSaetze.clear();
    std::int32_t nummer = 0;
    for (const Kennzeichen& k : stoff.kennzeichen) {
        productdata::TKundenKennzeichnung eintrag;
        eintrag.LfdNummer = ++nummer;
        eintrag.Name = k.code;
        eintrag.Text = deutsch ? k.de : k.en;
        eintrag.Kategorie = k.klasse;
        eintrag.SdbAbschnitt2 = true;
        eintrag.SdbAbschnitt16 = k.klasse == 'H';
        eintrag.EuEtikettKleinGew = true;
        eintrag.EuEtikettKleinVerbr = true;
        auto& liste = k.klasse == 'Y'   ? d.GhsSymbole
                      : k.klasse == 'H' ? d.GhsHSaetze
                                        : d.GhsPSaetze;
        liste.push_back(eintrag);
    }
    return datensatz;
}

// Leaves a shoulder label only product, supplier and transport labels, which the band of the
// smallest class holds with legible text.
inline void schulterInhaltKuerzen(productdata::TKundenStammdaten& d)
{
    d.GhsHSaetze.clear();
    d.GhsPSaetze.clear();
    d.EtikettGefahrbestimmend.clear();
    d.EtikettText.clear();
    d.SchulteretikettText.clear();
    d.ReachNummer.clear();
}

} // namespace documents::test
