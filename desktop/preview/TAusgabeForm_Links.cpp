// The preview's label-sheet format and the links of the shown sheet.
#include "desktop/preview/TAusgabeForm.h"

#include "batch/SheetFormat.h"
#include "core/PhraseFill.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "desktop/preview/HyperlinkMode.h"
#include "desktop/actions/IScript.h"
#include "desktop/common/DesktopSettings.h"
#include "desktop/common/QtText.h"
#include "desktop/preview/THyperlink.h"
#include "desktop/options/TOptionenForm.h"
#include "layout/RDruckformat.h"
#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QToolButton>

#include <charconv>
#include <utility>

namespace desktop {

namespace {

constexpr std::string_view kProductLink = "§";
constexpr std::string_view kToggle = "toggle:";
// "toggle:Vis§" and the cell number: "Vis", one more character, the number.
constexpr std::string_view kToggleVis = "Vis";
constexpr int kLetzteZelle = 35;
// "Sheet format %s cannot hold this label. Formats that hold it: %s"
constexpr int kPhraseFormatRefused = 1065;
const QColor kLinkFarbe(0x20, 0x20, 0x20);

} // namespace

// A choice the label cannot stand on is refused, saying which formats hold it, and not kept:
// the sheet shown stays.
void TAusgabeForm::pagesPerSheetChosen(int index)
{
    m_formatHint.clear();
    if (m_instructions && m_instructions->Mehrseitig() && !PagePerSheetOption.empty()) {
        const int before = m_output->DruckformatIndex();
        auto fit = batch::fitLabelSheet(*m_instructions, *m_output, index, false);
        if (!fit || !fit->format) {
            m_output->SetDruckformatIndex(before);
            m_pagesPerSheetCombo->setCurrentIndex(before);
            if (!fit)
                showError(core::Error{m_instructions->Titel() + ": " + fit.error()});
            else
                m_formatHint = core::screenMessage(
                    kPhraseFormatRefused,
                    {batch::formatNames({index}),
                     fit->holding.empty() ? std::string("\u2013")
                                          : batch::formatNames(fit->holding)});
            m_output->CalcLayout();
            zeichnenOderMelden();
            return;
        }
    }
    m_output->SetDruckformatIndex(index);
    const QString hinweis = qs(m_output->DruckformatHint());
    for (QWidget* w :
         {static_cast<QWidget*>(m_pagesPerSheetCombo),
          static_cast<QWidget*>(m_pagesPerSheetLabel), static_cast<QWidget*>(m_scrollbox)})
        w->setToolTip(hinweis);
    if (!PagePerSheetOption.empty() && settings() != nullptr)
        showError(settings()->WriteInteger(core::kTaviroOptions, PagePerSheetOption, index));
    m_output->CalcLayout();
    zeichnenOderMelden();
}

core::Status TAusgabeForm::fitPagesPerSheet()
{
    if (!m_instructions || !m_instructions->Mehrseitig() || PagePerSheetOption.empty())
        return {};
    const int atMost = m_instructions->MaxSeitenProBlatt;
    auto* modell = qobject_cast<QStandardItemModel*>(m_pagesPerSheetCombo->model());
    const int formate = static_cast<int>(layout::PrintFormatTable().size());
    for (int i = 0; i < formate && modell != nullptr; ++i) {
        if (modell->item(i) != nullptr)
            modell->item(i)->setEnabled(batch::labelsPerSheet(i) <= atMost);
    }
    // The label stands where the same settings put it when it is printed: asked on the kept
    // format, not on the one an earlier layout of this window gave way to.
    int kept = m_output->DruckformatIndex();
    if (settings() != nullptr)
        kept = settings()->ReadInteger(core::kTaviroOptions, PagePerSheetOption, kept);
    if (kept < 0 || kept >= formate)
        kept = m_output->DruckformatIndex();
    auto fit = batch::fitLabelSheet(*m_instructions, *m_output, kept, true);
    if (!fit)
        return core::Error{fit.error()};
    m_pagesPerSheetCombo->setCurrentIndex(*fit->format);
    m_labelNotes = std::move(fit->notes);
    return {};
}

bool TAusgabeForm::showMissingInput()
{
    const std::optional<std::string> reason = missingInput ? missingInput() : std::nullopt;
    if (!reason) {
        // Given meanwhile: the options window no longer says it is missing.
        auto* optionen = qobject_cast<TOptionenForm*>(m_optionsWindow.data());
        if (std::exchange(m_missingInputShown, false) && optionen != nullptr)
            optionen->showReason({});
        return false;
    }
    m_warningLabel->setText(qs(*reason));
    m_warningPanel->setVisible(true);
    if (!std::exchange(m_missingInputShown, true) && OptionsfensterAnzeigen()) {
        if (auto* optionen = qobject_cast<TOptionenForm*>(m_optionsWindow.data()))
            optionen->showReason(*reason);
    }
    return true;
}

bool TAusgabeForm::OptionsfensterAnzeigen()
{
    if (!m_instructions || !MyOptionenFormKlasse)
        return false;
    if (!m_optionsWindow) {
        m_optionsWindow = MyOptionenFormKlasse(*this);
        if (!m_optionsWindow)
            return false;
    } else if (auto* optionen = qobject_cast<TOptionenForm*>(m_optionsWindow.data());
               optionen != nullptr && optionen->Instructions() != m_instructions.get()) {
        // The document was replaced (another language) while the window was away.
        optionen->SetInstructions(m_instructions.get());
        optionen->FormActivate();
    }
    m_optionsWindow->show();
    m_optionsWindow->raise();
    return true;
}

// A changed setting may move page breaks as well as change what a sheet shows: the document is
// laid out again, and the sheet shown stays where the new layout still has it.
void TAusgabeForm::NachOptionenZeichnen()
{
    const int blatt = m_sheet;
    m_output->CalcLayout();
    zeichnenOderMelden();
    if (blatt > 1 && blatt <= m_output->MaxSheet())
        ShowSheet(blatt);
}

void TAusgabeForm::ClearHyperlinks()
{
    // A link may be clearing itself from its own click, so it goes once its event is done.
    for (auto& [action, link] : m_hyperlinkList) {
        link->hide();
        link->deleteLater();
    }
    m_hyperlinkList.clear();
    m_hyperlinkLabel->hide();
    m_hyperlinkCombo->hide();
}

void TAusgabeForm::AddHyperlink(const QRect& rect, const std::string& action,
                                const std::string& hint)
{
    auto* link = new THyperlink(m_image);
    link->setObjectName(QStringLiteral("Hyperlink%1").arg(m_hyperlinkList.size()));
    link->setGeometry(rect);
    link->SetHint(qs(hint));
    link->PaintBorder = false;
    link->PaintBackground = false;
    link->PaintColor = kLinkFarbe;
    const std::size_t index = m_hyperlinkList.size();
    link->OnClick = [this, index](THyperlink&) { showError(HyperlinkClick(index)); };
    link->show();
    m_hyperlinkList.emplace_back(action, link);
    if (action.starts_with(kProductLink)) {
        m_hyperlinkLabel->show();
        m_hyperlinkCombo->show();
    }
    m_checkHyperlinks = true;
}

core::Status TAusgabeForm::HyperlinkClick(std::size_t index)
{
    if (index >= m_hyperlinkList.size())
        return core::Error{"link " + std::to_string(index) + " is not on the shown sheet"};
    const std::string action = m_hyperlinkList[index].first;
    const auto doppelpunkt = action.find(':');
    const std::string protokoll =
        doppelpunkt == std::string::npos ? std::string() : action.substr(0, doppelpunkt + 1);
    const std::string rest =
        doppelpunkt == std::string::npos ? action : action.substr(doppelpunkt + 1);
    if (protokoll == kToggle && rest.starts_with(kToggleVis))
        return toggleCell(rest);
    if (!Script())
        return core::Error{"link \"" + action + "\": no command interpreter is running"};
    core::Result<std::string> answer = std::string();
    if (action.starts_with(kProductLink)) {
        const int modus = m_hyperlinkCombo->currentIndex();
        const std::string code(
            hyperlinkModi()[static_cast<std::size_t>(modus < 0 ? 0 : modus)].code);
        answer = Script()->BefehlAusfuehren("show:", code + action, "");
    } else {
        answer = Script()->BefehlAusfuehren(protokoll, rest, "");
    }
    if (!answer)
        return core::Error{"link \"" + action + "\": " + answer.error()};
    return {};
}

// Switches a cell of the label sheet; the last printed cell of a sheet stays printed.
core::Status TAusgabeForm::toggleCell(const std::string& rest)
{
    const std::string_view zahl = std::string_view(rest).substr(
        std::min(rest.size(), kToggleVis.size() + std::string_view(kProductLink).size()));
    int zelle = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), zelle);
    if (fehler != std::errc() || ende != zahl.data() + zahl.size())
        return core::Error{"link \"toggle:" + rest + "\": the cell \"" + std::string(zahl) +
                           "\" is not a whole number"};
    const layout::TDruckStatus status = m_output->GetSeiteDrucken(zelle);
    if (status == layout::TDruckStatus::dsNichtDrucken) {
        m_output->SetSeiteDrucken(zelle, layout::TDruckStatus::dsDrucken);
    } else if (status == layout::TDruckStatus::dsDrucken) {
        int gedruckt = 0;
        for (int i = 1; i <= layout::kZellenAnzahl; ++i)
            gedruckt += m_output->GetSeiteDrucken(i) == layout::TDruckStatus::dsDrucken ? 1 : 0;
        if (gedruckt > 1)
            m_output->SetSeiteDrucken(zelle, layout::TDruckStatus::dsNichtDrucken);
    }
    m_output->CalcLayout();
    m_pageButton->show();
    return BildschirmZeichnen();
}

void TAusgabeForm::SeiteButtonClick()
{
    for (int zelle = 0; zelle <= kLetzteZelle; ++zelle)
        m_output->SetSeiteDrucken(zelle, layout::TDruckStatus::dsDrucken);
    m_pageButton->hide();
    m_output->CalcLayout();
    zeichnenOderMelden();
}

void TAusgabeForm::hyperlinkModeChosen(int index)
{
    if (index < 0)
        return;
    if (settings() != nullptr)
        showError(core::writeText(*settings(), setting::HyperlinkMode,
                                     hyperlinkModi()[static_cast<std::size_t>(index)].code));
    HyperlinksPruefen();
}

void TAusgabeForm::HyperlinksPruefen()
{
    const int modus = m_hyperlinkCombo->currentIndex();
    for (auto& [action, link] : m_hyperlinkList)
        link->SetValid(HyperlinkValid(action, modus));
    m_checkHyperlinks = false;
}

} // namespace desktop
