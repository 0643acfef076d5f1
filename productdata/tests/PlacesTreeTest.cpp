#include "LocalTablesFixture.h"

#include "core/Globals.h"
#include "core/PhraseFill.h"
#include "core/TLocaleRes.h"
#include "productdata/PlacesTree.h"
#include "productdata/TDatasetUpgrader.h"
#include "productdata/TPlaetzeModule.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

namespace productdata {
namespace {

namespace dataset = platform::dataset;

struct Place {
    std::string platz, oberplatz;
};

class PlaceTree : public test::LocalTablesFolder {
protected:
    // Places Lager, Regal 1 and Regal 2 below Lager; stock and an instruction at each.
    void writeTables(const std::vector<Place>& places)
    {
        dataset::Table platz(std::vector<dataset::Field>(PlaceFields().begin(), PlaceFields().end()));
        for (const Place& p : places) {
            ASSERT_TRUE(platz.appendRow({p.platz, p.oberplatz.empty() ? dataset::Value{}
                                                                      : dataset::Value{p.oberplatz},
                                         dataset::Value{}}));
        }
        dataset::Table stock(
            std::vector<dataset::Field>(StockFields().begin(), StockFields().end()));
        dataset::Table instruction(
            std::vector<dataset::Field>(InstructionFields().begin(), InstructionFields().end()));
        for (const Place& p : places) {
            ASSERT_TRUE(stock.appendRow({std::string("NC-1001"), p.platz, 1.0, std::string("l"),
                                           std::int64_t{1}, dataset::Value{}}));
            std::vector<dataset::Value> row(instruction.fieldCount());
            row[0] = std::string("NC-1001");
            row[1] = std::string("de-");
            row[2] = p.platz;
            ASSERT_TRUE(instruction.appendRow(std::move(row)));
        }
        ASSERT_TRUE(dataset::writeTable(platz, m_dir / kPlaceFile));
        ASSERT_TRUE(dataset::writeTable(stock, m_dir / kStockFile));
        ASSERT_TRUE(dataset::writeTable(instruction, m_dir / kAnweisungDatei));
    }

    void build()
    {
        m_module.emplace();
        m_module->TabellenSetzen(m_dir);
        m_baum.emplace(*m_module);
        m_baum->NeuerKnoten = "Neuer Platz";
        ASSERT_TRUE(m_baum->Initialisieren("Nordhalde"));
    }

    // "name(child,child)" for the whole tree below the root.
    std::string shape(std::size_t id = PlacesTree::kWurzel) const
    {
        const auto& k = m_baum->knoten(id);
        std::string text = k.text;
        if (!k.kinder.empty()) {
            text += "(";
            for (std::size_t i = 0; i < k.kinder.size(); ++i)
                text += (i ? "," : "") + shape(k.kinder[i]);
            text += ")";
        }
        return text;
    }

    std::size_t find(const std::string& name) const
    {
        for (std::size_t id : m_baum->Baumfolge()) {
            if (m_baum->knoten(id).text == name)
                return id;
        }
        ADD_FAILURE() << "no node " << name;
        return PlacesTree::kWurzel;
    }

    void select(const std::vector<std::string>& names)
    {
        m_baum->SelektionLeeren();
        for (const auto& name : names)
            m_baum->Selektieren(name == "Nordhalde" ? PlacesTree::kWurzel : find(name), true);
    }

