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
class TableView;
}

namespace desktop {

// A client dataset as the grids of the desktop show it: one row per record the cursor shows (in
// its index order, through its filter), one column per field, titled with the field's display
// label. Writing a cell edits and posts that record at once, so nothing waits unsaved in a
// grid; a refused value is reported through Meldung and leaves the record as it was. The model
// is the data source of its grids: it moves the dataset's cursor to the row a grid selects.
class DatensatzModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatensatzModell(QObject* parent = nullptr);

    // The dataset (borrowed; may be none). Reloads.
    void setzen(platform::dataset::TableView* view);
    platform::dataset::TableView* view() const { return m_view; }
    // Reads the rows again after the dataset's filter, order or content changed.
    void neuLaden();

    // Display labels by field name; a field without one shows its name.
    void setAnzeigename(const std::string& feld, const QString& text);
    QString anzeigename(std::size_t feld) const;

    bool nurLesen() const { return m_nurLesen; }
    void setNurLesen(bool value) { m_nurLesen = value; }

    // The row the dataset's cursor is on; -1 for none.
    int aktuelleZeile() const { return m_aktuell; }
    // Moves the dataset's cursor to the row; false when there is no such row.
    bool gehZu(int zeile);
    // The record of a row as stored.
    const platform::dataset::RowValues& werte(int zeile) const;
    std::optional<std::size_t> feldIndex(const std::string& feld) const;

    // Writes one field of a row and posts it; the row is reloaded.
    platform::dataset::EditStatus wertSetzen(int zeile, std::size_t feld,
                                             platform::dataset::Value wert);
    // Appends a record, lets NachEinfuegen and then `fuellen` fill it, posts it and makes it
    // current; its row. A refused record is reported and not added.
    std::optional<int> einfuegen(const std::function<void(platform::dataset::TableView&)>& fuellen = {});
    // Deletes the current record.
    void loeschen();
    // Runs on a new record before it is posted; the view is in its insert state.
    std::function<void(platform::dataset::TableView&)> NachEinfuegen;
    // Runs on every record about to be posted, after its values are set.
    std::function<void(platform::dataset::TableView&)> VorDemSchreiben;
    // Told of every refused write.
    std::function<void(const std::string&)> Meldung;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The cursor moved to another record, or the current record's values changed.
    void satzGeaendert();

private:
    void melden(const platform::dataset::EditStatus& status);
    int zeileVonPosition(std::size_t position) const;

    platform::dataset::TableView* m_view = nullptr;
    std::vector<std::size_t> m_positionen;
    std::map<std::string, QString> m_anzeigenamen;
    bool m_nurLesen = false;
    int m_aktuell = -1;
};

// The text of a value as the grids show and copy it.
QString wertText(const platform::dataset::Value& value);

} // namespace desktop
