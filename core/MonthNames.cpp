#include "core/MonthNames.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <map>
#include <mutex>

namespace core {

namespace {

struct LcidLocale {
    std::int16_t lcid;
    std::string_view icuLocale;
};

// Every non-zero locale code of the locale table with its ICU locale.
constexpr LcidLocale kLcidLocales[] = {
    {0x0402, "bg_BG"},      {0x0404, "zh_Hant_TW"}, {0x0405, "cs_CZ"},      {0x0406, "da_DK"},
    {0x0407, "de_DE"},      {0x0408, "el_GR"},      {0x0409, "en_US"},      {0x040A, "es_ES"},
    {0x040B, "fi_FI"},      {0x040C, "fr_FR"},      {0x040D, "he_IL"},      {0x040E, "hu_HU"},
    {0x040F, "is_IS"},      {0x0410, "it_IT"},      {0x0411, "ja_JP"},      {0x0412, "ko_KR"},
    {0x0413, "nl_NL"},      {0x0414, "nb_NO"},      {0x0415, "pl_PL"},      {0x0416, "pt_BR"},
    {0x0418, "ro_RO"},      {0x0419, "ru_RU"},      {0x041A, "hr_HR"},      {0x041B, "sk_SK"},
    {0x041D, "sv_SE"},      {0x041E, "th_TH"},      {0x041F, "tr_TR"},      {0x0421, "id_ID"},
    {0x0422, "uk_UA"},      {0x0423, "be_BY"},      {0x0424, "sl_SI"},      {0x0425, "et_EE"},
    {0x0426, "lv_LV"},      {0x0427, "lt_LT"},      {0x0439, "hi_IN"},      {0x043E, "ms_MY"},
    {0x0804, "zh_Hans_CN"}, {0x0807, "de_CH"},      {0x0809, "en_GB"},      {0x080A, "es_MX"},
    {0x080C, "fr_BE"},      {0x0810, "it_CH"},      {0x0813, "nl_BE"},      {0x0816, "pt_PT"},
    {0x0C01, "ar_EG"},      {0x0C07, "de_AT"},      {0x0C09, "en_AU"},      {0x0C0C, "fr_CA"},
    {0x0C1A, "sr_Cyrl_RS"}, {0x1009, "en_CA"},      {0x141A, "bs_Latn_BA"}, {0x1409, "en_NZ"},
    {0x1809, "en_IE"},      {0x1C09, "en_ZA"},      {0x2C0A, "es_AR"},      {0x340A, "es_CL"},
    {0x3409, "en_PH"},      {0x4009, "en_IN"},      {0x4809, "en_SG"},
};

} // namespace

std::string_view icuLocaleForLcid(std::int16_t lcid)
{
    for (const LcidLocale& entry : kLcidLocales) {
        if (entry.lcid == lcid)
            return entry.icuLocale;
    }
    return {};
}

namespace {

std::optional<MonthNames> readMonthNames(std::int16_t lcid)
{
    const std::string_view name = icuLocaleForLcid(lcid);
    if (name.empty())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(std::string(name).c_str());
    // The Gregorian calendar explicitly: Thai and other locales default to another era.
    const icu::DateFormatSymbols symbols(locale, "gregorian", status);
    if (U_FAILURE(status))
        return std::nullopt;
    int32_t count = 0;
    const icu::UnicodeString* months = symbols.getShortMonths(count);
    if (months == nullptr || count < 12)
        return std::nullopt;
    MonthNames names;
    for (std::size_t i = 0; i < names.size(); ++i)
        months[i].toUTF8String(names[i]);
    return names;
}

} // namespace

std::optional<MonthNames> abbreviatedMonthNames(std::int16_t lcid)
{
    // Every document takes its print locale's conventions; ICU builds a locale's date symbols
    // afresh each time it is asked, so each locale's names are read once per process.
    static std::mutex lock;
    static std::map<std::int16_t, std::optional<MonthNames>> known;
    const std::lock_guard guard(lock);
    auto found = known.find(lcid);
    if (found == known.end())
        found = known.emplace(lcid, readMonthNames(lcid)).first;
    return found->second;
}

} // namespace core
