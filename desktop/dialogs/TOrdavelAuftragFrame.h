#pragma once

#include "desktop/dialogs/LabelOrder.h"
#include "online/TOrdavelAuftrag.h"

#include <QFrame>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class TOrdavelAuftragFrame;
}

namespace desktop {

// One line of a sales order in the order window: material number, description, package size,
// batch number, best-before date and additional text, all editable before the label is made,
// and the label button.
class TOrdavelAuftragFrame : public QFrame {
    Q_OBJECT
public:
    explicit TOrdavelAuftragFrame(QWidget* parent = nullptr);
    ~TOrdavelAuftragFrame() override;

    // Fills the frame from one order line.
    void Init(const online::TOrdavelAuftrag& AAuftrag);

    const std::string& Locales() const { return m_locales; }
    void setLocales(std::string locales) { m_locales = std::move(locales); }
    const std::string& Auftragsnr() const { return m_orderNumber; }
    const std::string& Kundenref() const { return m_customerRef; }
    bool OhneUn() const { return m_withoutUn; }

    // What the label of this line gets: the edits as the user left them and the order's data.
    LabelOrder Etikettauftrag() const;
    // Called by the label button.
    void setOnEtikett(std::function<void(TOrdavelAuftragFrame&)> onEtikett)
    {
        m_onEtikett = std::move(onEtikett);
    }

    QLineEdit* MaterialnrEdit() const;
    QLabel* ProduktBeschrLabel() const;
    QLineEdit* GroesseEdit() const;
    QLineEdit* ChargeEdit() const;
    QLineEdit* MhdEdit() const;
    QPlainTextEdit* ZusatztextMemo() const;
    QPushButton* EtikettButton() const;

private:
    std::string m_locales;
    std::string m_orderNumber;
    std::string m_customerRef;
    bool m_withoutUn = false;
    std::function<void(TOrdavelAuftragFrame&)> m_onEtikett;
    std::unique_ptr<Ui::TOrdavelAuftragFrame> m_ui;
};

} // namespace desktop
