#include "desktop/preview/TAusgabeForm.h"

#include "batch/LabelNotes.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/Security.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/environment/QtFileChooser.h"
#include "desktop/environment/QtPrinterChooser.h"
#include "desktop/environment/QtShellOpener.h"
#include "desktop/preview/OutputView.h"
#include "desktop/preview/HyperlinkMode.h"
#include "desktop/common/LabelNoteText.h"
#include "desktop/preview/PageImage.h"
#include "desktop/preview/THyperlink.h"
#include "desktop/preview/ui_TAusgabeForm.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"
#include "platform/canvas/ImageSurface.h"
#include "platform/print/PrinterList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

namespace desktop {

namespace {

constexpr int kRowStep = 10;
// The engine lays every document out at the resolution of a PDF file, whatever the zoom, so
// that the preview breaks pages where the saved and printed document does; the sheet is drawn
// scaled to the screen.
constexpr float kLayoutPixelProMm =
    static_cast<float>(layout::kPdfLayoutDpi / platform::kMmPerInch);
constexpr std::string_view kDruckRecht = "/Dr/";
constexpr std::string_view kDraftHint =
    "Die Darstellung in diesem Fenster erfolgt annähernd genauso wie im Ausdruck.";

// What a key does in the preview; the window sees keys before its controls.
enum class KeyAction {
    ErstesBlatt,
    LetztesBlatt,
    SeiteHoch,
    SeiteRunter,
    ZeileHoch,
    ZeileRunter,
    Links,
    Rechts,
    Groesser,
    Kleiner
};
struct Taste {
    int key;
    bool strg; // only with Ctrl; without it, only without Ctrl
    KeyAction aktion;
};
constexpr Taste kTasten[] = {
    {Qt::Key_PageUp, true, KeyAction::ErstesBlatt},
    {Qt::Key_PageDown, true, KeyAction::LetztesBlatt},
    {Qt::Key_PageUp, false, KeyAction::SeiteHoch},
    {Qt::Key_PageDown, false, KeyAction::SeiteRunter},
    {Qt::Key_Up, false, KeyAction::ZeileHoch},
    {Qt::Key_Down, false, KeyAction::ZeileRunter},
    {Qt::Key_Left, false, KeyAction::Links},
    {Qt::Key_Right, false, KeyAction::Rechts},
    {Qt::Key_Plus, false, KeyAction::Groesser},
    {Qt::Key_Minus, false, KeyAction::Kleiner},
};

// The surface of the memory-saving mode: it keeps nothing and has the sheet drawn at each paint.
class Seitenflaeche : public QWidget {
public:
    explicit Seitenflaeche(std::function<void(QPainter&)> malen) : m_malen(std::move(malen))
    {
        setObjectName(QStringLiteral("Image2"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_malen(painter);
    }

private:
    std::function<void(QPainter&)> m_malen;
};

} // namespace

TAusgabeForm::TAusgabeForm(OutputFormServices services, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_services(std::move(services)),
      m_output(std::make_unique<layout::TOutput>()),
      m_ui(std::make_unique<Ui::TAusgabeForm>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setToolTip(qs(kDraftHint));
    if (!m_services.printerChooser)
        m_services.printerChooser = std::make_shared<QtPrinterChooser>(this);
    if (!m_services.fileChooser)
        m_services.fileChooser = std::make_shared<QtFileChooser>(this);
    if (!m_services.shell)
        m_services.shell = std::make_shared<QtShellOpener>();
    m_output->SetEinstellungen(settings());
    m_output->SetPictureLibrary(m_services.pictures);
    m_saveMemory = settings() != nullptr && core::readBool(settings(), setting::LowResources);
    controlsUebernehmen();
    werkzeugleisteEinrichten();
    ansichtEinrichten();
    FormCreate();
    setHelpContext(293);

    std::vector<std::string> formate;
    const int standard = m_output->InitPagesPerSheet(formate);
    for (const std::string& format : formate)
        m_pagesPerSheetCombo->addItem(qs(format));
    m_pagesPerSheetCombo->setCurrentIndex(standard);
    m_pagesPerSheetCombo->setMaxVisibleItems(static_cast<int>(formate.size()));
    ClearHyperlinks();

    const bool druckRecht =
        core::Security() && core::Security()->CheckRight(std::string(kDruckRecht));
    m_printNowButton->setEnabled(druckRecht);
    bool faxDrucker = false;
    if (core::IniSettings* ini = settings(); druckRecht && ini != nullptr) {
        const std::string fax = core::readText(ini, setting::Fax);
        if (!fax.empty()) {
            auto printer = platform::PrinterList::read(m_services.printServer);
            faxDrucker = printer && printer->indexOf(fax) != platform::PrinterList::kDefaultPrinter;
        }
    }
    m_faxButton->setEnabled(faxDrucker);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int breite = m_services.screenWidth.value_or(screen ? screen->size().width() : 0);
    m_pixelProMm = PixelsPerMmForScreen(breite);
    m_zoomProzent = ZoomPercentFor(m_pixelProMm);
    m_output->SetPixelsPerMmX(kLayoutPixelProMm);
    m_output->SetPixelsPerMmY(kLayoutPixelProMm);
    zoomButtonsAktualisieren();
}

TAusgabeForm::~TAusgabeForm()
{
    // The options window borrows the document; the document unbinds from the engine before
    // either goes.
    m_instructions.reset();
    m_output->SetCanvas(nullptr);
}

core::IniSettings* TAusgabeForm::settings() const
{
    return m_services.settings ? m_services.settings : core::Programmeinstellungen().get();
}

// The form's widgets under the names the window's code uses.
void TAusgabeForm::controlsUebernehmen()
{
    m_printNowButton = m_ui->DruckButton;
    m_faxButton = m_ui->FaxButton;
    m_saveButton = m_ui->SpeichernButton;
    m_optionenButton = m_ui->OptionenButton;
    m_localeLabel = m_ui->LocaleLabel;
    m_localeCombos = {m_ui->Locale1Combo, m_ui->Locale2Combo, m_ui->Locale3Combo};
    m_hyperlinkLabel = m_ui->HyperlinkLabel;
    m_hyperlinkCombo = m_ui->HyperlinkCombo;
    m_pagesPerSheetLabel = m_ui->SeitenProBlattLabel;
    m_pagesPerSheetCombo = m_ui->SeitenProBlattCombo;
    m_pageButton = m_ui->SeiteButton;
    m_smallerButton = m_ui->KleinerButton;
    m_zoomLabel = m_ui->ZoomLabel;
    m_largerButton = m_ui->GroesserButton;
    m_warningPanel = m_ui->WarnungPanel;
    m_warningLabel = m_ui->WarnungLabel;
    m_navigation = m_ui->NavigationPagecontrol;
    m_pageListbox = m_ui->SeitenListbox;
    m_splitter = m_ui->SeitenSplitter;
    m_scrollbox = m_ui->ImageScrollbox;
}

// The sheet list beside the sheet, and the surface the sheet is shown on: an image, or in the
// memory-saving mode a surface that has the sheet drawn at each paint.
void TAusgabeForm::ansichtEinrichten()
{
    m_warningPanel->hide();
    m_navigation->tabBar()->setObjectName(QStringLiteral("SeitenSheet"));
    m_scrollbox->setBackgroundRole(QPalette::Dark);
    m_image = new QLabel;
    m_image->setObjectName(QStringLiteral("Image1"));
    m_area = new Seitenflaeche([this](QPainter& painter) { flaecheMalen(painter); });
    m_scrollbox->setWidget(m_saveMemory ? m_area : m_image);
    // The surface the mode does not use stays a hidden child of the form, which frees it.
    (m_saveMemory ? m_image : m_area)->setParent(this);
    (m_saveMemory ? m_image : m_area)->hide();
    for (QWidget* image : {static_cast<QWidget*>(m_image), m_area})
        image->grabGesture(Qt::SwipeGesture);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({120, 600});
    m_navigation->hide();

    connect(m_pageListbox, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row + 1 != m_sheet)
            ShowSheet(row + 1);
    });
    for (QObject* beobachtet :
         {static_cast<QObject*>(m_pageListbox), static_cast<QObject*>(m_scrollbox),
          static_cast<QObject*>(m_scrollbox->viewport()), static_cast<QObject*>(m_image),
          static_cast<QObject*>(m_area)})
        beobachtet->installEventFilter(this);
}

// The tool bar: the controls a document does not use stay hidden until it is shown.
void TAusgabeForm::werkzeugleisteEinrichten()
{
    // Shown for documents that come with an options window.
    m_optionenButton->hide();
    m_pageButton->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(m_localeLabel), static_cast<QWidget*>(m_localeCombos[0]),
          static_cast<QWidget*>(m_localeCombos[1]), static_cast<QWidget*>(m_localeCombos[2]),
          static_cast<QWidget*>(m_pagesPerSheetLabel),
          static_cast<QWidget*>(m_pagesPerSheetCombo)})
        w->hide();

