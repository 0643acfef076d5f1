#pragma once

#include "batch/BatchOutput.h"
#include "batch/PrintSelection.h"
#include "core/Result.h"
#include "desktop/base/TBasisForm.h"
#include "layout/TDruckvorgangPdf.h"

#include <QComboBox>
#include <QListWidget>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QSpinBox;

namespace Ui {
class TDruckenForm;
}

namespace batch {
class BatchRun;
struct RunResult;
class PrintDelivery;
} // namespace batch
namespace core {
class IniSettings;
}
namespace platform {
class PictureLibrary;
}

namespace desktop {

// What the batch window works with; the desktop gives its own, tests their fakes.
struct PrintFormServices {
    core::IniSettings* settings = nullptr;  // null: the program's settings
    std::filesystem::path deliveryPath;   // the current delivery's folder
    std::string printServer;                // the print service; empty: the user's
    platform::PictureLibrary* pictures = nullptr; // borrowed; null: the program's own
    layout::PdfJobOptions pdfOptionen;      // of the PDF files written
    // Asks for the folder of the PDF files, starting at the given one; nothing when the user
    // cancelled. Unset: Qt's folder dialog.
    std::function<std::optional<std::filesystem::path>(const std::filesystem::path&)> chooseFolder;
    // Shows the folder once the files are written. Unset: the desktop's file manager.
    std::function<core::Status(const std::filesystem::path&)> openFolder;
    // How long each job sent to a printer is watched before it counts as not printed yet.
    std::chrono::milliseconds jobWatch = batch::kJobWatch;
};

class DruckListe;

// The batch window's list of outputs: it says when it is about to open, so that the window
// can read the printers again and offer a queue added meanwhile.
class DruckerAuswahl : public QComboBox {
    Q_OBJECT
public:
    explicit DruckerAuswahl(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void oeffnetSich();
};

// "Print Selected Sheets": one kind of document for many products of the current delivery, on
// a printer or as one PDF file per product. Products move between the available, selected and
// printed lists by buttons or by dragging; Start works through the selected list, moving each
// printed product to the printed list, and Cancel stops before the next product. The progress
// counts the products printed, failed and skipped; a product that cannot be printed, or that the
// document does not apply to, stays selected and is reported with the reason, in the screen
// language, at the end of the run. A run on a printer goes to the printer chosen, or to the
// default printer as it is at Start, for all its products; its progress names that printer and
// counts the products printed (the service completed the job), held (a stopped queue, a failing
// device; these end the run unless the user sent to the stopped printer knowingly), sent and not
// printed yet, failed and skipped, with the reason of a held job. At the end each job the service
// has not printed is named; a new run or another printer clears the last run's line.
class TDruckenForm : public QWidget, public TBasisForm {
    Q_OBJECT
public:
    using Liste = batch::PrintSelection::Liste;

    explicit TDruckenForm(PrintFormServices services, QWidget* parent = nullptr);
    ~TDruckenForm() override;

    // Captions in the screen language, the kinds and the outputs.
    void FormActivate();
    // The outputs: each printer the print service offers now, then the PDF files. The printer
    // chosen stays chosen by its name; with none chosen, the default printer is.
    void DruckerLesen();
    // Selects the kind of an output kind; kinds batch printing does not offer change nothing.
    void ArtWaehlen(core::TAusgabeArt AAusgabeArt);

    // Moves the selected entries of one list to another, as the buttons and dragging do.
    void Move(Liste von, Liste nach);
    void NeuButtonClick();
    void StartButtonClick();
    void AbbruchButtonClick();

    bool IsRunning() const { return m_run != nullptr; }
    // What went wrong in the last run, one line per product (a reason the document catalogue
    // knows worded in the screen language); empty when all went well.
    const std::vector<std::string>& Meldungen() const { return m_messages; }
    // What the layouts of the last run's labels noted (no package size given, a text below its
    // class, the sheet format given way from), each after its product's id and locale, and the
    // products whose files carry the code of their id because another id of the delivery gives
    // the same file name, each once; in the screen language, in the order of the products. The
    // status line shows them below the run's progress and the log keeps them.
    const std::vector<std::string>& Hinweise() const { return m_notes; }
    // Why the delivery's products could not be listed; empty when they could.
    const std::string& Ladefehler() const { return m_loadError; }

    QSpinBox* ExemplareEdit() const;
    QComboBox* ArtBox() const;
    QComboBox* DruckerCombo() const;
    QListWidget* ListBox(Liste list) const;
    QPushButton* NeuButton() const;
    QPushButton* StartButton() const;
    QPushButton* AbbruchButton() const;
    QLabel* FortschrittLabel() const;
    // The products of the delivery not released for the chosen kind, counted and named: the
    // lists leave them out, so the run skips them; hidden when there are none.
    QLabel* NichtFreigegebenLabel() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DruckListe;
    void setUpLists();
    void connectButtons();
    void fillLists();
    void showLists();
    void updateButtons();
    // Names each job of the run the print service has not printed, and sends a product whose
    // job it ended unprinted back to the selected list.
    void jobsReported(const batch::RunResult& result);
    bool pdfChosen() const;
    core::IniSettings* settings() const;

    PrintFormServices m_services;
    std::unique_ptr<platform::PictureLibrary> m_pictures; // the program's, unless the services bring theirs
    std::unique_ptr<batch::PrintDelivery> m_delivery;
    std::unique_ptr<batch::PrintSelection> m_selection;
    std::string m_loadError;
    std::vector<std::string> m_printerNames; // the printers of DruckerCombo, in its order
    // The printer chosen, by its name: once the list is read again a row of DruckerCombo may
    // name another printer. Empty: the print service offered no default printer when the list
    // was read (the settings' printer is not offered); Start then looks for it once more.
    std::string m_printerChoice;
    batch::BatchRun* m_run = nullptr;      // the run in progress
    bool m_closeAfterRun = false;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_notes;

    std::unique_ptr<Ui::TDruckenForm> m_ui;
    std::array<DruckListe*, 3> m_lists{};
    std::array<QLabel*, 3> m_listsLabel{};
    std::array<QPushButton*, 3> m_allButtons{};
};

// A list of the batch window: sorted, several entries selectable, entries dragged onto another
// list move there when the window allows that pair.
class DruckListe : public QListWidget {
    Q_OBJECT
public:
    explicit DruckListe(QWidget* parent = nullptr);
    // The window and which of its lists this one is; a list takes drops only once it knows.
    void zuordnen(TDruckenForm& form, TDruckenForm::Liste list);
    TDruckenForm::Liste list() const { return m_list; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool nimmtAn(const QDropEvent& event) const;

    TDruckenForm* m_form = nullptr;
    TDruckenForm::Liste m_list = TDruckenForm::Liste::Verfuegbar;
};

// Whether entries may be dragged from one list onto another: available to selected, selected to
// available, printed to selected; the printed list takes no drop.
bool AblegenErlaubt(TDruckenForm::Liste von, TDruckenForm::Liste nach);

} // namespace desktop
