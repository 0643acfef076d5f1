#include "desktop/preview/TAusgabeForm.h"

#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/Security.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "core/WaitCursor.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/environment/QtDateiWahl.h"
#include "desktop/environment/QtDruckerWahl.h"
#include "desktop/environment/QtShellOpener.h"
#include "desktop/preview/AusgabeAnsicht.h"
#include "desktop/preview/HyperlinkModus.h"
#include "desktop/preview/Seitenbild.h"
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

constexpr int kZeilenschritt = 10;
// The engine lays every document out at the resolution of a PDF file, whatever the zoom, so
// that the preview breaks pages where the saved and printed document does; the sheet is drawn
// scaled to the screen.
constexpr float kLayoutPixelProMm =
    static_cast<float>(layout::kPdfLayoutDpi / platform::kMmPerInch);
constexpr std::string_view kDruckRecht = "/Dr/";
constexpr std::string_view kEntwurfsHinweis =
    "Die Darstellung in diesem Fenster erfolgt annähernd genauso wie im Ausdruck.";

// What a key does in the preview; the window sees keys before its controls.
enum class Tastenaktion {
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
    Tastenaktion aktion;
};
constexpr Taste kTasten[] = {
    {Qt::Key_PageUp, true, Tastenaktion::ErstesBlatt},
    {Qt::Key_PageDown, true, Tastenaktion::LetztesBlatt},
    {Qt::Key_PageUp, false, Tastenaktion::SeiteHoch},
    {Qt::Key_PageDown, false, Tastenaktion::SeiteRunter},
    {Qt::Key_Up, false, Tastenaktion::ZeileHoch},
    {Qt::Key_Down, false, Tastenaktion::ZeileRunter},
    {Qt::Key_Left, false, Tastenaktion::Links},
    {Qt::Key_Right, false, Tastenaktion::Rechts},
    {Qt::Key_Plus, false, Tastenaktion::Groesser},
    {Qt::Key_Minus, false, Tastenaktion::Kleiner},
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

TAusgabeForm::TAusgabeForm(AusgabeFormDienste dienste, QWidget* parent)
    : QWidget(parent),
      TBasisForm(static_cast<QWidget&>(*this)),
      m_dienste(std::move(dienste)),
      m_ausgabe(std::make_unique<layout::TOutput>()),
      m_ui(std::make_unique<Ui::TAusgabeForm>())
{
    m_ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setToolTip(qs(kEntwurfsHinweis));
    if (!m_dienste.druckerWahl)
        m_dienste.druckerWahl = std::make_shared<QtDruckerWahl>(this);
    if (!m_dienste.dateiWahl)
        m_dienste.dateiWahl = std::make_shared<QtDateiWahl>(this);
    if (!m_dienste.shell)
        m_dienste.shell = std::make_shared<QtShellOpener>();
    m_ausgabe->SetEinstellungen(settings());
    m_ausgabe->SetPictureLibrary(m_dienste.bilder);
    m_speicherSparen = settings() != nullptr && core::readBool(settings(), setting::LowResources);
    controlsUebernehmen();
    werkzeugleisteEinrichten();
    ansichtEinrichten();
    FormCreate();
    setHelpContext(293);

    std::vector<std::string> formate;
    const int standard = m_ausgabe->InitPagesPerSheet(formate);
    for (const std::string& format : formate)
        m_seitenProBlattCombo->addItem(qs(format));
    m_seitenProBlattCombo->setCurrentIndex(standard);
    m_seitenProBlattCombo->setMaxVisibleItems(static_cast<int>(formate.size()));
    ClearHyperlinks();

    const bool druckRecht =
        core::Security() && core::Security()->CheckRight(std::string(kDruckRecht));
    m_druckButton->setEnabled(druckRecht);
    bool faxDrucker = false;
    if (core::IniSettings* ini = settings(); druckRecht && ini != nullptr) {
        const std::string fax = core::readText(ini, setting::Fax);
        if (!fax.empty()) {
            auto drucker = platform::PrinterList::read(m_dienste.druckServer);
            faxDrucker = drucker && drucker->indexOf(fax) != platform::PrinterList::kDefaultPrinter;
        }
    }
    m_faxButton->setEnabled(faxDrucker);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int breite = m_dienste.bildschirmBreite.value_or(screen ? screen->size().width() : 0);
    m_pixelProMm = PixelProMmFuerBildschirm(breite);
    m_zoomProzent = ZoomProzentFuer(m_pixelProMm);
    m_ausgabe->SetPixelsPerMmX(kLayoutPixelProMm);
    m_ausgabe->SetPixelsPerMmY(kLayoutPixelProMm);
    zoomButtonsAktualisieren();
}

TAusgabeForm::~TAusgabeForm()
{
    // The options window borrows the document; the document unbinds from the engine before
    // either goes.
    m_instructions.reset();
    m_ausgabe->SetCanvas(nullptr);
}

core::IniSettings* TAusgabeForm::settings() const
{
    return m_dienste.settings ? m_dienste.settings : core::Programmeinstellungen().get();
}

// The form's widgets under the names the window's code uses.
void TAusgabeForm::controlsUebernehmen()
{
    m_druckButton = m_ui->DruckButton;
    m_faxButton = m_ui->FaxButton;
    m_speichernButton = m_ui->SpeichernButton;
    m_optionenButton = m_ui->OptionenButton;
    m_localeLabel = m_ui->LocaleLabel;
    m_localeCombos = {m_ui->Locale1Combo, m_ui->Locale2Combo, m_ui->Locale3Combo};
    m_hyperlinkLabel = m_ui->HyperlinkLabel;
    m_hyperlinkCombo = m_ui->HyperlinkCombo;
    m_seitenProBlattLabel = m_ui->SeitenProBlattLabel;
    m_seitenProBlattCombo = m_ui->SeitenProBlattCombo;
    m_seiteButton = m_ui->SeiteButton;
    m_kleinerButton = m_ui->KleinerButton;
    m_zoomLabel = m_ui->ZoomLabel;
    m_groesserButton = m_ui->GroesserButton;
    m_warnungPanel = m_ui->WarnungPanel;
    m_warnungLabel = m_ui->WarnungLabel;
    m_navigation = m_ui->NavigationPagecontrol;
    m_seitenListbox = m_ui->SeitenListbox;
    m_splitter = m_ui->SeitenSplitter;
    m_scrollbox = m_ui->ImageScrollbox;
}

// The sheet list beside the sheet, and the surface the sheet is shown on: an image, or in the
// memory-saving mode a surface that has the sheet drawn at each paint.
void TAusgabeForm::ansichtEinrichten()
{
    m_warnungPanel->hide();
    m_navigation->tabBar()->setObjectName(QStringLiteral("SeitenSheet"));
    m_scrollbox->setBackgroundRole(QPalette::Dark);
    m_image = new QLabel;
    m_image->setObjectName(QStringLiteral("Image1"));
    m_flaeche = new Seitenflaeche([this](QPainter& painter) { flaecheMalen(painter); });
    m_scrollbox->setWidget(m_speicherSparen ? m_flaeche : m_image);
    // The surface the mode does not use stays a hidden child of the form, which frees it.
    (m_speicherSparen ? m_image : m_flaeche)->setParent(this);
    (m_speicherSparen ? m_image : m_flaeche)->hide();
    for (QWidget* bild : {static_cast<QWidget*>(m_image), m_flaeche})
        bild->grabGesture(Qt::SwipeGesture);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({120, 600});
    m_navigation->hide();

    connect(m_seitenListbox, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row + 1 != m_blatt)
            BlattZeigen(row + 1);
    });
    for (QObject* beobachtet :
         {static_cast<QObject*>(m_seitenListbox), static_cast<QObject*>(m_scrollbox),
          static_cast<QObject*>(m_scrollbox->viewport()), static_cast<QObject*>(m_image),
          static_cast<QObject*>(m_flaeche)})
        beobachtet->installEventFilter(this);
}

