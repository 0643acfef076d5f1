#include "platform/print/PrinterList.h"

#include "platform/print/tests/PrintTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::Printer;
using platform::PrinterList;
using printtest::PrintServiceTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::vector<std::string> namesOf(const PrinterList& list)
{
    std::vector<std::string> names;
    for (const Printer& printer : list.printers())
        names.push_back(printer.displayName());
    return names;
}

using PrinterListService = PrintServiceTest;

TEST_F(PrinterListService, ListsTheQueuesAndSelectsTheDefaultForMinusOne)
{
    auto list = PrinterList::read(cupsd().server());
    ASSERT_TRUE(list.ok()) << list.error();
    EXPECT_THAT(namesOf(*list), ElementsAre("other", "test"));

    auto chosen = list->select(PrinterList::kDefaultPrinter);
    ASSERT_TRUE(chosen.ok()) << chosen.error();
    EXPECT_EQ(chosen->name, "test");
    EXPECT_EQ(list->select(0)->name, "other");
    // The queue's state and description are not options a job should carry.
    EXPECT_FALSE(chosen->option("printer-state"));
    EXPECT_FALSE(chosen->option("device-uri"));
    EXPECT_EQ(chosen->option("copies"), "1");
}

TEST_F(PrinterListService, UnknownNameGivesTheDefaultIndex)
{
    auto list = PrinterList::read(cupsd().server());
    ASSERT_TRUE(list.ok()) << list.error();
    EXPECT_EQ(list->indexOf("test"), 1);
    EXPECT_EQ(list->indexOf("Fax im Keller"), PrinterList::kDefaultPrinter);
    EXPECT_EQ(list->indexOf(""), PrinterList::kDefaultPrinter);
}

TEST_F(PrinterListService, IndexOutsideTheListIsAnError)
{
    auto list = PrinterList::read(cupsd().server());
    ASSERT_TRUE(list.ok()) << list.error();
    for (const int index : {2, 17, -2}) {
        SCOPED_TRACE(index);
        auto chosen = list->select(index);
        ASSERT_FALSE(chosen.ok());
        EXPECT_THAT(chosen.error(), HasSubstr("printer index " + std::to_string(index)));
    }
}

TEST_F(PrinterListService, CarriesTheUsersSavedOptionsInstancesAndDefault)
{
    printtest::writeUserOptions("Dest test media=A5 sides=two-sided-long-edge\n"
                                "Dest test/entwurf print-color-mode=monochrome\n"
                                "Default other\n");
    auto list = PrinterList::read(cupsd().server());
    ASSERT_TRUE(list.ok()) << list.error();
    ASSERT_THAT(namesOf(*list), ElementsAre("other", "test", "test/entwurf"));

    EXPECT_EQ(list->select(PrinterList::kDefaultPrinter)->name, "other");
    const Printer& test = list->printers()[1];
    EXPECT_EQ(test.option("media"), "A5");
    EXPECT_EQ(test.option("sides"), "two-sided-long-edge");
    const Printer& draft = list->printers()[2];
    EXPECT_EQ(draft.name, "test");
    EXPECT_EQ(draft.instance, "entwurf");
    EXPECT_EQ(draft.option("print-color-mode"), "monochrome");
    EXPECT_EQ(draft.option("media"), "A5");
}

TEST(PrinterList, UnreachableServiceIsAnErrorNamingIt)
{
    const std::string server = (printtest::privateRoot() / "kein-dienst.sock").string();
    auto list = PrinterList::read(server);
    ASSERT_FALSE(list.ok());
    EXPECT_THAT(list.error(), HasSubstr(server));
}

} // namespace
