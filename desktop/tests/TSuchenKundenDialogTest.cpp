/*
 * Drives the product search dialog through its widgets and checks several things: the rows a
 * search finds, the fields of the chosen row, keyboard handling, the delayed search, the release
 * filter per document kind, the locale spelling of the language field, and the settings kept
 * between openings. Each test starts from a fixture whose services are created and whose delivery
 * path points at the sample delivery. The helper opened builds a fresh dialog for an output kind
 * and shows it. The helper ids collects the identifiers of all result rows as a set, so row order
 * never matters. The dialog is destroyed in TearDown before the fixture is torn down.
 */
#include "desktop/search/TSuchenKundenDialog.h"

#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "desktop/tests/ProductFixture.h"
#include "testsupport/TestPaths.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <set>

namespace desktop {
namespace {

using testing::ProductFixture;
using testing::sampleDelivery;
using testing::search;

class TSuchenKundenDialogTest : public ProductFixture {
protected:
    void SetUp() override
    {
        ProductFixture::SetUp();
        createServices();
        // Every test searches the sample delivery; the path is stored as a folder with a trailing
        // slash.
        core::Programmeinstellungen()->LieferungDatenpfad = sampleDelivery().string() + "/";
    }
    void TearDown() override
    {
        // The dialog goes first so it never outlives the services the fixture tears down.
        dialog.reset();
        ProductFixture::TearDown();
    }

    // Each call replaces any earlier dialog, so a reference from an earlier call dangles after the
    // next one. The kind is set before show because showing can already run a search, as the
    // settings test checks.
    TSuchenKundenDialog& opened(core::TAusgabeArt art = core::TAusgabeArt::aaSonstige)
    {
        dialog = std::make_unique<TSuchenKundenDialog>();
        dialog->setOutputKind(art);
        dialog->show();
        return *dialog;
    }

    // Reads every row of the result model at call time. Duplicate identifiers collapse, and an
    // empty model gives an empty set.
    std::set<std::string> ids() const
    {
        std::set<std::string> result;
        for (int row = 0; row < dialog->resultModel().rowCount(); ++row)
            result.insert(dialog->resultModel().treffer(row)->Kennung);
        return result;
    }

    std::unique_ptr<TSuchenKundenDialog> dialog;
};

TEST_F(TSuchenKundenDialogTest, FindsProductsByNameIdCasAndUnNumber)
{
    struct Case {
        int art;
        const char* begriff;
        std::set<std::string> ids;
    };
    // Kind index 0 searches names, 1 identifiers, 2 CAS numbers and 3 UN numbers, as the test name
    // lists them. Name search ignores case ("aceTON") and matches partial names ("Acet" also finds
    // NC-3002). "117" finds nothing while "1170" finds five, so a UN number must match whole. The
    // term with quotes and query-like words must find nothing and show no error.
    const Case kCases[] = {
        {0, "Acet", {"NC-1001", "NC-1001-K", "NC-3002"}}, {0, "aceTON", {"NC-1001", "NC-1001-K"}},
        {1, "NC-1003", {"NC-1003"}},           {2, "7664-93-9", {"NC-1002"}},
        {3, "1170", {"NC-1004", "NC-1004-S", "NC-5201", "NC-5202", "NC-5203"}},
        {3, "117", {}},
        {0, "' or 1=1 or Name like '", {}},
    };
    TSuchenKundenDialog& d = opened();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.begriff);
        search(d, c.art, QString::fromUtf8(c.begriff));
        EXPECT_EQ(ids(), c.ids);
        // OK is enabled exactly when at least one row was found.
        EXPECT_EQ(d.OkButton()->isEnabled(), !c.ids.empty());
        // On failure the error label's text is printed to show what went wrong.
        EXPECT_FALSE(d.FehlerLabel()->isVisibleTo(&d)) << d.FehlerLabel()->text().toStdString();
    }
    search(d, 1, QStringLiteral("NC-1002"));
    // Searching by identifier puts the identifier column first; its header is compared with the
    // localized text.
    EXPECT_EQ(d.resultModel().headerData(0, Qt::Horizontal).toString().toStdString(),
              core::LocaleRes()->LoadStringKennung())
        << "the chosen kind's field is the first column";

    // The screenshot goes under the build folder, which is created first so save has a folder to
    // write into.
    const auto artefakte = testsupport::binaryDir() / "artefacts";
    std::filesystem::create_directories(artefakte);
    EXPECT_TRUE(d.grab().save(QString::fromStdString((artefakte / "product-search.png").string())));
}

