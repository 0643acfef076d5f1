#include "desktop/options/TOptionenEtikettForm.h"

#include "core/PhraseFill.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/common/UserMessage.h"
#include "desktop/options/DesignerForms.h"
#include "desktop/options/SettingBinder.h"
#include "documents/labels/Gebindevolumen.h"
#include "documents/labels/LabelSettings.h"
#include "documents/labels/TEtikettEuOutput.h"
#include "documents/labels/TOutputInstructionsEtikett.h"
#include "layout/DocumentSettings.h"
#include "ui_TOptionenEtikettForm.h"

#include <QSignalBlocker>
#include <QTabWidget>

#include <cmath>
#include <cstdio>

namespace desktop {

namespace {

constexpr int kHilfeEtikett = 280;

// The forms of the statements, in the order of the list: the shown text (a phrase number, or
// the mark itself) and the value written to "LabelNumbers".
struct Satzform {
    int phrase;
    const char* wert;
};
constexpr Satzform kRecordForms[] = {
    {13, "0"}, {185, "1"}, {-1, "*"}, {-1, "\u2022"}, {-1, "-"}, {-1, "\u2013"}, {-1, "\u2014"},
};

// "The package size %s is not taken: ... The label keeps %s."
constexpr int kPhraseGebindegroesseAbgelehnt = 911;

// The size a label keeps, quoted; a dash where it has none.
std::string keptSizeText(const std::string& size)
{
    return size.empty() ? std::string("\u2013") : "\"" + size + "\"";
}

std::string settingNumberText(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", wert);
    return text;
}

} // namespace

TOptionenEtikettForm::TOptionenEtikettForm(core::IniSettings* settings, QWidget* parent)
    : TOptionenForm(settings, parent),
      m_ui(std::make_unique<Ui::TOptionenEtikettForm>())
{
    setObjectName(QStringLiteral("OptionenEtikettForm"));
    resize(479, 375);
    auto* page = new QWidget(pages());
    m_ui->setupUi(page);
    insertDocumentPage(page, kHilfeEtikett);
    idsFromTags(*m_ui->orientierung);
    fillLists();
    binden();
    verbinden();
    FormCreate();
    FormActivate();
}

TOptionenEtikettForm::~TOptionenEtikettForm() = default;

void TOptionenEtikettForm::fillLists()
{
    for (const Satzform& form : kRecordForms)
        m_ui->EtikettSatznummernCombo->addItem(QString::fromUtf8(form.wert),
                                               QString::fromUtf8(form.wert));
    for (const documents::GebindevolumenEintrag& entry : documents::gebindevolumenListe())
        m_ui->EtikettGebindevolumenCombo->addItem(qs(entry.text));
    m_ui->EtikettGebindevolumenCombo->setCurrentIndex(-1);
}

documents::TOutputInstructionsEtikett* TOptionenEtikettForm::etikett() const
{
    return dynamic_cast<documents::TOutputInstructionsEtikett*>(Instructions());
}

void TOptionenEtikettForm::binden()
{
    const auto neuLayout = [this] { LayoutNeuBerechnen(); };
    binder().bind(m_ui->orientierung, documents::setting::LabelPortrait, neuLayout);
    binder().bind(m_ui->SchriftgroesseTrackbar, documents::setting::FontSizeLabels, neuLayout);
    binder().bind(m_ui->EtikettTransportCheckbox, documents::setting::PrintTransportLabel,
                  neuLayout);
    binder().bind(m_ui->EtikettVerwendungCheckbox, documents::setting::PrintUseLabel, neuLayout);
    binder().bind(m_ui->EtikettSdbHinweisCheckbox, documents::setting::LabelMsdsHint, neuLayout);
    binder().bind(m_ui->EtikettSatznummernCombo, layout::setting::LabelNumbers);
}

void TOptionenEtikettForm::verbinden()
{
    connect(m_ui->EtikettUeberschriftGroesseEdit, &QSpinBox::valueChanged, this, [this](int wert) {
        if (m_read)
            return;
        binder().write(documents::setting::LabelHeaderSize, settingNumberText(wert / 100.0));
        LayoutNeuBerechnen();
    });
    connect(m_ui->SchriftgroesseTrackbar, &QSlider::valueChanged, this, [this](int wert) {
        m_ui->SchriftgroesseEdit->setText(QString::number(wert) + QStringLiteral("%"));
    });
    connect(m_ui->EtikettZusatztextMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (m_read || etikett() == nullptr)
            return;
        QString text = m_ui->EtikettZusatztextMemo->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        etikett()->Zusatztext = utf8(text);
    });
    connect(m_ui->EtikettMuelltonneEdit, &QSpinBox::valueChanged, this, [this](int wert) {
        if (m_read || etikett() == nullptr)
            return;
        etikett()->MuelltonneFaktor = wert / 100.0;
        LayoutNeuBerechnen();
    });
    connect(m_ui->EtikettGebindegroesseEdit, &QLineEdit::editingFinished, this,
            &TOptionenEtikettForm::packageSizeFinished);
    connect(m_ui->EtikettGebindevolumenCombo, &QComboBox::activated, this, [this](int index) {
        if (etikett() == nullptr || index < 0)
            return;
        etikett()->SetGebindevolumenMax(
            documents::gebindevolumenListe()[static_cast<std::size_t>(index)].liter);
        LayoutNeuBerechnen();
    });
}