// The tool bar: the controls a document does not use stay hidden until it is shown.
void TAusgabeForm::werkzeugleisteEinrichten()
{
    // Shown for documents that come with an options window.
    m_optionenButton->hide();
    m_seiteButton->hide();
    for (QWidget* w :
         {static_cast<QWidget*>(m_localeLabel), static_cast<QWidget*>(m_localeCombos[0]),
          static_cast<QWidget*>(m_localeCombos[1]), static_cast<QWidget*>(m_localeCombos[2]),
          static_cast<QWidget*>(m_seitenProBlattLabel),
          static_cast<QWidget*>(m_seitenProBlattCombo)})
        w->hide();

    connect(m_druckButton, &QToolButton::clicked, this,
            [this] { fehlerZeigen(DruckButtonClick(false)); });
    connect(m_faxButton, &QToolButton::clicked, this,
            [this] { fehlerZeigen(DruckButtonClick(true)); });
    connect(m_speichernButton, &QToolButton::clicked, this,
            [this] { fehlerZeigen(SpeichernButtonClick()); });
    connect(m_optionenButton, &QToolButton::clicked, this, [this] { OptionsfensterAnzeigen(); });
    connect(m_groesserButton, &QToolButton::clicked, this, &TAusgabeForm::GroesserButtonClick);
    connect(m_kleinerButton, &QToolButton::clicked, this, &TAusgabeForm::KleinerButtonClick);
    connect(m_seiteButton, &QToolButton::clicked, this, &TAusgabeForm::SeiteButtonClick);
    connect(m_seitenProBlattCombo, &QComboBox::activated, this,
            &TAusgabeForm::seitenProBlattGewaehlt);
    connect(m_hyperlinkCombo, &QComboBox::activated, this, &TAusgabeForm::hyperlinkModusGewaehlt);
    connect(m_localeCombos[0], &QComboBox::activated, this, &TAusgabeForm::locale1Gewaehlt);
    connect(m_localeCombos[1], &QComboBox::activated, this, &TAusgabeForm::folgeLocaleGewaehlt);
    connect(m_localeCombos[2], &QComboBox::activated, this, &TAusgabeForm::folgeLocaleGewaehlt);
}