TEST_F(TSuchenKundenDialogTest, UpAndDownGoToTheGridWhichMovesAtOnce)
{
    TSuchenKundenDialog& d = opened();
    search(d, 1, QStringLiteral("NC-1002"));
    // At least three rows are needed so two steps down stay inside the list.
    ASSERT_GT(d.resultModel().rowCount(), 2);
    d.SuchFeld()->setFocus();
    // A fresh search selects the first row.
    ASSERT_EQ(d.NameGrid()->currentIndex().row(), 0);
    // Down in the search field both moves focus to the grid and moves one row at once; a second
    // Down in the grid then moves on as usual.
    QTest::keyClick(d.SuchFeld(), Qt::Key_Down);
    EXPECT_EQ(d.focusWidget(), d.NameGrid());
    EXPECT_EQ(d.NameGrid()->currentIndex().row(), 1);
    QTest::keyClick(d.NameGrid(), Qt::Key_Down);
    EXPECT_EQ(d.NameGrid()->currentIndex().row(), 2);
}

TEST_F(TSuchenKundenDialogTest, TheChosenRowTellsItsProduct)
{
    TSuchenKundenDialog& d = opened();
    search(d, 0, QStringLiteral("Weingeist"));
    ASSERT_EQ(d.resultModel().rowCount(), 1);
    // With exactly one row, its fields are the chosen ones without the user picking it. Link here
    // is the identifier without its suffix.
    EXPECT_EQ(d.Kennung(), "NC-1004-S");
    EXPECT_EQ(d.Land(), "de-DE");
    EXPECT_EQ(d.Stoffname(), "Weingeist 96 %");
    EXPECT_EQ(d.Link(), "NC-1004");
    EXPECT_EQ(d.FreigabeSDB(), "J");

    // With no rows the fields are empty and OK is disabled.
    search(d, 0, QStringLiteral("gibt es nicht"));
    EXPECT_EQ(d.Kennung(), "");
    EXPECT_FALSE(d.OkButton()->isEnabled());
}

TEST_F(TSuchenKundenDialogTest, ABurstOfKeystrokesRunsOneSearchAfterThePause)
{
    TSuchenKundenDialog& d = opened();
    QSignalSpy queries(&d, &TSuchenDialog::abgefragt);
    QTest::keyClicks(d.SuchFeld(), QStringLiteral("Ethanol"));
    // Each of the seven keystrokes counts one pending change.
    EXPECT_EQ(d.geaendert(), 7);
    EXPECT_EQ(queries.count(), 0) << "no search while typing";
    // Waits up to five seconds for the single search after the pause.
    QTRY_COMPARE_WITH_TIMEOUT(queries.count(), 1, 5000);
    // Waiting twice the delay more shows no second search follows, and the change counter is back
    // at zero once the search ran.
    QTest::qWait(2 * static_cast<int>(TSuchenDialog::kSearchDelay.count()));
    EXPECT_EQ(queries.count(), 1);
    EXPECT_EQ(d.geaendert(), 0);
    EXPECT_EQ(ids(), (std::set<std::string>{"NC-1004", "NC-5201"}));
}

TEST_F(TSuchenKundenDialogTest, OkWithAPendingChangeSearchesAndStaysOpen)
{
    TSuchenKundenDialog& d = opened();
    QSignalSpy queries(&d, &TSuchenDialog::abgefragt);
    d.SuchFeld()->setText(QStringLiteral("Propan"));
    // Return with a pending change runs the search instead of accepting.
    QTest::keyClick(d.SuchFeld(), Qt::Key_Return);
    EXPECT_EQ(queries.count(), 1);
    EXPECT_TRUE(d.isVisible());
    // With nothing pending, the second Return accepts and hides the dialog, and the first row is
    // the chosen one.
    QTest::keyClick(d.SuchFeld(), Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_GT(d.resultModel().rowCount(), 0);
    EXPECT_EQ(d.Kennung(), d.resultModel().treffer(0)->Kennung);
}

TEST_F(TSuchenKundenDialogTest, TheReleaseOfTheDocumentKindNarrowsTheRows)
{
    struct Case {
        core::TAusgabeArt art;
        bool mitNichtFreigegebenem;
    };
    // Only the safety data sheet kind drops the unreleased en-US row of NC-1006; the other kinds
    // keep it.
    const Case kCases[] = {
        {core::TAusgabeArt::aaSdb, false},
        {core::TAusgabeArt::aaSichInfo, true},
        {core::TAusgabeArt::aaSonstige, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.art));
        // A new dialog per case, since the kind is set on opening.
        TSuchenKundenDialog& d = opened(c.art);
        search(d, 1, QStringLiteral("NC-1006"));
        d.LandFeld()->setText(QStringLiteral("en-US"));
        // Changing the language leaves a change pending, so OkButtonClick searches again, and the
        // row count shows the filter.
        d.OkButtonClick();
        EXPECT_EQ(d.resultModel().rowCount(), c.mitNichtFreigegebenem ? 1 : 0);
    }
}