    connect(m_printNowButton, &QToolButton::clicked, this,
            [this] { showError(DruckButtonClick(false)); });
    connect(m_faxButton, &QToolButton::clicked, this,
            [this] { showError(DruckButtonClick(true)); });
    connect(m_saveButton, &QToolButton::clicked, this,
            [this] { showError(SpeichernButtonClick()); });
    connect(m_optionenButton, &QToolButton::clicked, this, [this] { OptionsfensterAnzeigen(); });
    connect(m_largerButton, &QToolButton::clicked, this, &TAusgabeForm::LargerButtonClick);
    connect(m_smallerButton, &QToolButton::clicked, this, &TAusgabeForm::SmallerButtonClick);
    connect(m_pageButton, &QToolButton::clicked, this, &TAusgabeForm::SeiteButtonClick);
    connect(m_pagesPerSheetCombo, &QComboBox::activated, this,
            &TAusgabeForm::pagesPerSheetChosen);
    connect(m_hyperlinkCombo, &QComboBox::activated, this, &TAusgabeForm::hyperlinkModeChosen);
    connect(m_localeCombos[0], &QComboBox::activated, this, &TAusgabeForm::locale1Chosen);
    connect(m_localeCombos[1], &QComboBox::activated, this, &TAusgabeForm::followingLocaleChosen);
    connect(m_localeCombos[2], &QComboBox::activated, this, &TAusgabeForm::followingLocaleChosen);
}

