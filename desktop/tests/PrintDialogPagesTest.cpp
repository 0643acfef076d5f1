// The page entry of the print dialog: what it names, and what the dialog does with an entry
// that names no page of the document.
#include "core/Logging.h"
#include "core/TLocaleRes.h"
#include "core/TNoLogging.h"
#include "desktop/common/QtText.h"
#include "desktop/environment/PageEntry.h"
#include "desktop/environment/QtPrinterChooser.h"
#include "desktop/tests/DesktopFixture.h"
#include "platform/print/tests/PrintTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTimer>

#include <cups/cups.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace desktop {
namespace {

using ::testing::ElementsAre;

std::vector<int> pages(int from, int to)
{
    std::vector<int> result;
    for (int page = from; page <= to; ++page)
        result.push_back(page);
    return result;
}

TEST(PageEntry, NamesThePagesOfTheDocumentOrNothing)
{
    struct Case {
        const char* entry;
        std::optional<std::vector<int>> pages; // nothing: refused
    };
    const Case cases[] = {
        {"3-", pages(3, 12)},
        {"1-3, 5, 8-", std::vector<int>{1, 2, 3, 5, 8, 9, 10, 11, 12}},
        {" 12 ", std::vector<int>{12}},
        {"4 - 5,2,2", std::vector<int>{2, 4, 5}},
        {"1-12", pages(1, 12)},
        {"", std::nullopt},
        {"0", std::nullopt},
        {"abc", std::nullopt},
        {"13", std::nullopt},
        {"3-13", std::nullopt},
        {"5-3", std::nullopt},
        {"-3", std::nullopt},
        {"1,,2", std::nullopt},
        {"1-2-3", std::nullopt},
        {"+3", std::nullopt},
        {"3a", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(pagesOfEntry(c.entry, 12), c.pages);
    }
}

using PrintDialogPages = printtest::PrintServiceTest;

// In Qt's own print dialog, on the private print service: entries that name no page of the
// document are refused in the screen language and the dialog stays open; "3-" then prints page
// 3 to the last.
TEST_F(PrintDialogPages, AnEntryNamingNoPageIsRefusedAndTheDialogStaysOpen)
{
    auto locale = std::make_shared<core::TLocaleRes>();
    locale->SetLocale("de-DE");
    core::LocaleRes().set(locale);
    auto dialog = std::make_shared<testing::RecordingDialog>();
    auto logging = std::make_shared<core::TNoLogging>();
    logging->SetModalDialogForm(dialog);
    core::Logging().set(logging);
    // Qt asks the print service the library is pointed at for its printers.
    cupsSetServer(cupsd().server().c_str());

    std::vector<bool> stillOpen;
    QTimer::singleShot(0, [&] {
        auto* printDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(printDialog, nullptr);
        auto* choice = printDialog->findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
        auto* entry = printDialog->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
        ASSERT_NE(choice, nullptr);
        ASSERT_NE(entry, nullptr);
        choice->setChecked(true);
        for (const char* text : {"abc", "0", "13", "3-"}) {
            entry->setText(qs(text));
            printDialog->accept();
            stillOpen.push_back(printDialog->isVisible());
        }
        if (printDialog->isVisible())
            printDialog->reject();
    });
    QtPrinterChooser chooser(nullptr);
    const std::optional<PrintChoice> choice = chooser.choose({"other", 12, 12, 12});
    cupsSetServer(nullptr);
    core::Logging().reset();
    core::LocaleRes().reset();

    EXPECT_THAT(stillOpen, ElementsAre(true, true, true, false));
    EXPECT_THAT(dialog->messages,
                ElementsAre("„abc“ sind keine Seiten dieses Dokuments. Geben Sie Seiten von 1 "
                            "bis 12 an, durch Kommas getrennt, Bereiche mit Bindestrich, z. B. "
                            "1-3, 5, 8- (ab Seite 8 bis zum Ende).",
                            ::testing::StartsWith("„0“ sind keine Seiten"),
                            ::testing::StartsWith("„13“ sind keine Seiten")));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->printer, "other");
    EXPECT_EQ(choice->vonSeite, 3);
    EXPECT_EQ(choice->bisSeite, 12);
    EXPECT_TRUE(choice->seiten.empty());
}

} // namespace
} // namespace desktop
