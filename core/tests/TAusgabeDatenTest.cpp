#include "core/TAusgabeDaten.h"

#include <gtest/gtest.h>

namespace {

struct Record {
    std::string name;
};

TEST(TAusgabeDaten, AnEntryGoesWithItsLastUse)
{
    core::TAusgabeDaten<Record> cache;
    ASSERT_TRUE(cache.Add("4711", "de-DE", std::make_shared<Record>(Record{"Aceton"})));
    ASSERT_NE(cache.Get("4711", "de-DE"), nullptr);
    EXPECT_EQ(cache.useCount("4711", "de-DE"), 2u);

    cache.Unget("4711", "de-DE");
    EXPECT_EQ(cache.useCount("4711", "de-DE"), 1u);
    cache.Unget("4711", "de-DE");
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.Get("4711", "de-DE"), nullptr) << "a later Get finds the empty entry";
    cache.Unget("4711", "de-DE");  // an unknown key is ignored
}

TEST(TAusgabeDaten, DuplicateAddIsRefusedAndKeepsTheEntry)
{
    core::TAusgabeDaten<Record> cache;
    ASSERT_TRUE(cache.Add("4711", "de-DE", std::make_shared<Record>(Record{"first"})));
    auto second = cache.Add("4711", "de-DE", std::make_shared<Record>(Record{"second"}));
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), "de-DE:4711 mehrfach hinzugefügt!");
    EXPECT_EQ(cache.Get("4711", "de-DE")->name, "first");
    EXPECT_EQ(cache.useCount("4711", "de-DE"), 2u);
}

TEST(TAusgabeDaten, KeysAreCaseSensitiveAndLocalesHaveAnEmptyNumber)
{
    core::TAusgabeDaten<Record> cache;
    ASSERT_TRUE(cache.Add("4711", "de-DE", std::make_shared<Record>()));
    ASSERT_TRUE(cache.Add("4711", "de-de", std::make_shared<Record>()));
    ASSERT_TRUE(cache.Add("", "en-GB", std::make_shared<Record>()));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(core::TAusgabeDaten<Record>::key("", "en-GB"), "en-GB:");
}

TEST(TAusgabeDaten, ItemIsFreedWithTheLastUserNotBefore)
{
    std::weak_ptr<Record> watch;
    std::shared_ptr<Record> holder;
    {
        core::TAusgabeDaten<Record> cache;
        auto record = std::make_shared<Record>();
        watch = record;
        ASSERT_TRUE(cache.Add("1", "en-GB", std::move(record)));
        holder = cache.Get("1", "en-GB");
        cache.Unget("1", "en-GB");
        cache.Unget("1", "en-GB");
        EXPECT_FALSE(watch.expired()) << "a document still shows the record";
    }
    holder.reset();
    EXPECT_TRUE(watch.expired()) << "the last use frees the record";
}

} // namespace
