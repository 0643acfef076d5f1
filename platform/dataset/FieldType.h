#pragma once

#include <cstdint>
#include <string_view>

namespace platform::dataset {

// The kinds of field a data packet can hold. Memo, wide memo and blob share one
// storage form in the file (a 32-bit length prefix) and differ by their subtype.
enum class FieldType : std::uint8_t {
    String,     // 8-bit text in the packet's code page; width in characters
    FixedChar,  // as String, subtype FixedChar
    WideString, // UTF-16LE in the file; width in bytes (2 per character)
    Memo,       // 8-bit text blob (subtype Text)
    WideMemo,   // UTF-16LE text blob (subtype WideText)
    Blob,       // raw bytes (subtype Binary, Graphics, TypedBinary, ...)
    Bytes,      // raw bytes of a fixed size
    VarBytes,   // raw bytes with a 1- or 2-byte length prefix
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    AutoInc, // Int32 with subtype Autoinc
    Boolean,
    Float,    // IEEE double
    Single,   // IEEE single
    Currency, // double in the file (subtype Money), four decimals in memory
    Bcd,      // packed decimal, width = precision, decimals = scale
    FmtBcd,
    Date,
    Time,
    DateTime,
};

// The type's name as the dump tool and error texts show it ("string", "i4", ...).
std::string_view fieldTypeName(FieldType type);

bool isTextType(FieldType type);    // String, FixedChar, WideString, Memo, WideMemo
bool isBinaryType(FieldType type);  // Blob, Bytes, VarBytes
bool isIntegerType(FieldType type); // Int*, UInt*, AutoInc
bool isDecimalType(FieldType type); // Currency, Bcd, FmtBcd

} // namespace platform::dataset
