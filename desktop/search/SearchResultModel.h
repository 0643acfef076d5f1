#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include <optional>
#include <string>
#include <vector>

namespace productdata {
class TStammabfrageKundenModule;
}

namespace desktop {

// The rows of a product search as the result grid shows them: the visible fields of the
// query's kind in its column order, copied out of the query so the grid never moves the
// query's cursor. The column "Name" is drawn in the print font's face, so names in other
// scripts show.
class SearchResultModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What the dialog tells about the chosen row.
    struct Treffer {
        std::string Kennung;
        std::string Land;
        std::string Stoffname;
        std::string Link;
        std::string FreigabeSDB;
        std::string FreigabeBA;
        std::string FreigabeGK;
    };

    explicit SearchResultModel(QObject* parent = nullptr);

    // Reads every row of the module's open query; no rows when the query is closed.
    void laden(productdata::TStammabfrageKundenModule& abfrage);
    void leeren();
    void setNamensSchrift(const QFont& font) { m_namensSchrift = font; }

    // The designed width of a column in characters; 0 for the grid's default.
    int anzeigeBreite(int column) const;
    // The row's values, or nullptr outside the rows.
    const Treffer* treffer(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<QString> m_titel;
    std::vector<int> m_widths;
    std::optional<int> m_nameColumn;
    std::vector<std::vector<QString>> m_zellen;
    std::vector<Treffer> m_treffer;
    QFont m_namensSchrift;
};

} // namespace desktop
