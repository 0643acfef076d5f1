#pragma once

#include "batch/BatchOutput.h"
#include "core/Result.h"
#include "documents/labels/LabelNote.h"
#include "desktop/preview/PageImage.h"
#include "desktop/preview/SheetRecordings.h"
#include "desktop/base/TBasisForm.h"
#include "layout/TDruckvorgangPdf.h"
#include "layout/TDruckvorgangPrint.h"
#include "layout/TOutputInstructionsBlatt.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QSwipeGesture>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QGestureEvent;
class QLabel;
class QPainter;
class QListWidget;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace Ui {
class TAusgabeForm;
}

namespace core {
class IniSettings;
}
namespace layout {
class IProduktLader;
class TOutput;
class TOutputInstructions;
} // namespace layout
namespace platform {
class ImageSurface;
class PictureLibrary;
} // namespace platform
namespace productdata {
class TAnschriftDatensatz;
}

namespace desktop {

class IFileChooser;
class IPrinterChooser;
class IShellOpener;
class THyperlink;

// Makes the safety data sheet of a record, in the class of the record's format.
using SdbBlattErzeuger =
    std::function<core::Result<std::unique_ptr<layout::TOutputInstructions>>(
        layout::TOutputInstructionsBlatt::Datensatz)>;

// What a preview works with besides its document; every member has a default.
struct OutputFormServices {
    core::IniSettings* settings = nullptr;         // null: the program's settings
    std::shared_ptr<IPrinterChooser> printerChooser;     // null: Qt's print dialog
    std::shared_ptr<IFileChooser> fileChooser;         // null: Qt's file dialog
    std::shared_ptr<IShellOpener> shell;           // null: the desktop environment's
    std::string printServer;                       // the print service; empty: the user's
    layout::IProduktLader* productLoader = nullptr; // borrowed; null: no languages
    const productdata::TAnschriftDatensatz* address = nullptr; // borrowed
    platform::PictureLibrary* pictures = nullptr;                  // borrowed
    SdbBlattErzeuger createSdbSheet;   // a sheet in another language; null: none
    std::optional<int> screenWidth; // unset: the screen's width in pixels
    std::optional<double> bildschirmDpi; // unset: the screen's logical pixels per inch
    layout::PdfJobOptions pdfOptionen;   // of the PDF files saved
    // How long a job sent to a printer is watched until the print service has printed it.
    std::chrono::milliseconds jobWatch = batch::kJobWatch;
    // Shows a note that needs no answer (the main window's status bar: the file saved, what to
    // install to see it); null: none.
    std::function<void(const std::string&)> statusMessage;
};

// The preview of one output document, an MDI child of the desktop: one sheet at a time at a
// chosen zoom, the sheet list, the label-sheet format, up to three print languages, the links
// of the sheet, printing through the print service and saving as BMP, PNG, PDF/A or tab-separated
// list. The window owns its layout engine and the document.
class TAusgabeForm : public QWidget, public TBasisForm {
    Q_OBJECT
public:
    explicit TAusgabeForm(OutputFormServices services, QWidget* parent = nullptr);
    ~TAusgabeForm() override;

    // Takes the document and binds it to the window's engine; the layout becomes due. Binding
    // does not draw.
    void SetInstructions(std::unique_ptr<layout::TOutputInstructions> instructions);
    layout::TOutputInstructions* Instructions() const { return m_instructions.get(); }
    layout::TOutput& Ausgabe() const { return *m_output; }

    // Lays the document out when due (back to sheet 1) and draws the current sheet.
    core::Status BildschirmZeichnen();
    // Captions in the screen language and the link modes; draws when the layout is due.
    void FormActivate() override;
    // Prints through the print dialog's choice; `fax` prints to the fax printer. The job sent is
    // watched as a batch's: one the service ends unprinted is the error returned, one it holds
    // or has not printed yet is named in a warning, one it prints brings no window.
    core::Status DruckButtonClick(bool fax);
    // Saves the document under the name and type the save dialog gives.
    core::Status SpeichernButtonClick();

