#include "platform/dataset/Field.h"

#include <utility>

namespace platform::dataset {

std::uint32_t Field::maxCharacters() const
{
    if (type == FieldType::String || type == FieldType::FixedChar)
        return width;
    if (type == FieldType::WideString)
        return width / 2;
    return 0;
}

Field makeField(std::string name, FieldType type, std::uint32_t characters)
{
    Field field;
    field.name = std::move(name);
    field.type = type;
    field.width = type == FieldType::WideString ? characters * 2 : characters;
    if (type == FieldType::AutoInc)
        field.attributes = kFieldReadOnly;
    return field;
}

} // namespace platform::dataset
