#pragma once

#include "desktop/environment/IPrinterChooser.h"

class QPrinter;
class QWidget;

namespace desktop {

// Qt's print dialog as the printer choice: it lists the print service's queues; the document
// itself is printed by our own back-end, never through Qt. Every choice the dialog offers
// reaches the job (printerChoice); collating is not offered, since the copies always are. Its
// page entry takes "8-" for page 8 to the last, and an entry naming anything but the document's
// pages (pagesOfEntry) is refused in the screen language while the dialog stays open.
class QtPrinterChooser : public IPrinterChooser {
public:
    explicit QtPrinterChooser(QWidget* parent) : m_parent(parent) {}
    std::optional<PrintChoice> choose(const PrinterChoiceRequest& request) override;

private:
    QWidget* m_parent;
};

// What the user chose in Qt's print dialog, read from the printer it set up: the printer, the
// copies, the pages (all, the shown sheet, a page list such as "2,7", each narrowed to the odd
// or even pages), the order and the sides, and the options of the printer's properties. No
// value when the choice leaves no page to print.
std::optional<PrintChoice> printChoiceOf(QPrinter& printer, const PrinterChoiceRequest& request);

} // namespace desktop
