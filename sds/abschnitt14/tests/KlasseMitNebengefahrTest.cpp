#include "sds/abschnitt14/TransportRegeln.h"

#include <gtest/gtest.h>

namespace sds::transport {
namespace {

// The class of every transport mode carries the subsidiary hazards the record names once for
// all modes; a bracketed classification code gives way to them, and nothing is named twice.
TEST(KlasseMitNebengefahr, AddsTheSubsidiaryHazardOnceToEveryClassText)
{
    struct Fall {
        const char* klasse;
        const char* nebengefahr;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"5.1", "8", "5.1 (8)"},     {"5.1 (OC1)", "8", "5.1 (8)"},
        {"5.1 (8)", "8", "5.1 (8)"}, {"3", "6.1+8", "3 (6.1+8)"},
        {"2.1", "", "2.1"},          {"", "8", ""},
        {"8 (C1)", "", "8 (C1)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.klasse) + " / " + f.nebengefahr);
        EXPECT_EQ(klasseMitNebengefahr(f.klasse, f.nebengefahr), f.erwartet);
    }
}

} // namespace
} // namespace sds::transport
