#include "platform/print/PrinterList.h"

#include "platform/print/PrinterQueue.h"
#include "platform/print/tests/PrintTestSupport.h"
#include "platform/print/tests/QueueControl.h"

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

TEST_F(PrinterListService, FindsAPrinterByItsNameOnlyAndNeverTheDefaultInstead)
{
    printtest::writeUserOptions("Dest test/entwurf print-color-mode=monochrome\n");
    auto list = PrinterList::read(cupsd().server());
    ASSERT_TRUE(list.ok()) << list.error();
    struct Case {
        std::string_view name;
        std::optional<std::string> instance; // nothing: not found
    };
    const Case kCases[] = {
        {"other", ""}, {"test/entwurf", "entwurf"}, {"Fax im Keller", {}}, {"", {}}, {"tes", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto found = platform::findPrinter(*list, c.name);
        ASSERT_EQ(found.has_value(), c.instance.has_value());
        if (found) {
            EXPECT_EQ(found->displayName(), c.name);
            EXPECT_EQ(found->instance, *c.instance);
        }
    }
}

TEST_F(PrinterListService, ReadsWhetherAQueueTakesJobsIsStoppedAndWhy)
{
    using printtest::QueueChange;
    struct Case {
        const char* name;
        QueueChange change;
        std::string reason;
        bool accepting, stopped;
        std::string message; // the service's own words when no reason is given
    };
    const Case kCases[] = {
        {"rejecting with a reason", QueueChange::Reject, "Toner wird gewechselt", false, false,
         "Toner wird gewechselt"},
        {"rejecting", QueueChange::Reject, "", false, false, "Rejecting Jobs"},
        {"stopped with a reason", QueueChange::Stop, "Etiketten nachlegen", true, true,
         "Etiketten nachlegen"},
        {"stopped", QueueChange::Stop, "", true, true, "Paused"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "other", c.change, c.reason).ok());
        const auto state = platform::readQueueState(cupsd().server(), "other");
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "other", QueueChange::Accept).ok());
        ASSERT_TRUE(printtest::changeQueue(cupsd(), "other", QueueChange::Resume).ok());
        ASSERT_TRUE(state.ok()) << state.error();
        ASSERT_TRUE(state->has_value());
        EXPECT_EQ((*state)->accepting, c.accepting);
        EXPECT_EQ((*state)->stopped, c.stopped);
        EXPECT_EQ((*state)->message, c.message);
    }
    const auto idle = platform::readQueueState(cupsd().server(), "test");
    ASSERT_TRUE(idle.ok()) << idle.error();
    ASSERT_TRUE(idle->has_value());
    EXPECT_TRUE((*idle)->accepting);
    EXPECT_FALSE((*idle)->stopped);

    const auto missing = platform::readQueueState(cupsd().server(), "Fax im Keller");
    ASSERT_TRUE(missing.ok()) << missing.error();
    EXPECT_FALSE(missing->has_value());
    const std::string server = (printtest::privateRoot() / "kein-dienst.sock").string();
    EXPECT_FALSE(platform::readQueueState(server, "test").ok());
}

TEST(PrinterList, UnreachableServiceIsAnErrorNamingIt)
{
    const std::string server = (printtest::privateRoot() / "kein-dienst.sock").string();
    auto list = PrinterList::read(server);
    ASSERT_FALSE(list.ok());
    EXPECT_THAT(list.error(), HasSubstr(server));
}

} // namespace