void TOptionenEtikettForm::packageSizeFinished()
{
    QLineEdit* edit = m_ui->EtikettGebindegroesseEdit;
    if (etikett() == nullptr || !edit->isModified())
        return;
    edit->setModified(false);
    // The dialog edits the size kept for the product: a whole size is kept once the user leaves
    // the field or the window, never the keystrokes on the way to it ("2", "25", "25 k").
    const std::string typed = utf8(edit->text());
    if (core::Status refused = etikett()->SetGebindegroesse(typed); !refused) {
        // The label keeps its size: the field shows it again and the user reads why.
        edit->setText(qs(etikett()->Gebindegroesse()));
        melden(core::phraseFill(screenPhraseUtf8(kPhraseGebindegroesseAbgelehnt),
                                {"\"" + typed + "\"", keptSizeText(etikett()->Gebindegroesse())}));
        gebindevolumenAusGroesse();
        return;
    }
    if (core::Status kept = etikett()->keepGivenPackageSize(); !kept)
        melden(kept.error());
    gebindevolumenAusGroesse();
    // The label took the size and the class it names: the preview shows the label these
    // settings give from now on.
    LayoutNeuBerechnen();
}

void TOptionenEtikettForm::melden(const std::string& text) const
{
    tellUser(text, core::TMsgDlgType::mtWarning, kHilfeEtikett);
}

void TOptionenEtikettForm::closeEvent(QCloseEvent* event)
{
    packageSizeFinished();
    TOptionenForm::closeEvent(event);
}

void TOptionenEtikettForm::gebindevolumenAusGroesse()
{
    // A mass is classed through the product's density, as the printed label is.
    const std::optional<double> dichte = etikett() != nullptr && etikett()->Daten() != nullptr
                                             ? documents::dichteKgProLiter(*etikett()->Daten())
                                             : std::nullopt;
    const auto index =
        documents::gebindevolumenAusGroesse(utf8(m_ui->EtikettGebindegroesseEdit->text()), dichte);
    if (!index)
        return;
    const QSignalBlocker sperre(m_ui->EtikettGebindevolumenCombo);
    m_ui->EtikettGebindevolumenCombo->setCurrentIndex(*index);
}

void TOptionenEtikettForm::showEvent(QShowEvent* event)
{
    FormActivate();
    TOptionenForm::showEvent(event);
}

void TOptionenEtikettForm::FormActivate()
{
    TOptionenForm::FormActivate();
    binder().caption(m_ui->EtikettUeberschriftGroesseEdit, documents::setting::LabelHeaderSize);
    for (int i = 0; i < 2; ++i)
        m_ui->EtikettSatznummernCombo->setItemText(i, phrase(kRecordForms[i].phrase));
    // Runs the track bar's change step once, which writes the value back and lays out anew.
    emit m_ui->SchriftgroesseTrackbar->valueChanged(m_ui->SchriftgroesseTrackbar->value());
}

void TOptionenEtikettForm::InstruktionLesen()
{
    documents::TOutputInstructionsEtikett* label = etikett();
    if (label == nullptr)
        return;
    m_read = true;
    const bool eu = dynamic_cast<documents::TEtikettEuOutput*>(label) != nullptr;
    m_ui->EtikettSdbHinweisCheckbox->setEnabled(label->Land() == "de-AT");
    m_ui->EtikettMuelltonneEdit->setValue(
        static_cast<int>(std::lround(label->MuelltonneFaktor * 100)));
    m_ui->EtikettGebindegroesseEdit->setText(qs(label->Gebindegroesse()));
    QString text = qs(label->Zusatztext);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_ui->EtikettZusatztextMemo->setPlainText(text);
    m_ui->EtikettUeberschriftGroesseEdit->setValue(
        static_cast<int>(std::lround(label->GetUeberschriftFaktor() * 100)));
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_ui->EtikettSdbHinweisCheckbox, m_ui->EtikettMuelltonneLabel,
             m_ui->EtikettMuelltonneEdit, m_ui->EtikettSatznummernLabel,
             m_ui->EtikettSatznummernCombo})
        w->setVisible(eu);
    m_read = false;
}

} // namespace desktop
