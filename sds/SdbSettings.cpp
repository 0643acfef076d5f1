#include "sds/SdbSettings.h"

namespace sds {

namespace {

// Where each option's value goes, by its type.
template <class T> struct SdbMember {
    const core::SettingDescription* option;
    T SdbSettings::*member;
};

constexpr SdbMember<int> kSdbIntegerMembers[] = {
    {&setting::HeaderColor, &SdbSettings::HeaderColor},
    {&setting::TitelColor, &SdbSettings::TitelColor},
    {&setting::SectionColor, &SdbSettings::SectionColor},
    {&setting::SectionFrameColor, &SdbSettings::SectionFrameColor},
    {&setting::SubsectionColor, &SdbSettings::SubsectionColor},
    {&setting::SymbolScaleSDS, &SdbSettings::SymbolScaleSDS},
    {&setting::AllTitles, &SdbSettings::AllTitles},
    {&setting::ZusatzAbschnitt1, &SdbSettings::ZusatzAbschnitt1},
    {&setting::PrintCTN, &SdbSettings::PrintCTN},
    {&setting::TransportSymbolsSDS, &SdbSettings::TransportSymbolsSDS},
};

constexpr SdbMember<bool> kSdbBoolMembers[] = {
    {&setting::TransportAdn, &SdbSettings::TransportAdn},
    {&setting::TradeNameUppercase, &SdbSettings::TradeNameUppercase},
    {&setting::ReachLarge, &SdbSettings::ReachLarge},
    {&setting::PrintGHSOptKennz, &SdbSettings::PrintGHSOptKennz},
    {&setting::DateOfPrintSDS, &SdbSettings::DateOfPrintSDS},
    {&setting::Chapter16Brennick, &SdbSettings::Chapter16Brennick},
    {&setting::TransportLong, &SdbSettings::TransportLong},
    {&setting::TransportADNplus, &SdbSettings::TransportADNplus},
    {&setting::LabelSmallPack, &SdbSettings::LabelSmallPack},
};

constexpr SdbMember<std::string> kSdbTextMembers[] = {
    {&setting::LayoutSDS, &SdbSettings::LayoutSDS},
    {&setting::CategoriesES, &SdbSettings::CategoriesES},
    {&setting::UfiSdb, &SdbSettings::UfiSdb},
    {&layout::setting::Magic, &SdbSettings::Magic},
    {&setting::Test, &SdbSettings::Test},
};

} // namespace

SdbSeitenlayout SdbSettings::seitenlayout() const
{
    if (LayoutSDS == "Varmoxe")
        return SdbSeitenlayout::Varmoxe;
    if (LayoutSDS == "Pladunir")
        return SdbSeitenlayout::Pladunir;
    return SdbSeitenlayout::standard;
}

SdbSettings readSdbSettings(core::IniSettings* settings)
{
    SdbSettings result{};
    for (const SdbMember<int>& entry : kSdbIntegerMembers)
        result.*entry.member = core::readInteger(settings, *entry.option);
    for (const SdbMember<bool>& entry : kSdbBoolMembers)
        result.*entry.member = core::readBool(settings, *entry.option);
    for (const SdbMember<std::string>& entry : kSdbTextMembers)
        result.*entry.member = core::readText(settings, *entry.option);
    return result;
}

} // namespace sds
