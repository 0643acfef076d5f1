/*
 * Shows one order line in editable widgets and turns them back into a LabelOrder. Init copies the
 * line into the edits and keeps its locales, order number, customer reference and UN flag in
 * fields that are never shown. The form may overwrite the locales later through setLocales.
 * Etikettauftrag reads the edits as the user left them, and the label button passes the frame
 * itself to the callback.
 */
#include "desktop/dialogs/TOrdavelAuftragFrame.h"

#include "desktop/common/QtText.h"
#include "desktop/dialogs/ui_TOrdavelAuftragFrame.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace desktop {

namespace {

constexpr int kMemoZeilen = 3;

} // namespace

TOrdavelAuftragFrame::TOrdavelAuftragFrame(QWidget* parent)
    : QFrame(parent),
      m_ui(std::make_unique<Ui::TOrdavelAuftragFrame>())
{
    m_ui->setupUi(this);
    QPlainTextEdit* memo = m_ui->ZusatztextMemo;
    // The memo gets room for kMemoZeilen lines plus one more line's spacing, for example 16 × 4 =
    // 64 pixels at a spacing of 16.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * (kMemoZeilen + 1));

    // With no callback set, a click does nothing.
    connect(m_ui->EtikettButton, &QPushButton::clicked, this, [this] {
        if (m_onEtikett)
            m_onEtikett(*this);
    });
}

TOrdavelAuftragFrame::~TOrdavelAuftragFrame() = default;

QLineEdit* TOrdavelAuftragFrame::MaterialnrEdit() const
{
    return m_ui->MaterialnrEdit;
}

QLabel* TOrdavelAuftragFrame::ProduktBeschrLabel() const
{
    return m_ui->ProduktBeschrLabel;
}

QLineEdit* TOrdavelAuftragFrame::GroesseEdit() const
{
    return m_ui->GroesseEdit;
}

QLineEdit* TOrdavelAuftragFrame::ChargeEdit() const
{
    return m_ui->ChargeEdit;
}

QLineEdit* TOrdavelAuftragFrame::MhdEdit() const
{
    return m_ui->MhdEdit;
}

QPlainTextEdit* TOrdavelAuftragFrame::ZusatztextMemo() const
{
    return m_ui->ZusatztextMemo;
}

QPushButton* TOrdavelAuftragFrame::EtikettButton() const
{
    return m_ui->EtikettButton;
}

void TOrdavelAuftragFrame::Init(const online::TOrdavelAuftrag& AAuftrag)
{
    m_ui->MaterialnrEdit->setText(qs(AAuftrag.ProduktMaterialnr));
    m_ui->GroesseEdit->setText(qs(AAuftrag.Gebindegroesse));
    m_ui->ProduktBeschrLabel->setText(qs(AAuftrag.ProduktBeschr));
    m_ui->ChargeEdit->setText(qs(AAuftrag.Chargennr));
    m_ui->MhdEdit->setText(qs(AAuftrag.Mindesthaltbarkeit));
    // The memo keeps lines apart by LF, the label by CR LF.
    QString text = qs(AAuftrag.Auftragstext);
    // "a\r\nb" is shown as two lines; a lone CR is left as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_ui->ZusatztextMemo->setPlainText(text);
    m_locales = AAuftrag.Locales;
    m_orderNumber = AAuftrag.Auftragsnr;
    m_customerRef = AAuftrag.Kundenreferenz;
    m_withoutUn = AAuftrag.ProduktOhneUN;
}

LabelOrder TOrdavelAuftragFrame::Etikettauftrag() const
{
    LabelOrder order;
    // Only the material number is trimmed; the other edits pass as typed.
    order.Materialnr = utf8(m_ui->MaterialnrEdit->text().trimmed());
    // The form refuses the label when the result is empty.
    order.Locales = localesAufteilen(m_locales);
    QString text = m_ui->ZusatztextMemo->toPlainText();
    // Reverses the conversion in Init, so an unedited "a\r\nb" goes back to the label unchanged.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    order.Zusatztext = utf8(text);
    order.Gebindegroesse = utf8(m_ui->GroesseEdit->text());
    order.Charge = utf8(m_ui->ChargeEdit->text());
    order.Mhd = utf8(m_ui->MhdEdit->text());
    order.Auftragsnr = m_orderNumber;
    order.Kundenreferenz = m_customerRef;
    order.OhneUn = m_withoutUn;
    return order;
}

} // namespace desktop
