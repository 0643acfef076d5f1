#pragma once

#include "platform/dataset/FieldType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::dataset {

// A packet property kept as it stands in the binary form: its name, its 32-bit
// type word and its encoded value bytes. Properties this engine does not
// interpret travel through load and save of the binary form unchanged.
struct RawProperty {
    std::string name;
    std::uint32_t typeWord = 0;
    std::string value;

    bool operator==(const RawProperty&) const = default;
};

// Attribute flags of a field descriptor.
enum FieldAttribute : std::uint16_t {
    kFieldHidden = 0x01,
    kFieldReadOnly = 0x02,
    kFieldRequired = 0x04,
    kFieldLink = 0x08,
};

// One column of a table.
struct Field {
    std::string name; // UTF-8; looked up case-insensitively
    FieldType type = FieldType::String;
    // The WIDTH property as stored: characters for 8-bit strings, bytes for wide
    // strings (two per character), precision for BCD, a size hint for blobs,
    // the byte count for Bytes/VarBytes. 0 = none.
    std::uint32_t width = 0;
    std::uint16_t decimals = 0;   // BCD scale
    std::uint16_t attributes = 0; // FieldAttribute bits
    // Subtype of a blob ("Graphics", "TypedBinary", ...) or of a string ("Guid");
    // empty where the type alone says it (Memo = "Text", WideMemo = "WideText").
    std::string subtype;
    // Size bits of the binary type word: the width of a length prefix or the byte
    // size of a fixed value. 0 = derive from type and width when writing; a field
    // read from a binary file keeps what the file had.
    std::uint16_t storageSize = 0;
    std::vector<RawProperty> extraProperties;

    bool required() const { return (attributes & kFieldRequired) != 0; }
    // Longest text in characters (UTF-16 units for wide strings); 0 = unlimited.
    std::uint32_t maxCharacters() const;

    bool operator==(const Field&) const = default;
};

// A field with the name and type given and the width in characters for strings.
Field makeField(std::string name, FieldType type, std::uint32_t characters = 0);

} // namespace platform::dataset
