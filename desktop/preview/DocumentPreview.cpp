#include "desktop/preview/DocumentPreview.h"

#include "batch/DocumentCatalogue.h"
#include "core/Debug.h"
#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/TTaviroIniFile.h"
#include "desktop/base/BringToFront.h"
#include "desktop/base/SubWindow.h"
#include "desktop/common/ProgramPictures.h"
#include "desktop/common/RefusalText.h"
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
    {"SD", &optionsClass<TOptionenSdbForm>},
    {"BA", &optionsClass<TOptionenBaForm>},
    {"ET", &optionsClass<TOptionenEtikettForm>},
    {"SE", &optionsClass<TOptionenSchulteretikettForm>},
    {"EL", &optionsClass<TOptionenListeForm>},
    {"customs", &optionsClass<TOptionenListeForm>},
    {"TL", &optionsClass<TOptionenTransportlisteForm>},
    {"LL", &optionsClass<TOptionenLaborlisteForm>},
    {"PL", &optionsClass<TOptionenSubstanzlisteForm>},
    {"FL", &optionsClass<TOptionenGefahrstoffkatasterForm>},
};

// The options window of a document whose options form is made by `optionen`: a tool window
// of the preview, bound to its document, that draws the preview again after a change.
std::function<QWidget*(TAusgabeForm&)> optionenBlatt(TOptionenFormClass optionen,
                                                     core::IniSettings* settings)
{
    return [optionen = std::move(optionen), settings](TAusgabeForm& preview) -> QWidget* {
        TOptionenForm* form = optionen(settings).release();
        form->setParent(&preview, Qt::Tool);
        form->onLayoutDue = [&preview] { preview.NachOptionenZeichnen(); };
        form->SetInstructions(preview.Instructions());
        form->FormActivate();
        return form;
    };
}

} // namespace

TOptionenFormClass optionsClassFor(std::string_view ACode)
{
    const batch::DocumentKind* art = batch::findDocumentKind(ACode);
    const std::string_view code = art != nullptr ? art->code : ACode;
    for (const OptionenFuerArt& entry : kOptionen) {
        if (entry.code == code)
            return entry.klasse();
    }
    return optionsClass<TOptionenForm>();
}

DocumentPreview::DocumentPreview(QMdiArea& mdiArea, OutputFormServices services)
    : m_mdiArea(mdiArea),
      m_services(std::move(services))
{
    if (m_services.pictures == nullptr) {
        m_pictures = openProgramPictures();
        m_services.pictures = m_pictures.get();
    }
    if (m_services.settings == nullptr)
        m_services.settings = core::Programmeinstellungen().get();
    if (!m_services.createSdbSheet) {
        // A sheet in another language is made as the first one was.
        m_services.createSdbSheet = [this](layout::TOutputInstructionsBlatt::Datensatz datensatz)
            -> core::Result<std::unique_ptr<layout::TOutputInstructions>> {
            batch::DocumentRequest request;
            request.record = std::move(datensatz);
            const batch::DocumentKind& sdb = *batch::findDocumentKind("SD");
            return batch::makeDocument(sdb, Complete(sdb, std::move(request)));
        };
    }
}

DocumentPreview::~DocumentPreview()
{
    // Open previews borrow the pictures; they close before the pictures go.
    for (QMdiSubWindow* window : m_mdiArea.subWindowList()) {
        if (qobject_cast<TAusgabeForm*>(window->widget()) != nullptr)
            delete window;
    }
}

