#include "desktop/register/TPlaetzeFrame.h"

#include "core/Globals.h"
#include "desktop/tests/PreviewEnvironment.h"
#include "platform/dataset/TableFile.h"
#include "productdata/TPlaetzeModule.h"
#include "testsupport/TestPaths.h"

#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace desktop {
namespace {

using testing::PreviewEnvironment;

class PlaetzeFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-plaetze-frame-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        const auto sample = testsupport::sampleDeliveryDir();
        for (const char* name : {"Platz.cds", "Bestand.cds", "Anweisung.cds"})
            std::filesystem::copy_file(sample / name, m_dir / name);
        core::programmWerte().AktuellerAnschriftKurzname = "Nordhalde";
        module.TabellenSetzen(m_dir);
        frame.MyPlaetzeModule = &module;
        frame.NeuerKnoten = "Neuer Platz";
        ASSERT_TRUE(frame.Initialisieren());
    }
    void TearDown() override
    {
        core::programmWerte().AktuellerAnschriftKurzname.clear();
        std::filesystem::remove_all(m_dir);
    }

    QTreeWidgetItem* item(const QString& text) const
    {
        const auto found = frame.PlaetzeTree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << text.toStdString();
        return found.isEmpty() ? nullptr : found.front();
    }

    std::vector<std::string> column(const char* file, const char* field) const
    {
        auto table = platform::dataset::readTable(m_dir / file);
        std::vector<std::string> values;
        if (!table)
            return values;
        const auto index = table->findField(field);
        for (const auto& row : table->rows())
            values.push_back(platform::dataset::toText(row.values[*index]));
        return values;
    }

    PreviewEnvironment u; // a screen catalogue and a recording message dialog
    productdata::TPlaetzeModule module;
    TPlaetzeFrame frame;
    std::filesystem::path m_dir;
};

TEST_F(PlaetzeFrame, ShowsTheWarehouseAndCountsSelectedSubtrees)
{
    QTreeWidget* tree = frame.PlaetzeTree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0).toStdString(), "Nordhalde");
    ASSERT_EQ(root->childCount(), 1);
    EXPECT_EQ(root->child(0)->text(0).toStdString(), "Werk Nordhalde");
    tree->clearSelection();
    item(QStringLiteral("Lager Halle 3"))->setSelected(true);
    EXPECT_EQ(frame.GetSelektierteTrees(),
              (std::vector<std::string>{"Lager Halle 3", "Lösemittelschrank", "Säureschrank"}));
    EXPECT_EQ(frame.GetSelektionstitel(), "3 Plätze");
    EXPECT_EQ(frame.GetErsteSelektion(), "Lager Halle 3");
}

TEST_F(PlaetzeFrame, RenamingCarriesRowsAndARefusedNameIsShownAndUndone)
{
    item(QStringLiteral("Säureschrank"))->setText(0, QStringLiteral("Säureschrank Nord"));
    EXPECT_EQ(column("Bestand.cds", "Platz")[2], "Säureschrank Nord");
    EXPECT_EQ(column("Anweisung.cds", "Platz")[1], "Säureschrank Nord");
    EXPECT_TRUE(u.dialog->messages.empty());

    item(QStringLiteral("Labor 2.14"))->setText(0, QStringLiteral("Werk Nordhalde"));
    ASSERT_EQ(u.dialog->messages.size(), 1u);
    EXPECT_EQ(u.dialog->messages[0], "ein Platz namens \u201EWerk Nordhalde\u201C besteht schon");
    EXPECT_NE(item(QStringLiteral("Labor 2.14")), nullptr) << "the old name stays";
}

TEST_F(PlaetzeFrame, KeysInsertAndDeletePlacesButNotTheRoot)
{
    QTreeWidget* tree = frame.PlaetzeTree();
    tree->setCurrentItem(tree->topLevelItem(0));
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1) << "the root is no place";

    tree->setCurrentItem(item(QStringLiteral("Labor 2.14")));
    QTest::keyClick(tree, Qt::Key_Insert);
    EXPECT_EQ(item(QStringLiteral("Neuer Platz"))->parent()->text(0).toStdString(), "Labor 2.14");
    tree->setCurrentItem(item(QStringLiteral("Neuer Platz")));
    QTest::keyClick(tree, Qt::Key_Insert);
    EXPECT_EQ(u.dialog->messages.size(), 1u) << "a second place of that name is refused";

    tree->setCurrentItem(item(QStringLiteral("Labor 2.14")));
    QTest::keyClick(tree, Qt::Key_Delete);
    EXPECT_EQ(item(QStringLiteral("Neuer Platz"))->parent()->text(0).toStdString(),
              "Werk Nordhalde")
        << "sub-places move up";
    const auto stock = column("Bestand.cds", "Platz");
    EXPECT_EQ(std::count(stock.begin(), stock.end(), "Labor 2.14"), 0);
}

} // namespace
} // namespace desktop
