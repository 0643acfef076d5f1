#include "desktop/base/RecordModel.h"

#include "core/PhraseFill.h"
#include "desktop/common/QtText.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/TableView.h"

#include <QColor>

#include <algorithm>

namespace desktop {

namespace dataset = platform::dataset;

namespace {

// Rows alternate in blocks of three: white, cream, white, ...
const QColor kCreme(0xFF, 0xFB, 0xF0);
// A row with a note: something in it is wrong.
const QColor kNoted(0xFF, 0xD8, 0xD0);

constexpr int kPhraseNoNumber = 42;      // "%s: \"%s\" is not a number"
constexpr int kPhraseNoWholeNumber = 61; // "%s: \"%s\" is not a whole number"
constexpr int kPhraseTooLong = 62;       // "%s: \"%s\" is longer than the %s characters ..."

} // namespace

std::string refusedValueText(const dataset::Field& field, std::string label,
                             const std::string& typed, const std::string& reason)
{
    // A label such as "Package size:" names the field before the colon this adds.
    while (!label.empty() && (label.back() == ':' || label.back() == ' '))
        label.pop_back();
    const bool number = dataset::isIntegerType(field.type) || dataset::isDecimalType(field.type) ||
                        field.type == dataset::FieldType::Float ||
                        field.type == dataset::FieldType::Single;
    if (number && !typed.empty()) {
        if (!dataset::toFloat(dataset::Value{typed}))
            return core::screenMessage(kPhraseNoNumber, {label, typed});
        if (dataset::isIntegerType(field.type) && !dataset::toInteger(dataset::Value{typed}))
            return core::screenMessage(kPhraseNoWholeNumber, {label, typed});
    }
    if (dataset::isTextType(field.type) && field.maxCharacters() != 0 &&
        static_cast<std::size_t>(QString::fromStdString(typed).size()) > field.maxCharacters())
        return core::screenMessage(kPhraseTooLong,
                                   {label, typed, std::to_string(field.maxCharacters())});
    return label + ": " + reason;
}

QString wertText(const dataset::Value& value)
{
    return qs(dataset::toText(value));
}

RecordModel::RecordModel(QObject* parent) : QAbstractTableModel(parent) {}

void RecordModel::setzen(dataset::TableView* view)
{
    // An edit of the dataset left is dropped, never posted unasked.
    if (hasPendingEdit())
        cancel();
    m_view = view;
    reload();
}

void RecordModel::reload()
{
    // Reading the rows again moves off the current one: its edit is posted, or dropped when the
    // post is refused (the refusal is reported).
    if (hasPendingEdit() && !postPending())
        m_view->cancel();
    beginResetModel();
    m_positionen.clear();
    m_current = -1;
    if (m_view != nullptr && m_view->state() == dataset::EditState::Browse) {
        std::optional<std::size_t> vorher;
        if (!m_view->isEmpty() && !m_view->eof())
            vorher = m_view->rowPosition();
        for (m_view->first(); !m_view->eof(); m_view->next())
            m_positionen.push_back(m_view->rowPosition());
        m_view->first();
        if (!m_positionen.empty())
            m_current = 0;
        if (vorher) {
            const int zeile = rowFromPosition(*vorher);
            if (zeile >= 0)
                gehZu(zeile);
        }
    }
    endResetModel();
    emit recordChanged();
}

int RecordModel::rowFromPosition(std::size_t position) const
{
    const auto it = std::find(m_positionen.begin(), m_positionen.end(), position);
    return it == m_positionen.end() ? -1 : static_cast<int>(it - m_positionen.begin());
}

void RecordModel::setDisplayName(const std::string& field, const QString& text)
{
    m_displayNames[field] = text;
    if (m_view != nullptr && columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QString RecordModel::displayName(std::size_t field) const
{
    if (m_view == nullptr || field >= m_view->table().fieldCount())
        return {};
    const std::string& name = m_view->table().fields()[field].name;
    const auto it = m_displayNames.find(name);
    return it != m_displayNames.end() ? it->second : qs(name);
}

bool RecordModel::gehZu(int zeile)
{
    if (m_view == nullptr || zeile < 0 || zeile >= rowCount())
        return false;
    if (hasPendingEdit()) {
        if (zeile == m_current)
            return true;
        // Another row: the edit is posted first, which may order the rows anew.
        if (!post())
            return false;
        if (zeile >= rowCount())
            return false;
    }
    m_view->first();
    for (int i = 0; i < zeile; ++i)
        m_view->next();
    const bool gewechselt = m_current != zeile;
    m_current = zeile;
    if (gewechselt)
        emit recordChanged();
    return true;
}

const dataset::RowValues& RecordModel::values(int zeile) const
{
    if (zeile == m_current && hasPendingEdit())
        return m_view->current();
    return m_view->table().rows().at(m_positionen.at(static_cast<std::size_t>(zeile))).values;
}

std::optional<std::size_t> RecordModel::fieldIndex(const std::string& field) const
{
    return m_view != nullptr ? m_view->table().findField(field) : std::nullopt;
}

void RecordModel::melden(const dataset::EditStatus& status)
{
    if (!status && Meldung)
        Meldung(status.error());
}

dataset::EditStatus RecordModel::setValueText(int zeile, std::size_t field, dataset::Value wert)
{
    if (!gehZu(zeile))
        return {dataset::kErrorInvalidValue, "no such row"};
    const bool begonnen = !hasPendingEdit();
    if (begonnen)
        m_view->edit();
    const std::string getippt = dataset::toText(wert);
    if (platform::Status gesetzt = m_view->setValue(field, std::move(wert)); !gesetzt) {
        if (begonnen)
            m_view->cancel();
        dataset::EditStatus status{dataset::kErrorInvalidValue,
                                   refusedValueText(m_view->table().fields().at(field),
                                                    utf8(displayName(field)), getippt,
                                                    gesetzt.error())};
        melden(status);
        return status;
    }
    emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
    emit recordChanged();
    return {};
}

bool RecordModel::hasPendingEdit() const
{
    return m_view != nullptr && m_view->state() != dataset::EditState::Browse;
}

bool RecordModel::inserting() const
{
    return m_view != nullptr && m_view->state() == dataset::EditState::Insert;
}

bool RecordModel::hasEditToKeep() const
{
    return hasPendingEdit() && !(inserting() && m_view->current() == m_inserted);
}

dataset::EditStatus RecordModel::postPending()
{
    if (!hasPendingEdit())
        return {};
    if (!hasEditToKeep()) {
        // A new record nobody filled in: nothing to write.
        m_view->cancel();
        return {};
    }
    if (BeforeWriting)
        BeforeWriting(*m_view);
    if (PostRefusal) {
        if (std::string grund = PostRefusal(*m_view); !grund.empty()) {
            dataset::EditStatus status{dataset::kErrorKeyViolation, std::move(grund)};
            melden(status);
            return status;
        }
    }
    dataset::EditStatus status = m_view->post();
    melden(status);
    return status;
}

dataset::EditStatus RecordModel::post()
{
    if (!hasPendingEdit())
        return {};
    dataset::EditStatus status = postPending();
    if (status)
        reload();
    return status;
}

void RecordModel::cancel()
{
    emit editCancelled();
    if (inserting()) {
        // The new row goes; the cursor is still on the row it was on before the insert.
        m_view->cancel();
        reload();
        return;
    }
    if (hasPendingEdit()) {
        m_view->cancel();
        if (m_current >= 0)
            emit dataChanged(index(m_current, 0), index(m_current, columnCount() - 1));
    }
    // The bound controls show the record as stored again, also one holding text not yet written.
    emit recordChanged();
}

std::optional<int> RecordModel::insertPosted(const std::function<void(dataset::TableView&)>& fill)
{
    if (m_view == nullptr || !post())
        return std::nullopt;
    m_view->append();
    if (AfterInsert)
        AfterInsert(*m_view);
    fill(*m_view);
    if (BeforeWriting)
        BeforeWriting(*m_view);
    dataset::EditStatus status = m_view->post();
    if (!status) {
        m_view->cancel();
        melden(status);
        return std::nullopt;
    }
    const std::size_t position = m_view->rowPosition();
    reload();
    const int zeile = rowFromPosition(position);
    if (zeile >= 0)
        gehZu(zeile);
    return zeile >= 0 ? std::optional<int>(zeile) : std::nullopt;
}

std::optional<int> RecordModel::insert()
{
    if (m_view == nullptr || !post())
        return std::nullopt;
    const int zeile = static_cast<int>(m_positionen.size());
    beginInsertRows({}, zeile, zeile);
    m_view->append();
    if (AfterInsert)
        AfterInsert(*m_view);
    m_inserted = m_view->current();
    m_current = zeile;
    endInsertRows();
    emit recordChanged();
    return zeile;
}

void RecordModel::loeschen()
{
    if (m_view == nullptr || m_current < 0)
        return;
    if (inserting()) {
        cancel();
        return;
    }
    if (hasPendingEdit())
        m_view->cancel();
    if (!gehZu(m_current))
        return;
    m_view->remove();
    reload();
}

int RecordModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_positionen.size()) + (inserting() ? 1 : 0);
}

int RecordModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_view == nullptr)
        return 0;
    return static_cast<int>(m_view->table().fieldCount());
}

QVariant RecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        QString text = wertText(values(index.row()).at(static_cast<std::size_t>(index.column())));
        if (role == Qt::DisplayRole)
            text.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    }
    if (role == Qt::ToolTipRole || role == Qt::BackgroundRole) {
        if (const std::string note = rowNote(index.row()); !note.empty())
            return role == Qt::ToolTipRole ? QVariant(qs(note)) : QVariant(kNoted);
    }
    if (role == Qt::BackgroundRole)
        return (index.row() / 3) % 2 == 1 ? QVariant(kCreme) : QVariant(QColor(Qt::white));
    return {};
}

std::string RecordModel::rowNote(int zeile) const
{
    if (!RowNote || zeile < 0 || zeile >= rowCount())
        return {};
    return RowNote(values(zeile));
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return displayName(static_cast<std::size_t>(section));
    return section + 1;
}

Qt::ItemFlags RecordModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (!m_readOnly && index.isValid())
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || m_readOnly || !index.isValid())
        return false;
    const std::string text = utf8(value.toString());
    dataset::Value wert;
    if (!text.empty())
        wert = text;
    return setValueText(index.row(), static_cast<std::size_t>(index.column()), std::move(wert)).ok();
}

} // namespace desktop
