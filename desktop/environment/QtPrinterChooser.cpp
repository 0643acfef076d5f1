#include "desktop/environment/QtPrinterChooser.h"

#include "desktop/common/QtText.h"

#include <QPrintDialog>
#include <QPrinter>

namespace desktop {

std::optional<PrintChoice> QtPrinterChooser::choose(const PrinterChoiceRequest& request)
{
    QPrinter printer;
    if (!request.printer.empty())
        printer.setPrinterName(qs(request.printer));
    printer.setFromTo(1, request.maxPage);
    QPrintDialog dialog(&printer, m_parent);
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

    PrintChoice selection;
    selection.printer = utf8(printer.printerName());
    selection.exemplare = printer.copyCount();
    switch (printer.printRange()) {
    case QPrinter::Selection:
        selection.vonSeite = request.sheetFrom;
        selection.bisSeite = request.blattBis;
        break;
    case QPrinter::PageRange:
        selection.vonSeite = printer.fromPage();
        selection.bisSeite = printer.toPage();
        break;
    case QPrinter::AllPages:
    case QPrinter::CurrentPage:
        break;
    }
    return selection;
}

} // namespace desktop
