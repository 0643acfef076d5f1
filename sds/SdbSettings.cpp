#include "sds/SdbSettings.h"

#include "core/SettingsSections.h"

#include <string_view>

namespace sds {

namespace {

struct IntegerOption {
    std::string_view key;
    int defaultValue;
    int SdbSettings::*member;
};

struct BoolOption {
    std::string_view key;
    bool defaultValue;
    bool SdbSettings::*member;
};

struct StringOption {
    std::string_view key;
    std::string_view defaultValue;
    std::string SdbSettings::*member;
};

constexpr IntegerOption kIntegerOptions[] = {
    {"HeaderColor", 0, &SdbSettings::headerColor},
    {"TitelColor", 0, &SdbSettings::titelColor},
    {"SectionColor", 0xFFFFFF, &SdbSettings::sectionColor},
    {"SectionFrameColor", 0, &SdbSettings::sectionFrameColor},
    {"SubsectionColor", 0, &SdbSettings::subsectionColor},
    {"SymbolScaleSDS", 100, &SdbSettings::symbolScaleSds},
    {"AllTitles", 0, &SdbSettings::allTitles},
    {"ZusatzAbschnitt1", 0, &SdbSettings::zusatzAbschnitt1},
    {"PrintCTN", 1, &SdbSettings::printCtn},
    {"TransportSymbolsSDS", 1, &SdbSettings::transportSymbolsSds},
};

constexpr BoolOption kBoolOptions[] = {
    {"TransportAdn", true, &SdbSettings::transportAdn},
    {"TradeNameUppercase", false, &SdbSettings::tradeNameUppercase},
    // Off unless a customer asks: the registration number then reads like the other identifiers.
    {"ReachLarge", false, &SdbSettings::reachLarge},
    {"PrintGHSOptKennz", true, &SdbSettings::printGhsOptKennz},
    {"DateOfPrintSDS", true, &SdbSettings::dateOfPrintSds},
    {"Chapter16Brennick", false, &SdbSettings::chapter16Brennick},
    {"TransportLong", true, &SdbSettings::transportLong},
    {"TransportADNplus", false, &SdbSettings::transportAdnPlus},
    {"LabelSmallPack", true, &SdbSettings::labelSmallPack},
};

constexpr StringOption kStringOptions[] = {
    {"LayoutSDS", "", &SdbSettings::layoutSds},
    {"CategoriesES", "SE", &SdbSettings::categoriesEs},
    {"UfiSdb", "", &SdbSettings::ufiSdb},
    {"Magic", "", &SdbSettings::magic},
    {"Test", "", &SdbSettings::test},
};

} // namespace

SdbSeitenlayout SdbSettings::seitenlayout() const
{
    if (layoutSds == "Varmoxe")
        return SdbSeitenlayout::Varmoxe;
    if (layoutSds == "Pladunir")
        return SdbSeitenlayout::Pladunir;
    return SdbSeitenlayout::standard;
}

SdbSettings readSdbSettings(core::IniSettings* settings)
{
    SdbSettings result{};
    for (const IntegerOption& option : kIntegerOptions) {
        result.*option.member =
            settings != nullptr
                ? settings->ReadInteger(core::kTaviroOptions, option.key, option.defaultValue)
                : option.defaultValue;
    }
    for (const BoolOption& option : kBoolOptions) {
        result.*option.member =
            settings != nullptr
                ? settings->ReadBool(core::kTaviroOptions, option.key, option.defaultValue)
                : option.defaultValue;
    }
    for (const StringOption& option : kStringOptions) {
        result.*option.member =
            settings != nullptr
                ? settings->ReadString(core::kTaviroOptions, option.key, option.defaultValue)
                : std::string(option.defaultValue);
    }
    return result;
}

} // namespace sds
