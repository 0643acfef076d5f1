#include "sds/SdbOrderTable.h"

#include "sds/SdbTyp.h"

#include <array>
#include <cstdint>

namespace sds {

namespace {

// A run of kind numbers, from first to last in ascending order.
struct KindRun {
    constexpr KindRun(std::uint16_t only) : first(only), last(only) {}
    constexpr KindRun(std::uint16_t from, std::uint16_t to) : first(from), last(to) {}
    std::uint16_t first;
    std::uint16_t last;
};

struct ExpandedTable {
    std::array<TSdbPar, kSdbParCount> pars{};
    std::size_t vorschrStart = 0;
    std::size_t reserveBegin = 0;
    std::size_t reserveEnd = 0;
};

// Stands in the national block until buildParagraphOrder replaces it. It is a
// kind every renderer passes over, so a table used as it stands prints nothing
// there.
constexpr TSdbPar kPlaceholder = TSdbPar::spVorschrDSchutzstufe;

template <std::size_t N>
consteval std::size_t appendRuns(ExpandedTable& table, std::size_t at, const KindRun (&runs)[N])
{
    for (const KindRun& run : runs) {
        if (run.first > run.last || run.last >= static_cast<std::uint16_t>(TSdbPar::spEnde))
            throw "a kind run is reversed or reaches spEnde";
        for (std::uint16_t kind = run.first; kind <= run.last; ++kind)
            table.pars.at(at++) = static_cast<TSdbPar>(kind);
    }
    return at;
}

// Lays a table out from its two parts and the sizes of the national block and
// the reserve; an overlong table fails to compile.
template <std::size_t NA, std::size_t NC>
consteval ExpandedTable expand(const KindRun (&partA)[NA], std::size_t placeholders,
                               std::size_t reserve, const KindRun (&partC)[NC])
{
    ExpandedTable table;
    std::size_t at = appendRuns(table, 0, partA);
    table.vorschrStart = at;
    table.pars.at(at++) = TSdbPar::spVorschrStart;
    for (std::size_t i = 0; i < placeholders; ++i)
        table.pars.at(at++) = kPlaceholder;
    table.pars.at(at++) = TSdbPar::spVorschrSonst;
    table.reserveBegin = at;
    for (std::size_t i = 0; i < reserve; ++i)
        table.pars.at(at++) = TSdbPar::spVorschrEnde;
    table.reserveEnd = at;
    at = appendRuns(table, at, partC);
    if (at >= kSdbParCount)
        throw "a table leaves no room for spEnde";
    while (at < kSdbParCount)
        table.pars.at(at++) = TSdbPar::spEnde;
    return table;
}

constexpr SdbOrderTable describe(char sdbTyp, std::string_view name, const ExpandedTable& table)
{
    return {sdbTyp, name, table.pars, table.vorschrStart, table.reserveBegin, table.reserveEnd};
}

// Each table as the runs of kind numbers before spVorschrStart (A) and after
// the reserve run (C). Great Britain and Russia share the EU 2015 table,
// Ukraine the EU 2020 one.
// clang-format off
constexpr KindRun kGhsA[] = {
    {0, 13}, {17, 19}, 36, 39, {191, 193}, 197, 40, {20, 21}, {26, 33}, 35, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 89}, {93, 113}, {117, 118}, {114, 116}, {121, 140},
    {143, 147}, 142, {148, 151}, 158, {153, 156}, 161, 159, {162, 178}, {180, 184}, 186, 194};
constexpr KindRun kGhsC[] = {{292, 293}, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsGhs = expand(kGhsA, 29, 16, kGhsC);

constexpr KindRun kEu2010A[] = {
    {0, 10}, 22, {12, 19}, 39, 38, {191, 193}, {188, 190}, 196, 40, 20, 23, {26, 35}, {49, 54}, 56,
    {58, 60}, {62, 64}, 66, 65, {67, 73}, 75, 74, {77, 114}, 116, 118, {121, 141}, {143, 147}, 142,
    {148, 154}, 159, 158, {155, 157}, {161, 176}, 180, {182, 184}, {186, 187}, 194};
constexpr KindRun kEu2010C[] = {{291, 292}, {294, 295}, {297, 300}, 296, {302, 315}};
constexpr ExpandedTable kSdbParsEu2010 = expand(kEu2010A, 29, 17, kEu2010C);

constexpr KindRun kEu2015A[] = {
    {0, 10}, 22, {12, 19}, 39, {191, 193}, 196, 40, 20, 23, {25, 35}, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, {67, 73}, 75, 74, {77, 114}, 116, 118, {121, 141}, {143, 147}, 142,
    {148, 154}, 159, 158, {155, 157}, {161, 176}, 180, {182, 184}, {186, 187}, 194};
constexpr KindRun kEu2015C[] = {{291, 294}, {297, 300}, 296, {302, 315}};
constexpr ExpandedTable kSdbParsEu2015 = expand(kEu2015A, 29, 17, kEu2015C);

constexpr KindRun kEu2020A[] = {
    {0, 10}, 22, {12, 19}, 39, {191, 193}, 196, 40, 20, 23, {25, 35}, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, {67, 73}, 75, 74, {77, 102}, 104, {106, 107}, 105, 113, 103, 114, {111, 112},
    108, 110, 109, {117, 118}, 116, {121, 125}, 119, {126, 141}, 143, 142, {144, 154}, 159,
    158, {155, 157}, {160, 176}, 180, {182, 184}, {186, 187}, 194};
constexpr KindRun kEu2020C[] = {{291, 294}, 300, 296, {302, 303}, {297, 299}, {304, 315}};
constexpr ExpandedTable kSdbParsEu2020 = expand(kEu2020A, 29, 17, kEu2020C);

constexpr KindRun kEu2020v2A[] = {
    {0, 10}, 22, {12, 19}, 39, {191, 193}, 196, 40, 20, 23, {25, 35}, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, {67, 73}, 75, 74, {77, 102}, 104, {106, 107}, 105, 113, 103, 114, {111, 112},
    108, 110, 109, {117, 118}, 116, {121, 125}, {119, 120}, {126, 141}, 143, 142, {144, 154},
    159, 158, {155, 157}, {160, 176}, 180, {182, 184}, {186, 187}, 194};
constexpr KindRun kEu2020v2C[] = {{291, 294}, 300, 296, {302, 303}, {297, 299}, {304, 315}};
constexpr ExpandedTable kSdbParsEu2020v2 = expand(kEu2020v2A, 29, 17, kEu2020v2C);

constexpr KindRun kTrA[] = {
    {0, 10}, 22, {12, 19}, 39, {191, 193}, 196, 40, 20, 23, {26, 35}, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, {67, 73}, 75, 74, {77, 114}, 116, 118, {121, 141}, {143, 147}, 142,
    {148, 154}, 159, 158, {155, 157}, {161, 176}, 180, {182, 184}, {186, 187}, 194};
constexpr KindRun kTrC[] = {{291, 294}, {297, 300}, 296, {302, 315}};
constexpr ExpandedTable kSdbParsTr = expand(kTrA, 29, 17, kTrC);

constexpr KindRun kRu2025A[] = {
    {0, 10}, 22, {12, 19}, {39, 40}, {191, 193}, 196, 20, 23, {25, 35}, 54, {49, 53}, {56, 57},
    {105, 107}, 113, 60, {58, 59}, {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 99}, {101, 104},
    {108, 112}, 114, 116, 118, {121, 126}, 128, 132, 127, {130, 131}, 129, 133, 142, 148,
    135, 140, {136, 139}, 143, 134, {144, 147}, 141, 154, 159, 158, 155, 161, 156, {149, 151},
    162, 153, {164, 165}, {167, 173}, 194};
constexpr KindRun kRu2025C[] = {{291, 292}, 302, 300, {293, 294}, {297, 299}, 296, {303, 315}};
constexpr ExpandedTable kSdbParsRu2025 = expand(kRu2025A, 29, 17, kRu2025C);

constexpr KindRun kUsA[] = {
    {0, 10}, {12, 13}, {17, 19}, {41, 48}, {20, 21}, {26, 33}, 35, {49, 54}, {56, 60}, {62, 64}, 66,
    65, 67, {69, 71}, 74, {72, 73}, {77, 86}, 93, {96, 97}, 95, 94, 98, {100, 113}, 118, 114, 116,
    {121, 139}, {143, 147}, 142, {148, 151}, 158, 153, 156, {154, 155}, 161, 159, {162, 173}, 187,
    180, {182, 184}, 186, 198};
constexpr KindRun kUsC[] = {292, 282, 293, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsUs = expand(kUsA, 15, 22, kUsC);

constexpr KindRun kUs2024A[] = {
    {0, 13}, {17, 19}, 36, 39, {191, 193}, 197, 40, {20, 21}, {26, 33}, 35, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 89}, {93, 102}, 104, {106, 107}, 105, 113, 103, 114,
    {111, 112}, 108, 110, 109, {117, 118}, {115, 116}, {121, 139}, {143, 147}, 142, {148, 151}, 158,
    {153, 156}, 161, 159, {162, 173}, 187, {174, 178}, {180, 184}, 186, 194};
constexpr KindRun kUs2024C[] = {292, 302, 293, {297, 300}, {303, 315}};
constexpr ExpandedTable kSdbParsUs2024 = expand(kUs2024A, 29, 16, kUs2024C);

constexpr KindRun kCaA[] = {
    {0, 13}, {17, 19}, 36, 39, {191, 193}, 197, 40, {20, 21}, {26, 33}, 35, {49, 50}, 53, {51, 52},
    54, 56, {58, 60}, {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 89}, {93, 102}, 104, {106, 107}, 105,
    113, 103, 114, {111, 112}, 108, 110, 109, {117, 118}, {115, 116}, {121, 139}, {143, 147}, 142,
    {148, 151}, 158, {153, 156}, 161, 159, {162, 178}, {180, 184}, 186, 194};
constexpr KindRun kCaC[] = {292, 302, 293, {297, 300}, {303, 315}};
constexpr ExpandedTable kSdbParsCa = expand(kCaA, 29, 16, kCaC);

constexpr KindRun kBrA[] = {
    {0, 13}, {17, 19}, 36, 39, {191, 193}, 197, 40, {20, 21}, {26, 33}, 35, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 89}, {93, 113}, {117, 118}, {114, 116}, {121, 140},
    {143, 147}, 142, {148, 151}, 158, {153, 156}, 161, 159, {162, 173}, 187, {174, 178}, {181, 184},
    186, 194};
constexpr KindRun kBrC[] = {{292, 293}, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsBr = expand(kBrA, 29, 16, kBrC);

constexpr KindRun kMxA[] = {
    {0, 10}, {12, 13}, {17, 19}, 36, 39, {191, 193}, 40, {20, 21}, {26, 33}, 35, {49, 54}, {56, 60},
    {62, 64}, 66, 65, 67, {69, 71}, 74, {72, 73}, {77, 86}, 93, {96, 97}, 95, 94, 98, {100, 113},
    118, 114, 116, {121, 140}, {143, 147}, 142, {148, 151}, 158, {153, 156}, 161, 159,
    {162, 174}, 185, {183, 184}, {186, 187}, 194};
constexpr KindRun kMxC[] = {{292, 293}, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsMx = expand(kMxA, 15, 22, kMxC);

constexpr KindRun kArA[] = {
    {0, 10}, {18, 19}, {12, 13}, 17, 36, 39, {191, 193}, 197, 40, {20, 21}, {26, 33}, 35, {49, 54},
    56, {58, 60}, {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 113}, 118, {114, 116}, {121, 126}, 128,
    127, {129, 140}, {143, 147}, 142, {148, 151}, 158, {153, 156}, 161, 159, {162, 177}, 180,
    {182, 184}, 186, 194};
constexpr KindRun kArC[] = {{292, 293}, {297, 315}};
constexpr ExpandedTable kSdbParsAr = expand(kArA, 30, 16, kArC);

constexpr KindRun kClA[] = {
    {0, 10}, {12, 13}, {17, 19}, {36, 37}, 39, {191, 193}, 199, 40, {20, 21}, {26, 33}, 35,
    {49, 54}, 56, {58, 60}, {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 86}, {93, 113}, 118,
    {114, 116}, {121, 140}, {143, 147}, 142, {148, 151}, 158, {153, 156}, 161, 159, {162, 168}, 179,
    {183, 184}, 186, 194};
constexpr KindRun kClC[] = {{292, 293}, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsCl = expand(kClA, 30, 16, kClC);

constexpr KindRun kKoA[] = {
    {0, 10}, {12, 13}, {17, 19}, 36, 39, {191, 193}, 40, {20, 21}, {26, 33}, 35, 49, 52, 51, 50, 53,
    56, {58, 60}, {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 94}, 96, 95, {97, 108}, 111, {109, 110},
    {112, 114}, 125, 118, 116, {121, 124}, {126, 133}, {136, 139}, 135, 134, 140, {144, 147}, 142,
    {148, 151}, 158, {153, 156}, 161, 159, {162, 174}, 186, {175, 176}, 180, {182, 184}, 194};
constexpr KindRun kKoC[] = {{292, 293}, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsKo = expand(kKoA, 29, 16, kKoC);

constexpr KindRun kCnA[] = {
    {0, 13}, {17, 19}, 36, 39, {191, 193}, 197, 40, {20, 21}, {26, 33}, 35, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 89}, {93, 113}, {117, 118}, {114, 116}, {121, 140},
    {143, 147}, 142, {148, 151}, 158, {153, 156}, 161, 159, {162, 177}, {180, 184}, 186, 194};
constexpr KindRun kCnC[] = {{292, 293}, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsCn = expand(kCnA, 29, 16, kCnC);

constexpr KindRun kTwA[] = {
    {0, 10}, {12, 13}, {17, 19}, 36, 39, {191, 193}, 40, {20, 21}, 24, {26, 33}, 35, {49, 56},
    {58, 64}, 66, 65, 67, {69, 73}, {75, 76}, 93, {77, 92}, {94, 108}, 111, {109, 110}, {112, 114},
    125, 118, 116, {121, 124}, {126, 133}, {136, 139}, 135, 134, {143, 147}, 142, {148, 151}, 158,
    {153, 156}, 161, 159, {162, 174}, 186, {175, 176}, 180, {182, 184}, 194};
constexpr KindRun kTwC[] = {{292, 293}, {297, 300}, 303, 302, {304, 315}};
constexpr ExpandedTable kSdbParsTw = expand(kTwA, 29, 16, kTwC);

constexpr KindRun kSgA[] = {
    {0, 13}, {17, 19}, 36, 39, {191, 193}, 197, 40, {20, 21}, {26, 33}, 35, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 89}, {93, 114}, {117, 118}, {115, 116}, {121, 127},
    131, {128, 130}, {132, 140}, {143, 147}, 142, {148, 151}, 158, {153, 156}, 161, 159, {162, 173},
    187, {174, 177}, {180, 184}, 186, 194};
constexpr KindRun kSgC[] = {{292, 293}, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsSg = expand(kSgA, 29, 16, kSgC);

constexpr KindRun kVnA[] = {
    {0, 10}, {12, 13}, {17, 21}, {26, 33}, 35, 36, 39, {191, 193}, 40, {49, 54}, 56, {58, 60},
    {62, 64}, 66, 65, 67, {69, 73}, 75, {77, 113}, 118, 114, 116, {121, 139}, {143, 147}, 142,
    {148, 151}, 158, {153, 156}, 161, 159, {162, 176}, 180, {182, 184}, 186, 194};
constexpr KindRun kVnC[] = {{292, 293}, {297, 300}, {302, 315}};
constexpr ExpandedTable kSdbParsVn = expand(kVnA, 29, 16, kVnC);
// clang-format on

constexpr SdbOrderTable kOrderTables[] = {
    describe('G', "SdbParsGhs", kSdbParsGhs),
    describe('0', "SdbParsEu2010", kSdbParsEu2010),
    describe('5', "SdbParsEu2015", kSdbParsEu2015),
    describe('2', "SdbParsEu2020", kSdbParsEu2020),
    describe('3', "SdbParsEu2020v2", kSdbParsEu2020v2),
    describe('g', "SdbParsGb", kSdbParsEu2015),
    describe('t', "SdbParsTr", kSdbParsTr),
    describe('U', "SdbParsUa", kSdbParsEu2020),
    describe('r', "SdbParsRu", kSdbParsEu2015),
    describe('u', "SdbParsRu2025", kSdbParsRu2025),
    describe('A', "SdbParsUs", kSdbParsUs),
    describe('a', "SdbParsUs2024", kSdbParsUs2024),
    describe('C', "SdbParsCa", kSdbParsCa),
    describe('B', "SdbParsBr", kSdbParsBr),
    describe('M', "SdbParsMx", kSdbParsMx),
    describe('e', "SdbParsAr", kSdbParsAr),
    describe('l', "SdbParsCl", kSdbParsCl),
    describe('K', "SdbParsKo", kSdbParsKo),
    describe('Z', "SdbParsCn", kSdbParsCn),
    describe('T', "SdbParsTw", kSdbParsTw),
    describe('S', "SdbParsSg", kSdbParsSg),
    describe('V', "SdbParsVn", kSdbParsVn),
};

} // namespace

std::span<const SdbOrderTable> sdbOrderTables()
{
    return kOrderTables;
}

core::Result<const SdbOrderTable*> orderTableFor(char sdbTyp)
{
    for (const SdbOrderTable& table : kOrderTables) {
        if (table.sdbTyp == sdbTyp)
            return &table;
    }
    return core::Error{unknownSdbTypText(sdbTyp)};
}

} // namespace sds
