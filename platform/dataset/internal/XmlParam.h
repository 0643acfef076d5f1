#pragma once

#include "platform/Result.h"
#include "platform/dataset/Field.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::dataset::internal {

// A packet property as the XML form writes one that has no attribute of its
// own: <PARAM Name=".." Value=".." Type=".." Roundtrip="True"/>, Type left out
// for text.
struct XmlParam {
    std::string name;
    std::string value;
    std::string type;
    bool roundtrip = false;
};

// The property a PARAM element (or a PARAMS attribute such as TABLENAME) stands
// for, in the binary encoding; fails for a type or value it cannot hold.
Result<RawProperty> propertyFromXml(const XmlParam& param);
// The PARAM element for a property; empty when its type has no XML form
// (arrays, byte values), which the XML form then leaves out.
std::optional<XmlParam> xmlFromProperty(const RawProperty& property);
// The type a known table property has when the engine writes it as an
// attribute of PARAMS ("UPDATEMODE" -> "i4"); empty for other names.
std::optional<std::string_view> paramsAttributeType(std::string_view name);

} // namespace platform::dataset::internal
