#include "desktop/DokumentVorschau.h"

#include "core/Debug.h"
#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/TOptionenBaForm.h"
#include "desktop/TOptionenEtikettForm.h"
#include "desktop/TOptionenGefahrstoffkatasterForm.h"
#include "desktop/TOptionenLaborlisteForm.h"
#include "desktop/TOptionenSchulteretikettForm.h"
#include "desktop/TOptionenSdbForm.h"
#include "desktop/TOptionenSubstanzlisteForm.h"
#include "desktop/TOptionenTransportlisteForm.h"
#include "documents/instructions/TBaOutput.h"
#include "documents/instructions/TSichInfoOutput.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/TEtikettFactory.h"
#include "documents/labels/TOutputInstructionsEtikett.h"
#include "documents/labels/TOutputSchulteretikett.h"
#include "documents/lists/TEntsorgungslisteOutput.h"
#include "documents/lists/TGefahrstoffkatasterOutput.h"
#include "documents/lists/TLaborlisteOutput.h"
#include "documents/lists/TSubstanzlisteOutput.h"
#include "documents/lists/TTransportlisteOutput.h"
#include "layout/TOutput.h"
#include "platform/picture/PictureLibrary.h"
#include "productdata/TPlaetzeModule.h"
#include "sds/TSdbFactory.h"
#include "sds/MakeSdbSheet.h"
#include "sds/TSdbOutput.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

