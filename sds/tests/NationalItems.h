#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace sds::test {

// What a sample sheet of one format and print locale must hold in one of its chapters (from 0,
// in the order of the sheet's outline) for its national rules, and what it must not: one row per
// format and locale the rules single out.
struct NationalItems {
    char sdbTyp;
    std::string_view locale;
    std::size_t kapitel;
    std::vector<std::string_view> required;
    std::vector<std::string_view> forbidden = {};
    // Items the chapter holds in this order.
    std::vector<std::string_view> order = {};
    // Items the chapter holds exactly once.
    std::vector<std::string_view> once = {};
};

inline const std::vector<NationalItems>& nationalItems()
{
    static const std::vector<NationalItems> kItems = {
        // China and Korea: the precautionary statements under their four headings, with the
        // disposal statement; Korea with the statements' codes.
        {'Z', "zh-CN", 1, {"预防措施", "事故响应：", "储存：", "废弃处置：", "按照地方"}},
        {'K', "ko-KR", 1, {"예방", "대응:", "저장:", "폐기:", "H225", "P501"}},
        {'K', "en-KR", 1, {"Prevention", "Response:", "Storage:", "Disposal:", "H225", "P501"}},
        // GB/T 16483: the monitoring methods after the limit values, with the national standards
        // for workplace air.
        {'Z', "zh-CN", 7, {"GBZ 159-2004", "GBZ/T 300"}, {},
         {"职业接触限值", "监测方法：", "接触控制"}},
        // Korea: the common name and synonyms of each ingredient in section 3.
        {'K', "ko-KR", 2, {"관용명 및 이명", "에틸알코올"}},
        {'K', "en-KR", 2, {"Common", "synonyms", "Ethyl alcohol"}},
        // Korea: section 11 by hazard class, each with its data or "no data".
        {'K', "ko-KR", 10, {"자료없음"}, {},
         {"급성독성:", "피부 부식성/자극성:", "심한 눈 손상성/눈 자극성:", "호흡기 또는 피부 과민성:",
          "생식세포 변이원성:", "발암성:", "생식독성:", "특정표적장기 독성 (1회 노출):",
          "특정표적장기 독성 (반복 노출):", "흡인 유해성:"}},
        {'K', "en-KR", 10, {"No data available"}, {},
         {"Acute toxicity:", "Skin corrosion/irritation:", "Serious eye damage/eye irritation:",
          "Respiratory or skin sensitisation:", "Germ cell mutagenicity:", "Carcinogenicity:",
          "Reproductive toxicity:", "Specific target organ toxicity – single exposure:",
          "Specific target organ toxicity – repeated exposure:", "Aspiration hazard:"}},
        // Taiwan: the pictograms of the label elements under "象徵符號", the short-term limit
        // beside the eight-hour one, the preparer by name in section 16.
        {'T', "zh-TW", 1, {"象徵符號:"}},
        {'T', "zh-TW", 7, {"八小時日時量平均容許濃度", "短時間時量平均容許濃度"}},
        {'T', "zh-TW", 15, {"製表單位", "Dr Jana Westerkamp"}, {"參見第一項"}},
        // Korea: the carcinogen lists once, under carcinogenicity, not under the germ cell
        // mutagenicity and reproductive toxicity around it; the precautions of disposal under
        // their own letter in section 13.
        {'K', "ko-KR", 10, {}, {},
         {"생식세포 변이원성:", "발암성:", "IARC", "ACGIH", "생식독성:"}, {"IARC", "ACGIH"}},
        {'K', "en-KR", 10, {}, {},
         {"Germ cell mutagenicity:", "Carcinogenicity:", "IARC", "ACGIH",
          "Reproductive toxicity:"},
         {"IARC", "ACGIH"}},
        {'K', "ko-KR", 12, {}, {}, {"나. 폐기 시 주의사항", "빈 용기"}},
        {'K', "en-KR", 12, {}, {}, {"b) Disposal considerations", "Emptied containers"}},
        // The derived no-effect levels of the EU rows are the product's: the Canadian sheets
        // give them too.
        {'C', "en-CA", 7, {}, {}, {"DNEL/DMEL:", "Workers", "1210 mg/m³"}},
        {'C', "fr-CA", 7, {}, {}, {"DNEL/DMEL:", "Travailleurs", "210 mg/m³"}},
        // The current national acts: Hungary's workplace decree of 2020 in place of the one it
        // repealed, each act once; Ukraine's hygienic regulations of 2020 as the source of its
        // limits, not the Soviet standard; the Dutch Seveso rules under the Omgevingswet.
        {'2', "hu-HU", 14, {"5/2020"}, {"25/2000"}, {}, {"2000. évi XXV", "5/2020", "219/2011"}},
        {'U', "uk-UA", 7, {"№ 1596"}, {"12.1.005-88"}},
        {'U', "uk-UA", 14, {"№ 1596"}, {"12.1.005-88"}},
        {'2', "nl-NL", 14, {"Omgevingswet"}, {"Brzo"}},
        // JIS Z 7253: the domestic supplier in section 1, the hazard to the ozone layer in
        // section 12.
        {'G', "ja-JP", 0, {"国内供給者"}},
        {'G', "ja-JP", 11, {"オゾン層への有害性"}},
        // JIS Z 7253: section 11 gives single exposure target organ toxicity with the category
        // of the classification in section 2.
        {'G', "ja-JP", 10, {}, {},
         {"特定標的臓器毒性（単回ばく露）：", "区分3（麻酔作用）", "H336", "誤えん有害性："}},
        // JIS Z 7253: the physical and chemical properties in the order of its list.
        {'G', "ja-JP", 8, {}, {},
         {"物理状態", "臭い", "融点・凝固点", "沸点", "可燃性", "爆発限界", "引火点", "自然発火点",
          "熱分解", "pH", "動粘性率", "水への溶解度", "n-オクタノール", "蒸気圧", "密度",
          "相対密度", "相対ガス密度", "粒子特性"}},
        // Vietnam: the workplace limit of the current national technical regulation, not those
        // of the 2002 decision it replaced, and never a sheet that withholds it; Greece: the
        // national limit and its instrument beside the EU's indicative value.
        {'V', "vi-VN", 7, {"QCVN 03:2019/BYT", "1000"}, {"3733/2002", "không nêu giá trị"}},
        {'2', "el-GR", 7, {"Π.Δ. 307/1986", "IOELV"}},
        // Vietnam: the bioaccumulative potential in section 12.
        {'V', "vi-VN", 11, {"Khả năng tích lũy sinh học", "Hệ số nồng độ sinh học (BCF)"}},
        // Vietnam: the transport summary of section 14 beyond the UN number.
        {'V', "vi-VN", 13, {"Tên vận chuyển đúng theo Liên Hợp Quốc", "Loại nguy hiểm khi vận chuyển",
                            "Nhóm đóng gói", "Chất ô nhiễm biển"}},
        // Brazil: the hazard identification number of the ANTT block.
        {'B', "pt-BR", 13, {"Número de risco: 33"}},
        // Mexico: column 7b of the dangerous goods list holds the excepted quantities.
        {'M', "es-MX", 13, {"Cantidades exceptuadas (7b): E2"}, {"Cantidades limitadas (7b)"}},
        // NOM-018-STPS-2015: section 12 in the order toxicity, persistence, bioaccumulation,
        // mobility.
        {'M', "es-MX", 11, {}, {},
         {"Toxicidad", "Persistencia y degradabilidad", "Potencial de bioacumulación",
          "Movilidad en el suelo"}},
        // Argentina: section 15 names the legal basis of the header; Chile: the ICAO
        // instructions in their current edition.
        {'e', "es-AR", 14, {"conforme a la Resolución SRT 801/2015 (SGA)"}, {"IRAM 41400"}},
        {'l', "es-CL", 14, {"edición vigente"}, {"2015-2016"}},
        // Singapore: no block for another country's sheet.
        {'S', "en-SG", 14, {"National regulations - Singapore"}, {"Malaysia"}},
        // Greece and Bulgaria: the road transport name in the country's language.
        {'2', "el-GR", 13, {"ΑΚΕΤΟΝΗ"}},
        {'2', "bg-BG", 13, {"АЦЕТОН"}},
        // Poland: the current national list, each act once.
        {'2', "pl-PL", 14, {"1. Karta charakterystyki", "15. Przepisy Wspólnotowe"},
         {"16. ", "stosowanych ograniczeń", "Dz.U. 2015 poz. 675"}},
        // Russia: GOST 32419 and 31340 know neither the EU's supplemental statements nor its
        // chemical safety assessment.
        {'u', "ru-RU", 2, {}, {"EUH"}},
        {'u', "ru-RU", 14, {}, {"химической безопасности"}},
        // GOST 30333-2022: section 1 in the standard's own sections, not the EU's 1.1 to 1.4;
        // the general fire and explosion hazard of section 5, the rail emergency card of the UN
        // number and the classification under GOST 19433 (class, subclass, code; not the ADR
        // code) in section 14, the international conventions in section 15, each with the
        // record's values. Among the indicators of GOST 12.1.044 the fire point stands apart
        // from the flash point and the auto-ignition temperature; the record holds none, the
        // one item of section 5 without data.
        {'u', "ru-RU", 0, {"Идентификация химической продукции", "Сведения об ответственном лице"},
         {"1.1 ", "1.3 "}},
        {'u', "ru-RU", 4, {"ЛВЖ"}, {},
         {"Общая характеристика пожаровзрывоопасности", "ЛВЖ", "Показатели пожаровзрывоопасности",
          "Температура вспышки", "Температура воспламенения: Данные отсутствуют",
          "Температура самовоспламенения: 465 °C"},
         {"Данные отсутствуют", "Температура самовоспламенения"}},
        {'u', "ru-RU", 13, {"классификационный шифр", "Группа упаковки II"},
         {"Данные отсутствуют", "(F1)"},
         {"Номер аварийной карточки (железнодорожный транспорт):", "305",
          "Классификация опасности груза по ГОСТ 19433",
          "Классификация опасности груза по ДОПОГ/МПОГ", "Классификационный код:",
          "Код ограничения проезда через туннели:", "Транспортная маркировка по ГОСТ 14192"}},
        // GOST 30333-2022: the hygienic standards for the air of populated areas, water and soil
        // first among the most important characteristics of the environmental impact.
        {'u', "ru-RU", 11, {"СанПиН"}, {"Данные отсутствуют"},
         {"Наиболее важные характеристики воздействия на окружающую среду",
          "Гигиенические нормативы в объектах окружающей среды:", "Атмосферный воздух",
          "Вода водных объектов", "Почва", "Токсичность для водной среды:"}},
        {'u', "ru-RU", 14, {"1988"}, {"Данные отсутствуют"}, {"Международные конвенции"}},
        // Argentina: road transport under its national regulation, not under ADR/RID, in the
        // heading of its paragraph and as the mode's label.
        {'e', "es-AR", 13,
         {"Transporte por carretera (Resolución SOPyT 195/97)", "Res. SOPyT 195/97, IMDG"},
         {"ADR/RID"}},
        // Lithuania: the national list in correct grammar.
        {'2', "lt-LT", 14, {"aplinkos ministro įsakymas"}, {"ministras įsakymas"}},
        // Argentina: the national acts, then the international rules with IMDG and IATA; the
        // European ADR and RID are no law of Argentina.
        {'e', "es-AR", 14, {}, {"(ADR)", "(RID)"},
         {"Reglamentaciones nacionales - Argentina", "Resolución 195/97",
          "Reglamentaciones internacionales", "(IMDG)", "(IATA)"}},
        // GB/T 16483: section 3 says whether the product is a substance or a mixture.
        {'Z', "zh-CN", 2, {}, {}, {"成分/组成信息", "物质", "CAS号"}},
        // Ukraine labels under its technical regulation, not under CLP.
        {'U', "uk-UA", 1, {"Маркування згідно з Технічним регламентом"}, {"CLP"}},
        // The hazard communication standard names the classes in words, in section 16 too.
        {'A', "en-US", 15, {}, {"Flam. Liq."}},
        // GOST 30333-2007 as much as 2022: the hygienic standards for air and water in section
        // 12, the classification under GOST 19433 and the marking under GOST 14192 in section
        // 14; the work-zone limits of section 3 headed as such on both.
        {'r', "ru-RU", 11, {"ПДК м.р.", "200 мг/л", "120 мг/л", "установлена"}, {},
         {"Гигиенические нормативы в объектах окружающей среды:", "Атмосферный воздух",
          "Вода водных объектов", "Почва", "Токсичность для водной среды:"}},
        {'r', "ru-RU", 13, {"классификационный шифр 8212", "По ГОСТ 14192"}, {},
         {"Классификация опасности груза по ГОСТ 19433:", "Транспортная маркировка по ГОСТ 14192:"}},
        {'r', "ru-RU", 2, {"р.з."}, {"м.р.", "с.с."}},
        {'u', "ru-RU", 2, {"р.з."}, {"м.р.", "с.с."}},
        // Land transport under the country's own rule where it does not apply ADR/RID.
        {'G', "ja-JP", 13, {"UN RTDG"}, {"ADR/RID", "(F1)"}},
        {'T', "zh-TW", 13, {"道路交通安全規則"}, {"ADR/RID", "(F1)"}},
        {'K', "ko-KR", 13, {"UN RTDG"}, {"ADR/RID", "(F1)"}},
        {'K', "en-KR", 13, {"UN RTDG"}, {"ADR/RID", "(F1)"}},
        {'V', "vi-VN", 13, {"UN RTDG"}, {"ADR/RID", "(F1)"}},
        {'M', "es-MX", 13, {"NOM-002-SCT"}, {"ADR/RID", "(F1)"}},
        {'S', "en-SG", 13, {"Land transport (SS 586-1)"},
         {"ADR/RID", "(C5)", "Tunnel restriction code", "Tank coding", "Warning board", "80/1824"}},
        {'A', "en-US", 13, {"DOT, IMDG, IATA-DGR"}, {"ADR/RID", "(F1)"}},
        {'Z', "zh-CN", 13, {"JT/T 617"}, {"ADR/RID", "(F1)"}},
        // The current acts with their numbers: Chile's classification and labelling decree,
        // Vietnam's law, decree and circular, Québec's limits for a Québec reader, Ukraine's
        // technical regulation with its resolution, Sweden's limit values with their AFS number.
        {'l', "es-CL", 14, {"Decreto Supremo N° 57/2019", "MINSAL"}},
        {'V', "vi-VN", 14, {"69/2025/QH15", "113/2017/NĐ-CP", "32/2017/TT-BCT"}},
        {'C', "fr-CA", 7, {"RSST, annexe I"}, {"Ontario"}},
        {'U', "uk-UA", 14, {"від 10.05.2024 № 539"}},
        {'2', "sv-SE", 14, {"AFS 2023:14"}},
        {'2', "sv-SE", 7, {"AFS 2023:14"}},
        // The eye item of section 11 with the category of the classification, as the other
        // classes give theirs.
        {'M', "es-MX", 10, {}, {},
         {"Lesiones oculares graves/irritación ocular:", "categoría 2A", "exposición única:",
          "categoría 3"}},
        {'e', "es-AR", 10, {}, {}, {"Lesiones oculares graves/irritación ocular:", "categoría 2A"}},
        {'l', "es-CL", 10, {}, {}, {"Lesiones oculares graves/irritación ocular:", "categoría 2A"}},
        {'K', "ko-KR", 10, {}, {}, {"심한 눈 손상성/눈 자극성:", "구분2", "호흡기 또는 피부 과민성:"}},
        {'K', "en-KR", 10, {}, {},
         {"Serious eye damage/eye irritation:", "Category 2", "Respiratory or skin sensitisation:"}},
        // ADN knows the environmental hazard of the goods, not a marine pollutant.
        {'2', "de-DE", 13, {}, {"Meeresschadstoff - ADN"}},
        // Section 15 names regulations: a precautionary hint such as keeping away from sources
        // of ignition is the label's and section 7's, never a further legal requirement.
        {'2', "de-DE", 14, {}, {"Nicht rauchen"}},
        {'3', "de-DE", 14, {}, {"Nicht rauchen"}},
        {'2', "fr-FR", 14, {}, {"Ne pas fumer"}},
        {'g', "en-GB", 14, {}, {"No smoking"}},
        {'2', "en-GB", 14, {}, {"No smoking"}},
        {'A', "en-US", 14, {}, {"No smoking"}},
        {'K', "en-KR", 14, {}, {"No smoking"}},
        {'K', "ko-KR", 14, {}, {"금연"}},
        {'T', "zh-TW", 14, {}, {"禁止吸菸"}},
        {'V', "vi-VN", 14, {}, {"Không hút thuốc"}},
        // A sheet under the UN GHS for the USA, Japan and Korea: the US hazard categories of
        // the current Tier II reporting, no British limit list among its sources or acronyms.
        {'G', "en-UN", 14, {}, {"No smoking", "Fire hazard", "acute health hazard"}},
        {'G', "en-UN", 15, {}, {"EH40", "WEL:"}},
    };
    return kItems;
}

} // namespace sds::test
