/*
 * Runs the product search dialog against a master query owned by the dialog, and fills a result
 * model that is a Qt child of the dialog. The search kind box sets the query kind and moves that
 * kind's sort field to the front of the query's order. Each recalculation copies the level, text
 * and country fields into the query, loads the result and makes the first row current. On show,
 * the dialog sets its labels from the locale, reads the last settings with the input signals
 * blocked, applies the chosen kind and calls searchIfChanged. On hide, it writes the settings
 * back.
 */
#include "desktop/search/TSuchenKundenDialog.h"

#include "core/ILocaleRes.h"
#include "core/SettingsSections.h"
#include "core/TTaviroIniFile.h"
#include "desktop/common/QtText.h"
#include "desktop/common/UserMessage.h"
#include "desktop/search/SearchResultModel.h"
#include "layout/DocumentSettings.h"
#include "productdata/TStammabfrageKundenModule.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>
#include <iterator>

namespace desktop {

namespace {

using productdata::TStammabfrageArt;

// The entries of the search kind box: the kind, the field it brings to the front of the
// query's order, the phrase of its label (-1: the screen language's product-id label) and the
// text after the label.
struct SuchArt {
    TStammabfrageArt art;
    std::string_view field;
    int phrase;
    std::string_view suffix;
};
// Marker in SuchArt::phrase: the label comes from LoadStringKennung instead of a numbered phrase.
constexpr int kIdLabel = -1;
constexpr int kPhraseEnthaelt = 78;
// Index order matters: a box item's index, the stored SearchOrder value and the entry here all
// mean the same kind.
constexpr SuchArt kSearchKinds[] = {
    {TStammabfrageArt::aaName, "Name", 790, ""},
    {TStammabfrageArt::aaKennung, "Kennung", kIdLabel, ""},
    {TStammabfrageArt::aaCasNummer, "CasNummer", 460, ""},
    {TStammabfrageArt::aaUnNummer, "UnNummer", 1272, "  ="},
};

// Keys under core::kTaviroOptions that einstellungenLesen and einstellungenSchreiben share;
// renaming one drops the stored value.
constexpr std::string_view kSearchOrder = "SearchOrder";
constexpr std::string_view kSearchText = "SearchText";
constexpr std::string_view kSearchRange = "SearchRange";
constexpr std::string_view kSearchCountry = "SearchCountry";

QString suchArtText(const core::ILocaleRes& locale, const SuchArt& art)
{
    const std::string label = art.phrase == kIdLabel
                                  ? locale.LoadStringKennung()
                                  : std::string(locale.LoadString(art.phrase));
    // A suffix replaces the kPhraseEnthaelt phrase. The UN number entry reads "<label>  =", while
    // the others read "<label>  <phrase 78>".
    if (!art.suffix.empty())
        return qs(label) + qs(art.suffix);
    return qs(label) + QStringLiteral("  ") + qs(locale.LoadString(kPhraseEnthaelt));
}

} // namespace

TSuchenKundenDialog::TSuchenKundenDialog(QWidget* parent)
    : TSuchenDialog(parent),
      m_masterQuery(std::make_unique<productdata::TStammabfrageKundenModule>()),
      m_result(new SearchResultModel(this))
{
    setObjectName(QStringLiteral("SuchenKundenDialog"));
    // The country field takes at most 5 characters.
    LandFeld()->setMaxLength(5);
    NameGrid()->verticalHeader()->hide();
    NameGrid()->setModel(m_result);
    // Placeholder items give beschriftungenSetzen an item at every index of kSearchKinds for
    // setItemText to relabel.
    for (const SuchArt& art : kSearchKinds)
        SuchCombobox()->addItem(qs(art.field));
    // A title click searches again; the order stays the query's own.
    connect(NameGrid()->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { searchNow(); });
}

TSuchenKundenDialog::~TSuchenKundenDialog() = default;

void TSuchenKundenDialog::setOutputKind(core::TAusgabeArt art)
{
    m_outputKind = art;
    // The output kind's release field goes into the query, so only rows released for that document
    // kind are found.
    m_masterQuery->SuchFreigabeFeld = core::ausgabeArtInfo(art).freigabeFeld;
}

void TSuchenKundenDialog::SuchComboboxChange(int index)
{
    // An index outside the table, such as -1 for an empty box, leaves the query kind and order
    // unchanged, but the base handler still runs.
    if (index >= 0 && static_cast<std::size_t>(index) < std::size(kSearchKinds)) {
        const SuchArt& art = kSearchKinds[static_cast<std::size_t>(index)];
        m_masterQuery->Abfrageart = art.art;
        std::vector<std::string>& order = m_masterQuery->Sortierung;
        // Erasing before inserting moves the field to the front without duplicating it. With the
        // order {Kennung, Name}, choosing Name gives {Name, Kennung}.
        std::erase(order, art.field);
        order.insert(order.begin(), std::string(art.field));
    }
    TSuchenDialog::SuchComboboxChange(index);
}

void TSuchenKundenDialog::NeuBerechnen()
{
    // The base recalculation runs first, then the current field values are copied into the query.
    TSuchenDialog::NeuBerechnen();
    m_masterQuery->SuchMaxStufe = StufeFeld()->value();
    m_masterQuery->SuchBegriff = utf8(SuchFeld()->text());
    m_masterQuery->SuchLocale = utf8(LandFeld()->text());
    // A failed query empties the table and shows its error text. A successful one loads the rows,
    // hides the error label and resizes the columns.
    if (auto status = m_masterQuery->NeuBerechnen(); !status) {
        m_result->leeren();
        FehlerLabel()->setText(qs(status.error()));
        FehlerLabel()->show();
    } else {
        m_result->laden(*m_masterQuery);
        FehlerLabel()->hide();
        setColumnWidths();
    }
    // The first row becomes current so that Kennung() and the other row getters return values. OK
    // is enabled only while at least one row exists.
    const bool treffer = m_result->rowCount() > 0;
    if (treffer)
        NameGrid()->setCurrentIndex(m_result->index(0, 0));
    OkButton()->setEnabled(treffer);
    // Emitted after the result, the error label and the OK button are all up to date.
    emit abgefragt();
}

void TSuchenKundenDialog::setColumnWidths()
{
    const int character = NameGrid()->fontMetrics().averageCharWidth();
    const int standard = NameGrid()->horizontalHeader()->defaultSectionSize();
    for (int column = 0; column < m_result->columnCount(); ++column) {
        const int width = m_result->anzeigeBreite(column);
        // anzeigeBreite counts characters, so it is scaled by the average character width. For
        // example, 12 × 7 px gives 84 px; 0 or less falls back to the header's default width.
        NameGrid()->setColumnWidth(column, width > 0 ? width * character : standard);
    }
}

void TSuchenKundenDialog::searchNow()
{
    // FeldChange runs first so that searchIfChanged sees the current field state.
    FeldChange();
    searchIfChanged();
}

void TSuchenKundenDialog::beschriftungenSetzen()
{
    const core::ILocaleRes* locale = core::LocaleRes().get();
    // Without a locale, the labels and the query language stay as they were.
    if (locale == nullptr)
        return;
    setWindowTitle(qs(locale->LoadString(291)));
    AbbruchButton()->setText(qs(locale->LoadString(153)));
    StufeLabel()->setText(qs(locale->LoadString(293)) + QStringLiteral(" <="));
    LandLabel()->setText(qs(locale->LoadString(144)) + QStringLiteral(" ="));
    AuswahlLabel()->setText(qs(locale->LoadString(27)));
    for (std::size_t i = 0; i < std::size(kSearchKinds); ++i)
        SuchCombobox()->setItemText(static_cast<int>(i), suchArtText(*locale, kSearchKinds[i]));
    // The query follows the screen language as well as the labels do.
    m_masterQuery->ActivateLanguage(*locale);
    // The labels changed length, so the layout is recomputed.
    layout()->activate();
}

void TSuchenKundenDialog::einstellungenLesen()
{
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    if (settings == nullptr)
        return;
    // Blocking signals keeps the restored values from starting change handlers and searches one by
    // one; showEvent applies the kind and searches once afterwards.
    const QSignalBlocker combo(SuchCombobox());
    const QSignalBlocker field(SuchFeld());
    const QSignalBlocker stufe(StufeFeld());
    const QSignalBlocker land(LandFeld());
    const int order = settings->ReadInteger(core::kTaviroOptions, kSearchOrder, 0);
    // A stored index outside the table is clamped: 7 becomes 3 and -2 becomes 0.
    SuchCombobox()->setCurrentIndex(
        std::clamp(order, 0, static_cast<int>(std::size(kSearchKinds)) - 1));
    SuchFeld()->setText(qs(settings->ReadString(core::kTaviroOptions, kSearchText, "")));
    StufeFeld()->setValue(settings->ReadInteger(core::kTaviroOptions, kSearchRange, 9));
    LandFeld()->setText(
        landSchreibweise(qs(settings->ReadString(core::kTaviroOptions, kSearchCountry, ""))));
    // Only the family of the configured font is taken; size and style stay those of the grid's own
    // font.
    auto font = settings->ReadStringInteger(
        layout::setting::Font.section, layout::setting::Font.key, layout::setting::Font.standard);
    QFont schrift = NameGrid()->font();
    if (font)
        schrift.setFamily(qs(font->text));
    m_result->setNamensSchrift(schrift);
}

void TSuchenKundenDialog::einstellungenSchreiben()
{
    core::TTaviroIniFile* settings = core::Programmeinstellungen().get();
    if (settings == nullptr)
        return;
    // Each write is reported on its own, so one failing key does not stop the others.
    tellSettingNotSaved(
        settings->WriteInteger(core::kTaviroOptions, kSearchOrder, SuchCombobox()->currentIndex()));
    tellSettingNotSaved(
        settings->WriteString(core::kTaviroOptions, kSearchText, utf8(SuchFeld()->text())));
    tellSettingNotSaved(
        settings->WriteInteger(core::kTaviroOptions, kSearchRange, StufeFeld()->value()));
    tellSettingNotSaved(
        settings->WriteString(core::kTaviroOptions, kSearchCountry, utf8(LandFeld()->text())));
}

void TSuchenKundenDialog::showEvent(QShowEvent* event)
{
    // Order matters: labels first, then stored values, then the kind is pushed into the query
    // before the search runs.
    TSuchenDialog::showEvent(event);
    beschriftungenSetzen();
    einstellungenLesen();
    SuchComboboxChange(SuchCombobox()->currentIndex());
    searchIfChanged();
    SuchFeld()->setFocus(Qt::OtherFocusReason);
}

void TSuchenKundenDialog::hideEvent(QHideEvent* event)
{
    // Settings are written while the fields still hold what the user left in them.
    einstellungenSchreiben();
    TSuchenDialog::hideEvent(event);
}

std::string TSuchenKundenDialog::rowValue(std::string SearchResultModel::Treffer::*field) const
{
    // With no current row, or when treffer gives null, the getter returns an empty string.
    const SearchResultModel::Treffer* row = m_result->treffer(NameGrid()->currentIndex().row());
    return row != nullptr ? row->*field : std::string();
}

} // namespace desktop
