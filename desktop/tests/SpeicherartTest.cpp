#include "desktop/Speicherart.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

TEST(Speicherart, ExtensionDecidesIgnoringCase)
{
    struct Case {
        const char* datei;
        std::optional<Speicherart> art;
    };
    const Case kCases[] = {
        {"/tmp/Blatt.pdf", Speicherart::Pdf},
        {"/tmp/Blatt.PDF", Speicherart::Pdf},
        {"Blatt.Png", Speicherart::Png},
        {"liste.csv", Speicherart::Csv},
        {"Blatt.BMP", Speicherart::Bitmap},
        {"Blatt.emf", std::nullopt},
        {"Blatt", std::nullopt},
        {"Blatt.pdf.txt", std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.datei);
        EXPECT_EQ(speicherartFuer(c.datei), c.art);
    }
    for (const SpeicherartInfo& info : speicherarten())
        EXPECT_EQ(speicherartInfo(info.art).endung, info.endung);
}

} // namespace
} // namespace desktop
