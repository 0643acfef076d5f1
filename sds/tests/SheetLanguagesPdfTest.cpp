#include "sds/TSdbOutput.h"
#include "sds/tests/SampleSheetPdf.h"

#include "layout/tests/BlattTestSupport.h"
#include "platform/dataset/TableFile.h"
#include "testsupport/PdfText.h"
#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sds {
namespace {

namespace dataset = platform::dataset;
namespace fs = std::filesystem;

// The languages of the EU sheet that the sample delivery holds no product in.
const std::vector<std::string> kEuLocales = {
    "it-IT", "es-ES", "nl-NL", "sv-SE", "pl-PL", "el-GR", "hu-HU", "da-DK", "ro-RO", "bg-BG",
    "et-EE", "hr-HR", "lv-LV", "lt-LT", "sk-SK", "sl-SI", "pt-PT", "fi-FI", "cs-CZ"};

// Gives product `kennung` of the table in `file` the rows it has in locale `from` once more in
// each locale of `to`: the product's record then exists in those locales with the same data,
// so its sheet there differs only in what the program itself words.
void copyLocaleRows(const fs::path& file, std::string_view localeField, std::string_view kennung,
                    std::string_view from, const std::vector<std::string>& to)
{
    auto table = dataset::readTable(file);
    ASSERT_TRUE(table) << table.error();
    const auto id = table->findField("Kennung");
    const auto locale = table->findField(localeField);
    ASSERT_TRUE(id && locale) << file;
    std::vector<std::vector<dataset::Value>> source;
    for (const dataset::Row& row : table->rows()) {
        const dataset::Value idValue = row.values[*id];
        const dataset::Value localeValue = row.values[*locale];
        const auto* rowId = std::get_if<std::string>(&idValue);
        const auto* rowLocale = std::get_if<std::string>(&localeValue);
        if (rowId && rowLocale && *rowId == kennung && *rowLocale == from)
            source.push_back(row.values.unpacked());
    }
    ASSERT_FALSE(source.empty()) << file << " " << kennung << " " << from;
    for (const std::string& target : to) {
        for (std::vector<dataset::Value> values : source) {
            values[*locale] = target;
            table->addLoadedRow(std::move(values));
        }
    }
    const auto written = dataset::writeTable(*table, file);
    ASSERT_TRUE(written) << written.error();
}

// The sample delivery with acetone (NC-1001) also in every EU language, copied from its German
// rows, and in Japanese, copied from its GHS rows.
class SheetLanguages : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(layout::test::kLieferung, lieferung, fs::copy_options::recursive);
        for (const auto& [table, field] :
             {std::pair{"Stamm.cds", "IsoLocale"}, std::pair{"Namen.cds", "IsoLocale"},
              std::pair{"Kennzeichnungen.cds", "Land"}}) {
            copyLocaleRows(lieferung / table, field, "NC-1001", "de-DE", kEuLocales);
            copyLocaleRows(lieferung / table, field, "NC-1001", "en-UN", {"ja-JP"});
        }
    }

    // The sheet of a product in one locale as a reader sees it, blanks collapsed.
    std::string sheetText(const std::string& kennung, const std::string& locale)
    {
        layout::test::BlattUmgebung u(lieferung);
        const auto blatt = test::sampleSheet(u, kennung, locale);
        if (!blatt)
            return {};
        return testsupport::collapsed(testsupport::sheetPdfText(
            *blatt, &u.e.settings, ordner.path() / (kennung + "-" + locale + ".pdf")));
    }

    struct Case {
        std::string locale;
        std::string kennung;
        std::vector<std::string> texts; // in the order the sheet prints them
    };

    void check(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.kennung + " " + c.locale);
            const std::string text = sheetText(c.kennung, c.locale);
            std::size_t from = 0;
            for (const std::string& expected : c.texts) {
                const std::size_t at = text.find(expected, from);
                EXPECT_NE(at, std::string::npos) << "missing or out of order: " << expected;
                if (at != std::string::npos)
                    from = at + expected.size();
            }
        }
    }

    testsupport::TempFolder ordner;
    fs::path lieferung = ordner.path() / "Lieferung";
};

