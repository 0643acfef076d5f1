#pragma once

#include <array>
#include <cstdint>

namespace layout {

// State of one cell of a label sheet.
enum class TDruckStatus : std::uint8_t { dsNichtVorh, dsDrucken, dsNichtDrucken };

// The cells of an 11 x 11 grid; row r, column c (from 0) is cell number r * 11 + c + 1.
inline constexpr int kZellenProZeile = 11;
inline constexpr int kZellenAnzahl = kZellenProZeile * kZellenProZeile;
using TDruckSeite = std::array<TDruckStatus, kZellenAnzahl>;

} // namespace layout