    std::optional<TPlaetzeModule> m_module;
    std::optional<PlacesTree> m_baum;
};

const std::vector<Place> kLager = {
    {"Regal 2", "Lager"}, {"Lager", ""}, {"Regal 1", "Lager"}, {"Kiste", "Regal 1"}};

TEST_F(PlaceTree, BuildsTheTreeByParentNamesSortedOnEachLevel)
{
    writeTables(kLager);
    build();
    EXPECT_EQ(shape(), "Nordhalde(Lager(Regal 1(Kiste),Regal 2))");
    EXPECT_EQ(m_baum->GetErsteSelektion(), "Nordhalde") << "the root is selected after building";
}

TEST_F(PlaceTree, SelectionStandsForWholeSubtrees)
{
    writeTables(kLager);
    build();
    struct Case {
        std::vector<std::string> selected;
        std::vector<std::string> trees;
        std::string titel;
        std::string erste;
    };
    const Case cases[] = {
        {{"Lager"}, {"Lager", "Regal 1", "Kiste", "Regal 2"}, "4 places", "Lager"},
        {{"Regal 2"}, {"Regal 2"}, "Regal 2", "Regal 2"},
        {{"Regal 1", "Kiste"}, {"Regal 1", "Kiste"}, "2 places", "Regal 1"},
        {{"Regal 2", "Regal 1"}, {"Regal 1", "Kiste", "Regal 2"}, "3 places", "Regal 1"},
        {{"Nordhalde"}, {"Nordhalde", "Lager", "Regal 1", "Kiste", "Regal 2"}, "5 places",
         "Nordhalde"},
        {{}, {}, "0 places", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titel);
        select(c.selected);
        EXPECT_EQ(m_baum->GetSelektierteTrees(), c.trees);
        EXPECT_EQ(m_baum->GetSelektionstitel("%d places"), c.titel);
        EXPECT_EQ(m_baum->GetErsteSelektion(), c.erste);
    }
}

TEST_F(PlaceTree, RenamingCarriesChildrenStockAndInstructionsAlong)
{
    writeTables(kLager);
    build();
    ASSERT_TRUE(m_baum->RenamePlace(find("Lager"), "Halle"));
    EXPECT_EQ(shape(), "Nordhalde(Halle(Regal 1(Kiste),Regal 2))");
    EXPECT_EQ(column("Platz.cds", "Platz"),
              (std::vector<std::string>{"Regal 2", "Halle", "Regal 1", "Kiste"}));
    EXPECT_EQ(column("Platz.cds", "Oberplatz"),
              (std::vector<std::string>{"Halle", "", "Halle", "Regal 1"}));
    EXPECT_EQ(column("Bestand.cds", "Platz"),
              (std::vector<std::string>{"Regal 2", "Halle", "Regal 1", "Kiste"}));
    EXPECT_EQ(column("Anweisung.cds", "Platz"),
              (std::vector<std::string>{"Regal 2", "Halle", "Regal 1", "Kiste"}));
    build();
    EXPECT_EQ(shape(), "Nordhalde(Halle(Regal 1(Kiste),Regal 2))") << "also after a rebuild";
}

// A pending new place reaches the files only once it holds something of the user's. The next
// edit of the tree finds it: renaming it fills it in, and it is written with the new name; any
// other edit drops it first when it is still as added (a second new place below it goes beside
// it instead); a description makes it the user's, written along with that edit.
TEST_F(PlaceTree, APendingPlaceIsWrittenOnlyOnceFilledIn)
{
    enum class Then : std::uint8_t { RenameIt, RenameAnother, AddBelowIt, DescribeThenRename };
    struct Case {
        const char* name;
        Then then;
        std::string shape;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"renamed", Then::RenameIt, "Nordhalde(Lager(Regal 1(Kiste),Regal 2,Regal 3))",
         {"Regal 2", "Lager", "Regal 1", "Kiste", "Regal 3"}},
        {"another renamed", Then::RenameAnother, "Nordhalde(Lager(Regal 1(Kiste),Regal 9))",
         {"Regal 9", "Lager", "Regal 1", "Kiste"}},
        {"added below it, posted as added", Then::AddBelowIt,
         "Nordhalde(Lager(Regal 1(Kiste),Regal 2))", {"Regal 2", "Lager", "Regal 1", "Kiste"}},
        {"described, another renamed", Then::DescribeThenRename,
         "Nordhalde(Lager(Neuer Platz,Regal 1(Kiste),Regal 9))",
         {"Regal 9", "Lager", "Regal 1", "Kiste", "Neuer Platz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTables(kLager);
        build();
        auto neu = m_baum->NewPlace(find("Lager"), true);
        ASSERT_TRUE(neu);
        EXPECT_EQ(m_baum->pendingPlace(), *neu);
        EXPECT_EQ(column("Platz.cds", "Platz").size(), 4U) << "nothing written yet";
        switch (c.then) {
        case Then::RenameIt:
            ASSERT_TRUE(m_baum->RenamePlace(*neu, "Regal 3"));
            break;
        case Then::RenameAnother:
            ASSERT_TRUE(m_baum->RenamePlace(find("Regal 2"), "Regal 9"));
            break;
        case Then::AddBelowIt:
            ASSERT_TRUE(m_baum->NewPlace(*neu, true));
            EXPECT_EQ(shape(), "Nordhalde(Lager(Neuer Platz,Regal 1(Kiste),Regal 2))");
            EXPECT_FALSE(m_baum->pendingPlaceFilled());
            m_baum->settlePendingPlace();
            break;
        case Then::DescribeThenRename: {
            dataset::TableView& view = **m_module->PlatzTabelle();
            ASSERT_TRUE(*view.locate("Platz", {std::string("Neuer Platz")}));
            view.edit();
            ASSERT_TRUE(view.setValue("Beschreibung", std::string("Regal am Tor")));
            ASSERT_TRUE(view.post());
            EXPECT_TRUE(m_baum->pendingPlaceFilled());
            ASSERT_TRUE(m_baum->RenamePlace(find("Regal 2"), "Regal 9"));
            break;
        }
        }
        EXPECT_FALSE(m_baum->pendingPlace());
        EXPECT_EQ(shape(), c.shape);
        ASSERT_TRUE(m_module->Speichern());
        EXPECT_EQ(column("Platz.cds", "Platz"), c.stored);
    }
}

TEST_F(PlaceTree, DeletingRemovesItsRowsAndMovesSubPlacesUp)
{
    writeTables(kLager);
    build();
    ASSERT_TRUE(m_baum->DeletePlace(find("Regal 1")));
    EXPECT_EQ(shape(), "Nordhalde(Lager(Kiste,Regal 2))");
    EXPECT_EQ(column("Platz.cds", "Platz"), (std::vector<std::string>{"Regal 2", "Lager", "Kiste"}));
    EXPECT_EQ(column("Platz.cds", "Oberplatz"), (std::vector<std::string>{"Lager", "", "Lager"}));
    EXPECT_EQ(column("Bestand.cds", "Platz"), (std::vector<std::string>{"Regal 2", "Lager", "Kiste"}));
    EXPECT_EQ(column("Anweisung.cds", "Platz"),
              (std::vector<std::string>{"Regal 2", "Lager", "Kiste"}));
    build();
    EXPECT_EQ(shape(), "Nordhalde(Lager(Kiste,Regal 2))");

    ASSERT_TRUE(m_baum->DeletePlace(find("Lager")));
    EXPECT_EQ(shape(), "Nordhalde(Kiste,Regal 2)") << "top-level children move to the root";
    EXPECT_FALSE(m_baum->DeletePlace(PlacesTree::kWurzel)) << "the root is no place";
    EXPECT_EQ(shape(), "Nordhalde(Kiste,Regal 2)");
}

TEST_F(PlaceTree, AQuotedNameTouchesOnlyItsOwnRows)
{
    writeTables({{"Lager", ""}, {"a' or 'x'='x", "Lager"}, {"Regal", "Lager"}});
    build();
    ASSERT_TRUE(m_baum->DeletePlace(find("a' or 'x'='x")));
    EXPECT_EQ(column("Platz.cds", "Platz"), (std::vector<std::string>{"Lager", "Regal"}));
    EXPECT_EQ(column("Bestand.cds", "Platz"), (std::vector<std::string>{"Lager", "Regal"}));
    EXPECT_EQ(column("Anweisung.cds", "Platz"), (std::vector<std::string>{"Lager", "Regal"}));
}

TEST_F(PlaceTree, RefusesNamesThatWouldRepeatOrLoop)
{
    writeTables(kLager);
    build();
    // A second new place below the first would carry the name of its own parent.
    auto first = m_baum->NewPlace(find("Kiste"));
    ASSERT_TRUE(first) << first.error();
    EXPECT_EQ(m_baum->GetErsteSelektion(), "Neuer Platz");
    auto second = m_baum->NewPlace(*first);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error(), core::screenMessage(40, {"Neuer Platz"}));

    const auto refused = [&](const std::string& node, const std::string& name) {
        auto status = m_baum->RenamePlace(find(node), name);
        return !status;
    };
    EXPECT_TRUE(refused("Kiste", "Lager")) << "an ancestor's name";
    EXPECT_TRUE(refused("Regal 2", "Regal 1")) << "a sibling's name";
    EXPECT_TRUE(refused("Regal 2", "")) << "no name";
    EXPECT_FALSE(refused("Regal 2", "Regal 2")) << "the same name is no change";
    EXPECT_EQ(shape(), "Nordhalde(Lager(Regal 1(Kiste(Neuer Platz)),Regal 2))");
    EXPECT_EQ(column("Platz.cds", "Platz"),
              (std::vector<std::string>{"Regal 2", "Lager", "Regal 1", "Kiste", "Neuer Platz"}));
    EXPECT_EQ(column("Platz.cds", "Oberplatz").back(), "Kiste");
}

// A name the tree refuses is told in the screen language, which the desktop shows as it stands.
TEST_F(PlaceTree, RefusedNamesAreToldInTheScreenLanguage)
{
    struct Case {
        const char* screen;
        const char* taken;
        const char* empty;
    };
    const Case cases[] = {
        {"de-DE", "ein Platz namens \u201ERegal 1\u201C besteht schon",
         "ein Platz braucht einen Namen"},
        {"en-GB", "a place named \"Regal 1\" exists already", "a place needs a name"},
    };
    writeTables(kLager);
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto screen = std::make_shared<core::TLocaleRes>();
        screen->SetLocale(c.screen);
        core::LocaleRes().set(screen);
        const core::Status taken = m_baum->RenamePlace(find("Regal 2"), "Regal 1");
        const core::Status empty = m_baum->RenamePlace(find("Regal 2"), "");
        core::LocaleRes().reset();
        ASSERT_FALSE(taken);
        ASSERT_FALSE(empty);
        EXPECT_EQ(taken.error(), c.taken);
        EXPECT_EQ(empty.error(), c.empty);
    }
    EXPECT_EQ(column("Platz.cds", "Platz"),
              (std::vector<std::string>{"Regal 2", "Lager", "Regal 1", "Kiste"}));
}

// The three tables name places: a run killed at any step of writing a rename must leave them,
// once they are opened again, all as they were or all renamed, and no temporary file behind.
TEST_F(PlaceTree, ARunKilledAtAnyStepOfARenameLeavesTheTablesConsistent)
{
    const std::vector<std::string> steps = {
        "written Platz.cds",  "written Bestand.cds", "written Anweisung.cds", "committed",
        "renamed Platz.cds",  "renamed Bestand.cds", "renamed Anweisung.cds", "done"};
    for (std::size_t kill = 0; kill < steps.size(); ++kill) {
        SCOPED_TRACE("killed after " + steps[kill]);
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        writeTables(kLager);
        // A single-table write killed before its rename, as an earlier version could leave one.
        std::ofstream(m_dir / ".Bestand.cds.tmp-Ab12Cd") << "half";
        build();
        const pid_t child = ::fork();
        if (child == 0) {
            m_module->setSaveProgress([&](std::string_view step) {
                if (step == steps[kill])
                    ::_exit(0);
            });
            (void)m_baum->RenamePlace(find("Lager"), "Halle");
            ::_exit(1); // the step was never reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the step was not reached";

        build();
        const bool renamed = kill >= 3;
        const std::string hall = renamed ? "Halle" : "Lager";
        EXPECT_EQ(shape(), "Nordhalde(" + hall + "(Regal 1(Kiste),Regal 2))");
        EXPECT_EQ(column("Platz.cds", "Oberplatz"),
                  (std::vector<std::string>{hall, "", hall, "Regal 1"}));
        for (const char* file : {"Bestand.cds", "Anweisung.cds"}) {
            EXPECT_EQ(column(file, "Platz"),
                      (std::vector<std::string>{"Regal 2", hall, "Regal 1", "Kiste"}))
                << file;
        }
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, (std::vector<std::string>{"Anweisung.cds", "Bestand.cds", "Platz.cds"}));
    }
}

TEST_F(PlaceTree, StoredCyclesAndRepeatedNamesLoadWithoutHanging)
{
    writeTables({{"Lager", ""},
                 {"Regal", "Lager"},
                 {"Lager", "Regal"}, // a second Lager below its own child
                 {"Selbst", "Selbst"},
                 {"A", "B"},
                 {"B", "A"}});
    build();
    EXPECT_EQ(shape(), "Nordhalde(Lager(Regal(Lager)))");
}

} // namespace
} // namespace productdata