void TAusgabeForm::fehlerZeigen(const core::Status& status) const
{
    if (status || !core::Logging())
        return;
    core::Logging()->ModalerDialog(status.error(), core::TMsgDlgType::mtError,
                                   core::buttons({core::TMsgDlgBtn::mbOK}), 0);
}

void TAusgabeForm::zeichnenOderMelden()
{
    fehlerZeigen(BildschirmZeichnen());
}

void TAusgabeForm::SetInstructions(std::unique_ptr<layout::TOutputInstructions> instructions)
{
    m_instructions = std::move(instructions);
    if (!m_instructions)
        return;
    m_instructions->SetAusgabe(m_ausgabe.get());
    m_seitenProBlattLabel->setVisible(m_instructions->Mehrseitig());
    m_seitenProBlattCombo->setVisible(m_instructions->Mehrseitig());
    if (!PagePerSheetOption.empty() && settings() != nullptr) {
        m_ausgabe->SetDruckformatIndex(
            settings()->ReadInteger(core::kTaviroOptions, PagePerSheetOption, 1));
        m_seitenProBlattCombo->setCurrentIndex(m_ausgabe->DruckformatIndex());
    }
    m_optionenButton->setVisible(MyOptionenFormKlasse && m_instructions->OptionenVorhanden);
    if (m_instructions->ShowOptionsFirst())
        OptionsfensterAnzeigen();
    m_ausgabe->CalcLayout();
    sprachenEinrichten();
}

