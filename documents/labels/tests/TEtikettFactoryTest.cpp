#include "documents/labels/TEtikettFactory.h"

#include "documents/labels/TEtikettEuOutput.h"
#include "documents/labels/TEtikettGhsOutput.h"
#include "core/Logging.h"
#include "core/StreamLogging.h"
#include "productdata/TKundenStammdaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace documents {
namespace {

using ::testing::HasSubstr;

TEST(TEtikettFactory, EuFormatsGetTheEuLabelEveryOtherCodeTheGhsLabel)
{
    struct Case {
        char sdbTyp;
        LabelClass::Art art;
    };
    using enum LabelClass::Art;
    constexpr Case kCases[] = {
        {'0', Eu}, {'2', Eu},  {'3', Eu},  {'5', Eu},  {'U', Eu},  {'g', Eu},  {'r', Eu},
        {'u', Eu}, {'A', Ghs}, {'G', Ghs}, {'a', Ghs}, {'Z', Ghs}, {'X', Ghs}, {'\0', Ghs},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.sdbTyp);
        productdata::TKundenStammdaten daten;
        daten.IsoLaenderKurz = {"DE"};
        daten.SdbTyp = c.sdbTyp;
        const auto klasse = TEtikettFactory::InstructionClass(daten);
        ASSERT_TRUE(klasse) << klasse.error();
        EXPECT_EQ(klasse->art, c.art);
        const auto etikett = (*klasse)(nullptr);
        const bool eu = dynamic_cast<TEtikettEuOutput*>(etikett.get()) != nullptr;
        const bool ghs = dynamic_cast<TEtikettGhsOutput*>(etikett.get()) != nullptr;
        EXPECT_EQ(eu, c.art == Eu);
        EXPECT_EQ(ghs, c.art == Ghs);
    }
}

TEST(TEtikettFactory, ProductWithoutCountriesGetsTheBaseLabelAndALogEntry)
{
    std::ostringstream log;
    core::Logging().set(std::make_shared<core::StreamLogging>(log, core::TMeldungsart::maVerbose));
    productdata::TKundenStammdaten daten;
    daten.Kennung = "NC-9999";
    daten.IsoLocale = "de-DE";
    daten.SdbTyp = '2';
    const auto klasse = TEtikettFactory::InstructionClass(daten);
    core::Logging().reset();
    ASSERT_TRUE(klasse) << klasse.error();
    EXPECT_EQ(klasse->art, LabelClass::Art::Basis);
    const auto etikett = (*klasse)(nullptr);
    EXPECT_EQ(dynamic_cast<TEtikettEuOutput*>(etikett.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TEtikettGhsOutput*>(etikett.get()), nullptr);
    EXPECT_THAT(log.str(), HasSubstr("No Locales found!"));
}

} // namespace
} // namespace documents
