#pragma once

#include "core/Result.h"
#include "desktop/dialogs/LabelOrder.h"
#include "desktop/base/TBasisForm.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TOrdavelAuftragForm;
}

namespace online {
class TServiceOrdavelModule;
}

namespace desktop {

class CollapsiblePanel;
class TOrdavelAuftragFrame;

// What the order window works with; the desktop gives its own, tests their fakes.
struct OrdavelOrderServices {
    // The ERP client (borrowed); none: the program's global client.
    online::TServiceOrdavelModule* ordavel = nullptr;
    // Makes the line's material in its first locale the current product, writes the order's
    // label fields into it and opens the label preview; the error says why no label opened.
    std::function<core::Status(const LabelOrder&)> showLabel;
};

// The ERP order window: the user types a sales order number, fetches the order and prints a
// label for each of its lines. Every line is a collapsible panel with its editable frame; the
// locales of the order, editable too, go to every frame. A fetch that went wrong shows one
// message; when lines could be built all the same, the window keeps saying what is missing.
class TOrdavelAuftragForm : public QWidget, public TBasisForm {
    Q_OBJECT
public:
    explicit TOrdavelAuftragForm(OrdavelOrderServices services, QWidget* parent = nullptr);
    ~TOrdavelAuftragForm() override;

    // Fetches the order of the number edit and shows one panel per order line.
    void FetchOrder();
    // Says the label of a frame's line is wanted: loads the material and opens its label.
    void EtikettZeigen(TOrdavelAuftragFrame& frame);
    void FormActivate() override;

    // The frames shown, in the order of the lines.
    const QList<TOrdavelAuftragFrame*>& EtikettFrames() const { return m_etikettFrames; }
    QList<CollapsiblePanel*> Panels() const;

    QLineEdit* AuftragsnummerEdit() const;
    QPushButton* AuftragAbrufenButton() const;
    QLineEdit* LocalesEdit() const;
    QLabel* KundenreferenzLabel() const;
    // Says what the last fetch could not read, while its lines are shown.
    QLabel* HinweisLabel() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void numberChanged();
    void removeRows();
    void localesUebernehmen();
    void message(const std::string& text);

    OrdavelOrderServices m_services;
    QList<TOrdavelAuftragFrame*> m_etikettFrames;
    std::string m_customerReference;
    bool m_fetchRunning = false;
    std::unique_ptr<Ui::TOrdavelAuftragForm> m_ui;
};

} // namespace desktop
