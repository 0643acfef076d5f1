#include "desktop/mainwindow/TTaviroForm.h"

#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/PhraseFill.h"
#include "core/ProgramSettings.h"
#include "core/SettingsSections.h"
#include "core/TLocaleRes.h"
#include "core/TSecurity.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/ProgramVersion.h"
#include "desktop/base/BringToFront.h"
#include "desktop/base/RememberedSize.h"
#include "desktop/base/SubWindow.h"
#include "desktop/common/DesktopLogging.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/ProgramPictures.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/common/UserMessage.h"
#include "desktop/dialogs/TMitteilungsdialog.h"
#include "desktop/environment/QtCursorDisplay.h"
#include "desktop/common/StatusLine.h"
#include "desktop/environment/QtShellOpener.h"
#include "desktop/mainwindow/TActionDesktopController.h"
#include "desktop/register/TGefahrstoffkatasterForm.h"
#include "desktop/preview/DocumentPreview.h"
#include "desktop/start/HelpKey.h"
#include "layout/DocumentSettings.h"
#include "platform/file/AtomicFile.h"
#include "platform/file/ProgramLayout.h"
#include "platform/picture/PictureLibrary.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <cassert>
#include <span>

namespace desktop {

namespace {

// Items of a menu: an action name, "|" for a separator, a name with ">" in
// front for the "&Detergenzien" submenu.
constexpr std::string_view kTaviroMenu[] = {"EnglischAction",     "DeutschAction",         "|",
                                            "DruckenAction",      "BlaetterDruckenAction", "|",
                                            "StartfensterAction", "ProgrammendeAction"};
constexpr std::string_view kBearbeitenMenu[] = {"OrdavelAuftragAction",
                                                "MengenUndAnweisungenAction", "TausendPunkteAction",
                                                "DatenversandAction", "OptionenAction"};
constexpr std::string_view kAnzeigenMenu[] = {"SdbAnzeigenAction",
                                              ">MedDatenblattAnzeigenAction",
                                              ">InhaltDatenblattAnzeigenAction",
                                              ">InhaltKennzeichnungAnzeigenAction",
                                              "|",
                                              "BaAnzeigenAction",
                                              "SicherheitsinformationAnzeigenAction",
                                              "GefahrenuebersichtAnzeigenAction",
                                              "RegulStatusAnzeigenAction",
                                              "|",
                                              "EtikettAnzeigenAction",
                                              "SchulteretikettAnzeigenAction",
                                              "|",
                                              "SubstanzlisteAnzeigenAction",
                                              "LaborlisteAction",
                                              "TransportlisteAction",
                                              "ZolllisteAction",
                                              "EntsorgungslisteAction",
                                              "GefahrstoffkatasterAction"};
constexpr std::string_view kOnlineMenu[] = {"WebAnmeldungAction", "DownloadsAction",
                                            "PdfVersendenAction"};
constexpr std::string_view kWindowMenu[] = {
    "FensterNebeneinanderAction", "FensterUeberlappendAction", "FensterUntereinanderAction",
    "FensterAnordnenAction",      "FensterMinimierenAction",   "FensterSchliessenAction"};
constexpr std::string_view kHilfeMenu[] = {"HilfeInhaltAction", "HilfeSuchenAction", "|",
                                           "HilfeInfoAction", "HilfeBrennickAction"};

// A top menu: its caption before activation, the caption phrase set at each
// activation (-1: the fixed caption instead), the start-up step marked before
// it, and whether it shows.
struct MenuDef {
    std::string_view name;
    std::string_view designCaption;
    int captionPhrase;
    std::string_view fixedCaption;
    int step;
    bool visible;
    std::span<const std::string_view> items;
};
constexpr MenuDef kMenus[] = {
    {"TaviroMenu", "&Taviro", -1, "&Taviro", 20, true, kTaviroMenu},
    {"BearbeitenMenu", "&Bearbeiten", 163, "", 21, true, kBearbeitenMenu},
    {"AnzeigenMenu", "&Anzeigen", 161, "", 22, true, kAnzeigenMenu},
    {"OnlineMenu", "&Online", -1, "Online", 23, false, kOnlineMenu},
    {"FensterMenu", "&Window", 174, "", 24, true, kWindowMenu},
    {"HilfeMenu", "&Hilfe", -1, "?", 25, true, kHilfeMenu},
};

constexpr std::string_view kToolBar1[] = {
    "GewaehltesSdbAnzeigenAction", "GewaehlteBaAnzeigenAction", "GewaehltesEtikettAnzeigenAction",
    "SuchenAusfuehrenAction"};
constexpr std::string_view kToolBar2[] = {"SdbAnzeigenAction", "BaAnzeigenAction",
                                          "EtikettAnzeigenAction", "SubstanzlisteAnzeigenAction",
                                          "OptionenAction"};

// The selected-product actions that follow whether the product may have their document, by
// the document's code in the catalogue.
struct FreigabeAction {
    std::string_view action;
    std::string_view code;
};
constexpr FreigabeAction kFreigaben[] = {
    {"GewaehltesSdbAnzeigenAction", "SD"},
    {"GewaehlteBaAnzeigenAction", "BA"},
    {"GewaehlteSicherheitsinformationAnzeigenAction", "SI"},
    {"GewaehltesEtikettAnzeigenAction", "ET"},
};

// Why the settings file takes no change, by the sentence that says so.
struct RefusalPhrase {
    core::WriteRefusal why;
    int phrase;
};
constexpr RefusalPhrase kRefusalPhrases[] = {
    {core::WriteRefusal::WriteProtected, 1116}, // "The file or its folder is write-protected."
    {core::WriteRefusal::ContentKept, 1119},    // "The file cannot be read or ...; kept."
};
constexpr int kPhraseAenderungenGeltenBisEnde = 1109; // "Taviro cannot write ... %s %s ..."
constexpr int kPhraseBilderUnlesbar = 381; // "Taviro cannot read its pictures in %s, so ..."

// Said once, at the first change the settings file refuses: which file, why, and that the
// changes hold until the program ends. A declined first write was the user's own answer.
void tellChangesHeld(const std::filesystem::path& file, core::WriteRefusal why)
{
    for (const RefusalPhrase& reason : kRefusalPhrases) {
        if (reason.why != why || !core::Logging())
            continue;
        core::Logging()->ModalerDialog(
            core::phraseFill(screenPhraseUtf8(kPhraseAenderungenGeltenBisEnde),
                             {file.string(), screenPhraseUtf8(reason.phrase)}),
            core::TMsgDlgType::mtWarning, core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    }
}

// The first start leaves the user a settings file holding the line that names the data folder,
// to fill in (the message about a data folder without deliveries names the file). Nothing the
// user changed is in it, so nothing is asked; a file that cannot be made is only logged.
void leaveSettingsFileToFillIn(core::TTaviroIniFile& settings)
{
    const std::filesystem::path file = settings.GetFileName(0);
    std::error_code error;
    if (settings.WriteFileNo() != 0 || std::filesystem::exists(file, error))
        return;
    const std::string toFillIn =
        "[" + std::string(core::kTaviroSystem) + "]\n" + std::string(core::kDataFolderKey) + "=\n";
    if (auto written = platform::writeFileAtomically(file, toFillIn,
                                                     platform::NewFileAccess::Private,
                                                     platform::LinkAtName::FollowOwn);
        !written)
        tellUser(written.error());
}

void step(int value)
{
    core::programmWerte().StartSchritt = value;
}

core::TTaviroIniFile& settings()
{
    return *core::Programmeinstellungen().get();
}

std::string bildschirmsprache()
{
    const std::string stored = core::readText(&settings(), core::setting::ScreenLanguage);
    if (stored == "D")
        return "de-DE";
    if (stored == "Gb")
        return "en-GB";
    return stored;
}

} // namespace

TTaviroForm::TTaviroForm(DesktopOptions options)
    : TBasisForm(static_cast<QWidget&>(*this)),
      m_options(std::move(options))
{
    assert(core::Programmeinstellungen() && "the settings object exists before the main window");
    setObjectName(QStringLiteral("TaviroForm"));
    setWindowTitle(QStringLiteral("Taviro Desktop"));
    m_mdiArea = new QMdiArea(this);
    m_mdiArea->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdiArea);
    // Shown from the start: notes that need no answer (the file saved) appear in it.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    resize(1024, 700);
    step(0);
    FormCreate();
    setHelpContext(270);
    step(1);
    const QStringList version = QString::fromLatin1(kProgramVersion).split(QLatin1Char('.'));
    int* const parts[] = {&core::programmWerte().VersionMajor, &core::programmWerte().VersionMinor,
                          &core::programmWerte().VersionRelease,
                          &core::programmWerte().VersionBuild};
    for (int i = 0; i < 4; ++i)
        *parts[i] = i < version.size() ? version[i].toInt() : 0;
    step(4);
    if (!m_options.shell)
        m_options.shell = std::make_shared<QtShellOpener>();
    if (m_options.helpRoot.empty())
        m_options.helpRoot = platform::programResources() / "help";
    step(6);
    settings().SetOnFirstFileWrite(
        [this](const std::string& file) { return ErstesSchreibenBestaetigen(file); });
    settings().SetOnHeldWrites(&tellChangesHeld);
    leaveSettingsFileToFillIn(settings());
    step(7);
    diensteErzeugen();
}

void TTaviroForm::diensteErzeugen()
{
    auto locale = std::make_shared<core::TLocaleRes>();
    locale->SetLocale(bildschirmsprache());
    core::LocaleRes().set(locale);
    core::setCursorDisplay(std::make_shared<QtCursorDisplay>());
    step(8);
    auto logging = std::make_shared<DesktopLogging>();
    logging->SetModalDialogForm(m_options.dialog ? m_options.dialog
                                                 : std::make_shared<TMitteilungsdialog>());
    core::Logging().set(logging);
    step(9);
    auto security = std::make_shared<core::TSecurity>();
    core::Security().set(security);
    step(10);
    security->Login("Anonymous");
    step(11);
    auto& bereiche = productdata::TProgrammdatenListe::AssertInstance();
    step(12);
    bereiche.ListeAufbauen(settings().Datenverz());
    step(13);
    readPictures();
}

// Told at start, not first when a document with a pictogram is refused.
void TTaviroForm::readPictures()
{
    const std::filesystem::path folder =
        m_options.picturesFolder.empty() ? programPicturesFolder() : m_options.picturesFolder;
    auto pictures = readProgramPictures(folder);
    if (pictures) {
        m_pictures = std::move(*pictures);
        return;
    }
    tellUser(core::screenMessage(kPhraseBilderUnlesbar, {"\"" + folder.string() + "\""}) + "\n(" +
                 pictures.error() + ")",
             core::TMsgDlgType::mtError);
}

TTaviroForm::~TTaviroForm()
{
    // Qt deletes the MDI children after this form's members, the controller among them;
    // an activation signal from a closing child must not reach the form then.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    programmEnde();
}

void TTaviroForm::InitForm()
{
    step(30);
    step(33);
    m_controller = std::make_shared<TActionDesktopController>(m_options.shell, m_options.helpRoot);
    m_controller->setParameter(m_options.parameter);
    step(34);
    m_controller->setMainForm(this);
    m_controller->setDatenbereichWechsel(this);
    // Every preview reads the program's settings, as batch printing and taviro-print do.
    OutputFormServices previewServices;
    previewServices.settings = &settings();
    previewServices.pictures = m_pictures.get();
    previewServices.shell = m_options.shell;
    previewServices.productLoader = &m_controller->currentProduct().ProduktLader();
    previewServices.address = &m_controller->currentProduct().AnschriftDatensatz();
    previewServices.statusMessage = [this](const std::string& meldung) {
        statusBar()->showMessage(qs(meldung), kStatusLineMs);
    };
    m_documentPreview = std::make_unique<DocumentPreview>(*m_mdiArea, previewServices);
    m_controller->setDocumentPreview(m_documentPreview.get());
    m_controller->setPictures(m_pictures.get());
    buildCommandBars();
    // F1 in any window of the program shows the help page of that window.
    QCoreApplication::instance()->installEventFilter(new HelpKey(
        [this](int context) {
            if (m_controller)
                m_controller->ShowHelp(context);
        },
        this));
    KundenDatensatzGeladen(nullptr);
    step(35);
    m_controller->SpracheWaehlen(core::LocaleRes()->GetLocale());
    step(40);
    Script().set(m_controller);
    (void)Script()->Initialize();
    const std::string area = core::readText(&settings(), core::setting::AreaName);
    (void)Script()->BefehlAusfuehren("set:", "Prod§" + area, "");
    for (std::size_t i = 1; i < m_options.parameter.size(); ++i) {
        // A command may switch the language, which marks the activation steps.
        step(44);
        auto result = Script()->SkriptAusfuehren(m_options.parameter[i], "");
        if (!result)
            ApplicationEventsException(m_options.parameter[i] + ": " + result.error());
    }
    step(44);
    step(45);
    if (core::readBool(&settings(), setting::StartWindow) &&
        m_controller->isConnected("StartfensterAction")) {
        // A window the command line opened stays in front of the start page.
        const auto offen = m_mdiArea->subWindowList(QMdiArea::StackingOrder);
        m_controller->findAction("StartfensterAction")->trigger();
        if (!offen.isEmpty() && offen.back()->widget() != nullptr)
            bringToFront(*offen.back()->widget());
    }
    step(46);
}

void TTaviroForm::showAsLeft()
{
    m_keepPlacement = true;
    if (RememberedSize::openPlacement(*this, settings()))
        showMaximized();
    else
        show();
}

void TTaviroForm::buildCommandBars()
{
    buildMenu();
    buildToolBars();
}

void TTaviroForm::addActionShortcuts()
{
    // Shortcuts work only for actions that belong to a widget of the window.
    for (const auto& [name, action] : m_controller->actions())
        addAction(action);
}

void TTaviroForm::buildMenu()
{
    for (const MenuDef& def : kMenus) {
        QMenu* menu = menuBar()->addMenu(qs(def.designCaption));
        menu->setObjectName(qs(def.name));
        menu->menuAction()->setVisible(def.visible);
        QMenu* detergenzien = nullptr;
        for (std::string_view item : def.items) {
            if (item == "|") {
                menu->addSeparator();
                continue;
            }
            if (item.starts_with('>')) {
                if (detergenzien == nullptr)
                    detergenzien = menu->addMenu(QStringLiteral("&Detergenzien"));
                detergenzien->addAction(menuEntry(item.substr(1)));
                continue;
            }
            menu->addAction(menuEntry(item));
        }
        connect(menu, &QMenu::aboutToShow, this, &TTaviroForm::menuOpened);
        m_menus.push_back(menu);
    }
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this,
            &TTaviroForm::updateWindowActions);
    updateWindowActions();
    addActionShortcuts();
}

