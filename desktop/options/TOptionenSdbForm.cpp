#include "desktop/options/TOptionenSdbForm.h"

#include "core/ILocaleRes.h"
#include "desktop/common/QtText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/options/DesignerForms.h"
#include "desktop/options/SettingBinder.h"
#include "layout/DocumentSettings.h"
#include "productdata/TKundenDatensatz.h"
#include "sds/SdbSettings.h"
#include "sds/TSdbOutput.h"
#include "ui_TOptionenSdbForm.h"

#include <QPixmap>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimeZone>

#include <algorithm>
#include <array>

namespace desktop {

namespace {

constexpr int kHilfeSdb = 270;

// The colours the colour boxes offer, as the settings store them (blue-green-red).
struct Farbe {
    const char* name;
    int value;
};
constexpr Farbe kFarben[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
};

// Sheet formats that can print ADN transport data.
constexpr std::string_view kAdnFormate = "0235Ugru";

QColor qColorOf(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void appendColor(QComboBox* box, const QString& name, int value)
{
    QPixmap muster(16, 16);
    muster.fill(qColorOf(value));
    box->addItem(QIcon(muster), name, value);
}

void fillColors(QComboBox* box)
{
    for (const Farbe& colour : kFarben)
        appendColor(box, QString::fromLatin1(colour.name), colour.value);
}

// A stored colour the list lacks is added as its number and selected.
void showUnlistedColor(QComboBox* box, int value)
{
    if (box->currentIndex() >= 0)
        return;
    const QSignalBlocker blocker(box);
    appendColor(box, QStringLiteral("$%1").arg(value, 6, 16, QLatin1Char('0')), value);
    box->setCurrentIndex(box->count() - 1);
}

QDateTime qDatum(core::DateTime date)
{
    return QDateTime::fromMSecsSinceEpoch(date.time_since_epoch().count(), QTimeZone::utc());
}

core::DateTime kernDatum(const QDateTime& date)
{
    return core::DateTime(std::chrono::milliseconds(date.toMSecsSinceEpoch()));
}

} // namespace

TOptionenSdbForm::TOptionenSdbForm(core::IniSettings* settings, QWidget* parent)
    : TOptionenForm(settings, parent),
      m_ui(std::make_unique<Ui::TOptionenSdbForm>())
{
    setObjectName(QStringLiteral("OptionenSdbForm"));
    // The pages move into the window's tabs; their holder stays, hidden, for the button group.
    auto* halter = new QWidget(this);
    m_ui->setupUi(halter);
    halter->hide();
    resize(halter->size());
    idsFromTags(*m_ui->transportSymbole);
    for (QComboBox* box : {m_ui->TitelColor, m_ui->SectionColor, m_ui->SubsectionColor})
        fillColors(box);
    insertPages();
    binden();
    verbinden();
    FormActivate();
}

TOptionenSdbForm::~TOptionenSdbForm() = default;

QWidget* TOptionenSdbForm::SdbSheet() const
{
    return m_ui->SdbSheet;
}

QWidget* TOptionenSdbForm::KopfSheet() const
{
    return m_ui->KopfSheet;
}

QWidget* TOptionenSdbForm::EsdbSheet() const
{
    return m_ui->EsdbSheet;
}

void TOptionenSdbForm::insertPages()
{
    insertDocumentPage(m_ui->SdbSheet, kHilfeSdb);
    pages()->insertTab(1, m_ui->KopfSheet, QStringLiteral("Kopf"));
    pages()->insertTab(2, m_ui->EsdbSheet, QString());
    pages()->setTabVisible(1, false);
    pages()->setTabVisible(2, false);
    pages()->setCurrentWidget(m_ui->SdbSheet);
}

void TOptionenSdbForm::binden()
{
    const auto neuLayout = [this] { LayoutNeuBerechnen(); };
    binder().bind(m_ui->TitelColor, sds::setting::TitelColor);
    binder().bind(m_ui->SectionColor, sds::setting::SectionColor);
    binder().bind(m_ui->SubsectionColor, sds::setting::SubsectionColor);
    binder().bind(m_ui->SDBTransportLangCheckbox, sds::setting::TransportLong, neuLayout);
    binder().bind(m_ui->SDBTransportAdnCheckbox, sds::setting::TransportAdn, neuLayout);
    binder().bind(m_ui->transportSymbole, sds::setting::TransportSymbolsSDS, neuLayout);
    binder().bind(m_ui->SDBKleinmengenCheckbox, sds::setting::LabelSmallPack, neuLayout);
    binder().bind(m_ui->GeprueftZeigenCheckbox, layout::setting::ShowApproved,
                  [this] { checkedClicked(); });
}

void TOptionenSdbForm::verbinden()
{
    for (QLineEdit* edit : {m_ui->TitelzusatzEdit, m_ui->SdbTitelzusatzEdit})
        connect(edit, &QLineEdit::textEdited, this, &TOptionenSdbForm::titleSuffixChanged);
    for (QLineEdit* edit : {m_ui->SdbNameEdit, m_ui->SdbNummerEdit, m_ui->SdbVersionEdit})
        connect(edit, &QLineEdit::textEdited, this, &TOptionenSdbForm::headerChanged);
    connect(m_ui->SdbSynonymCheckbox, &QCheckBox::clicked, this, &TOptionenSdbForm::headerChanged);
    connect(m_ui->SdbDatumPicker, &QDateTimeEdit::dateTimeChanged, this,
            &TOptionenSdbForm::headerChanged);
    connect(m_ui->ESdbListbox, &QListWidget::itemChanged, this, &TOptionenSdbForm::esdbGeaendert);
    for (QCheckBox* box : {m_ui->KategorienSdbCheckbox, m_ui->KategorienEsCheckbox})
        connect(box, &QCheckBox::clicked, this, &TOptionenSdbForm::kategorienGeklickt);
}

sds::TSdbOutput* TOptionenSdbForm::sdb() const
{
    return dynamic_cast<sds::TSdbOutput*>(Instructions());
}

// The record is shared with the product cache: as the sheet prints it, parts switched off here
// stay off for this product until it is read again.
productdata::TKundenDatensatz* TOptionenSdbForm::boundRecord() const
{
    sds::TSdbOutput* blatt = sdb();
    if (blatt == nullptr || !blatt->KundenDatensatz())
        return nullptr;
    return const_cast<productdata::TKundenDatensatz*>(blatt->KundenDatensatz().get());
}

bool TOptionenSdbForm::pageVisible(const QWidget* page) const
{
    const int index = pages()->indexOf(const_cast<QWidget*>(page));
    return index >= 0 && pages()->isTabVisible(index);
}

void TOptionenSdbForm::FormActivate()
{
    const bool lesen = m_read;
    m_read = true;
    TOptionenForm::FormActivate();
    m_ui->SdbNummerLabel->setText(core::LocaleRes() ? qs(core::LocaleRes()->LoadStringKennungLang())
                                                    : QString());
    m_ui->DruckeKategorienLabel->setText(
        screenPhrase(sds::setting::CategoriesES.captionPhrase));
    showUnlistedColor(m_ui->TitelColor, core::readInteger(&settings(), sds::setting::TitelColor));
    showUnlistedColor(m_ui->SectionColor,
                      core::readInteger(&settings(), sds::setting::SectionColor));
    showUnlistedColor(m_ui->SubsectionColor,
                      core::readInteger(&settings(), sds::setting::SubsectionColor));
    m_read = lesen;
}

void TOptionenSdbForm::InstruktionLesen()
{
    TOptionenForm::InstruktionLesen();
    sds::TSdbOutput* blatt = sdb();
    if (blatt == nullptr)
        return;
    m_read = true;
    m_ui->TitelzusatzEdit->setText(qs(blatt->Switches().Titelzusatz));
    const bool header =
        core::readText(&settings(), layout::setting::Magic).find('E') != std::string::npos;
    pages()->setTabVisible(pages()->indexOf(m_ui->KopfSheet), header);
    m_ui->TitelzusatzLabel->setVisible(!header);
    m_ui->TitelzusatzEdit->setVisible(!header);
    readHeader(*blatt);
    esdbLesen();
    m_ui->SDBTransportAdnCheckbox->setVisible(kAdnFormate.find(blatt->SdbTyp()) !=
                                              std::string_view::npos);
    m_read = false;
}

void TOptionenSdbForm::readHeader(const sds::TSdbOutput& blatt)
{
    m_ui->SdbNameEdit->setText(qs(blatt.KopfName));
    m_ui->SdbTitelzusatzEdit->setText(qs(blatt.Switches().Titelzusatz));
    m_ui->SdbNummerEdit->setText(qs(blatt.KopfNummer));
    m_ui->SdbSynonymCheckbox->setChecked(blatt.KopfSynonym);
    m_ui->SdbDatumPicker->setDateTime(qDatum(blatt.KopfDatum));
    m_ui->SdbVersionEdit->setText(qs(blatt.KopfVersion));
}

void TOptionenSdbForm::esdbLesen()
{
    const productdata::TKundenDatensatz* record = boundRecord();
    const bool szenarien = record != nullptr && !record->KundenDaten().ExpoSzenarien.empty();
    pages()->setTabVisible(pages()->indexOf(m_ui->EsdbSheet), szenarien);
    const std::string kategorien = core::readText(&settings(), sds::setting::CategoriesES);
    m_ui->KategorienSdbCheckbox->setChecked(kategorien.find('S') != std::string::npos);
    m_ui->KategorienEsCheckbox->setChecked(true);
    m_ui->KategorienEsCheckbox->setEnabled(false);
    QListWidget* list = m_ui->ESdbListbox;
    list->clear();
    if (record == nullptr)
        return;
    const auto entry = [list](const std::string& text, bool an) {
        auto* item = new QListWidgetItem(qs(text), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    };
    const productdata::TKundenStammdaten& masterData = record->KundenDaten();
    entry(masterData.SdbTitel, masterData.Drucken);
    for (const auto& [key, szenario] : masterData.ExpoSzenarien)
        entry(szenario.Nummer + ". " + szenario.Kurztitel, szenario.Drucken);
}

void TOptionenSdbForm::titleSuffixChanged(const QString& text)
{
    if (m_read || sdb() == nullptr)
        return;
    sdb()->Switches().Titelzusatz = utf8(text);
    LayoutNeuBerechnen();
}

void TOptionenSdbForm::headerChanged()
{
    sds::TSdbOutput* blatt = sdb();
    if (m_read || blatt == nullptr)
        return;
    blatt->KopfName = utf8(m_ui->SdbNameEdit->text());
    blatt->KopfNummer = utf8(m_ui->SdbNummerEdit->text());
    blatt->KopfVersion = utf8(m_ui->SdbVersionEdit->text());
    blatt->KopfSynonym = m_ui->SdbSynonymCheckbox->isChecked();
    blatt->KopfDatum = kernDatum(m_ui->SdbDatumPicker->dateTime());
    LayoutNeuBerechnen();
}

void TOptionenSdbForm::esdbGeaendert(QListWidgetItem*)
{
    productdata::TKundenDatensatz* record = boundRecord();
    if (m_read || record == nullptr)
        return;
    productdata::TKundenStammdaten& masterData = record->KundenDaten();
    const QListWidget* list = m_ui->ESdbListbox;
    masterData.Drucken = list->item(0)->checkState() == Qt::Checked;
    int zeile = 1;
    for (auto& [key, szenario] : masterData.ExpoSzenarien) {
        if (zeile >= list->count())
            break;
        szenario.Drucken = list->item(zeile++)->checkState() == Qt::Checked;
    }
    LayoutNeuBerechnen();
}

void TOptionenSdbForm::kategorienGeklickt()
{
    std::string value;
    if (m_ui->KategorienSdbCheckbox->isChecked())
        value += 'S';
    if (m_ui->KategorienEsCheckbox->isChecked())
        value += 'E';
    binder().write(sds::setting::CategoriesES, value);
    LayoutNeuBerechnen();
}

// The approved mark is written by its binding; the sheet shows it at its next layout.
void TOptionenSdbForm::checkedClicked()
{
    if (sds::TSdbOutput* blatt = sdb())
        blatt->SetBrennickGeprueft(m_ui->GeprueftZeigenCheckbox->isChecked());
    if (OnChangeAnzeige)
        OnChangeAnzeige();
}

} // namespace desktop
