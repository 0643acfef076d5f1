#include "desktop/preview/DokumentVorschau.h"

#include "batch/DocumentCatalogue.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/base/FensterNachVorn.h"
#include "desktop/base/MdiFensterGroesse.h"
#include "desktop/common/ProgramPictures.h"
#include "desktop/options/TOptionenBaForm.h"
#include "desktop/options/TOptionenEtikettForm.h"
#include "desktop/options/TOptionenGefahrstoffkatasterForm.h"
#include "desktop/options/TOptionenLaborlisteForm.h"
#include "desktop/options/TOptionenListeForm.h"
#include "desktop/options/TOptionenSchulteretikettForm.h"
#include "desktop/options/TOptionenSdbForm.h"
#include "desktop/options/TOptionenSubstanzlisteForm.h"
#include "desktop/options/TOptionenTransportlisteForm.h"
#include "layout/TOutput.h"
#include "platform/picture/PictureLibrary.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

namespace {

// The options windows of the kinds that have one of their own, by catalogue code; every other
// kind offers the general one.
struct OptionenFuerArt {
    std::string_view code;
    TOptionenFormClass (*klasse)();
};
constexpr OptionenFuerArt kOptionen[] = {
    {"SD", &optionenKlasse<TOptionenSdbForm>},
    {"BA", &optionenKlasse<TOptionenBaForm>},
    {"ET", &optionenKlasse<TOptionenEtikettForm>},
    {"SE", &optionenKlasse<TOptionenSchulteretikettForm>},
    {"EL", &optionenKlasse<TOptionenListeForm>},
    {"customs", &optionenKlasse<TOptionenListeForm>},
    {"TL", &optionenKlasse<TOptionenTransportlisteForm>},
    {"LL", &optionenKlasse<TOptionenLaborlisteForm>},
    {"PL", &optionenKlasse<TOptionenSubstanzlisteForm>},
    {"FL", &optionenKlasse<TOptionenGefahrstoffkatasterForm>},
};

// The options window of a document whose options form is made by `optionen`: a tool window
// of the preview, bound to its document, that draws the preview again after a change.
std::function<QWidget*(TAusgabeForm&)> optionenBlatt(TOptionenFormClass optionen,
                                                     core::IniSettings* settings)
{
    return [optionen = std::move(optionen), settings](TAusgabeForm& vorschau) -> QWidget* {
        TOptionenForm* form = optionen(settings).release();
        form->setParent(&vorschau, Qt::Tool);
        form->onLayoutDue = [&vorschau] { vorschau.NachOptionenZeichnen(); };
        form->SetInstructions(vorschau.Instructions());
        form->FormActivate();
        return form;
    };
}

} // namespace

TOptionenFormClass optionenKlasseFuer(std::string_view ACode)
{
    const batch::DocumentKind* art = batch::findDocumentKind(ACode);
    const std::string_view code = art != nullptr ? art->code : ACode;
    for (const OptionenFuerArt& eintrag : kOptionen) {
        if (eintrag.code == code)
            return eintrag.klasse();
    }
    return optionenKlasse<TOptionenForm>();
}

DokumentVorschau::DokumentVorschau(QMdiArea& mdiArea, AusgabeFormDienste dienste)
    : m_mdiArea(mdiArea),
      m_dienste(std::move(dienste))
{
    if (m_dienste.bilder == nullptr) {
        m_bilder = openProgramPictures();
        m_dienste.bilder = m_bilder.get();
    }
    if (m_dienste.settings == nullptr)
        m_dienste.settings = core::Programmeinstellungen().get();
    if (!m_dienste.sdbBlattErzeugen) {
        // A sheet in another language is made as the first one was.
        m_dienste.sdbBlattErzeugen = [this](layout::TOutputInstructionsBlatt::Datensatz datensatz)
            -> core::Result<std::unique_ptr<layout::TOutputInstructions>> {
            batch::DocumentRequest request;
            request.record = std::move(datensatz);
            const batch::DocumentKind& sdb = *batch::findDocumentKind("SD");
            return batch::makeDocument(sdb, Vervollstaendigen(sdb, std::move(request)));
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

batch::DocumentRequest DokumentVorschau::Vervollstaendigen(const batch::DocumentKind& AKind,
                                                          batch::DocumentRequest ARequest) const
{
    if (ARequest.settings == nullptr)
        ARequest.settings = m_dienste.settings;
    if (ARequest.lader == nullptr)
        ARequest.lader = m_dienste.produktLader;
    if (ARequest.anschrift == nullptr)
        ARequest.anschrift = m_dienste.anschrift;
    if (ARequest.record != nullptr && ARequest.kennung.empty())
        ARequest.kennung = ARequest.record->KundenDaten().Kennung;
    if (ARequest.locales.empty()) {
        if (ARequest.record != nullptr)
            ARequest.locales = {ARequest.record->KundenDaten().IsoLocale};
        else if (core::LocaleRes())
            ARequest.locales = {core::LocaleRes()->GetLocale()};
    }
    if (ARequest.deliveryFolder.empty() && AKind.subject == batch::DocumentSubject::Delivery)
        ARequest.deliveryFolder = core::programmWerte().AktuellerLieferungspfad;
    return ARequest;
}

core::Result<TAusgabeForm*> DokumentVorschau::Oeffnen(std::string_view ACode,
                                                      batch::DocumentRequest ARequest)
{
    const batch::DocumentKind* art = batch::findDocumentKind(ACode);
    if (art == nullptr)
        return core::Error{"unknown document " + std::string(ACode)};
    auto dokument = batch::makeDocument(*art, Vervollstaendigen(*art, std::move(ARequest)));
    if (!dokument)
        return core::Error{dokument.error()};
    return VorschauOhneZeichnen(optionenKlasseFuer(art->code), std::move(*dokument),
                                std::string(art->sheetFormatSetting));
}

core::Status DokumentVorschau::Zeigen(std::string_view ACode, batch::DocumentRequest ARequest)
{
    auto form = Oeffnen(ACode, std::move(ARequest));
    if (!form)
        return core::Error{form.error()};
    return VorschauZeichnen(**form);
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
    auto form = VorschauOhneZeichnen({}, std::move(ADokument), "");
    if (!form)
        return core::Error{form.error()};
    return VorschauZeichnen(**form);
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
                    optionenForm->redrawAllPreviews = [this] { alleZeichnen(); };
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
        // A preview takes nine tenths of the MDI area.
        MdiFensterGroesse::anwenden(m_mdiArea, *fenster, [](const QSize& area, const QRect& bisher) {
            return QRect(bisher.topLeft(), area * 9 / 10);
        });
    }
    nachVorn(AForm);
    m_letzte = &AForm;
    if (AForm.Instructions() != nullptr)
        core::DebugAusgabe("preview: " + AForm.Instructions()->Titel() + ", sheet " +
                           std::to_string(AForm.Blatt()) + " of " +
                           std::to_string(AForm.Ausgabe().MaxSheet()));
    return {};
}

} // namespace desktop