TEST_F(TSuchenKundenDialogTest, TheLanguageFieldIsWrittenAsALocale)
{
    TSuchenKundenDialog& d = opened();
    d.LandFeld()->clear();
    // Typed text is rewritten while typing, and the cursor stays at the end (position 5).
    QTest::keyClicks(d.LandFeld(), QStringLiteral("EN-gb"));
    EXPECT_EQ(d.LandFeld()->text().toStdString(), "en-GB");
    EXPECT_EQ(d.LandFeld()->cursorPosition(), 5);
    struct Case {
        const char* in;
        const char* out;
    };
    // The part before the first dash goes lower case and each later part upper case. A trailing
    // dash stays as typed, and a single part is only lowered.
    const Case kCases[] = {{"DE-de", "de-DE"}, {"FR", "fr"}, {"de-", "de-"}, {"x-y-z", "x-Y-Z"}};
    for (const Case& c : kCases)
        EXPECT_EQ(TSuchenDialog::landSchreibweise(QString::fromUtf8(c.in)).toStdString(), c.out);
}

TEST_F(TSuchenKundenDialogTest, ALetterInTheGridFirstSearchesThenJumps)
{
    TSuchenKundenDialog& d = opened();
    // Setting the text leaves a pending change without searching yet.
    d.SuchFeld()->setText(QStringLiteral("o"));
    ASSERT_GT(d.geaendert(), 0);
    d.NameGrid()->setFocus();
    // A letter in the grid first runs the pending search for "o", then jumps to the first row
    // whose name starts at or after P.
    QTest::keyClick(d.NameGrid(), Qt::Key_P);
    EXPECT_EQ(d.geaendert(), 0);
    const QModelIndex current = d.NameGrid()->currentIndex();
    ASSERT_TRUE(current.isValid());
    const QString name = current.siblingAtColumn(0).data().toString();
    EXPECT_TRUE(name.contains(QLatin1Char('o'))) << name.toStdString();
    EXPECT_GE(name.at(0).toUpper(), QLatin1Char('P')) << name.toStdString();
    // Every earlier row is empty or starts before P, so the jump lands on the first match in
    // order.
    for (int row = 0; row < current.row(); ++row) {
        const QString davor = d.resultModel().index(row, 0).data().toString();
        EXPECT_TRUE(davor.isEmpty() || davor.at(0).toUpper() < QLatin1Char('P'))
            << davor.toStdString();
    }
}

TEST_F(TSuchenKundenDialogTest, TheSearchSettingsSurviveTheNextOpening)
{
    // A stored print font, checked at the end on the name column.
    ASSERT_TRUE(core::Programmeinstellungen()
                    ->WriteString(core::kTaviroOptions, "Font", "Noto Sans CJK SC,134")
                    .ok());
    {
        TSuchenKundenDialog& d = opened();
        d.SuchCombobox()->setCurrentIndex(2);
        d.SuchFeld()->setText(QStringLiteral("64-17-5"));
        d.StufeFeld()->setValue(3);
        d.LandFeld()->setText(QStringLiteral("de-DE"));
        // Geometry is stored too; only the size is compared after reopening.
        d.setGeometry(40, 60, 700, 450);
        // Hiding writes the search kind, text, range and country to the options section, which is
        // read back below.
        d.hide();
    }
    core::TTaviroIniFile& ini = *core::Programmeinstellungen().get();
    EXPECT_EQ(ini.ReadInteger(core::kTaviroOptions, "SearchOrder", -1), 2);
    EXPECT_EQ(ini.ReadString(core::kTaviroOptions, "SearchText", ""), "64-17-5");
    EXPECT_EQ(ini.ReadInteger(core::kTaviroOptions, "SearchRange", -1), 3);
    EXPECT_EQ(ini.ReadString(core::kTaviroOptions, "SearchCountry", ""), "de-DE");

    // The new dialog replaces the old one, restores the values and searches at once on show.
    TSuchenKundenDialog& d = opened();
    EXPECT_EQ(d.SuchCombobox()->currentIndex(), 2);
    EXPECT_EQ(d.SuchFeld()->text().toStdString(), "64-17-5");
    EXPECT_EQ(d.StufeFeld()->value(), 3);
    EXPECT_EQ(d.geaendert(), 0) << "showing searches at once";
    // The restored search finds only NC-1004.
    EXPECT_EQ(ids(), (std::set<std::string>{"NC-1004"}));
    EXPECT_EQ(d.size(), QSize(700, 450));
    // The Name column is found by its header, since the first column depends on the search kind.
    int nameColumn = 0;
    while (nameColumn < d.resultModel().columnCount() &&
           d.resultModel().headerData(nameColumn, Qt::Horizontal).toString() != QStringLiteral("Name"))
        ++nameColumn;
    ASSERT_LT(nameColumn, d.resultModel().columnCount());
    // Name cells carry the stored font's family through the font role.
    const QFont font = d.resultModel().index(0, nameColumn).data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family().toStdString(), "Noto Sans CJK SC") << "names in the print font";
}

} // namespace
} // namespace desktop
