#include "desktop/environment/QtPrinterChooser.h"

#include "core/PhraseFill.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/common/UserMessage.h"
#include "desktop/environment/PageEntry.h"
#include "platform/print/PrintTypes.h"

#include <QLineEdit>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QRadioButton>

#include <algorithm>
#include <string_view>

namespace desktop {

namespace {

// The print engine property under which Qt's dialog keeps the CUPS job options it set (the odd
// or even pages, pages per sheet, the printer's properties) as a list of names and values.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

struct Duplex {
    QPrinter::DuplexMode mode;
    std::string_view sides;
};
constexpr Duplex kSides[] = {
    {QPrinter::DuplexNone, "one-sided"},
    {QPrinter::DuplexAuto, "two-sided-long-edge"},
    {QPrinter::DuplexLongSide, "two-sided-long-edge"},
    {QPrinter::DuplexShortSide, "two-sided-short-edge"},
};

// "%s" are not pages of this document. Enter pages from 1 to %s, ...
constexpr int kPhraseKeineSeiten = 674;

// Qt's print dialog, whose page entry also takes "8-" for page 8 to the last and refuses,
// in the screen language, an entry that names anything but the document's pages: the dialog
// then stays open. Qt itself reads such an entry as all pages, or as pages the document does
// not have.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent, int lastPage)
        : QPrintDialog(printer, parent), m_lastPage(lastPage)
    {
    }

    void accept() override
    {
        // The page entry and its choice, as Qt's dialog names them.
        auto* chosen = findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
        auto* entry = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
        if (chosen != nullptr && entry != nullptr && chosen->isChecked()) {
            const std::string text = utf8(entry->text());
            const std::optional<std::vector<int>> pages = pagesOfEntry(text, m_lastPage);
            if (!pages) {
                tellUser(core::phraseFill(screenPhraseUtf8(kPhraseKeineSeiten),
                                          {text, std::to_string(m_lastPage)}));
                entry->setFocus();
                return;
            }
            // Written out as Qt reads it: "8-" becomes "8-12".
            entry->setText(qs(platform::pageRangesText(*pages)));
        }
        QPrintDialog::accept();
    }

private:
    int m_lastPage;
};

std::vector<platform::PrintOption> cupsOptions(QPrinter& printer)
{
    const QStringList list = printer.printEngine()->property(kCupsOptions).toStringList();
    std::vector<platform::PrintOption> options;
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        options.push_back({utf8(list[i]), utf8(list[i + 1])});
    return options;
}

// The pages of the range the user chose, before the odd or even pages are taken.
std::vector<int> chosenPages(const QPrinter& printer, const PrinterChoiceRequest& request)
{
    std::vector<int> pages;
    const auto add = [&](int from, int to) {
        for (int page = std::max(from, 1); page <= std::min(to, request.maxPage); ++page)
            pages.push_back(page);
    };
    switch (printer.printRange()) {
    case QPrinter::Selection:
        add(request.sheetFrom, request.blattBis);
        break;
    case QPrinter::PageRange:
        for (const QPageRanges::Range& range : printer.pageRanges().toRangeList())
            add(range.from, range.to);
        break;
    case QPrinter::AllPages:
    case QPrinter::CurrentPage:
        add(1, request.maxPage);
        break;
    }
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

} // namespace

std::optional<PrintChoice> printChoiceOf(QPrinter& printer, const PrinterChoiceRequest& request)
{
    PrintChoice selection;
    selection.printer = utf8(printer.printerName());
    selection.exemplare = printer.copyCount();
    std::string pageSet;
    for (platform::PrintOption& option : cupsOptions(printer)) {
        // The pages are chosen here, so that the print service never counts them again.
        if (option.name == "page-set")
            pageSet = option.value;
        else if (option.name != "page-ranges")
            selection.jobOptions.push_back(std::move(option));
    }
    // Qt's dialog counts odd and even from the first page of a range, as if only the range
    // were sent; the pages here keep the document's numbers.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0 &&
        (pageSet == "odd" || pageSet == "even"))
        pageSet = pageSet == "odd" ? "even" : "odd";

    if (printer.pageOrder() == QPrinter::LastPageFirst)
        selection.jobOptions.push_back({"outputorder", "reverse"});
    for (const Duplex& duplex : kSides) {
        if (duplex.mode == printer.duplex())
            selection.jobOptions.push_back({"sides", std::string(duplex.sides)});
    }

    std::vector<int> pages = chosenPages(printer, request);
    if (pageSet == "odd" || pageSet == "even") {
        const int rest = pageSet == "odd" ? 1 : 0;
        std::erase_if(pages, [rest](int page) { return page % 2 != rest; });
    }
    if (pages.empty())
        return std::nullopt;
    // All pages stay "to the last page"; any other choice is its first and last page and,
    // where pages between are left out, the pages themselves.
    const auto count = static_cast<int>(pages.size());
    if (printer.printRange() == QPrinter::AllPages && count == request.maxPage)
        return selection;
    selection.vonSeite = pages.front();
    selection.bisSeite = pages.back();
    if (count != selection.bisSeite - selection.vonSeite + 1)
        selection.seiten = pages;
    return selection;
}

std::optional<PrintChoice> QtPrinterChooser::choose(const PrinterChoiceRequest& request)
{
    QPrinter printer;
    if (!request.printer.empty())
        printer.setPrinterName(qs(request.printer));
    printer.setFromTo(1, request.maxPage);
    PrintDialog dialog(&printer, m_parent, request.maxPage);
    dialog.setMinMax(1, request.maxPage);
    QAbstractPrintDialog::PrintDialogOptions optionen;
    // A choice of pages only where there is something to choose: the shown sheet, and
    // page numbers in a document of more than one page.
    if (request.sheetFrom > 0 && request.maxPage > 1)
        optionen |= QAbstractPrintDialog::PrintSelection;
    if (request.maxPage > 1)
        optionen |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(optionen);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return printChoiceOf(printer, request);
}

} // namespace desktop
