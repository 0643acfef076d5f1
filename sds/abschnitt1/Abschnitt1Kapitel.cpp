#include "sds/abschnitt1/Abschnitt1Kapitel.h"

#include "sds/SdbTyp.h"
#include "sds/TSdbOutput.h"

#include <iterator>
#include <string_view>
#include <utility>

namespace sds {
namespace {

// The chapter is worded by the main country (see kLandKapitel).
constexpr int kKapitelNachHauptland = 0;

struct ChapterStyleRow {
    std::string_view formate; // empty for every other format
    int kapitel;
    std::string_view nummer;
    int section;
};

// The North American formats head section 1 "Identification", as OSHA's HCS appendix D and
// Canada's HPR schedule 1 word it.
constexpr ChapterStyleRow kChapterStyleRows[] = {
    {kEuLayoutFormats, 1017, "1.1 ", 830}, {"U", 1241, "1.1 ", 830}, {"ACa", 1172, "", 830},
    {"GSTVl", kKapitelNachHauptland, "", 830}, {"e", 1017, "", 838},  {"M", 1017, "", 830},
    {"", 868, "", 830},
};

constexpr TSdbOutput::LandKapitel kLandKapitel{
    .ar = 1017, .jp = 1011, .neu = 583, .za = 1313, .sonst = 1015};

const ChapterStyleRow& chapterStyleRow(const TSdbOutput& ASdb)
{
    for (const ChapterStyleRow& stil : kChapterStyleRows) {
        if (stil.formate.empty() || ASdb.FormatIn(stil.formate))
            return stil;
    }
    // The last row applies to every format, so the loop always returns.
    return kChapterStyleRows[std::size(kChapterStyleRows) - 1];
}

} // namespace

Abschnitt1Kapitel abschnitt1Kapitel(TSdbOutput& ASdb)
{
    const ChapterStyleRow& stil = chapterStyleRow(ASdb);
    std::string kapitel = stil.kapitel == kKapitelNachHauptland
                              ? ASdb.KapitelNachHauptland(kLandKapitel)
                              : ASdb.Phrase(stil.kapitel);
    return {std::move(kapitel), std::string(stil.nummer) + ASdb.Phrase(stil.section)};
}

} // namespace sds