void TAusgabeForm::showError(const core::Status& status) const
{
    if (status || !core::Logging())
        return;
    core::Logging()->ModalerDialog(status.error(), core::TMsgDlgType::mtError,
                                   core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

void TAusgabeForm::zeichnenOderMelden()
{
    showError(BildschirmZeichnen());
}

void TAusgabeForm::SetInstructions(std::unique_ptr<layout::TOutputInstructions> instructions)
{
    m_instructions = std::move(instructions);
    if (!m_instructions)
        return;
    m_instructions->SetAusgabe(m_output.get());
    m_pagesPerSheetLabel->setVisible(m_instructions->Mehrseitig());
    m_pagesPerSheetCombo->setVisible(m_instructions->Mehrseitig());
    if (!PagePerSheetOption.empty() && settings() != nullptr) {
        m_output->SetDruckformatIndex(
            settings()->ReadInteger(core::kTaviroOptions, PagePerSheetOption, 1));
        m_pagesPerSheetCombo->setCurrentIndex(m_output->DruckformatIndex());
    }
    m_optionenButton->setVisible(MyOptionenFormKlasse && m_instructions->OptionenVorhanden);
    if (m_instructions->ShowOptionsFirst())
        OptionsfensterAnzeigen();
    m_output->CalcLayout();
    setUpLanguages();
}

void TAusgabeForm::FormActivate()
{
    struct Text {
        QWidget* widget;
        int phrase;
    };
    const Text captions[] = {
        {m_printNowButton, 54},          {m_faxButton, 173},    {m_saveButton, 282},
        {m_optionenButton, 202},      {m_localeLabel, 1204}, {m_hyperlinkLabel, 118},
        {m_pagesPerSheetLabel, 275}, {m_zoomLabel, 338},
    };
    for (const Text& text : captions) {
        if (auto* button = qobject_cast<QToolButton*>(text.widget))
            button->setText(screenPhrase(text.phrase));
        else if (auto* label = qobject_cast<QLabel*>(text.widget))
            label->setText(screenPhrase(text.phrase));
    }
    m_navigation->setTabText(0, screenPhrase(723));
    if (core::IniSettings* ini = settings()) {
        m_printNowButton->setToolTip(qs(core::readText(ini, setting::Printer)));
        m_faxButton->setToolTip(qs(core::readText(ini, setting::Fax)));
    }
    m_largerButton->setToolTip(screenPhrase(110));
    m_smallerButton->setToolTip(screenPhrase(136));

    m_hyperlinkCombo->clear();
    for (const HyperlinkModusInfo& modus : hyperlinkModi())
        m_hyperlinkCombo->addItem(modus.phrase >= 0 ? screenPhrase(modus.phrase) : qs(kOnlineDienstName));
    m_hyperlinkCombo->setMaxVisibleItems(m_hyperlinkCombo->count());
    const std::string modus = core::readText(settings(), setting::HyperlinkMode);
    m_hyperlinkCombo->setCurrentIndex(hyperlinkModusIndex(modus));
    HyperlinksPruefen();
    if (core::readBool(settings(), setting::OutputFullsize)) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
            window->showMaximized();
    }
    if (m_instructions && m_instructions->Ausgabe() == m_output.get() &&
        m_output->Layout() == layout::TLayout::lyNotTested)
        zeichnenOderMelden();
}

core::Status TAusgabeForm::layoutBerechnen()
{
    m_recordedSheets.clear();
    if (!m_measureArea) {
        const double dpi = layout::kPdfLayoutDpi;
        auto area = platform::ImageSurface::create({{1, 1}, dpi, dpi, 0xFFFFFF});
        if (!area)
            return core::Error{area.error()};
        m_measureArea = std::move(*area);
    }
    m_output->SetCanvas(&m_measureArea->canvas());
    const core::Status status = m_output->DoCalcLayoutNow();
    m_output->SetCanvas(nullptr);
    return status;
}

core::Status TAusgabeForm::BildschirmZeichnen()
{
    if (!m_instructions)
        return {};
    setWindowTitle(qs(m_instructions->Titel()));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        m_services.bildschirmDpi.value_or(screen ? screen->logicalDotsPerInch() : 96.0);
    const auto pixelProMm = static_cast<float>(std::lround(dpi * m_pixelProMm / 96.0));
    m_imageScale = pixelProMm / kLayoutPixelProMm;
    m_output->SetZoomProzent(m_zoomProzent);
    if (m_output->Layout() == layout::TLayout::lyNotTested) {
        const auto cursor = core::WarteCursor();
        m_measureArea.reset();
        m_labelNotes.clear();
        if (showMissingInput())
            return {};
        if (auto status = fitPagesPerSheet(); !status)
            return core::Error{m_instructions->Titel() + ": " + status.error()};
        if (auto status = layoutBerechnen(); !status)
            return core::Error{m_instructions->Titel() + ": " + status.error()};
        m_sheet = 1;
        buildPageList();
        const QString hinweis = qs(warningText());
        setToolTip(hinweis.isEmpty() ? qs(kDraftHint) : hinweis);
        m_warningLabel->setText(hinweis);
        m_warningPanel->setVisible(!hinweis.isEmpty());
    }

    PageImageOptions optionen;
    optionen.bgColor = m_instructions->BgColor;
    optionen.pixelProMmX = pixelProMm;
    optionen.pixelProMmY = pixelProMm;
    optionen.canvasDpi = layout::kPdfLayoutDpi;
    m_characterOptions = optionen;
    if (m_saveMemory) {
        const layout::Point mm = m_output->SheetSizeMm();
        m_area->resize(static_cast<int>(std::lround(mm.X * pixelProMm)),
                          static_cast<int>(std::lround(mm.Y * pixelProMm)));
        m_area->update();
        return {};
    }
    const auto cursor = core::WarteCursor();
    auto page = m_recordedSheets.sheet(*m_output, m_sheet, layout::kPdfLayoutDpi);
    if (!page)
        return core::Error{m_instructions->Titel() + ": " + page.error()};
    auto image = DrawPageImage(*m_output, (*page)->drawing, optionen);
    if (!image)
        return core::Error{m_instructions->Titel() + ": sheet " + std::to_string(m_sheet) + ": " +
                           image.error()};
    m_sheetImage = std::move(*image);
    m_image->setPixmap(QPixmap::fromImage(m_sheetImage));
    m_image->resize(m_sheetImage.size());
    showLinks((*page)->links);
    if (m_checkHyperlinks)
        HyperlinksPruefen();
    return {};
}

// The engine's hint, each note of the label's layout in the screen language and a sheet format
// refused; the notes also go to the log, each when a layout gives it that the one before did not.
std::string TAusgabeForm::warningText()
{
    std::string text = m_output->Hint;
    const auto add = [&text](const std::string& line) {
        text += (text.empty() ? "" : "\n") + line;
    };
    std::vector<std::string> logged;
    for (const documents::LabelNote& note : m_labelNotes) {
        add(labelNoteText(note));
        logged.push_back(batch::describe(note));
        if (std::ranges::find(m_loggedNotes, logged.back()) == m_loggedNotes.end())
            core::logEntry(core::TMessageId::msgWarning, logged.back());
    }
    m_loggedNotes = std::move(logged);
    if (!m_formatHint.empty())
        add(m_formatHint);
    return text;
}

void TAusgabeForm::showLinks(const std::vector<RecordedLink>& links)
{
    ClearHyperlinks();
    const auto image = [this](int wert) {
        return static_cast<int>(std::lround(wert * m_imageScale));
    };
    for (const RecordedLink& link : links) {
        const platform::DevRect& r = link.rect;
        AddHyperlink(QRect(QPoint(image(r.left), image(r.top)),
                           QPoint(image(r.right) - 1, image(r.bottom) - 1)),
                     link.action, link.hint);
    }
}

core::Result<QImage> TAusgabeForm::drawSavingMemory() const
{
    m_recordedSheets.keepOnly(m_sheet);
    auto page = m_recordedSheets.sheet(*m_output, m_sheet, layout::kPdfLayoutDpi);
    if (!page)
        return core::Error{page.error()};
    return DrawPageImage(*m_output, (*page)->drawing, m_characterOptions);
}

QWidget* TAusgabeForm::PictureControl() const
{
    return m_saveMemory ? m_area : static_cast<QWidget*>(m_image);
}

void TAusgabeForm::flaecheMalen(QPainter& painter)
{
    if (!m_instructions || m_output->Layout() == layout::TLayout::lyNotTested)
        return;
    const auto cursor = core::WarteCursor();
    auto image = drawSavingMemory();
    if (!image) {
        // A message box would paint over the page again: the status line says why it is blank.
        if (m_services.statusMessage)
            m_services.statusMessage(image.error());
        return;
    }
    painter.drawImage(0, 0, *image);
}

bool TAusgabeForm::RunGesture(QGestureEvent& AEvent)
{
    auto* geste = static_cast<QSwipeGesture*>(AEvent.gesture(Qt::SwipeGesture));
    if (geste == nullptr)
        return false;
    const QSwipeGesture::SwipeDirection direction = geste->horizontalDirection();
    if (direction != QSwipeGesture::Left && direction != QSwipeGesture::Right)
        return false;
    AEvent.accept(geste);
    // A swipe reports its direction while it runs; the sheet changes once, when it ends.
    if (geste->state() == Qt::GestureFinished)
        Swipe(direction);
    return true;
}

bool TAusgabeForm::Swipe(QSwipeGesture::SwipeDirection ARichtung)
{
    if (ARichtung == QSwipeGesture::Left) {
        if (m_sheet < m_pageListbox->count())
            ShowSheet(m_sheet + 1);
        return true;
    }
    if (ARichtung == QSwipeGesture::Right) {
        if (m_sheet > 1)
            ShowSheet(m_sheet - 1);
        return true;
    }
    return false;
}

void TAusgabeForm::buildPageList()
{
    const QSignalBlocker blocker(m_pageListbox);
    m_pageListbox->clear();
    for (const std::string& entry :
         PageListEntries(m_output->DruckseitenProBlatt(), m_output->MaxPage()))
        m_pageListbox->addItem(qs(entry));
    const bool mehrere = m_pageListbox->count() > 1;
    m_navigation->setVisible(mehrere);
    m_pageListbox->setCurrentRow(0);
    m_scrollbox->verticalScrollBar()->setValue(0);
}

void TAusgabeForm::ShowSheet(int blatt)
{
    const int last = m_pageListbox->count();
    if (blatt < 1 || (last > 0 && blatt > last))
        return;
    m_sheet = blatt;
    {
        const QSignalBlocker blocker(m_pageListbox);
        m_pageListbox->setCurrentRow(blatt - 1);
    }
    zeichnenOderMelden();
}

void TAusgabeForm::runter(int d)
{
    QScrollBar* leiste = m_scrollbox->verticalScrollBar();
    if (leiste->value() < leiste->maximum()) {
        leiste->setValue(leiste->value() + d);
        return;
    }
    if (m_sheet >= m_pageListbox->count())
        return;
    ShowSheet(m_sheet + 1);
    leiste->setValue(0);
}

void TAusgabeForm::hoch(int d)
{
    QScrollBar* leiste = m_scrollbox->verticalScrollBar();
    if (leiste->value() > 0) {
        leiste->setValue(leiste->value() - d);
        return;
    }
    if (m_sheet <= 1)
        return;
    ShowSheet(m_sheet - 1);
    leiste->setValue(leiste->maximum());
}

bool TAusgabeForm::runKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool strg = modifiers.testFlag(Qt::ControlModifier);
    for (const Taste& taste : kTasten) {
        if (taste.key != key || taste.strg != strg)
            continue;
        QScrollBar* senkrecht = m_scrollbox->verticalScrollBar();
        QScrollBar* waagrecht = m_scrollbox->horizontalScrollBar();
        const int page = m_scrollbox->height() * 4 / 5;
        switch (taste.aktion) {
        case KeyAction::ErstesBlatt:
            ShowSheet(1);
            senkrecht->setValue(0);
            break;
        case KeyAction::LetztesBlatt:
            ShowSheet(m_pageListbox->count());
            senkrecht->setValue(senkrecht->maximum());
            break;
        case KeyAction::SeiteHoch:
            hoch(page);
            break;
        case KeyAction::SeiteRunter:
            runter(page);
            break;
        case KeyAction::ZeileHoch:
            hoch(kRowStep);
            break;
        case KeyAction::ZeileRunter:
            runter(kRowStep);
            break;
        case KeyAction::Links:
            waagrecht->setValue(waagrecht->value() - kRowStep);
            break;
        case KeyAction::Rechts:
            waagrecht->setValue(waagrecht->value() + kRowStep);
            break;
        case KeyAction::Groesser:
            LargerButtonClick();
            break;
        case KeyAction::Kleiner:
            SmallerButtonClick();
            break;
        }
        return true;
    }
    return false;
}

