#include "desktop/base/DBFields.h"

#include "desktop/base/RecordModel.h"
#include "desktop/common/QtText.h"

namespace desktop {

namespace dataset = platform::dataset;

namespace {

QString fieldText(const RecordModel& source, const std::string& field)
{
    const auto index = source.fieldIndex(field);
    if (source.currentRow() < 0 || !index)
        return {};
    return wertText(source.values(source.currentRow()).at(*index));
}

void feldSchreiben(RecordModel& source, const std::string& field, const QString& text)
{
    const auto index = source.fieldIndex(field);
    if (source.currentRow() < 0 || !index || fieldText(source, field) == text)
        return;
    (void)source.setValueText(source.currentRow(), *index,
                            text.isEmpty() ? dataset::Value{} : dataset::Value{utf8(text)});
}

} // namespace

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void TDBMemo::binden(RecordModel& source, std::string field)
{
    m_source = &source;
    m_field = std::move(field);
    connect(m_source, &RecordModel::recordChanged, this, [this] { anzeigen(); });
    anzeigen();
}

void TDBMemo::anzeigen()
{
    if (m_source == nullptr)
        return;
    setEnabled(m_source->currentRow() >= 0);
    const QString text = fieldText(*m_source, m_field);
    if (toPlainText() != text)
        setPlainText(text);
}

void TDBMemo::write()
{
    if (m_source != nullptr)
        feldSchreiben(*m_source, m_field, toPlainText());
}

void TDBMemo::focusOutEvent(QFocusEvent* event)
{
    write();
    QPlainTextEdit::focusOutEvent(event);
}

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, [this] { write(); });
}

void TDBEdit::binden(RecordModel& source, std::string field)
{
    m_source = &source;
    m_field = std::move(field);
    connect(m_source, &RecordModel::recordChanged, this, [this] { anzeigen(); });
    anzeigen();
}

void TDBEdit::anzeigen()
{
    if (m_source == nullptr)
        return;
    const QString text = fieldText(*m_source, m_field);
    if (this->text() != text)
        setText(text);
}

void TDBEdit::write()
{
    if (m_source != nullptr)
        feldSchreiben(*m_source, m_field, text());
}

} // namespace desktop