// A menu shows an action through a stand-in that runs it and follows its state where the item
// differs from the action: the operating instructions under their plural caption (phrase 35),
// and the actions designed hidden, which show only where the design says (the action itself
// stays visible, since Qt disables a hidden action together with its shortcut).
QAction* TTaviroForm::menuEntry(std::string_view name)
{
    QAction* action = m_controller->findAction(name);
    const bool ba = name == "BaAnzeigenAction";
    const bool sichtbar = m_controller->visibleInMenu(name);
    if (!ba && sichtbar)
        return action;
    auto* entry = new QAction(this);
    entry->setObjectName(ba ? QStringLiteral("BaAnzeigenMenuItem")
                              : qs(name) + QStringLiteral("MenuItem"));
    entry->setVisible(sichtbar);
    const auto folgen = [entry, action, ba] {
        entry->setEnabled(action->isEnabled());
        if (!ba)
            entry->setText(action->text());
    };
    folgen();
    connect(action, &QAction::changed, entry, folgen);
    connect(entry, &QAction::triggered, action, &QAction::trigger);
    if (ba)
        m_baMenuEntry = entry;
    return entry;
}

// The window actions act on the MDI children, so they are offered only while
// there are some; checked whenever a menu opens or another child activates.
void TTaviroForm::updateWindowActions()
{
    // The controller's windows close with it at exit, which activates other children.
    if (!m_controller)
        return;
    const bool kinder = !desktopWindows(*m_mdiArea).empty();
    for (std::string_view name : kWindowMenu)
        m_controller->findAction(name)->setEnabled(kinder);
}

