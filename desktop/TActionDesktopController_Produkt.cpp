// The product side of the desktop controller: the current product, the product search and the
// document actions of the current product.
#include "desktop/TActionDesktopController.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "desktop/GewaehltesProdukt.h"
#include "desktop/IDokumentVorschau.h"
#include "desktop/IHauptfenster.h"

namespace desktop {

namespace {

using Stammdaten = productdata::TKundenStammdaten;

// A document of the current product that the preview shows: the action that searches first,
// its selected-product twin, the kind of search and document, the release field that must
// hold exactly "J", and whether the document is the shoulder label (searched and released as a
// safety data sheet). Documents the preview cannot show in this build have no row, so their
// actions stay disabled.
struct ProduktDokument {
    std::string_view anzeigenAction;
    std::string_view gewaehltAction;
    core::TAusgabeArt art;
    std::string Stammdaten::*freigabe;
    bool schulteretikett = false;
};
constexpr ProduktDokument kProduktDokumente[] = {
    {"SdbAnzeigenAction", "GewaehltesSdbAnzeigenAction", core::TAusgabeArt::aaSdb,
     &Stammdaten::FreiSdb},
    {"EtikettAnzeigenAction", "GewaehltesEtikettAnzeigenAction", core::TAusgabeArt::aaEtikett,
     &Stammdaten::FreiEtikett},
    {"SchulteretikettAnzeigenAction", "GewaehltesSchulteretikettAnzeigenAction",
     core::TAusgabeArt::aaSdb, &Stammdaten::FreiSdb, true},
    {"BaAnzeigenAction", "GewaehlteBaAnzeigenAction", core::TAusgabeArt::aaBa,
     &Stammdaten::FreiBa},
    {"SicherheitsinformationAnzeigenAction", "GewaehlteSicherheitsinformationAnzeigenAction",
     core::TAusgabeArt::aaSichInfo, &Stammdaten::FreiBa},
};

constexpr std::string_view kFreigegeben = "J";
constexpr int kPhraseAusgabefensterFehler = 60;

std::string phrase(int number)
{
    return core::LocaleRes() ? std::string(core::LocaleRes()->LoadString(number)) : std::string();
}

int modalesErgebnis(int dialogCode)
{
    return dialogCode == QDialog::Accepted ? core::modal::mrOk : core::modal::mrCancel;
}

} // namespace

void TActionDesktopController::produktActionsVerbinden()
{
    connectAction("TausendPunkteAction", [this] { TausendPunkteZeigen(); });
    connectAction("BlaetterDruckenAction", [this] { BlaetterDruckenZeigen(); });
    for (const ProduktDokument& dokument : kProduktDokumente) {
        connectAction(dokument.gewaehltAction, [this, &dokument] {
            gewaehltesDokumentAnzeigen(dokument.art, dokument.freigabe, dokument.schulteretikett);
        });
        connectAction(dokument.anzeigenAction, [this, &dokument] {
            if (ProduktSuchenUndLaden(dokument.art) == core::modal::mrOk)
                gewaehltesDokumentAnzeigen(dokument.art, dokument.freigabe,
                                           dokument.schulteretikett);
        });
    }
    // The lists of the current delivery.
    for (const auto& [action, code] : {std::pair{"EntsorgungslisteAction", "EL"},
                                       std::pair{"TransportlisteAction", "TL"},
                                       std::pair{"LaborlisteAction", "LL"},
                                       std::pair{"SubstanzlisteAnzeigenAction", "PL"},
                                       std::pair{"GefahrstoffkatasterAction", "FL"}}) {
        connectAction(action, [this, code] { listeAnzeigen(code); });
    }
    connectAction("SuchenAusfuehrenAction",
                  [this] { ProduktSuchenUndLaden(core::TAusgabeArt::aaSonstige); });
    setProduktAnschluss({
        [this](const std::string& AKennung, const std::string& ALocale, const std::string& ALink) {
            return KundenDatensatzLaden(AKennung, ALocale, ALink);
        },
        [this] {
            const auto& record = m_aktuellesProdukt.KundenDatensatz();
            return record ? record->KundenDaten().QRURL : std::string();
        },
    });
}

core::Status TActionDesktopController::KundenDatensatzLaden(const std::string& AKennung,
                                                            const std::string& ALocale,
                                                            const std::string& ALink)
{
    if (auto status = m_aktuellesProdukt.KundenDatensatzLaden(AKennung, ALocale, ALink); !status)
        return core::Error{"product " + AKennung + " (" + ALocale + "): " + status.error()};
    produktGeladenMelden();
    return core::Status::success();
}

// The main window follows every load, also one served from the cache, so its buttons always
// show the current product.
void TActionDesktopController::produktGeladenMelden()
{
    IHauptfenster* main = hauptfenster();
    const auto& record = m_aktuellesProdukt.KundenDatensatz();
    if (main == nullptr || !record)
        return;
    const Stammdaten& daten = record->KundenDaten();
    const GewaehltesProdukt produkt{
        daten.Kennung,
        daten.IsoLocale,
        daten.Stoffnamen.empty() ? std::string() : daten.Stoffnamen.front().Stoffname,
        daten.FreiSdb,
        daten.FreiBa,
        daten.FreiEtikett,
    };
    main->KundenDatensatzGeladen(&produkt);
}

void TActionDesktopController::LieferungOeffnen(const std::filesystem::path& folder)
{
    if (auto status = m_aktuellesProdukt.LieferungSetzen(folder); !status)
        core::logEntry(core::TMessageId::msgWarning, status.error());
    core::programmWerte().AktuellerAnschriftKurzname =
        m_aktuellesProdukt.AnschriftDatensatz().AnschriftDaten().Kurzname;
    core::programmWerte().AktuellerAnschriftName =
        m_aktuellesProdukt.AnschriftDatensatz().AnschriftDaten().Anzeigename;
}

int TActionDesktopController::SuchenDialogOhneLaden(core::TAusgabeArt AAusgabeArt)
{
    if (!m_suchenKundenDialog)
        m_suchenKundenDialog = std::make_unique<TSuchenKundenDialog>();
    m_suchenKundenDialog->hide();
    m_suchenKundenDialog->setAusgabeArt(AAusgabeArt);
    return modalesErgebnis(m_suchenKundenDialog->exec());
}

// OK on an empty result names no product, so nothing is loaded and the search counts as not
// confirmed; a product that cannot be read is shown as an error and nothing opens.
int TActionDesktopController::ProduktSuchenUndLaden(core::TAusgabeArt AAusgabeArt)
{
    const int ergebnis = SuchenDialogOhneLaden(AAusgabeArt);
    if (ergebnis != core::modal::mrOk)
        return ergebnis;
    const TSuchenKundenDialog& dialog = *m_suchenKundenDialog;
    if (dialog.Kennung().empty())
        return core::modal::mrCancel;
    if (auto status = KundenDatensatzLaden(dialog.Kennung(), dialog.Land(), dialog.Link());
        !status) {
        fehlerMelden(status);
        return core::modal::mrCancel;
    }
    return ergebnis;
}

void TActionDesktopController::listeAnzeigen(std::string_view code)
{
    core::Status status = m_dokumentVorschau != nullptr
                              ? m_dokumentVorschau->ListeZeigen(code)
                              : core::Error{"no document preview is connected"};
    if (status)
        return;
    const std::string kopf = phrase(kPhraseAusgabefensterFehler);
    const std::string text = kopf.empty() ? status.error() : kopf + " " + status.error();
    if (core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    FehlerSpeichern(text, true);
}

// Shows the current product's document when its release field holds exactly "J"; a product
// that is not released opens nothing and shows no message.
bool TActionDesktopController::gewaehltesDokumentAnzeigen(core::TAusgabeArt art,
                                                          std::string Stammdaten::*freigabe,
                                                          bool schulteretikett)
{
    const auto& record = m_aktuellesProdukt.KundenDatensatz();
    if (!record || record->KundenDaten().*freigabe != kFreigegeben)
        return false;
    core::Status status = core::Error{"no document preview is connected"};
    if (m_dokumentVorschau != nullptr)
        status = schulteretikett ? m_dokumentVorschau->SchulteretikettZeigen(record)
                                 : m_dokumentVorschau->DokumentZeigen(art, record);
    if (status)
        return true;
    const std::string kopf = phrase(kPhraseAusgabefensterFehler);
    const std::string text = kopf.empty() ? status.error() : kopf + " " + status.error();
    if (core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    FehlerSpeichern(text, true);
    return false;
}

} // namespace desktop
