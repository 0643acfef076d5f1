#include "desktop/search/SearchResultModel.h"

#include "desktop/common/QtText.h"
#include "desktop/common/TableViewText.h"
#include "platform/dataset/TableView.h"
#include "platform/dataset/Value.h"
#include "productdata/TStammabfrageKundenModule.h"

namespace desktop {

SearchResultModel::SearchResultModel(QObject* parent) : QAbstractTableModel(parent) {}

void SearchResultModel::laden(productdata::TStammabfrageKundenModule& abfrage)
{
    beginResetModel();
    m_titel.clear();
    m_widths.clear();
    m_nameColumn.reset();
    m_zellen.clear();
    m_treffer.clear();
    std::vector<std::string_view> felder;
    for (const productdata::MasterQueryField* field : abfrage.Spalten()) {
        if (!field->sichtbar)
            continue;
        if (field->name == "Name")
            m_nameColumn = static_cast<int>(felder.size());
        felder.push_back(field->name);
        const std::string_view titel = abfrage.Caption(field->name);
        m_titel.push_back(qs(titel.empty() ? field->name : titel));
        m_widths.push_back(field->anzeigeBreite);
    }
    if (platform::dataset::TableView* zeile = abfrage.Abfrage()) {
        for (zeile->first(); !zeile->eof(); zeile->next()) {
            std::vector<QString> zellen;
            zellen.reserve(felder.size());
            for (std::string_view field : felder)
                zellen.push_back(qs(fieldText(*zeile, field)));
            m_zellen.push_back(std::move(zellen));
            m_treffer.push_back({fieldText(*zeile, "Kennung"), fieldText(*zeile, "IsoLocale"),
                                 fieldText(*zeile, "Name"), fieldText(*zeile, "Link"),
                                 fieldText(*zeile, "FreiSDB"), fieldText(*zeile, "FreiBA"),
                                 fieldText(*zeile, "FreiGK")});
        }
        zeile->first();
    }
    endResetModel();
}

void SearchResultModel::leeren()
{
    beginResetModel();
    m_zellen.clear();
    m_treffer.clear();
    endResetModel();
}

int SearchResultModel::anzeigeBreite(int column) const
{
    if (column < 0 || static_cast<std::size_t>(column) >= m_widths.size())
        return 0;
    return m_widths[static_cast<std::size_t>(column)];
}

const SearchResultModel::Treffer* SearchResultModel::treffer(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_treffer.size())
        return nullptr;
    return &m_treffer[static_cast<std::size_t>(row)];
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_zellen.size());
}

int SearchResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_titel.size());
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_zellen[static_cast<std::size_t>(index.row())]
                       [static_cast<std::size_t>(index.column())];
    case Qt::FontRole:
        if (m_nameColumn == index.column())
            return m_namensSchrift;
        return {};
    default:
        return {};
    }
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_titel[static_cast<std::size_t>(section)];
}

} // namespace desktop