void TTaviroForm::buildToolBars()
{
    m_toolBar2 = addToolBar(QStringLiteral("ActionToolBar2"));
    m_toolBar2->setObjectName(QStringLiteral("ActionToolBar2"));
    m_toolBar2->setMinimumHeight(26);
    for (std::string_view name : kToolBar2)
        m_toolBar2->addAction(m_controller->findAction(name));
    m_toolBar1 = addToolBar(QStringLiteral("ActionToolBar1"));
    m_toolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
    m_toolBar1->setMinimumHeight(26);
    for (std::string_view name : kToolBar1)
        m_toolBar1->addAction(m_controller->findAction(name));
    for (QToolBar* bar : {m_toolBar1, m_toolBar2})
        bar->setMovable(false);
}

void TTaviroForm::FormActivate()
{
    if (!m_controller)
        return;
    step(20);
    captionCommandBars();
    step(27);
    m_controller->SpracheWechseln();
    step(28);
}

void TTaviroForm::captionCommandBars()
{
    core::ILocaleRes* locale = core::LocaleRes().get();
    for (std::size_t i = 0; i < m_menus.size(); ++i) {
        const MenuDef& def = kMenus[i];
        step(def.step);
        const QString caption = def.captionPhrase >= 0 && locale != nullptr
                                    ? qs(locale->LoadString(def.captionPhrase))
                                    : qs(def.fixedCaption);
        m_menus[i]->setTitle(caption);
    }
    if (m_baMenuEntry != nullptr && locale != nullptr)
        m_baMenuEntry->setText(qs(locale->LoadString(35)));
    step(26);
    const bool speedbar = core::readBool(&settings(), setting::Speedbar);
    m_toolBar1->setVisible(speedbar);
    m_toolBar2->setVisible(speedbar);
}