void TAusgabeForm::FormActivate()
{
    struct Text {
        QWidget* widget;
        int phrase;
    };
    const Text captions[] = {
        {m_druckButton, 54},          {m_faxButton, 173},    {m_speichernButton, 282},
        {m_optionenButton, 202},      {m_localeLabel, 1204}, {m_hyperlinkLabel, 118},
        {m_seitenProBlattLabel, 275}, {m_zoomLabel, 338},
    };
    for (const Text& text : captions) {
        if (auto* button = qobject_cast<QToolButton*>(text.widget))
            button->setText(bildschirmPhrase(text.phrase));
        else if (auto* label = qobject_cast<QLabel*>(text.widget))
            label->setText(bildschirmPhrase(text.phrase));
    }
    m_navigation->setTabText(0, bildschirmPhrase(723));
    if (core::IniSettings* ini = settings()) {
        m_druckButton->setToolTip(qs(core::readText(ini, setting::Printer)));
        m_faxButton->setToolTip(qs(core::readText(ini, setting::Fax)));
    }
    m_groesserButton->setToolTip(bildschirmPhrase(110));
    m_kleinerButton->setToolTip(bildschirmPhrase(136));

    m_hyperlinkCombo->clear();
    for (const HyperlinkModusInfo& modus : hyperlinkModi())
        m_hyperlinkCombo->addItem(modus.phrase >= 0 ? bildschirmPhrase(modus.phrase) : qs(kOnlineDienstName));
    m_hyperlinkCombo->setMaxVisibleItems(m_hyperlinkCombo->count());
    const std::string modus = core::readText(settings(), setting::HyperlinkMode);
    m_hyperlinkCombo->setCurrentIndex(hyperlinkModusIndex(modus));
    HyperlinksPruefen();
    if (core::readBool(settings(), setting::OutputFullsize)) {
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(parentWidget()))
            fenster->showMaximized();
    }
    if (m_instructions && m_instructions->Ausgabe() == m_ausgabe.get() &&
        m_ausgabe->Layout() == layout::TLayout::lyNotTested)
        zeichnenOderMelden();
}

core::Status TAusgabeForm::layoutBerechnen()
{
    m_recordedSheets.clear();
    if (!m_messflaeche) {
        const double dpi = layout::kPdfLayoutDpi;
        auto flaeche = platform::ImageSurface::create({{1, 1}, dpi, dpi, 0xFFFFFF});
        if (!flaeche)
            return core::Error{flaeche.error()};
        m_messflaeche = std::move(*flaeche);
    }
    m_ausgabe->SetCanvas(&m_messflaeche->canvas());
    const core::Status status = m_ausgabe->DoCalcLayoutNow();
    m_ausgabe->SetCanvas(nullptr);
    return status;
}

core::Status TAusgabeForm::BildschirmZeichnen()
{
    if (!m_instructions)
        return {};
    setWindowTitle(qs(m_instructions->Titel()));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        m_dienste.bildschirmDpi.value_or(screen ? screen->logicalDotsPerInch() : 96.0);
    const auto pixelProMm = static_cast<float>(std::lround(dpi * m_pixelProMm / 96.0));
    m_bildMassstab = pixelProMm / kLayoutPixelProMm;
    m_ausgabe->SetZoomProzent(m_zoomProzent);
    if (m_ausgabe->Layout() == layout::TLayout::lyNotTested) {
        const auto cursor = core::WarteCursor();
        m_messflaeche.reset();
        seitenProBlattBegrenzen();
        if (auto status = layoutBerechnen(); !status)
            return core::Error{m_instructions->Titel() + ": " + status.error()};
        m_blatt = 1;
        seitenlisteAufbauen();
        std::string hinweisText = m_ausgabe->Hint;
        if (!m_formatHinweis.empty())
            hinweisText += (hinweisText.empty() ? "" : "\n") + m_formatHinweis;
        const QString hinweis = qs(hinweisText);
        setToolTip(hinweis.isEmpty() ? qs(kEntwurfsHinweis) : hinweis);
        m_warnungLabel->setText(hinweis);
        m_warnungPanel->setVisible(!hinweis.isEmpty());
    }

    SeitenbildOptionen optionen;
    optionen.bgColor = m_instructions->BgColor;
    optionen.pixelProMmX = pixelProMm;
    optionen.pixelProMmY = pixelProMm;
    optionen.canvasDpi = layout::kPdfLayoutDpi;
    m_zeichenOptionen = optionen;
    if (m_speicherSparen) {
        const layout::Point mm = m_ausgabe->SheetSizeMm();
        m_flaeche->resize(static_cast<int>(std::lround(mm.X * pixelProMm)),
                          static_cast<int>(std::lround(mm.Y * pixelProMm)));
        m_flaeche->update();
        return {};
    }
    const auto cursor = core::WarteCursor();
    auto seite = m_recordedSheets.sheet(*m_ausgabe, m_blatt, layout::kPdfLayoutDpi);
    if (!seite)
        return core::Error{m_instructions->Titel() + ": " + seite.error()};
    auto bild = SeitenbildZeichnen(*m_ausgabe, (*seite)->drawing, optionen);
    if (!bild)
        return core::Error{m_instructions->Titel() + ": sheet " + std::to_string(m_blatt) + ": " +
                           bild.error()};
    m_bild = std::move(*bild);
    m_image->setPixmap(QPixmap::fromImage(m_bild));
    m_image->resize(m_bild.size());
    linksZeigen((*seite)->links);
    if (m_hyperlinksPruefen)
        HyperlinksPruefen();
    return {};
}