void TAusgabeForm::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(*event);
    if (runKey(event->key(), event->modifiers()))
        return;
    QWidget::keyPressEvent(event);
}

// The window handles its keys before its controls, the mouse wheel over the sheet list and the
// scroll box, and dragging the sheet image.
bool TAusgabeForm::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        return runKey(key->key(), key->modifiers());
    }
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0)
            return false;
        if (watched == m_pageListbox) {
            ShowSheet(delta < 0 ? std::min(m_sheet + 1, m_pageListbox->count())
                                  : std::max(m_sheet - 1, 1));
        } else if (delta < 0) {
            runter(-delta);
        } else {
            hoch(delta);
        }
        return true;
    }
    case QEvent::Gesture:
        return RunGesture(*static_cast<QGestureEvent*>(event));
    case QEvent::MouseButtonPress:
        if (watched == PictureControl())
            m_drag = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        return false;
    case QEvent::MouseMove:
        if (watched == PictureControl()) {
            const QPoint jetzt = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            const QPoint weg = m_drag - jetzt;
            m_drag = jetzt;
            m_scrollbox->horizontalScrollBar()->setValue(
                m_scrollbox->horizontalScrollBar()->value() + weg.x());
            m_scrollbox->verticalScrollBar()->setValue(m_scrollbox->verticalScrollBar()->value() +
                                                       weg.y());
            return true;
        }
        return false;
    default:
        return false;
    }
}

