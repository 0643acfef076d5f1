#include "platform/dataset/internal/XmlParam.h"

#include "platform/dataset/internal/PacketTypes.h"

#include <charconv>
#include <cstring>
#include <type_traits>

namespace platform::dataset::internal {

namespace {

constexpr std::uint32_t kRoundtrip = 0x80000000;

template <class T> std::string encoded(T value)
{
    std::string out(sizeof(T), '\0');
    std::memcpy(out.data(), &value, sizeof(T));
    return out;
}

template <class T> bool encodeNumber(std::string_view text, std::string& out)
{
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    out = encoded(value);
    return true;
}

template <class T> std::optional<std::string> decodeNumber(std::string_view bytes)
{
    T value{};
    if (bytes.size() != sizeof(T))
        return std::nullopt;
    std::memcpy(&value, bytes.data(), sizeof(T));
    if constexpr (std::is_floating_point_v<T>) {
        char buffer[64];
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    } else {
        return std::to_string(value);
    }
}

bool encodeBoolean(std::string_view text, std::string& out)
{
    out = encoded<std::uint16_t>(!text.empty() && (text[0] == 'T' || text[0] == 't'));
    return true;
}

std::optional<std::string> decodeBoolean(std::string_view bytes)
{
    if (bytes.size() != 2)
        return std::nullopt;
    return bytes.find_first_not_of('\0') != std::string_view::npos ? "TRUE" : "FALSE";
}

// Text properties are stored with a terminating 0, which the length counts.
bool encodeText(std::string_view text, std::string& out)
{
    if (text.size() >= 0xFFFF)
        return false;
    out = encoded(static_cast<std::uint16_t>(text.size() + 1));
    out.append(text);
    out.push_back('\0');
    return true;
}

std::optional<std::string> decodeText(std::string_view bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    const std::string_view text = bytes.substr(2);
    return std::string(text.substr(0, text.find('\0')));
}

// The scalar property types the XML form names, their type words and codecs.
struct ParamType {
    std::string_view name;
    std::uint32_t word;
    bool (*encode)(std::string_view text, std::string& out);
    std::optional<std::string> (*decode)(std::string_view bytes);
};

constexpr ParamType kParamTypes[] = {
    {"i1", 0x00010001, encodeNumber<std::int8_t>, decodeNumber<std::int8_t>},
    {"i2", 0x00010002, encodeNumber<std::int16_t>, decodeNumber<std::int16_t>},
    {"i4", 0x00010004, encodeNumber<std::int32_t>, decodeNumber<std::int32_t>},
    {"i8", 0x00010008, encodeNumber<std::int64_t>, decodeNumber<std::int64_t>},
    {"ui1", 0x00020001, encodeNumber<std::uint8_t>, decodeNumber<std::uint8_t>},
    {"ui2", 0x00020002, encodeNumber<std::uint16_t>, decodeNumber<std::uint16_t>},
    {"ui4", 0x00020004, encodeNumber<std::uint32_t>, decodeNumber<std::uint32_t>},
    {"boolean", 0x00030002, encodeBoolean, decodeBoolean},
    {"r8", 0x00040008, encodeNumber<double>, decodeNumber<double>},
    {"", kPropString, encodeText, decodeText},
};

// Table properties the engine writes as attributes of PARAMS, and their types.
struct AttributeParam {
    std::string_view name;
    std::string_view type;
};

constexpr AttributeParam kAttributeParams[] = {
    {"UPDATEMODE", "i4"},   {"DATASET_DELTA", "boolean"}, {"READONLY", "boolean"},
    {"MD_SEMANTICS", "i4"}, {"SERVER_COL", ""},           {"TABLENAME", ""},
    {"TYPENAME", ""},
};

} // namespace

Result<RawProperty> propertyFromXml(const XmlParam& param)
{
    for (const ParamType& type : kParamTypes) {
        if (type.name != param.type)
            continue;
        RawProperty property{param.name, type.word | (param.roundtrip ? kRoundtrip : 0), {}};
        if (!type.encode(param.value, property.value))
            return Error{"PARAM " + param.name + ": '" + param.value + "' is not a valid " +
                               (param.type.empty() ? "text" : param.type) + " value"};
        return property;
    }
    return Error{"PARAM " + param.name + ": unknown type '" + param.type + "'"};
}

std::optional<XmlParam> xmlFromProperty(const RawProperty& property)
{
    const std::uint32_t word = property.typeWord & ~kRoundtrip;
    for (const ParamType& type : kParamTypes) {
        if (type.word != word)
            continue;
        std::optional<std::string> value = type.decode(property.value);
        if (!value)
            return std::nullopt;
        return XmlParam{property.name, std::move(*value), std::string(type.name),
                        (property.typeWord & kRoundtrip) != 0};
    }
    return std::nullopt;
}

std::optional<std::string_view> paramsAttributeType(std::string_view name)
{
    for (const AttributeParam& param : kAttributeParams) {
        if (param.name == name)
            return param.type;
    }
    return std::nullopt;
}

} // namespace platform::dataset::internal