void TAusgabeForm::linksZeigen(const std::vector<RecordedLink>& links)
{
    ClearHyperlinks();
    const auto bild = [this](int wert) {
        return static_cast<int>(std::lround(wert * m_bildMassstab));
    };
    for (const RecordedLink& link : links) {
        const platform::DevRect& r = link.rect;
        AddHyperlink(QRect(QPoint(bild(r.left), bild(r.top)),
                           QPoint(bild(r.right) - 1, bild(r.bottom) - 1)),
                     link.action, link.hint);
    }
}

core::Result<QImage> TAusgabeForm::speicherSparendZeichnen() const
{
    m_recordedSheets.keepOnly(m_blatt);
    auto seite = m_recordedSheets.sheet(*m_ausgabe, m_blatt, layout::kPdfLayoutDpi);
    if (!seite)
        return core::Error{seite.error()};
    return SeitenbildZeichnen(*m_ausgabe, (*seite)->drawing, m_zeichenOptionen);
}

QWidget* TAusgabeForm::BildControl() const
{
    return m_speicherSparen ? m_flaeche : static_cast<QWidget*>(m_image);
}

void TAusgabeForm::flaecheMalen(QPainter& painter)
{
    if (!m_instructions || m_ausgabe->Layout() == layout::TLayout::lyNotTested)
        return;
    const auto cursor = core::WarteCursor();
    auto bild = speicherSparendZeichnen();
    if (!bild) {
        core::logEntry(core::TMessageId::msgWarning, bild.error());
        return;
    }
    painter.drawImage(0, 0, *bild);
}

bool TAusgabeForm::GesteAusfuehren(QGestureEvent& AEvent)
{
    auto* geste = static_cast<QSwipeGesture*>(AEvent.gesture(Qt::SwipeGesture));
    if (geste == nullptr)
        return false;
    const QSwipeGesture::SwipeDirection richtung = geste->horizontalDirection();
    if (richtung != QSwipeGesture::Left && richtung != QSwipeGesture::Right)
        return false;
    AEvent.accept(geste);
    // A swipe reports its direction while it runs; the sheet changes once, when it ends.
    if (geste->state() == Qt::GestureFinished)
        Wischen(richtung);
    return true;
}

bool TAusgabeForm::Wischen(QSwipeGesture::SwipeDirection ARichtung)
{
    if (ARichtung == QSwipeGesture::Left) {
        if (m_blatt < m_seitenListbox->count())
            BlattZeigen(m_blatt + 1);
        return true;
    }
    if (ARichtung == QSwipeGesture::Right) {
        if (m_blatt > 1)
            BlattZeigen(m_blatt - 1);
        return true;
    }
    return false;
}

void TAusgabeForm::seitenlisteAufbauen()
{
    const QSignalBlocker blocker(m_seitenListbox);
    m_seitenListbox->clear();
    for (const std::string& eintrag :
         SeitenlisteEintraege(m_ausgabe->DruckseitenProBlatt(), m_ausgabe->MaxPage()))
        m_seitenListbox->addItem(qs(eintrag));
    const bool mehrere = m_seitenListbox->count() > 1;
    m_navigation->setVisible(mehrere);
    m_seitenListbox->setCurrentRow(0);
    m_scrollbox->verticalScrollBar()->setValue(0);
}

