#include "desktop/options/TOptionenListeForm.h"

#include "desktop/common/QtText.h"
#include "desktop/options/DesignerForms.h"
#include "desktop/options/SettingBinder.h"
#include "layout/DocumentSettings.h"
#include "layout/TOutputInstructionsListe.h"
#include "ui_TOptionenListeForm.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace desktop {

TOptionenListeForm::TOptionenListeForm(core::IniSettings* settings, QWidget* parent)
    : TOptionenForm(settings, parent),
      m_ui(std::make_unique<Ui::TOptionenListeForm>())
{
    m_page = new QWidget(OptionPageControl());
    m_ui->setupUi(m_page);
    OptionPageControl()->addTab(m_page, QString());
    OptionPageControl()->setCurrentWidget(m_page);
    binder().bind(m_ui->SchriftgroesseTrackbar, layout::setting::FontSizeLists, [this] {
        m_ui->SchriftgroesseEdit->setText(QString::number(m_ui->SchriftgroesseTrackbar->value()) +
                                          QLatin1Char('%'));
        LayoutNeuBerechnen();
    });
    connect(m_ui->ListeSpracheEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { languageChanged(text); });
    connect(m_ui->ListeSpracheCheckbox, &QCheckBox::clicked, this,
            [this](bool checked) { languageClicked(checked); });
    connect(m_ui->ListeSeitenwechselCheckbox, &QCheckBox::clicked, this, [this](bool checked) {
        if (layout::TOutputInstructionsListe* l = list())
            l->SetSeitenwechsel(checked);
        LayoutNeuBerechnen();
    });
}

TOptionenListeForm::~TOptionenListeForm() = default;

QWidget* TOptionenListeForm::ListeSheet() const
{
    return m_page;
}

void TOptionenListeForm::appendRows(QWidget& rows)
{
    moveFormRows(rows, *m_ui->listeLayout);
}

layout::TOutputInstructionsListe* TOptionenListeForm::list() const
{
    return dynamic_cast<layout::TOutputInstructionsListe*>(Instructions());
}

void TOptionenListeForm::FormActivate()
{
    TOptionenForm::FormActivate();
    // Runs the track bar's change step once, which writes the value back and lays out anew.
    emit m_ui->SchriftgroesseTrackbar->valueChanged(m_ui->SchriftgroesseTrackbar->value());
}

void TOptionenListeForm::InstruktionLesen()
{
    TOptionenForm::InstruktionLesen();
    layout::TOutputInstructionsListe* l = list();
    if (l == nullptr)
        return;
    const int index = OptionPageControl()->indexOf(m_page);
    OptionPageControl()->setTabText(index, qs(l->Titel()));
    const QSignalBlocker sperre(m_ui->ListeSpracheEdit);
    m_ui->ListeSpracheEdit->setText(qs(l->Sprachen));
    m_ui->ListeSpracheCheckbox->setChecked(!l->Sprachen.empty());
    m_ui->ListeSeitenwechselCheckbox->setEnabled(l->Sprachen.empty());
    m_ui->ListeSeitenwechselCheckbox->setChecked(l->Seitenwechsel());
}

void TOptionenListeForm::languageChanged(const QString& text)
{
    m_ui->ListeSpracheCheckbox->setChecked(!text.isEmpty());
    m_ui->ListeSeitenwechselCheckbox->setEnabled(text.isEmpty());
    if (layout::TOutputInstructionsListe* l = list())
        l->Sprachen = utf8(text);
    LayoutNeuBerechnen();
}

void TOptionenListeForm::languageClicked(bool checked)
{
    if (!checked)
        m_ui->ListeSpracheEdit->clear();
    if (layout::TOutputInstructionsListe* l = list())
        l->Sprachen = utf8(m_ui->ListeSpracheEdit->text());
    LayoutNeuBerechnen();
}

} // namespace desktop
