#include "desktop/options/TOptionenLaborlisteForm.h"

#include "desktop/options/DesignerForms.h"
#include "desktop/options/SettingBinder.h"
#include "documents/lists/ListSettings.h"
#include "documents/lists/TLaborlisteOutput.h"
#include "ui_TOptionenLaborlisteForm.h"

namespace desktop {

TOptionenLaborlisteForm::TOptionenLaborlisteForm(core::IniSettings* settings, QWidget* parent)
    : TOptionenListeForm(settings, parent),
      m_ui(std::make_unique<Ui::TOptionenLaborlisteForm>())
{
    auto* rows = new QWidget(this);
    m_ui->setupUi(rows);
    rows->hide();
    appendRows(*rows);
    idsFromTags(*m_ui->varianten);
    // The variant is the open list's; the setting is where the next list starts.
    connect(m_ui->varianten, &QButtonGroup::idClicked, this, [this](int variante) {
        if (auto* l = dynamic_cast<documents::TLaborlisteOutput*>(Instructions()))
            l->Zusatzfelder = variante;
        binder().write(documents::setting::InfoCL, std::to_string(variante));
        LayoutNeuBerechnen();
    });
}

TOptionenLaborlisteForm::~TOptionenLaborlisteForm() = default;

void TOptionenLaborlisteForm::InstruktionLesen()
{
    TOptionenListeForm::InstruktionLesen();
    const auto* l = dynamic_cast<const documents::TLaborlisteOutput*>(Instructions());
    if (l == nullptr)
        return;
    (l->Zusatzfelder == 4   ? m_ui->ArbeitsplatzGhsRadio
     : l->Zusatzfelder == 3 ? m_ui->UmweltGhsRadio
                            : m_ui->EinstufungGhsRadio)
        ->setChecked(true);
}

} // namespace desktop
