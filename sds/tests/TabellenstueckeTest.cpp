#include "sds/Tabellenstuecke.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace sds {
namespace {

// A table of 10 rows where a page holds at most 4 rows from wherever a piece starts.
struct Seitentabelle {
    std::vector<std::pair<int, int>> aufrufe;
    int drucken(int ab, int bis)
    {
        aufrufe.emplace_back(ab, bis);
        int ende = std::min(ab + 4, 11);
        if (bis > 0)
            ende = std::min(ende, bis);
        return ende;
    }
};

TEST(Tabellenstuecke, PrintPassBreaksAtTheRowsOfTheLayoutPass)
{
    Tabellenstuecke stuecke(4);
    Seitentabelle layout;
    for (int k = 1; k <= 4; ++k)
        stuecke.stueckDrucken(k, true, [&](int ab, int bis) { return layout.drucken(ab, bis); });
    EXPECT_EQ(layout.aufrufe,
              (std::vector<std::pair<int, int>>{{1, -1}, {5, -1}, {9, -1}, {11, -1}}));

    Seitentabelle druck;
    for (int k = 1; k <= 4; ++k)
        stuecke.stueckDrucken(k, false, [&](int ab, int bis) { return druck.drucken(ab, bis); });
    EXPECT_EQ(druck.aufrufe,
              (std::vector<std::pair<int, int>>{{1, 5}, {5, 9}, {9, 11}, {11, -1}}));
}

TEST(Tabellenstuecke, NextLayoutPassForgetsTheRowsAndNoTableSkipsTheLaterPieces)
{
    Tabellenstuecke stuecke(3);
    Seitentabelle erste;
    for (int k = 1; k <= 3; ++k)
        stuecke.stueckDrucken(k, true, [&](int ab, int bis) { return erste.drucken(ab, bis); });
    EXPECT_EQ(stuecke.zeile(2), 5);

    // A text that is no table answers -1: the later pieces have nothing to print.
    std::vector<std::pair<int, int>> aufrufe;
    for (int k = 1; k <= 3; ++k)
        stuecke.stueckDrucken(k, true, [&](int ab, int bis) {
            aufrufe.emplace_back(ab, bis);
            return -1;
        });
    EXPECT_EQ(aufrufe, (std::vector<std::pair<int, int>>{{1, -1}}));
}

} // namespace
} // namespace sds
