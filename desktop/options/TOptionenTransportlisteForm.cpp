#include "desktop/options/TOptionenTransportlisteForm.h"

#include "core/ILocaleRes.h"
#include "desktop/common/QtText.h"
#include "desktop/options/SettingBinder.h"
#include "documents/lists/ListSettings.h"
#include "documents/lists/TTransportlisteOutput.h"
#include "ui_TOptionenTransportlisteForm.h"

#include <QSignalBlocker>

namespace desktop {

namespace {

using TransportSorting = documents::TTransportlisteOutput::TSortierung;

} // namespace

TOptionenTransportlisteForm::TOptionenTransportlisteForm(core::IniSettings* settings,
                                                         QWidget* parent)
    : TOptionenListeForm(settings, parent),
      m_ui(std::make_unique<Ui::TOptionenTransportlisteForm>())
{
    auto* rows = new QWidget(this);
    m_ui->setupUi(rows);
    rows->hide();
    appendRows(*rows);
    connect(m_ui->SortierungUnnummerRadio, &QRadioButton::toggled, this, [this](bool nachUn) {
        if (auto* l = dynamic_cast<documents::TTransportlisteOutput*>(Instructions()))
            l->SetSortierung(nachUn ? TransportSorting::sortLandUnnummer
                                    : TransportSorting::sortLandKennung);
    });
    // The order is the open list's; the setting is where the next list starts.
    binder().bindWriteOnly(m_ui->SortierungUnnummerRadio, documents::setting::UnOrderTL,
                           [this] { LayoutNeuBerechnen(); });
}

TOptionenTransportlisteForm::~TOptionenTransportlisteForm() = default;

void TOptionenTransportlisteForm::FormActivate()
{
    TOptionenListeForm::FormActivate();
    m_ui->SortierungKennungRadio->setText(
        core::LocaleRes() ? qs(core::LocaleRes()->LoadStringKennungLang()) : QString());
}

void TOptionenTransportlisteForm::InstruktionLesen()
{
    TOptionenListeForm::InstruktionLesen();
    const auto* l = dynamic_cast<const documents::TTransportlisteOutput*>(Instructions());
    if (l == nullptr)
        return;
    const QSignalBlocker sperre(m_ui->SortierungUnnummerRadio);
    m_ui->SortierungUnnummerRadio->setChecked(l->Sortierung() ==
                                              TransportSorting::sortLandUnnummer);
    m_ui->SortierungKennungRadio->setChecked(l->Sortierung() ==
                                             TransportSorting::sortLandKennung);
}

} // namespace desktop
