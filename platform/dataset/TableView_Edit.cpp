#include "platform/dataset/TableView.h"

#include "platform/dataset/ValueCoercion.h"

#include <cassert>

namespace platform::dataset {

void TableView::append()
{
    m_buffer = RowValues(std::vector<Value>(m_table.fieldCount()));
    m_state = EditState::Insert;
}

void TableView::edit()
{
    assert(m_state == EditState::Browse && !isEmpty() && "edit needs a current row");
    m_editPosition = rowPosition();
    m_buffer = RowValues(m_table.rows()[m_editPosition].values.unpacked());
    m_state = EditState::Edit;
}

Status TableView::setValue(std::string_view field, Value value)
{
    const std::optional<std::size_t> index = m_table.findField(field);
    if (!index)
        return Error{"field '" + std::string(field) + "' not found"};
    return setValue(*index, std::move(value));
}

Status TableView::setValue(std::size_t field, Value value)
{
    assert(m_state != EditState::Browse && "setValue needs append() or edit()");
    const Field& definition = m_table.fields().at(field);
    Result<Value> coerced = coerceValue(definition, std::move(value));
    if (!coerced)
        return Error{"field " + definition.name + ": " + coerced.error()};
    m_buffer.set(field, std::move(*coerced));
    return {};
}

EditStatus TableView::post()
{
    if (m_state == EditState::Browse)
        return {};
    std::size_t position = m_editPosition;
    if (m_state == EditState::Insert) {
        if (EditStatus status = m_table.appendRow(m_buffer.unpacked()); !status)
            return status;
        position = m_table.rows().size() - 1;
    } else if (EditStatus status = m_table.updateRow(m_editPosition, m_buffer.unpacked());
               !status) {
        return status;
    }
    m_state = EditState::Browse;
    m_buffer = RowValues();
    m_currentPosition = position;
    rebuild();
    return {};
}

void TableView::cancel()
{
    m_state = EditState::Browse;
    m_buffer = RowValues();
}

void TableView::remove()
{
    assert(m_state == EditState::Browse && !isEmpty() && "remove needs a current row");
    const std::size_t position = rowPosition();
    m_table.deleteRow(position);
    m_currentPosition.reset();
    rebuild();
    m_eof = m_order.empty() || m_eof;
}

} // namespace platform::dataset