void TTaviroForm::KundenDatensatzGeladen(const SelectedProduct* produkt)
{
    for (const FreigabeAction& freigabe : kFreigaben) {
        m_controller->findAction(freigabe.action)
            ->setEnabled(produkt != nullptr && produkt->darf(freigabe.code) &&
                         m_controller->isConnected(freigabe.action));
    }
    QAction* search = m_controller->findAction("SuchenAusfuehrenAction");
    if (produkt == nullptr) {
        search->setText({});
        return;
    }
    auto font = settings().ReadStringInteger(layout::setting::Font.section,
                                             layout::setting::Font.key,
                                             layout::setting::Font.standard);
    if (font && m_toolBar1 != nullptr) {
        QFont barFont = m_toolBar1->font();
        barFont.setFamily(qs(font->text));
        m_toolBar1->setFont(barFont);
    }
    search->setText(
        qs(produkt->Kennung + " (" + produkt->IsoLocale + "):   " + produkt->Stoffname + "   "));
}

void TTaviroForm::NeuerKunde()
{
    step(50);
    setWindowTitle(QStringLiteral("Taviro Desktop - ") +
                   qs(core::programmWerte().AktuelleLieferung));
    step(51);
    KundenDatensatzGeladen(nullptr);
    step(52);
    if (m_controller)
        m_controller->LieferungOeffnen(settings().LieferungDatenpfad);
    step(55);
}

