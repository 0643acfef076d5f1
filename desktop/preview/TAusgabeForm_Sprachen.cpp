// The print languages of a single-product document: up to three locales of the product.
#include "desktop/preview/TAusgabeForm.h"

#include "batch/PrintRecords.h"
#include "batch/SdbDocument.h"
#include "desktop/common/QtText.h"
#include "desktop/options/TOptionenForm.h"
#include "layout/IProduktLader.h"
#include "layout/TOutput.h"
#include "layout/TTabelleOutput.h"
#include "sds/TSdbOutput.h"

#include <QComboBox>
#include <QLabel>

namespace desktop {

namespace {

const QString kNoLanguage = QStringLiteral("----");

bool sichtbarUndGewaehlt(const QComboBox* combo)
{
    return combo->isVisibleTo(combo->parentWidget()) && combo->currentIndex() >= 0 &&
           combo->currentText() != kNoLanguage;
}

} // namespace

layout::TOutputInstructionsBlatt* TAusgabeForm::sheetWithData() const
{
    auto* blatt = dynamic_cast<layout::TOutputInstructionsBlatt*>(m_instructions.get());
    return blatt != nullptr && blatt->Daten() != nullptr ? blatt : nullptr;
}

void TAusgabeForm::setUpLanguages()
{
    layout::TOutputInstructionsBlatt* blatt = sheetWithData();
    if (blatt == nullptr || m_services.productLoader == nullptr) {
        m_localeLabel->hide();
        for (QComboBox* combo : m_localeCombos)
            combo->hide();
        return;
    }
    QComboBox* erste = m_localeCombos[0];
    erste->clear();
    for (const std::string& locale : blatt->Daten()->AlleLocales)
        erste->addItem(qs(locale));
    erste->setCurrentIndex(erste->findText(qs(blatt->Daten()->IsoLocale)));
    languageVisibility();
    fillFollowingCombos();
    showError(setPrintLanguages());
}

// Each follow-up combo offers the entries of the one before it less the one chosen there, and
// "----"; a choice that is still offered stays.
void TAusgabeForm::fillFollowingCombos()
{
    for (std::size_t i = 1; i < m_localeCombos.size(); ++i) {
        QComboBox* vorige = m_localeCombos[i - 1];
        QComboBox* combo = m_localeCombos[i];
        if (!combo->isVisibleTo(this))
            continue;
        const QString bisher = combo->currentText();
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (int j = 0; j < vorige->count(); ++j) {
            const QString text = vorige->itemText(j);
            if (j != vorige->currentIndex() && text != kNoLanguage)
                combo->addItem(text);
        }
        combo->addItem(kNoLanguage);
        const int index = combo->findText(bisher);
        combo->setCurrentIndex(index >= 0 ? index : combo->count() - 1);
        combo->setMaxVisibleItems(combo->count());
        languageVisibility();
    }
}

void TAusgabeForm::languageVisibility()
{
    const layout::TOutputInstructionsBlatt* blatt = sheetWithData();
    const unsigned maxLocales = blatt ? blatt->MaxLocaleAnzahl() : 0;
    const bool erste = blatt != nullptr && m_localeCombos[0]->count() >= 2 &&
                       dynamic_cast<const layout::TTabelleOutput*>(blatt) == nullptr;
    m_localeLabel->setVisible(erste);
    m_localeCombos[0]->setVisible(erste);
    const bool zweite = erste && maxLocales > 1;
    m_localeCombos[1]->setVisible(zweite);
    m_localeCombos[2]->setVisible(zweite && maxLocales > 2 &&
                                  m_localeCombos[1]->currentText() != kNoLanguage);
}

core::Status TAusgabeForm::setPrintLanguages()
{
    layout::TOutputInstructionsBlatt* blatt = sheetWithData();
    if (blatt == nullptr || m_services.productLoader == nullptr || m_localeCombos[0]->count() == 0)
        return {};
    batch::DocumentRequest request;
    request.loader = m_services.productLoader;
    request.kennung = blatt->Kennung();
    request.locales = {utf8(m_localeCombos[0]->currentText())};
    for (std::size_t i = 1; i < m_localeCombos.size(); ++i) {
        if (sichtbarUndGewaehlt(m_localeCombos[i]))
            request.locales.push_back(utf8(m_localeCombos[i]->currentText()));
    }
    // The sheet's own record stays when its locale comes first: it may carry an order.
    if (blatt->Daten()->IsoLocale == request.locales.front())
        request.record = blatt->KundenDatensatz();
    // Every language is read before any is printed: one that cannot be read is an error,
    // and the sheet keeps the languages it had.
    auto records = batch::printRecords(request);
    if (!records)
        return core::Error{records.error()};
    if (dynamic_cast<const sds::TSdbOutput*>(blatt) != nullptr) {
        request.settings = settings();
        if (auto fonts = batch::checkSheetFonts(request, *records); !fonts)
            return fonts;
    }
    blatt->setPrintRecords(std::move(*records));
    return {};
}

void TAusgabeForm::locale1Chosen()
{
    const std::string locale = utf8(m_localeCombos[0]->currentText());
    if (dynamic_cast<const sds::TSdbOutput*>(m_instructions.get()) != nullptr &&
        m_services.createSdbSheet) {
        if (auto status = recreateSdb(locale); !status) {
            showError(status);
            return;
        }
    }
    fillFollowingCombos();
    languageVisibility();
    showError(setPrintLanguages());
    m_output->CalcLayout();
    zeichnenOderMelden();
}

void TAusgabeForm::followingLocaleChosen()
{
    fillFollowingCombos();
    languageVisibility();
    showError(setPrintLanguages());
    m_output->CalcLayout();
    zeichnenOderMelden();
}

// A safety data sheet in another language may need another format: the sheet is made anew
// for the product's record in that language. On failure the shown sheet stays.
core::Status TAusgabeForm::recreateSdb(const std::string& locale)
{
    const std::string kennung = sheetWithData()->Kennung();
    auto datensatz = m_services.productLoader->KundenDatensatzLaden(kennung, locale);
    if (!datensatz)
        return core::Error{"product " + kennung + " in " + locale + ": " + datensatz.error()};
    auto blatt = m_services.createSdbSheet(*datensatz);
    if (!blatt)
        return core::Error{"product " + kennung + " in " + locale + ": " + blatt.error()};
    // The options window edits the old sheet until it is shown again with the new one.
    if (auto* optionen = qobject_cast<TOptionenForm*>(m_optionsWindow.data()))
        optionen->SetInstructions(nullptr);
    m_instructions.reset();
    m_instructions = std::move(*blatt);
    m_instructions->SetAusgabe(m_output.get());
    return {};
}

} // namespace desktop
