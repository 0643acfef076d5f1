#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What running one Type 2 glyph program showed: whether it is sound (every operator gets
// the arguments it takes, every called subroutine exists, the program ends with endchar),
// whether it draws an outline, and which subroutines it reached (indices into the indexes,
// the bias already added).
struct CharstringRun {
    std::string problem; // empty when the program is sound
    bool drawsOutline = false;
    std::set<std::size_t> globalSubrs;
    std::set<std::size_t> localSubrs;

    bool sound() const { return problem.empty(); }
};

// Runs a glyph program as a rasterizer would, with the argument stack, the stem hints that
// size each hintmask and the subroutine calls, but without drawing.
CharstringRun runCharstring(std::string_view program,
                            const std::vector<std::string_view>& globalSubrs,
                            const std::vector<std::string_view>& localSubrs);

} // namespace platform