namespace {

// A preview takes nine tenths of the MDI area. Commands of the command line run before the main
// window is first shown, while the area has no size of its own yet: such a preview takes its
// size when the area is shown, and again at the area's first resize after that, which brings
// the size the window manager gave the main window.
class VorschauGroesse : public QObject {
public:
    VorschauGroesse(QMdiArea& area, QMdiSubWindow& fenster)
        : QObject(&fenster), m_area(area), m_fenster(fenster)
    {
        if (area.isVisible()) {
            anpassen();
            deleteLater();
        } else {
            area.installEventFilter(this);
        }
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt != &m_area)
            return false;
        if (ereignis->type() == QEvent::Show) {
            anpassen();
            m_gezeigt = true;
        } else if (ereignis->type() == QEvent::Resize && m_gezeigt) {
            anpassen();
            m_area.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    void anpassen() { m_fenster.resize(m_area.size() * 9 / 10); }

    QMdiArea& m_area;
    QMdiSubWindow& m_fenster;
    bool m_gezeigt = false;
};

// How messages name the kinds of document that have no generator in this build yet.
struct ArtName {
    core::TAusgabeArt art;
    std::string_view name;
};
constexpr ArtName kArtNamen[] = {
    {core::TAusgabeArt::aaSdb, "safety data sheet"},
    {core::TAusgabeArt::aaBa, "operating instructions"},
    {core::TAusgabeArt::aaSichInfo, "safety information sheet"},
    {core::TAusgabeArt::aaEtikett, "label"},
    {core::TAusgabeArt::aaEinst, "settings sheet"},
    {core::TAusgabeArt::aaDetVoKennz, "detergent labelling sheet"},
    {core::TAusgabeArt::aaDetVoMed, "detergent medical data sheet"},
    {core::TAusgabeArt::aaDetVoVerz, "detergent ingredient list"},
    {core::TAusgabeArt::aaSonstige, "document"},
};

std::string_view artName(core::TAusgabeArt art)
{
    for (const ArtName& eintrag : kArtNamen) {
        if (eintrag.art == art)
            return eintrag.name;
    }
    return "document";
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructionsBlatt>>
SdbBlattErzeugen(core::IniSettings* settings, layout::TOutputInstructionsBlatt::Datensatz datensatz,
                 const productdata::TAnschriftDatensatz* anschrift)
{
    auto blatt = sds::makeSdbSheet(settings, {std::move(datensatz)}, anschrift);
    if (!blatt)
        return core::Error{blatt.error()};
    return std::unique_ptr<layout::TOutputInstructionsBlatt>(std::move(*blatt));
}

core::Result<std::unique_ptr<documents::TOutputInstructionsEtikett>>
EtikettErzeugen(core::IniSettings* settings, layout::TOutputInstructionsBlatt::Datensatz datensatz,
                const productdata::TAnschriftDatensatz* anschrift, layout::IProduktLader* lader)
{
    if (!datensatz)
        return core::Error{"label: no product record is loaded"};
    const auto klasse = documents::TEtikettFactory::InstructionClass(datensatz->KundenDaten());
    if (!klasse)
        return core::Error{klasse.error()};
    auto etikett = (*klasse)(settings);
    etikett->SetProduktLader(lader);
    etikett->SetDatenAnschrift(std::move(datensatz), anschrift);
    core::IniSettings* ini = settings != nullptr ? settings : core::Programmeinstellungen().get();
    if (ini != nullptr && core::LocaleRes()) {
        const std::string_view trenner =
            core::LocaleRes()->GetDecimalSeparator(core::LocaleRes()->GetLocale());
        documents::gebindevolumenAusEinstellungen(*etikett, *ini,
                                                  trenner.empty() ? ',' : trenner.front());
    }
    return etikett;
}

// The documents of a product that are made without a format class.
struct AnweisungsBlatt {
    core::TAusgabeArt art;
    std::unique_ptr<layout::TOutputInstructionsBlatt> (*erzeugen)(core::IniSettings*);
};
constexpr AnweisungsBlatt kAnweisungsBlaetter[] = {
    {core::TAusgabeArt::aaBa,
     [](core::IniSettings* s) -> std::unique_ptr<layout::TOutputInstructionsBlatt> {
         return std::make_unique<documents::TBaOutput>(s);
     }},
    {core::TAusgabeArt::aaSichInfo,
     [](core::IniSettings* s) -> std::unique_ptr<layout::TOutputInstructionsBlatt> {
         return std::make_unique<documents::TSichInfoOutput>(s);
     }},
};

core::Result<std::unique_ptr<layout::TOutputInstructionsBlatt>>
AnweisungsBlattErzeugen(core::TAusgabeArt art, core::IniSettings* settings,
                        layout::TOutputInstructionsBlatt::Datensatz datensatz,
                        const productdata::TAnschriftDatensatz* anschrift)
{
    const std::string name(artName(art));
    if (!datensatz)
        return core::Error{name + ": no product record is loaded"};
    for (const AnweisungsBlatt& eintrag : kAnweisungsBlaetter) {
        if (eintrag.art != art)
            continue;
        auto blatt = eintrag.erzeugen(settings);
        blatt->SetDatenAnschrift(std::move(datensatz), anschrift);
        return blatt;
    }
    return core::Error{"the " + name + " is not available yet in this version"};
}

// The lists of the current delivery by their "show:" codes, with their options dialogs.
using OptionenErzeuger = std::unique_ptr<TOptionenForm> (*)(core::IniSettings*);
struct ListenArt {
    std::string_view code;
    std::unique_ptr<layout::TOutputInstructions> (*erzeugen)(core::IniSettings*,
                                                            const std::filesystem::path&);
    OptionenErzeuger optionen;
};

template <class Liste>
std::unique_ptr<layout::TOutputInstructions> namensliste(core::IniSettings* s,
                                                         const std::filesystem::path& lieferung)
{
    return std::make_unique<Liste>(s, lieferung);
}

template <class Form>
std::unique_ptr<TOptionenForm> optionenForm(core::IniSettings* s)
{
    return std::make_unique<Form>(s);
}

std::unique_ptr<layout::TOutputInstructions> kataster(core::IniSettings* s,
                                                      const std::filesystem::path& lieferung)
{
    const core::TTaviroIniFile* ini = core::Programmeinstellungen().get();
    const std::filesystem::path lokal =
        ini != nullptr ? std::filesystem::path(ini->FindDataset(productdata::kAnweisungDatei))
                       : lieferung;
    return std::make_unique<documents::TGefahrstoffkatasterOutput>(s, lieferung, lokal);
}

// The options window of a document whose options form is made by `optionen`: a tool window
// of the preview, bound to its document, that draws the preview again after a change.
std::function<QWidget*(TAusgabeForm&)> optionenBlatt(TOptionenFormClass optionen,
                                                     core::IniSettings* settings)
{
    return [optionen = std::move(optionen), settings](TAusgabeForm& vorschau) -> QWidget* {
        TOptionenForm* form = optionen(settings).release();
        form->setParent(&vorschau, Qt::Tool);
        form->OnLayoutFaellig = [&vorschau] { vorschau.NachOptionenZeichnen(); };
        form->SetInstructions(vorschau.Instructions());
        form->FormActivate();
        return form;
    };
}

// The options dialog of a product document: the safety data sheet and the operating
// instructions have their own, the safety information sheet the general one.
OptionenErzeuger optionenFuer(core::TAusgabeArt art)
{
    if (art == core::TAusgabeArt::aaSdb)
        return &optionenForm<TOptionenSdbForm>;
    if (art == core::TAusgabeArt::aaBa)
        return &optionenForm<TOptionenBaForm>;
    return &optionenForm<TOptionenForm>;
}

constexpr ListenArt kListen[] = {
    {"EL", &namensliste<documents::TEntsorgungslisteOutput>, &optionenForm<TOptionenListeForm>},
    {"DL", &namensliste<documents::TEntsorgungslisteOutput>, &optionenForm<TOptionenListeForm>},
    {"TL", &namensliste<documents::TTransportlisteOutput>,
     &optionenForm<TOptionenTransportlisteForm>},
    {"LL", &namensliste<documents::TLaborlisteOutput>, &optionenForm<TOptionenLaborlisteForm>},
    {"PL", &namensliste<documents::TSubstanzlisteOutput>,
     &optionenForm<TOptionenSubstanzlisteForm>},
    {"FL", &kataster, &optionenForm<TOptionenGefahrstoffkatasterForm>},
};

DokumentVorschau::DokumentVorschau(QMdiArea& mdiArea, AusgabeFormDienste dienste)
    : m_mdiArea(mdiArea),
      m_dienste(std::move(dienste))
{
    if (m_dienste.bilder == nullptr) {
        auto bilder = platform::PictureLibrary::open(TAVIRO_RESOURCE_DIR "/pictures");
        if (bilder) {
            m_bilder = std::move(*bilder);
            m_dienste.bilder = m_bilder.get();
        } else {
            core::logEntry(core::TMessageId::msgWarning,
                           "previews draw no pictures: " + bilder.error());
        }
    }
    if (!m_dienste.sdbBlattErzeugen) {
        m_dienste.sdbBlattErzeugen = [settings = m_dienste.settings,
                                      anschrift = m_dienste.anschrift](auto datensatz) {
            return SdbBlattErzeugen(settings, std::move(datensatz), anschrift);
        };
    }
}

DokumentVorschau::~DokumentVorschau()
{
    // Open previews borrow the pictures; they close before the pictures go.
    for (QMdiSubWindow* fenster : m_mdiArea.subWindowList()) {
        if (qobject_cast<TAusgabeForm*>(fenster->widget()) != nullptr)
            delete fenster;
    }
}

core::Status
DokumentVorschau::DokumentZeigen(core::TAusgabeArt AArt,
                                 layout::TOutputInstructionsBlatt::Datensatz ADatensatz)
{
    if (AArt == core::TAusgabeArt::aaEtikett) {
        auto etikett = EtikettErzeugen(m_dienste.settings, std::move(ADatensatz),
                                       m_dienste.anschrift, m_dienste.produktLader);
        if (!etikett)
            return core::Error{etikett.error()};
        return zeigen(std::move(*etikett), "LabelPerPage", &optionenForm<TOptionenEtikettForm>);
    }
    auto blatt = AArt == core::TAusgabeArt::aaSdb
                     ? m_dienste.sdbBlattErzeugen(std::move(ADatensatz))
                     : AnweisungsBlattErzeugen(AArt, m_dienste.settings, std::move(ADatensatz),
                                               m_dienste.anschrift);
    if (!blatt)
        return core::Error{blatt.error()};
    return zeigen(std::move(*blatt), "", optionenFuer(AArt));
}

core::Status DokumentVorschau::ListeZeigen(std::string_view ACode)
{
    for (const ListenArt& liste : kListen) {
        if (liste.code != ACode)
            continue;
        const std::filesystem::path lieferung = core::programmWerte().AktuellerLieferungspfad;
        if (lieferung.empty())
            return core::Error{"no delivery is open for the list " + std::string(ACode)};
        return zeigen(liste.erzeugen(m_dienste.settings, lieferung), "", liste.optionen);
    }
    return core::Error{"unknown list " + std::string(ACode)};
}

core::Status
DokumentVorschau::SchulteretikettZeigen(layout::TOutputInstructionsBlatt::Datensatz ADatensatz)
{
    if (!ADatensatz)
        return core::Error{"shoulder label: no product record is loaded"};
    auto etikett = std::make_unique<documents::TOutputSchulteretikett>(m_dienste.settings);
    etikett->SetDatenAnschrift(std::move(ADatensatz), m_dienste.anschrift);
    return zeigen(std::move(etikett), "", &optionenForm<TOptionenSchulteretikettForm>);
}

void DokumentVorschau::alleZeichnen()
{
    const auto fenster = m_mdiArea.subWindowList();
    for (auto it = fenster.rbegin(); it != fenster.rend(); ++it) {
        if (auto* vorschau = qobject_cast<TAusgabeForm*>((*it)->widget()))
            vorschau->NachOptionenZeichnen();
    }
}

core::Status DokumentVorschau::AusgabeZeigen(std::unique_ptr<layout::TOutputInstructions> ADokument)
{
    return zeigen(std::move(ADokument), "", {});
}

core::Result<TAusgabeForm*>
DokumentVorschau::VorschauOhneZeichnen(TOptionenFormClass AOptionen,
                                       std::unique_ptr<layout::TOutputInstructions> ADokument,
                                       const std::string& APagePerSheetOption)
{
    if (!ADokument)
        return core::Error{"the preview was given no document"};
    auto* form = new TAusgabeForm(m_dienste);
    m_mdiArea.addSubWindow(form);
    form->PagePerSheetOption = APagePerSheetOption;
    if (AOptionen) {
        // Closing an options window draws every preview of the area again.
        form->MyOptionenFormKlasse =
            [this,
             optionen = optionenBlatt(std::move(AOptionen), m_dienste.settings)](TAusgabeForm& v) {
                QWidget* dialog = optionen(v);
                if (auto* optionenForm = qobject_cast<TOptionenForm*>(dialog))
                    optionenForm->AlleVorschauenZeichnen = [this] { alleZeichnen(); };
                return dialog;
            };
    }
    form->SetInstructions(std::move(ADokument));
    return form;
}

core::Status DokumentVorschau::VorschauZeichnen(TAusgabeForm& AForm)
{
    auto* fenster = qobject_cast<QMdiSubWindow*>(AForm.parentWidget());
    if (auto status = AForm.BildschirmZeichnen(); !status) {
        if (fenster != nullptr)
            delete fenster;
        else
            delete &AForm;
        return status;
    }
    AForm.FormActivate();
    if (fenster != nullptr) {
        fenster->setWindowTitle(AForm.windowTitle());
        new VorschauGroesse(m_mdiArea, *fenster);
    }
    AForm.show();
    m_letzte = &AForm;
    if (AForm.Instructions() != nullptr)
        core::DebugAusgabe("preview: " + AForm.Instructions()->Titel() + ", sheet " +
                           std::to_string(AForm.Blatt()) + " of " +
                           std::to_string(AForm.Ausgabe().MaxSheet()));
    return {};
}

core::Status DokumentVorschau::zeigen(std::unique_ptr<layout::TOutputInstructions> dokument,
                                      const std::string& pagePerSheetOption,
                                      TOptionenFormClass optionen)
{
    auto form = VorschauOhneZeichnen(std::move(optionen), std::move(dokument), pagePerSheetOption);
    if (!form)
        return core::Error{form.error()};
    return VorschauZeichnen(**form);
}

} // namespace desktop