void TAusgabeForm::LargerButtonClick()
{
    if (m_pixelProMm < kMaxPixelsPerMm)
        zoomSetzen(m_pixelProMm + 1);
}

void TAusgabeForm::SmallerButtonClick()
{
    if (m_pixelProMm > kMinPixelsPerMm)
        zoomSetzen(m_pixelProMm - 1);
}

void TAusgabeForm::zoomSetzen(int pixelProMm)
{
    m_pixelProMm = pixelProMm;
    m_zoomProzent = ZoomPercentFor(pixelProMm);
    // The layout does not depend on the zoom: the sheet shown is replayed at the new scale.
    zeichnenOderMelden();
    zoomButtonsAktualisieren();
}

void TAusgabeForm::zoomButtonsAktualisieren()
{
    m_largerButton->setEnabled(m_pixelProMm < kMaxPixelsPerMm);
    m_smallerButton->setEnabled(m_pixelProMm > kMinPixelsPerMm);
}

// A print job borrowed the document and gave it back with its layout due; the preview lays it
// out again at once, so it stays on the sheet it shows.
void TAusgabeForm::dokumentNachLeihe()
{
    if (m_output->Layout() != layout::TLayout::lyNotTested)
        return;
    showError(layoutBerechnen());
}

void TAusgabeForm::closeEvent(QCloseEvent* event)
{
    FormClose(*event);
    if (event->isAccepted() && m_printed && OnPrinted)
        OnPrinted();
}

} // namespace desktop
