#include "desktop/register/TVersandForm.h"

#include "core/ILocaleRes.h"
#include "core/TLocaleRes.h"
#include "desktop/base/RecordModel.h"
#include "desktop/base/TDatenFrame.h"
#include "online/TVersandModule.h"
#include "testsupport/TestPaths.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace desktop {
namespace {

namespace dataset = platform::dataset;

class VersandForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("taviro-versand-form-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale("de-DE");
        core::LocaleRes().set(locale);
    }
    void TearDown() override
    {
        core::LocaleRes().reset();
        std::filesystem::remove_all(m_dir);
    }

    std::filesystem::path m_dir;
};

TEST_F(VersandForm, ShowsTheImportedRowsReadOnlyAndFiltersThem)
{
    {
        online::TVersandModule module;
        module.TabellenSetzen(m_dir);
        std::ifstream in(testsupport::onlineFixturesDir() / "downloads.csv");
        std::vector<std::string> rows;
        for (std::string zeile; std::getline(in, zeile);)
            rows.push_back(zeile);
        ASSERT_TRUE(module.DownloadsImportieren(rows).ok());
        ASSERT_TRUE(module.Schliessen().ok());
    }
    const auto vorher = std::filesystem::last_write_time(m_dir / "Versand.cds");
    {
        TVersandForm form(m_dir);
        TDatenFrame& frame = *form.VersandDatenFrame();
        RecordModel& source = frame.DataSource();
        ASSERT_EQ(source.rowCount(), 3);
        EXPECT_EQ(source.data(source.index(0, 1), Qt::DisplayRole).toString().toStdString(), "P-1001");
        EXPECT_EQ(source.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
                  std::string(core::LocaleRes()->LoadString(5)));
        EXPECT_EQ(form.windowTitle().toStdString(), std::string(core::LocaleRes()->LoadString(49)));
        EXPECT_FALSE(source.flags(source.index(0, 0)) & Qt::ItemIsEditable);
        EXPECT_EQ(frame.DatenGrid()->selectionBehavior(), QAbstractItemView::SelectRows);

        QLineEdit* customer = frame.RestrictionCell(0);
        ASSERT_NE(customer, nullptr);
        QTest::keyClicks(customer, QStringLiteral("labor"));
        QTest::keyClick(customer, Qt::Key_Return);
        ASSERT_EQ(source.rowCount(), 1);
        EXPECT_EQ(source.data(source.index(0, 0), Qt::DisplayRole).toString().toStdString(),
                  "Labor_Nord");
    }
    // Reading the log writes nothing.
    EXPECT_EQ(std::filesystem::last_write_time(m_dir / "Versand.cds"), vorher);
}

} // namespace
} // namespace desktop