// Each EU language: the page head's labels, the headings of sections 1 and 2 in the wording of
// the REACH annex, the label elements' heading and the signal word's label as CLP words them.
TEST_F(SheetLanguages, EuSheetPrintsTheProgramsWordsInEachEuLanguage)
{
    // clang-format off
    check({
        {"it-IT", "NC-1001", {"Lingua:", "SEZIONE 1: Identificazione della sostanza o della miscela e della società/impresa", "1.1 Identificatore del prodotto", "SEZIONE 2: Identificazione dei pericoli", "2.2 Elementi dell'etichetta", "Avvertenza:"}},
        {"es-ES", "NC-1001", {"SECCIÓN 1: Identificación de la sustancia o la mezcla y de la sociedad o la empresa", "1.1 Identificador del producto", "SECCIÓN 2: Identificación de los peligros", "2.2 Elementos de la etiqueta", "Palabra de advertencia:"}},
        {"nl-NL", "NC-1001", {"RUBRIEK 1: Identificatie van de stof of het mengsel en van de onderneming", "1.1 Productidentificatie", "RUBRIEK 2: Identificatie van de gevaren", "2.2 Etiketteringselementen", "Signaalwoord:"}},
        {"sv-SE", "NC-1001", {"Språk:", "AVSNITT 1: Namnet på ämnet/blandningen och bolaget/företaget", "1.1 Produktbeteckning", "AVSNITT 2: Farliga egenskaper", "2.2 Märkningsuppgifter", "Signalord:"}},
        {"pl-PL", "NC-1001", {"SEKCJA 1: Identyfikacja substancji/mieszaniny i identyfikacja spółki/przedsiębiorstwa", "1.1 Identyfikator produktu", "SEKCJA 2: Identyfikacja zagrożeń", "2.2 Elementy oznakowania", "Hasło ostrzegawcze:"}},
        {"el-GR", "NC-1001", {"Γλώσσα:", "ΤΜΗΜΑ 1: Στοιχεία ουσίας/μείγματος και εταιρείας/επιχείρησης", "1.1 Αναγνωριστικός κωδικός προϊόντος", "ΤΜΗΜΑ 2: Προσδιορισμός επικινδυνότητας", "2.2 Στοιχεία επισήμανσης", "Προειδοποιητική λέξη:"}},
        {"hu-HU", "NC-1001", {"Nyelv:", "1. SZAKASZ: Az anyag/keverék és a vállalat/vállalkozás azonosítása", "1.1 Termékazonosító", "2. SZAKASZ: A veszély azonosítása", "2.2 Címkézési elemek", "Figyelmeztetés:"}},
        {"da-DK", "NC-1001", {"PUNKT 1: Identifikation af stoffet/blandingen og af selskabet/virksomheden", "1.1 Produktidentifikator", "PUNKT 2: Fareidentifikation", "2.2 Mærkningselementer", "Signalord:"}},
        {"ro-RO", "NC-1001", {"SECȚIUNEA 1: Identificarea substanței/amestecului și a societății/întreprinderii", "1.1 Element de identificare a produsului", "SECȚIUNEA 2: Identificarea pericolelor", "2.2 Elemente pentru etichetă", "Cuvânt de avertizare:"}},
        {"bg-BG", "NC-1001", {"РАЗДЕЛ 1: Идентификация на веществото/сместа и на дружеството/предприятието", "1.1 Идентификатор на продукта", "РАЗДЕЛ 2: Описание на опасностите", "2.2 Елементи на етикета", "Сигнална дума:"}},
        {"et-EE", "NC-1001", {"1. JAGU: Aine/segu", "1.1 Tootetähis", "2. JAGU: Ohtude identifitseerimine", "2.2 Märgistuselemendid", "Tunnussõna:"}},
        {"hr-HR", "NC-1001", {"ODJELJAK 1.: Identifikacija tvari/smjese", "1.1 Identifikacijska oznaka proizvoda", "ODJELJAK 2.: Identifikacija opasnosti", "2.2 Elementi označivanja", "Oznaka opasnosti:"}},
        {"lv-LV", "NC-1001", {"1. IEDAĻA: Vielas/maisījuma un uzņēmējsabiedrības/uzņēmuma identificēšana", "1.1 Produkta identifikators", "2. IEDAĻA: Bīstamības apzināšana", "2.2 Etiķetes elementi", "Signālvārds:"}},
        {"lt-LT", "NC-1001", {"1 SKIRSNIS. Medžiagos ar mišinio ir bendrovės ar įmonės", "1.1 Produkto identifikatorius", "2.2 Ženklinimo elementai", "Signalinis žodis:"}},
        {"sk-SK", "NC-1001", {"ODDIEL 1: Identifikácia látky/zmesi a spoločnosti/podniku", "1.1 Identifikátor produktu", "ODDIEL 2: Identifikácia nebezpečnosti", "2.2 Prvky označovania", "Výstražné slovo:"}},
        {"sl-SI", "NC-1001", {"ODDELEK 1: Identifikacija snovi/zmesi in družbe/podjetja", "1.1 Identifikator izdelka", "ODDELEK 2: Določitev nevarnosti", "2.2 Elementi etikete", "Opozorilna beseda:"}},
        {"pt-PT", "NC-1001", {"SECÇÃO 1: Identificação da substância/mistura e da sociedade/empresa", "1.1 Identificador do produto", "SECÇÃO 2: Identificação dos perigos", "2.2 Elementos do rótulo", "Palavra-sinal:"}},
        {"fi-FI", "NC-1001", {"KOHTA 1: Aineen tai seoksen ja yhtiön tai yrityksen tunnistetiedot", "1.1 Tuotetunniste", "KOHTA 2: Vaaran yksilöinti", "2.2 Merkinnät", "Huomiosana:"}},
        {"cs-CZ", "NC-1001", {"ODDÍL 1: Identifikace látky/směsi a společnosti/podniku", "1.1 Identifikátor výrobku", "ODDÍL 2: Identifikace nebezpečnosti", "2.2 Prvky označení", "Signální slovo:"}},
        {"de-DE", "NC-1001", {"Sprache:", "ABSCHNITT 1: Bezeichnung des Stoffs bzw. des Gemischs und des Unternehmens", "ABSCHNITT 2: Mögliche Gefahren", "2.2 Kennzeichnungselemente", "Signalwort:"}},
        {"fr-FR", "NC-1001", {"RUBRIQUE 1: Identification de la substance/du mélange et de la société/l'entreprise", "1.1 Identificateur de produit", "RUBRIQUE 2: Identification des dangers", "2.2 Éléments d'étiquetage", "Mention d'avertissement:"}},
    });
    // clang-format on
}

