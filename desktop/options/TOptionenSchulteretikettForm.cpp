#include "desktop/options/TOptionenSchulteretikettForm.h"

#include "documents/labels/TOutputSchulteretikett.h"
#include "ui_TOptionenSchulteretikettForm.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace desktop {

TOptionenSchulteretikettForm::TOptionenSchulteretikettForm(core::IniSettings* settings,
                                                           QWidget* parent)
    : TOptionenForm(settings, parent),
      m_ui(std::make_unique<Ui::TOptionenSchulteretikettForm>())
{
    setObjectName(QStringLiteral("OptionenSchulteretikettForm"));
    auto* page = new QWidget(pages());
    m_ui->setupUi(page);
    insertDocumentPage(page, 0);
    // The classes the dialog offers, in the order of the enumeration.
    using documents::TSchulteretikettGroesse;
    for (const auto klasse :
         {TSchulteretikettGroesse::schMinDurchmesser0, TSchulteretikettGroesse::schMinDurchmesser75,
          TSchulteretikettGroesse::schMinDurchmesser180})
        m_ui->DurchmesserCombo->addItem(QString::fromUtf8(documents::schulterMasse(klasse).name));
    connect(m_ui->DurchmesserCombo, &QComboBox::activated, this, [this](int index) {
        if (etikett() == nullptr || index < 0)
            return;
        etikett()->SchulteretikettGroesse = static_cast<documents::TSchulteretikettGroesse>(index);
        LayoutNeuBerechnen();
    });
    FormCreate();
    FormActivate();
}

TOptionenSchulteretikettForm::~TOptionenSchulteretikettForm() = default;

documents::TOutputSchulteretikett* TOptionenSchulteretikettForm::etikett() const
{
    return dynamic_cast<documents::TOutputSchulteretikett*>(Instructions());
}

void TOptionenSchulteretikettForm::showEvent(QShowEvent* event)
{
    FormActivate();
    TOptionenForm::showEvent(event);
}

void TOptionenSchulteretikettForm::InstruktionLesen()
{
    if (etikett() == nullptr)
        return;
    QComboBox* combo = m_ui->DurchmesserCombo;
    const QSignalBlocker sperre(combo);
    const int index = static_cast<int>(etikett()->SchulteretikettGroesse);
    combo->setCurrentIndex(index < combo->count() ? index : -1);
}

} // namespace desktop