void TTaviroForm::CloseWindow()
{
    if (m_controller)
        m_controller->CloseWindow();
}

bool TTaviroForm::ErstesSchreibenBestaetigen(const std::string& AFileName)
{
    if (!core::Logging() || !core::LocaleRes())
        return false;
    QString text = qs(core::LocaleRes()->LoadString(239));
    text.replace(QStringLiteral("%s"), qs(AFileName));
    const int answer = core::Logging()->ModalerDialog(
        utf8(text), core::TMsgDlgType::mtConfirmation,
        core::buttons({core::TMsgDlgBtn::mbYes, core::TMsgDlgBtn::mbNo}), 0);
    return answer == core::modal::mrYes;
}

void TTaviroForm::ApplicationEventsException(const std::string& message)
{
    const std::string schrittText = std::to_string(core::programmWerte().StartSchritt);
    const std::string text =
        "Exception " + schrittText + (m_controller ? ": " : " (not listed): ") + message + "\r\n";
    if (core::Logging())
        core::Logging()->ModalerDialog(text, core::TMsgDlgType::mtError,
                                       core::buttons({core::TMsgDlgBtn::mbOK}), 0);
    if (m_controller)
        m_controller->FehlerSpeichern(message, true);
}

int TTaviroForm::FreieBreite() const
{
    return m_mdiArea->width();
}