void TAusgabeForm::BlattZeigen(int blatt)
{
    const int letztes = m_seitenListbox->count();
    if (blatt < 1 || (letztes > 0 && blatt > letztes))
        return;
    m_blatt = blatt;
    {
        const QSignalBlocker blocker(m_seitenListbox);
        m_seitenListbox->setCurrentRow(blatt - 1);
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
    if (m_blatt >= m_seitenListbox->count())
        return;
    BlattZeigen(m_blatt + 1);
    leiste->setValue(0);
}

void TAusgabeForm::hoch(int d)
{
    QScrollBar* leiste = m_scrollbox->verticalScrollBar();
    if (leiste->value() > 0) {
        leiste->setValue(leiste->value() - d);
        return;
    }
    if (m_blatt <= 1)
        return;
    BlattZeigen(m_blatt - 1);
    leiste->setValue(leiste->maximum());
}

bool TAusgabeForm::tasteAusfuehren(int key, Qt::KeyboardModifiers modifiers)
{
    const bool strg = modifiers.testFlag(Qt::ControlModifier);
    for (const Taste& taste : kTasten) {
        if (taste.key != key || taste.strg != strg)
            continue;
        QScrollBar* senkrecht = m_scrollbox->verticalScrollBar();
        QScrollBar* waagrecht = m_scrollbox->horizontalScrollBar();
        const int seite = m_scrollbox->height() * 4 / 5;
        switch (taste.aktion) {
        case Tastenaktion::ErstesBlatt:
            BlattZeigen(1);
            senkrecht->setValue(0);
            break;
        case Tastenaktion::LetztesBlatt:
            BlattZeigen(m_seitenListbox->count());
            senkrecht->setValue(senkrecht->maximum());
            break;
        case Tastenaktion::SeiteHoch:
            hoch(seite);
            break;
        case Tastenaktion::SeiteRunter:
            runter(seite);
            break;
        case Tastenaktion::ZeileHoch:
            hoch(kZeilenschritt);
            break;
        case Tastenaktion::ZeileRunter:
            runter(kZeilenschritt);
            break;
        case Tastenaktion::Links:
            waagrecht->setValue(waagrecht->value() - kZeilenschritt);
            break;
        case Tastenaktion::Rechts:
            waagrecht->setValue(waagrecht->value() + kZeilenschritt);
            break;
        case Tastenaktion::Groesser:
            GroesserButtonClick();
            break;
        case Tastenaktion::Kleiner:
            KleinerButtonClick();
            break;
        }
        return true;
    }
    return false;
}

void TAusgabeForm::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(*event);
    if (tasteAusfuehren(event->key(), event->modifiers()))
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
        return tasteAusfuehren(key->key(), key->modifiers());
    }
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (delta == 0)
            return false;
        if (watched == m_seitenListbox) {
            BlattZeigen(delta < 0 ? std::min(m_blatt + 1, m_seitenListbox->count())
                                  : std::max(m_blatt - 1, 1));
        } else if (delta < 0) {
            runter(-delta);
        } else {
            hoch(delta);
        }
        return true;
    }
    case QEvent::Gesture:
        return GesteAusfuehren(*static_cast<QGestureEvent*>(event));
    case QEvent::MouseButtonPress:
        if (watched == BildControl())
            m_drag = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        return false;
    case QEvent::MouseMove:
        if (watched == BildControl()) {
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

void TAusgabeForm::GroesserButtonClick()
{
    if (m_pixelProMm < kMaxPixelProMm)
        zoomSetzen(m_pixelProMm + 1);
}

void TAusgabeForm::KleinerButtonClick()
{
    if (m_pixelProMm > kMinPixelProMm)
        zoomSetzen(m_pixelProMm - 1);
}

void TAusgabeForm::zoomSetzen(int pixelProMm)
{
    m_pixelProMm = pixelProMm;
    m_zoomProzent = ZoomProzentFuer(pixelProMm);
    // The layout does not depend on the zoom: the sheet shown is replayed at the new scale.
    zeichnenOderMelden();
    zoomButtonsAktualisieren();
}

void TAusgabeForm::zoomButtonsAktualisieren()
{
    m_groesserButton->setEnabled(m_pixelProMm < kMaxPixelProMm);
    m_kleinerButton->setEnabled(m_pixelProMm > kMinPixelProMm);
}

// A print job borrowed the document and gave it back with its layout due; the preview lays it
// out again at once, so it stays on the sheet it shows.
void TAusgabeForm::dokumentNachLeihe()
{
    if (m_ausgabe->Layout() != layout::TLayout::lyNotTested)
        return;
    fehlerZeigen(layoutBerechnen());
}

void TAusgabeForm::closeEvent(QCloseEvent* event)
{
    FormClose(*event);
    if (event->isAccepted() && m_gedruckt && OnPrinted)
        OnPrinted();
}

} // namespace desktop
