#pragma once

#include "desktop/environment/IPrinterChooser.h"

class QWidget;

namespace desktop {

// Qt's print dialog as the printer choice: it lists the print service's queues; the document
// itself is printed by our own back-end, never through Qt.
class QtPrinterChooser : public IPrinterChooser {
public:
    explicit QtPrinterChooser(QWidget* parent) : m_parent(parent) {}
    std::optional<PrintChoice> choose(const PrinterChoiceRequest& request) override;

private:
    QWidget* m_parent;
};

} // namespace desktop
