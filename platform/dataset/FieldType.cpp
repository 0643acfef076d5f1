/*
 * Maps each FieldType to the short name that the dump tool and error texts show, and sorts types
 * into text, binary, integer and decimal groups. Names come from a fixed table searched in order.
 * The group tests compare against explicit lists, except the integer test, which relies on the
 * order of the enum.
 */
#include "platform/dataset/FieldType.h"

#include <array>

namespace platform::dataset {

namespace {

struct TypeInfo {
    FieldType type;
    std::string_view name;
};

// Holds one entry for each of the 25 FieldType enumerators. A type added to the enum but not here
// gets the name "unknown" from fieldTypeName.
constexpr std::array kTypeNames = {
    TypeInfo{FieldType::String, "string"},
    TypeInfo{FieldType::FixedChar, "fixedchar"},
    TypeInfo{FieldType::WideString, "string.uni"},
    TypeInfo{FieldType::Memo, "memo"},
    TypeInfo{FieldType::WideMemo, "widememo"},
    TypeInfo{FieldType::Blob, "blob"},
    TypeInfo{FieldType::Bytes, "bytes"},
    TypeInfo{FieldType::VarBytes, "varbytes"},
    TypeInfo{FieldType::Int8, "i1"},
    TypeInfo{FieldType::Int16, "i2"},
    TypeInfo{FieldType::Int32, "i4"},
    TypeInfo{FieldType::Int64, "i8"},
    TypeInfo{FieldType::UInt8, "ui1"},
    TypeInfo{FieldType::UInt16, "ui2"},
    TypeInfo{FieldType::UInt32, "ui4"},
    TypeInfo{FieldType::AutoInc, "autoinc"},
    TypeInfo{FieldType::Boolean, "boolean"},
    TypeInfo{FieldType::Float, "r8"},
    TypeInfo{FieldType::Single, "r4"},
    TypeInfo{FieldType::Currency, "currency"},
    TypeInfo{FieldType::Bcd, "fixed"},
    TypeInfo{FieldType::FmtBcd, "fixedFMT"},
    TypeInfo{FieldType::Date, "date"},
    TypeInfo{FieldType::Time, "time"},
    TypeInfo{FieldType::DateTime, "dateTime"},
};

} // namespace

std::string_view fieldTypeName(FieldType type)
{
    // Searches the table in order, so each lookup costs up to 25 comparisons.
    for (const TypeInfo& info : kTypeNames) {
        if (info.type == type)
            return info.name;
    }
    return "unknown";
}

bool isTextType(FieldType type)
{
    return type == FieldType::String || type == FieldType::FixedChar ||
           type == FieldType::WideString || type == FieldType::Memo || type == FieldType::WideMemo;
}

bool isBinaryType(FieldType type)
{
    return type == FieldType::Blob || type == FieldType::Bytes || type == FieldType::VarBytes;
}

// Takes in the signed and unsigned widths and AutoInc but not Boolean, which is declared right
// after AutoInc.
bool isIntegerType(FieldType type)
{
    // Int8 .. AutoInc are declared in one run.
    return type >= FieldType::Int8 && type <= FieldType::AutoInc;
}

bool isDecimalType(FieldType type)
{
    return type == FieldType::Currency || type == FieldType::Bcd || type == FieldType::FmtBcd;
}

} // namespace platform::dataset
