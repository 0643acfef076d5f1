#include "sds/TSdbFactory.h"

#include "sds/TSdbOutput.h"
#include "sds/klassen/TSdbArOutput.h"
#include "sds/klassen/TSdbBrOutput.h"
#include "sds/klassen/TSdbCaOutput.h"
#include "sds/klassen/TSdbClOutput.h"
#include "sds/klassen/TSdbCnOutput.h"
#include "sds/klassen/TSdbEuOutput.h"
#include "sds/klassen/TSdbEu2010Output.h"
#include "sds/klassen/TSdbEu2015Output.h"
#include "sds/klassen/TSdbEu2020Output.h"
#include "sds/klassen/TSdbEu2020v2Output.h"
#include "sds/klassen/TSdbGbOutput.h"
#include "sds/klassen/TSdbKoOutput.h"
#include "sds/klassen/TSdbMxOutput.h"
#include "sds/klassen/TSdbRuOutput.h"
#include "sds/klassen/TSdbRu2025Output.h"
#include "sds/klassen/TSdbSgOutput.h"
#include "sds/klassen/TSdbTrOutput.h"
#include "sds/klassen/TSdbTwOutput.h"
#include "sds/klassen/TSdbUaOutput.h"
#include "sds/klassen/TSdbUsOutput.h"
#include "sds/klassen/TSdbUs2024Output.h"
#include "sds/klassen/TSdbVnOutput.h"

#include <gtest/gtest.h>

#include <string_view>
#include <typeinfo>

namespace sds {
namespace {

TEST(InstructionClass, EachFormatCodeMakesASheetOfItsClass)
{
    struct Case {
        char sdbTyp;
        std::string_view className;
        const std::type_info& type;
    };
    const Case kCases[] = {
        {'G', "TSdbOutput", typeid(TSdbOutput)},
        {'0', "TSdbEu2010Output", typeid(TSdbEu2010Output)},
        {'5', "TSdbEu2015Output", typeid(TSdbEu2015Output)},
        {'2', "TSdbEu2020Output", typeid(TSdbEu2020Output)},
        {'3', "TSdbEu2020v2Output", typeid(TSdbEu2020v2Output)},
        {'g', "TSdbGbOutput", typeid(TSdbGbOutput)},
        {'t', "TSdbTrOutput", typeid(TSdbTrOutput)},
        {'U', "TSdbUaOutput", typeid(TSdbUaOutput)},
        {'r', "TSdbRuOutput", typeid(TSdbRuOutput)},
        {'u', "TSdbRu2025Output", typeid(TSdbRu2025Output)},
        {'A', "TSdbUsOutput", typeid(TSdbUsOutput)},
        {'a', "TSdbUs2024Output", typeid(TSdbUs2024Output)},
        {'C', "TSdbCaOutput", typeid(TSdbCaOutput)},
        {'B', "TSdbBrOutput", typeid(TSdbBrOutput)},
        {'M', "TSdbMxOutput", typeid(TSdbMxOutput)},
        {'e', "TSdbArOutput", typeid(TSdbArOutput)},
        {'l', "TSdbClOutput", typeid(TSdbClOutput)},
        {'K', "TSdbKoOutput", typeid(TSdbKoOutput)},
        {'Z', "TSdbCnOutput", typeid(TSdbCnOutput)},
        {'T', "TSdbTwOutput", typeid(TSdbTwOutput)},
        {'S', "TSdbSgOutput", typeid(TSdbSgOutput)},
        {'V', "TSdbVnOutput", typeid(TSdbVnOutput)},
    };
    // Every code of the format list is covered.
    EXPECT_EQ(std::size(kCases), sdbClasses().size());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.sdbTyp);
        const auto klasse = TSdbFactory::InstructionClass(c.sdbTyp);
        ASSERT_TRUE(klasse.ok()) << klasse.error();
        EXPECT_EQ(sdbClassInfo(klasse->sheetClass).name, c.className);
        const std::unique_ptr<TSdbOutput> blatt = (*klasse)(nullptr);
        ASSERT_NE(blatt, nullptr);
        // The object is of the code's own class, not merely one that reports it.
        EXPECT_EQ(typeid(*blatt), c.type);
        EXPECT_EQ(blatt->SheetClass(), klasse->sheetClass);
    }
}

// The parents of the class tree: what a parent prints, its heirs print too.
TEST(InstructionClass, SheetsDescendFromTheirFamily)
{
    const auto blatt = [](char sdbTyp) {
        return (*TSdbFactory::InstructionClass(sdbTyp))(nullptr);
    };
    for (char eu : {'0', '5', '2', '3', 'g', 't', 'U'})
        EXPECT_NE(dynamic_cast<TSdbEuOutput*>(blatt(eu).get()), nullptr) << eu;
    for (char eu2015 : {'5', '2', '3', 'g', 't', 'U'})
        EXPECT_NE(dynamic_cast<TSdbEu2015Output*>(blatt(eu2015).get()), nullptr) << eu2015;
    for (char eu2020 : {'2', '3', 'U'})
        EXPECT_NE(dynamic_cast<TSdbEu2020Output*>(blatt(eu2020).get()), nullptr) << eu2020;
    EXPECT_EQ(dynamic_cast<TSdbEu2020Output*>(blatt('g').get()), nullptr);
    EXPECT_NE(dynamic_cast<TSdbRuOutput*>(blatt('u').get()), nullptr);
    EXPECT_NE(dynamic_cast<TSdbUsOutput*>(blatt('a').get()), nullptr);
    for (char national : {'G', 'r', 'A', 'C', 'B', 'M', 'e', 'l', 'K', 'Z', 'T', 'S', 'V'})
        EXPECT_EQ(dynamic_cast<TSdbEuOutput*>(blatt(national).get()), nullptr) << national;
}

TEST(InstructionClass, CodesThatNameNoFormatAreErrors)
{
    struct Case {
        char sdbTyp;
        std::string_view error;
    };
    constexpr Case kCases[] = {
        {'\0', "sheet format code is empty"},
        {'1', "sheet format code '1' names no format"},
        {'X', "sheet format code 'X' names no format"},
        {'k', "sheet format code 'k' names no format"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.error);
        const auto klasse = TSdbFactory::InstructionClass(c.sdbTyp);
        ASSERT_FALSE(klasse.ok());
        EXPECT_EQ(klasse.error(), c.error);
    }
}

} // namespace
} // namespace sds
