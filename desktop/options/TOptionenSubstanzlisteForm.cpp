#include "desktop/options/TOptionenSubstanzlisteForm.h"

#include "core/ILocaleRes.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/options/SettingBinder.h"
#include "documents/lists/ListSettings.h"
#include "documents/lists/TSubstanzlisteOutput.h"
#include "ui_TOptionenSubstanzlisteForm.h"

#include <QSignalBlocker>

namespace desktop {

namespace {

constexpr int kPhraseVerfuegbarkeitHinweis = 323;

using Sortierung = documents::TSubstanzlisteOutput::TSortierung;

} // namespace

TOptionenSubstanzlisteForm::TOptionenSubstanzlisteForm(core::IniSettings* settings, QWidget* parent)
    : TOptionenListeForm(settings, parent),
      m_ui(std::make_unique<Ui::TOptionenSubstanzlisteForm>())
{
    auto* rows = new QWidget(this);
    m_ui->setupUi(rows);
    rows->hide();
    appendRows(*rows);

    connect(m_ui->ListeSynonymeCheckbox, &QCheckBox::clicked, this, [this](bool an) {
        if (auto* l = substanceList())
            l->MitLinks = an;
    });
    connect(m_ui->ListeVerfuegbarkeitCheckbox, &QCheckBox::clicked, this, [this](bool an) {
        if (auto* l = substanceList())
            l->SetVerfuegbarkeitAusgeben(an);
    });
    connect(m_ui->ListeAenderungsgrundCheckbox, &QCheckBox::clicked, this, [this](bool an) {
        if (auto* l = substanceList())
            l->SetAenderungsgrundAusgeben(an);
    });
    connect(m_ui->SortierungBearbeitungsdatumRadio, &QRadioButton::toggled, this,
            [this](bool nachDatum) {
                if (auto* l = substanceList())
                    l->SetSortierung(nachDatum ? Sortierung::sortLandBearbeitet
                                               : Sortierung::sortLandKennung);
            });
    const auto neuLayout = [this] { LayoutNeuBerechnen(); };
    binder().bind(m_ui->ListeDatenbereicheCheckbox, documents::setting::AllDataAreas, neuLayout);
    // The others show the open list's choice and are remembered for the next list.
    binder().bindWriteOnly(m_ui->ListeSynonymeCheckbox, documents::setting::WithLinksSL);
    binder().bindWriteOnly(m_ui->ListeVerfuegbarkeitCheckbox, documents::setting::AvailabilitySL,
                           neuLayout);
    binder().bindWriteOnly(m_ui->ListeAenderungsgrundCheckbox, documents::setting::ChangeReasonSL,
                           neuLayout);
    binder().bindWriteOnly(m_ui->SortierungBearbeitungsdatumRadio, documents::setting::DateOrderSL,
                           neuLayout);
}

TOptionenSubstanzlisteForm::~TOptionenSubstanzlisteForm() = default;

documents::TSubstanzlisteOutput* TOptionenSubstanzlisteForm::substanceList() const
{
    return dynamic_cast<documents::TSubstanzlisteOutput*>(Instructions());
}

void TOptionenSubstanzlisteForm::FormActivate()
{
    TOptionenListeForm::FormActivate();
    m_ui->ListeVerfuegbarkeitCheckbox->setToolTip(screenPhrase(kPhraseVerfuegbarkeitHinweis));
    m_ui->SortierungKennungRadio->setText(
        core::LocaleRes() ? qs(core::LocaleRes()->LoadStringKennungLang()) : QString());
}

void TOptionenSubstanzlisteForm::InstruktionLesen()
{
    TOptionenListeForm::InstruktionLesen();
    const documents::TSubstanzlisteOutput* l = substanceList();
    if (l == nullptr)
        return;
    m_ui->ListeSynonymeCheckbox->setChecked(l->MitLinks);
    m_ui->ListeVerfuegbarkeitCheckbox->setChecked(l->VerfuegbarkeitAusgeben());
    m_ui->ListeAenderungsgrundCheckbox->setChecked(l->AenderungsgrundAusgeben());
    const QSignalBlocker sperre(m_ui->SortierungBearbeitungsdatumRadio);
    m_ui->SortierungBearbeitungsdatumRadio->setChecked(l->Sortierung() ==
                                                       Sortierung::sortLandBearbeitet);
    m_ui->SortierungKennungRadio->setChecked(l->Sortierung() == Sortierung::sortLandKennung);
}

} // namespace desktop