    // How many sheets the document's generator has drawn for this window so far; paging back
    // and zooming replay what it drew.
    int GeneratorRuns() const { return m_recordedSheets.generatorRuns(); }
    // The shown sheet, from 1.
    int Blatt() const { return m_sheet; }
    void ShowSheet(int blatt);
    int PixelProMm() const { return m_pixelProMm; }
    int ZoomProzent() const { return m_zoomProzent; }
    void LargerButtonClick();
    void SmallerButtonClick();
    // The drawn sheet as shown; empty in the memory-saving mode, which keeps no image.
    const QImage& Bild() const { return m_sheetImage; }
    // The memory-saving mode ("LowResources", read at creation): the sheet is drawn again at
    // every paint, and the sheet has no links.
    bool SpeicherSparen() const { return m_saveMemory; }
    // The control that shows the sheet: "Image1" (a kept image) or, in the memory-saving
    // mode, "Image2" (a surface drawn at every paint).
    QWidget* PictureControl() const;
    // A finished swipe to the left shows the next sheet, one to the right the previous one;
    // true when the gesture is one of these (swipes up and down are not handled).
    bool RunGesture(QGestureEvent& AEvent);
    bool Swipe(QSwipeGesture::SwipeDirection ARichtung);

    // The links of the shown sheet: action and control, in the order the engine reported them.
    const std::vector<std::pair<std::string, THyperlink*>>& HyperlinkListe() const
    {
        return m_hyperlinkList;
    }
    core::Status HyperlinkClick(std::size_t index);
    // Runs the link validity rule for the chosen link mode.
    void HyperlinksPruefen();