// The national formats and Japanese (the GHS sheet): labels of the page head and the first
// headings in each format's own wording.
TEST_F(SheetLanguages, NationalSheetsPrintTheProgramsWordsInTheirLanguage)
{
    // clang-format off
    check({
        {"ru-RU", "NC-5301", {"1 Идентификация химической продукции и сведения о", "Идентификация химической продукции"}},
        {"ko-KR", "NC-5201", {"언어:", "1. 화학제품과 회사에 관한 정보", "가. 상품명", "2. 유해성·위험성", "신호어:"}},
        {"zh-CN", "NC-1001", {"语言:", "打印日期", "1. 化学品及企业标识", "化学品标识", "推荐用途和限制用途"}},
        {"zh-TW", "NC-5202", {"語言:", "列印日期", "一、化學品與廠商資料", "化學品名稱", "製造者、輸入者或供應者名稱、地址及電話"}},
        {"vi-VN", "NC-5203", {"Ngày sửa đổi:", "1. Nhận dạng hóa chất và thông tin về nhà cung cấp"}},
        {"pt-BR", "NC-1001", {"Data de impressão:", "1. Identificação do produto e da empresa"}},
        {"es-MX", "NC-1001", {"Fecha de impresión:", "SECCIÓN 1: Identificación de la sustancia química peligrosa o mezcla"}},
        {"fr-CA", "NC-1001", {"Date d'impression:", "1. Identification"}},
        {"tr-TR", "NC-1004", {"Revizyon numarası:", "BÖLÜM 1: Madde/karışım ve şirket/iş sahibinin tanıtımı", "1.1 Ürün belirleyicisi"}},
        {"uk-UA", "NC-1004", {"Дата перегляду:", "Розділ 1. Ідентифікація речовини/суміші та компанії/підприємств", "1.1 Ідентифікатор продукту"}},
        {"ja-JP", "NC-1001", {"言語:", "印刷日", "1. 化学品及び会社情報", "化学品の名称", "2. 危険有害性の要約", "ラベル要素", "注意喚起語:"}},
    });
    // clang-format on
}

} // namespace
} // namespace sds