batch::DocumentRequest DocumentPreview::Complete(const batch::DocumentKind& AKind,
                                                          batch::DocumentRequest ARequest) const
{
    if (ARequest.settings == nullptr)
        ARequest.settings = m_services.settings;
    if (ARequest.loader == nullptr)
        ARequest.loader = m_services.productLoader;
    if (ARequest.address == nullptr)
        ARequest.address = m_services.address;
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

core::Result<TAusgabeForm*> DocumentPreview::Oeffnen(std::string_view ACode,
                                                      batch::DocumentRequest ARequest)
{
    const batch::DocumentKind* art = batch::findDocumentKind(ACode);
    if (art == nullptr)
        return core::Error{"unknown document " + std::string(ACode)};
    batch::DocumentRequest request = Complete(*art, std::move(ARequest));
    auto dokument = batch::makeDocument(*art, request);
    if (!dokument)
        return core::Error{dokument.error()};
    auto form = PreviewWithoutDrawing(optionsClassFor(art->code), std::move(*dokument),
                                      std::string(art->sheetFormatSetting));
    if (form && request.record != nullptr)
        (*form)->missingInput = [art, request]() -> std::optional<std::string> {
            const auto lack = batch::findMissingInput(*art, request, request.record->KundenDaten());
            return lack ? std::optional<std::string>(refusalText(*lack)) : std::nullopt;
        };
    return form;
}

core::Status DocumentPreview::Show(std::string_view ACode, batch::DocumentRequest ARequest)
{
    auto form = Oeffnen(ACode, std::move(ARequest));
    if (!form)
        return core::Error{form.error()};
    return DrawPreview(**form);
}

void DocumentPreview::alleZeichnen()
{
    const auto window = m_mdiArea.subWindowList();
    for (auto it = window.rbegin(); it != window.rend(); ++it) {
        if (auto* preview = qobject_cast<TAusgabeForm*>((*it)->widget()))
            preview->NachOptionenZeichnen();
    }
}

core::Status DocumentPreview::ShowOutput(std::unique_ptr<layout::TOutputInstructions> ADokument)
{
    auto form = PreviewWithoutDrawing({}, std::move(ADokument), "");
    if (!form)
        return core::Error{form.error()};
    return DrawPreview(**form);
}

core::Result<TAusgabeForm*>
DocumentPreview::PreviewWithoutDrawing(TOptionenFormClass AOptionen,
                                       std::unique_ptr<layout::TOutputInstructions> ADokument,
                                       const std::string& APagePerSheetOption)
{
    if (!ADokument)
        return core::Error{"the preview was given no document"};
    auto* form = new TAusgabeForm(m_services);
    // A preview takes nine tenths of the MDI area.
    openSubWindow(m_mdiArea, *form, [](const QSize& area, const QRect& bisher) {
        return QRect(bisher.topLeft(), area * 9 / 10);
    });
    form->PagePerSheetOption = APagePerSheetOption;
    if (AOptionen) {
        // Closing an options window draws every preview of the area again.
        form->MyOptionenFormKlasse =
            [this,
             optionen = optionenBlatt(std::move(AOptionen), m_services.settings)](TAusgabeForm& v) {
                QWidget* dialog = optionen(v);
                if (auto* optionenForm = qobject_cast<TOptionenForm*>(dialog))
                    optionenForm->redrawAllPreviews = [this] { alleZeichnen(); };
                return dialog;
            };
    }
    form->SetInstructions(std::move(ADokument));
    return form;
}

core::Status DocumentPreview::DrawPreview(TAusgabeForm& AForm)
{
    auto* window = qobject_cast<QMdiSubWindow*>(AForm.parentWidget());
    if (auto status = AForm.BildschirmZeichnen(); !status) {
        if (window != nullptr)
            delete window;
        else
            delete &AForm;
        return status;
    }
    AForm.FormActivate();
    if (window != nullptr)
        window->setWindowTitle(AForm.windowTitle());
    bringToFront(AForm);
    m_last = &AForm;
    if (AForm.Instructions() != nullptr)
        core::DebugAusgabe("preview: " + AForm.Instructions()->Titel() + ", sheet " +
                           std::to_string(AForm.Blatt()) + " of " +
                           std::to_string(AForm.Ausgabe().MaxSheet()));
    return {};
}

} // namespace desktop