int TTaviroForm::FreieHoehe() const
{
    return m_mdiArea->height();
}

void TTaviroForm::menuOpened()
{
    updateWindowActions();
    // Printing needs an active document window and a connected print handler.
    const QMdiSubWindow* active = m_mdiArea->activeSubWindow();
    m_controller->findAction("DruckenAction")
        ->setEnabled(active != nullptr && m_controller->isConnected("DruckenAction"));
}

void TTaviroForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    QMainWindow::changeEvent(event);
}

void TTaviroForm::closeEvent(QCloseEvent* event)
{
    // The register window asks about a change not yet posted and writes its tables as it
    // closes; the program stays open when it does.
    if (m_controller) {
        if (QWidget* kataster = m_controller->substanceRegister();
            kataster != nullptr && !closeDesktopWindow(*kataster)) {
            event->ignore();
            return;
        }
    }
    programmEnde();
    event->accept();
}

void TTaviroForm::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(*event);
    QMainWindow::keyPressEvent(event);
}

// Writes what must survive the run while the settings still exist, then
// releases the program's services; runs once, at closing or destruction.
void TTaviroForm::programmEnde()
{
    if (m_beendet)
        return;
    m_beendet = true;
    if (core::TTaviroIniFile* ini = core::Programmeinstellungen().get()) {
        // The program ends: a change the file refuses now needs no word.
        ini->SetOnHeldWrites([](const std::filesystem::path&, core::WriteRefusal) {});
        if (m_keepPlacement)
            RememberedSize::keepPlacement(*this, *ini);
        tellUser(ini->UpdateFile());
    }
    if (core::Security())
        core::Security()->Logout();
    if (m_controller) {
        tellUser(m_controller->writeErrorFile());
    }
    Script().reset();
    if (m_controller)
        m_controller->setDocumentPreview(nullptr);
    m_documentPreview.reset();
    m_controller.reset();
    core::Programmeinstellungen().reset();
    core::Logging().reset();
    core::setCursorDisplay(nullptr);
}

} // namespace desktop
