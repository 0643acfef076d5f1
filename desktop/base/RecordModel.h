#pragma once

#include "platform/dataset/EditStatus.h"
#include "platform/dataset/RowValues.h"
#include "platform/dataset/Value.h"

#include <QAbstractTableModel>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::dataset {
struct Field;
class TableView;
} // namespace platform::dataset

namespace desktop {

// A client dataset as the grids of the desktop show it: one row per record the cursor shows (in
// its index order, through its filter), one column per field, titled with the field's display
// label. Writing a cell (a grid's editor, a bound control) edits the current record without
// posting it: the row shows the edit until it is posted (post(), moving to another row, reload,
// insert) or dropped (cancel(), a new dataset). A new record is such an edit too: it shows as a
// last row until it is posted or dropped, and one left as the insert made it (nothing written
// into it since) is dropped where it would be posted, so that an empty row never reaches the
// table. A refused value or post is reported through Meldung; a refused value leaves the record
// as it was, a refused post keeps the edit pending.
// The model is the data source of its grids: it moves the dataset's cursor to the row a grid
// selects.
class RecordModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordModel(QObject* parent = nullptr);

    // The dataset (borrowed; may be none). Reloads.
    void setzen(platform::dataset::TableView* view);
    platform::dataset::TableView* view() const { return m_view; }
    // Reads the rows again after the dataset's filter, order or content changed.
    void reload();

    // Display labels by field name; a field without one shows its name.
    void setDisplayName(const std::string& field, const QString& text);
    QString displayName(std::size_t field) const;

    bool nurLesen() const { return m_readOnly; }
    void setFieldsReadOnly(bool value) { m_readOnly = value; }

    // The row the dataset's cursor is on; -1 for none.
    int currentRow() const { return m_current; }
    // Moves the dataset's cursor to the row, posting the edit of the current row first; false
    // when there is no such row or that post is refused (the cursor stays, the edit pending).
    bool gehZu(int zeile);
    // The record of a row: as stored, or for the current row with an edit pending, as edited.
    const platform::dataset::RowValues& values(int zeile) const;
    std::optional<std::size_t> fieldIndex(const std::string& field) const;

    // Writes one field of a row into its edit, which stays pending until posted or dropped.
    platform::dataset::EditStatus setValueText(int zeile, std::size_t field,
                                             platform::dataset::Value wert);
    // Whether the current row has an edit not yet posted, a new record included.
    bool hasPendingEdit() const;
    // Whether that edit would change the table when posted: a new record into which nothing was
    // written since the insert would not.
    bool hasEditToKeep() const;
    // Whether the current row is a new record not yet posted.
    bool inserting() const;
    // Posts the pending edit (nothing without one; a new record left as inserted is dropped) and
    // reads the rows again. A refused post is reported and keeps the edit pending.
    platform::dataset::EditStatus post();
    // Drops the pending edit, so the row shows the record as stored again (a new record goes);
    // tells the grids to close an open cell editor without taking its text (editCancelled).
    void cancel();
    // Posts the pending edit, then starts a new record as the current row, the last one, and
    // lets AfterInsert fill it; its row. The record is pending until posted.
    std::optional<int> insert();
    // Posts the pending edit, then appends a record, lets AfterInsert and then `fill` fill it,
    // posts it and makes it current; its row. A refused record is reported and not added.
    std::optional<int> insertPosted(const std::function<void(platform::dataset::TableView&)>& fill);
    // Deletes the current record, dropping its pending edit; a new record is dropped.
    void loeschen();
    // Runs on a new record before it is posted; the view is in its insert state.
    std::function<void(platform::dataset::TableView&)> AfterInsert;
    // Runs on every record about to be posted, after its values are set.
    std::function<void(platform::dataset::TableView&)> BeforeWriting;
    // Says why the record about to be posted must not be (after BeforeWriting); empty when it
    // may. A refusal is reported as a refused post is and keeps the edit pending.
    std::function<std::string(const platform::dataset::TableView&)> PostRefusal;
    // Told of every refused value and post.
    std::function<void(const std::string&)> Meldung;
    // What is wrong with a row as stored; empty when nothing is. A row with a note is marked and
    // shows the note as the tooltip of its cells.
    std::function<std::string(const platform::dataset::RowValues&)> RowNote;
    // The note of a row; empty without one or without RowNote.
    std::string rowNote(int zeile) const;
    // The row that shows the table's row at this position; -1 when none does.
    int rowOfPosition(std::size_t position) const { return rowFromPosition(position); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The cursor moved to another record, or the current record's values changed.
    void recordChanged();
    // The pending edit was dropped: an open cell editor closes without taking its text.
    void editCancelled();

private:
    void melden(const platform::dataset::EditStatus& status);
    // Posts the pending edit without reading the rows again; a refusal is reported.
    platform::dataset::EditStatus postPending();
    int rowFromPosition(std::size_t position) const;

    platform::dataset::TableView* m_view = nullptr;
    std::vector<std::size_t> m_positionen;
    // A new record's values as the insert made them: it is filled once they differ.
    platform::dataset::RowValues m_inserted;
    std::map<std::string, QString> m_displayNames;
    bool m_readOnly = false;
    int m_current = -1;
};

// Why a typed value does not fit its field, as the user is told: the field's label and, in the
// screen language, that a number field's text is not a number (or not a whole one) or that a
// text is longer than the field holds; otherwise the label and the dataset's reason.
std::string refusedValueText(const platform::dataset::Field& field, std::string label,
                             const std::string& typed, const std::string& reason);

// The text of a value as the grids show and copy it.
QString wertText(const platform::dataset::Value& value);

} // namespace desktop
