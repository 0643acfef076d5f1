#pragma once

#include "desktop/base/TBasisForm.h"
#include "productdata/StockAmounts.h"
#include "productdata/TableTwins.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QTabWidget;
class QToolButton;

namespace Ui {
class TGefahrstoffkatasterForm;
}

namespace platform::dataset {
class RowValues;
class Table;
class TableView;
} // namespace platform::dataset
namespace productdata {
class TPlaetzeModule;
}

namespace desktop {

class RecordModel;
class TDBSpeedButton;
class TPlaetzeFrame;
class TSubstanzenFrame;

// The filter of the register's tables for the selected places and product numbers:
// "(Platz = 'A' or Platz = 'B') and (Kennung = '4711')", every value quoted; empty when nothing
// is selected.
std::string SelectionCondition(const std::vector<std::string>& places,
                             const std::vector<std::string>& ids);

// What the register window needs from its opener.
struct RegisterServices {
    // The local tables; none: the window opens them from the user's folder of the delivery.
    std::unique_ptr<productdata::TPlaetzeModule> places;
    // The delivery whose names table fills the substance tree and whose master records give a
    // new instruction its signs.
    std::filesystem::path deliveryFolder;
    // Opens the operating instructions of a product and language for a place.
    std::function<void(const std::string& kennung, const std::string& land,
                       const std::string& platz)>
        callOperatingInstruction;
    // Shows a line in the main window's status bar; none: the line is not shown.
    std::function<void(const std::string&)> statusMessage;
};

// The register window: the storage places, the stock of each product per place and the
// workplace additions to the operating instructions, with the place tree on the left and the
// substance tree on the right, whose selections filter the table of the current page (a
// selected root filters nothing, so the window opens on every row the register lists). A stock
// row that the register leaves out or lists though it cannot be right is marked, names what is
// wrong in its tooltip and, while it is the current row, under the grid; so is an instruction
// that shares its product, language and place with another, and a change that would make one is
// refused, naming and marking the row that holds that key. New rows
// take the one selected product and place; a new instruction also takes the product's signs
// from its master record. A change waits in its row until it is posted (the navigator's post,
// moving to another row) or cancelled (the navigator's cancel, Escape); a new row, and a new
// place added by the navigator, is such a change until posted, and one nobody filled in is never
// written (a new row dropped at the post says so in the status line). Closing the window asks
// whether to keep a change not yet posted. The tables are
// written as the window closes, merged with what another user saved meanwhile
// (TPlaetzeModule::Speichern), and what the write has to say is shown: rows both changed as a
// warning, rows that now repeat one another as a notice. When they cannot be written the window
// says why in the screen language (saveFailureText) and stays with its changes unless the user
// chooses to drop them (the question's default keeps them). Local tables that cannot be opened are
// reported (phrase 44) and the window closes.
class TGefahrstoffkatasterForm : public QWidget, public TBasisForm {
    Q_OBJECT
public:
    explicit TGefahrstoffkatasterForm(RegisterServices services, QWidget* parent = nullptr);
    ~TGefahrstoffkatasterForm() override;

    // False when the creation failed and the window is closing.
    bool Bereit() const { return m_bereit; }
    void FormActivate() override;

    // The selection filter of the current page's table.
    void AuswahlFiltern();
    // The navigator's buttons, on the data source of the current page. Post takes the text of
    // an open editor and posts the edit; cancel (also Escape) drops every edit not yet posted,
    // an open editor's text included.
    void Einfuegen();
    void Loeschen();
    void Buchen();
    void Abbrechen();

    productdata::TPlaetzeModule& PlaetzeModule() const { return *MyPlaetzeModule; }
    RecordModel& BestandSource() const { return *m_stock; }
    RecordModel& AnweisungSource() const { return *m_instruction; }
    RecordModel& PlatzSource() const { return *m_platz; }
    RecordModel& CurrentSource() const;

    // The widgets the tests and the desktop's actions reach.
    QTabWidget* GefahrstoffkatasterPageControl() const;
    QToolButton* SubstanzButton() const;
    TPlaetzeFrame* PlaetzeFrame() const;
    TSubstanzenFrame* SubstanzenFrame() const;
    QLabel* MengenLabel() const;
    // What is wrong with the current stock row; empty when nothing is.
    QLabel* BestandHinweisLabel() const;
    // The sign buttons from left to right.
    const std::array<TDBSpeedButton*, 11>& Zeichenbuttons() const { return m_characterButtons; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void navigatorEinrichten();
    void gitterEinrichten();
    void felderBinden();
    void setUpCharacterButtons();
    void connectSources();
    void anlegen();
    void pageSwitched();
    void panelsAnpassen();
    void placesChanged();
    void substancesChanged();
    void summenBerechnen();
    // What is wrong with a stock row, as the register list reads it (productdata::readStockRow):
    // why the register leaves it out, else that the delivery holds no such product (marked as
    // the list marks it) and what it lists but cannot be right; empty for a sound row.
    std::string stockRowNote(const platform::dataset::RowValues& werte) const;
    // Why the instruction about to be posted must not be: it is new or changes its product,
    // language or place, and another row of the table has them. Marks that row in the grid.
    std::string instructionKeyTaken(const platform::dataset::TableView& view);
    // The note of an instruction row that shares its key with another (TableTwins).
    std::string instructionRowNote(const platform::dataset::RowValues& werte) const;
    void bestandEingefuegt(platform::dataset::TableView& view);
    void anweisungEingefuegt(platform::dataset::TableView& view);
    std::string onlyPlace() const;
    void melden(const std::string& text) const;
    // Before the window closes: an edit not yet posted is kept or dropped as the user answers;
    // false when the user chose to stay or a post was refused.
    bool editsSettled();
    // Writes the tables before the window closes and tells what the write has to say. When
    // nothing could be written, says why and asks whether to close and drop the changes; false
    // when the window stays with them.
    bool tablesSaved();

    RegisterServices m_services;
    std::unique_ptr<productdata::TPlaetzeModule> MyPlaetzeModule;
    RecordModel* m_stock = nullptr;
    RecordModel* m_instruction = nullptr;
    RecordModel* m_platz = nullptr;
    std::unique_ptr<Ui::TGefahrstoffkatasterForm> m_ui;
    std::array<TDBSpeedButton*, 11> m_characterButtons{};
    std::vector<QLabel*> m_memoLabels;
    // The product ids of the delivery's names table; none when it cannot be read, and then no
    // row is marked as of a product the delivery does not hold.
    std::optional<std::set<std::string>> m_heldProducts;
    bool BerechnungLaeuft = false;
    bool m_bereit = false;
    // The names of the places table as stockRowNote checks rows against them, read again only
    // when the table changed: the grid asks for the note of every cell it paints.
    struct PlaceNames {
        const platform::dataset::Table* table = nullptr;
        std::uint64_t version = 0;
        std::set<std::string> names;
    };
    mutable std::optional<PlaceNames> m_placeNames;
    // The stock's twin rows, counted again when the table changed.
    mutable std::optional<productdata::StockTwins> m_twins;
    // The instructions' twin rows, likewise.
    mutable std::optional<productdata::TableTwins> m_instructionTwins;
};

} // namespace desktop
