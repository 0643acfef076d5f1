#pragma once

#include "core/Result.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QTableWidget;
class QTimer;

namespace Ui {
class TDatenFrame;
}

namespace platform::dataset {
class TableView;
}

namespace desktop {

class RecordModel;

// One restriction of the data grid frame, kept per field name.
struct TBeschraenkung {
    std::string Feldname;
    std::string Beschraenkung; // the text typed by the user; empty: none
    int Breite = 10;           // column width in pixels, shared by both grids
    bool sichtbar = true;
};

// Shows a client dataset in a grid and narrows it down with a restriction row: one editable
// cell above each column. The cells become one filter condition by field type (see
// RestrictionCondition), joined by " and " in column order and applied about half a second
// after the last change, or at once on Enter. A condition the dataset cannot apply is shown in
// the error label and the data stays unfiltered; a condition that matches nothing hides the
// grid. The frame also copies the table to the clipboard as tab-separated text, copies fields
// and records, pastes clipboard lines into records, lets the user choose the visible columns
// and the sort column, and can keep the restrictions in a settings section.
class TDatenFrame : public QWidget {
    Q_OBJECT
public:
    explicit TDatenFrame(QWidget* parent = nullptr);
    ~TDatenFrame() override;

    // The data source: the dataset the host binds before Initialisieren (borrowed).
    RecordModel& DataSource() const { return *m_model; }
    void setDataSet(platform::dataset::TableView* view);

    void Initialisieren(bool ABeschraenkungAnzeigen, bool AMemoAnzeigen, bool AEinstellungAnzeigen);
    // Stores the restrictions when a store section is set, then drops them.
    void Finalisieren();
    // Rebuilds the restriction row from the grid's columns; filters when a store section is
    // set or AImmerFiltern.
    void NeuDarstellen(bool AImmerFiltern);
    // Builds and applies the condition and the sort order.
    void NeuFiltern();
    // Saves a pending edit of the dataset.
    core::Status CommitRetaining();
    void DatenAnzahlComboAnzeigen(bool AShow);

    bool NurLesen() const { return m_readOnly; }
    void setFieldsReadOnly(bool value);
    bool MemoAnzeigen() const { return m_showMemo; }
    void setShowMemo(bool value);
    bool BeschraenkungAnzeigen() const { return m_showRestriction; }
    void setBeschraenkungAnzeigen(bool value);
    const std::string& Beschraenkungsspeicher() const { return m_restrictionStore; }
    // Sets the section; a non-empty one reads the restrictions kept there and applies them.
    void setBeschraenkungsspeicher(const std::string& section);

    // Fired with the selected field's display name and value when a column is entered.
    std::function<void(const std::string& AFieldName, const std::string& AValue)> OnGridCellChange;

    // The restriction of a field, created on first use.
    TBeschraenkung& BeschraenkungHolen(const std::string& fieldName);
    const std::map<std::string, TBeschraenkung>& Beschraenkungen() const { return m_restrictions; }
    // The cell editor of restriction column n; nullptr beyond the columns.
    QLineEdit* RestrictionCell(int n) const;
    // The condition applied last (empty when none or after a failure).
    const std::string& Bedingung() const { return m_condition; }

    // Column choice: marks the visible fields in the list, and applies the list.
    virtual void SpaltenauswahlLesen();
    virtual void SpaltenauswahlAnwenden();
    // Receives the finished condition and the joining text before it is applied.
    virtual void BedingungErgaenzen(std::string& ABedingung, std::string& AVerbinder);

    // The table as tab-separated text, CR LF after each line: a header of the restriction
    // columns' titles (with " {restriction}" when set), then each record the filter shows, with
    // the same columns. Line breaks inside values are removed; with quotes every cell stands in
    // double quotes, inner ones doubled.
    QString TabellenText(bool AMitTexttrenner) const;
    // The copy-table button: asks for the quotes, copies, and says what was copied.
    void CopyTable();
    // The pop-up commands.
    void FeldKopieren();
    void DatensatzKopieren();
    void ZwischenablageEinfuegen();
    void CopyAndPaste(bool AFortsetzen);
    // Writes one clipboard line into the current record from the selected column on.
    void ZeileSchreiben(const QString& zeile);
    // Empties every restriction and filters.
    void DeleteRestriction();
    // The sort question for restriction column n; Yes sorts by that column first.
    void SortierenNach(int n);

    // The widgets a host adjusts or a test reads; the rest of the layout stays inside.
    QTableView* DatenGrid() const;
    QTableWidget* BeschraenkungGrid() const;
    QLabel* FilterFehlerLabel() const;
    QMenu* GridPopup() const { return m_gridPopup; }
    // Replaces the fixed captions: the restriction row's label, the two page tabs and the
    // column list's label.
    void BeschriftungenSetzen(const QString& beschraenkung, const QString& data,
                              const QString& settings, const QString& columns);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void beschraenkungZeileEinrichten();
    void datenGridEinrichten();
    void gridPopupEinrichten();
    void beschraenkungenVerbinden();
    void connectPages();
    void SpaltenInitialisieren();
    void onCellChanged(int n, const QString& text);
    void timerTick();
    void showError(const std::string& message);
    void enterColumn(const QModelIndex& index);
    void writeMemo();
    std::vector<int> visibleColumns() const;
    QString zelleText(int zeile, int field) const;
    int chosenColumn() const;

    std::unique_ptr<Ui::TDatenFrame> m_ui;
    RecordModel* m_model = nullptr;
    QTimer* m_changeTimer = nullptr;
    QMenu* m_gridPopup = nullptr;
    std::map<std::string, TBeschraenkung> m_restrictions;
    std::vector<int> m_columns; // the field of each restriction column
    std::string m_restrictionStore;
    std::string m_condition;
    bool m_showMemo = true;
    bool m_showRestriction = true;
    bool m_readOnly = false;
    bool m_aufbau = false;
    int m_memoField = -1;
    int Startzeile = 0;
    int zeitzaehler = 0;
    int geaendert = 0;
};

} // namespace desktop
