#pragma once

#include <cstdint>
#include <string_view>

namespace platform::emf {

class EmfPlayer;
class EmfRecordReader;

using EmfHandler = void (EmfPlayer::*)(EmfRecordReader&);

// A record type the player knows: its number, its name for the skip lines, its handler.
struct EmfRecordType {
    std::uint32_t type;
    std::string_view name;
    EmfHandler handler;
};

inline constexpr std::uint32_t kEmrHeader = 1;
inline constexpr std::uint32_t kEmrEof = 14;

// The record type's entry; nullptr for a type the player does not know.
const EmfRecordType* emfRecordType(std::uint32_t type);

} // namespace platform::emf