    // The setting that keeps this document's label-sheet format; empty: none.
    std::string PagePerSheetOption;
    // Makes the options window of the document as a child of the preview; unset: the preview
    // offers none. Set before SetInstructions.
    std::function<QWidget*(TAusgabeForm&)> MyOptionenFormKlasse;
    // Shows the options window, made on first use and kept; false when there is none.
    bool OptionsfensterAnzeigen();
    QWidget* OptionsWindow() const { return m_optionsWindow.data(); }
    // Lays the document out and draws it again after a change of the settings it reads (its
    // options window, the general one); the sheet shown stays. Errors are shown.
    void NachOptionenZeichnen();
    // Why the preview refused the sheet format chosen for the label, in the screen language;
    // empty when it did not.
    const std::string& FormatHinweis() const { return m_formatHint; }
    // What the label's layout notes (batch::fitLabelSheet): the sheet format it gave way from,
    // a package size not given, a text below its class; the warning band words each in the
    // screen language once per layout. Empty for any other document.
    const std::vector<documents::LabelNote>& LabelNotes() const { return m_labelNotes; }
    // What the document lacks that only its options give (a label's package size), in the
    // screen language; nullopt when it lacks nothing. Unset: nothing is asked. While it lacks
    // something the preview lays nothing out, shows the reason and opens the options window
    // once with the reason shown there.
    std::function<std::optional<std::string>()> missingInput;
    // Fired when the window closes after the document was printed or saved from it.
    std::function<void()> OnPrinted;
    // Fired after a save, before the file is opened; may change the name of the file opened.
    std::function<void(std::filesystem::path&)> OnFileSaved;
    bool gedruckt() const { return m_printed; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void controlsUebernehmen();
    void werkzeugleisteEinrichten();
    void ansichtEinrichten();
    core::IniSettings* settings() const;
    void showError(const core::Status& status) const;
    void zeichnenOderMelden();

    // Drawing and moving through the sheets.
    core::Status layoutBerechnen();
    void buildPageList();
    bool runKey(int key, Qt::KeyboardModifiers modifiers);
    void runter(int d);
    void hoch(int d);
    void zoomSetzen(int pixelProMm);
    void zoomButtonsAktualisieren();
    void dokumentNachLeihe();
    // "only sheet 3 of 24" in the screen language while the document has more sheets than the
    // one shown, which a picture file holds; empty for a document of one sheet.
    std::string onlySheetShown() const;

    // Label sheets and links.
    void pagesPerSheetChosen(int index);
    // Offers only the label sheets the document's volume class allows and lays a label on the
    // kept format or, where that cannot hold it, on the nearest that can (batch::fitLabelSheet),
    // keeping the label's notes of that layout; the kept setting stays.
    core::Status fitPagesPerSheet();
    // The text of the warning band after a layout; logs the label's notes it has not logged.
    std::string warningText();
    // Shows what the document lacks (missingInput) instead of a sheet; true when it lacks some.
    bool showMissingInput();
    void ClearHyperlinks();
    void AddHyperlink(const QRect& rect, const std::string& action, const std::string& hint);
    core::Status toggleCell(const std::string& rest);
    void SeiteButtonClick();
    void hyperlinkModeChosen(int index);

    // Print languages.
    void setUpLanguages();
    void fillFollowingCombos();
    void languageVisibility();
    core::Status setPrintLanguages();
    void locale1Chosen();
    void followingLocaleChosen();
    core::Status recreateSdb(const std::string& locale);
    layout::TOutputInstructionsBlatt* sheetWithData() const;

    // Draws the shown sheet onto the memory-saving surface.
    void flaecheMalen(QPainter& painter);
    // The shown sheet replayed into a new image, keeping no other sheet's recording.
    core::Result<QImage> drawSavingMemory() const;
    // The sheets of the logical pages vonSeite to bisSeite as the preview drew them, drawing
    // those not drawn yet, for a print job to replay; none in the memory-saving mode.
    core::Result<layout::RecordedSheets> recordedSheets(int vonSeite, int bisSeite);
    // Names a job sent that the print service has not printed: held or not printed yet in a
    // warning, ended unprinted as the error returned.
    core::Status jobNotPrinted(const batch::JobReport& report);
    // Replaces the link controls by those of the sheet shown.
    void showLinks(const std::vector<RecordedLink>& links);

    // Output.
    // The drawn sheet in the colour depth of "BitmapResolution", as "BMP" or "PNG".
    core::Status saveBitmap(const std::filesystem::path& file, const char* format) const;
    core::Status savePdf(const std::filesystem::path& file);

    OutputFormServices m_services;
    std::unique_ptr<layout::TOutput> m_output;
    std::unique_ptr<Ui::TAusgabeForm> m_ui;
    std::unique_ptr<layout::TOutputInstructions> m_instructions;
    std::unique_ptr<platform::ImageSurface> m_measureArea;
    QImage m_sheetImage;
    // Each sheet drawn by the generator once per layout and replayed after; a cache, so the
    // const drawing paths may fill it.
    mutable SheetRecordings m_recordedSheets;
    bool m_saveMemory = false;
    PageImageOptions m_characterOptions;
    int m_sheet = 1;
    int m_pixelProMm = 3;
    int m_zoomProzent = 80;
    // Screen pixels per engine pixel of the sheet drawn last: the engine lays the document out
    // at the PDF's resolution, and its link rectangles are scaled to the image by this.
    float m_imageScale = 1.0f;
    bool m_checkHyperlinks = true;
    bool m_printed = false;
    bool m_sprachenAktualisieren = false;
    QPoint m_drag;
    std::vector<std::pair<std::string, THyperlink*>> m_hyperlinkList;
    QPointer<QWidget> m_optionsWindow;
    bool m_missingInputShown = false; // the options window opened for missingInput
    std::string m_formatHint;
    std::vector<documents::LabelNote> m_labelNotes;
    std::vector<std::string> m_loggedNotes; // the notes of the last layout, as logged

    QToolButton* m_printNowButton = nullptr;
    QToolButton* m_faxButton = nullptr;
    QToolButton* m_saveButton = nullptr;
    QToolButton* m_optionenButton = nullptr;
    QLabel* m_localeLabel = nullptr;
    std::vector<QComboBox*> m_localeCombos;
    QLabel* m_hyperlinkLabel = nullptr;
    QComboBox* m_hyperlinkCombo = nullptr;
    QLabel* m_pagesPerSheetLabel = nullptr;
    QComboBox* m_pagesPerSheetCombo = nullptr;
    QToolButton* m_pageButton = nullptr;
    QToolButton* m_smallerButton = nullptr;
    QLabel* m_zoomLabel = nullptr;
    QToolButton* m_largerButton = nullptr;
    QWidget* m_warningPanel = nullptr;
    QLabel* m_warningLabel = nullptr;
    QTabWidget* m_navigation = nullptr;
    QListWidget* m_pageListbox = nullptr;
    QSplitter* m_splitter = nullptr;
    QScrollArea* m_scrollbox = nullptr;
    QLabel* m_image = nullptr;
    QWidget* m_area = nullptr;
};

} // namespace desktop
