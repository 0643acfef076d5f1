#pragma once

#include "core/IniSettings.h"
#include "core/SettingDescription.h"
#include "layout/DocumentSettings.h"

#include <string>

namespace sds {

// The customer page layouts that LayoutSDS can choose; the value compares
// exactly, so "varmoxe" chooses none.
enum class SdbSeitenlayout { standard, Varmoxe, Pladunir };

namespace setting {

// The sheet options of section "Taviro Options" that the frame and the renderers read each
// time a sheet is laid out: key, type, default, caption phrase of the options form. Colours are
// blue-green-red integers as the settings file stores them.

// Header text colour.
inline constexpr core::SettingDescription HeaderColor{"HeaderColor", core::SettingType::integer,
                                                      "0", 0};
// Title colour.
inline constexpr core::SettingDescription TitelColor{"TitelColor", core::SettingType::integer, "0",
                                                     307};
// Chapter band background (white).
inline constexpr core::SettingDescription SectionColor{"SectionColor", core::SettingType::integer,
                                                       "16777215", 3};
// Chapter band frame.
inline constexpr core::SettingDescription SectionFrameColor{"SectionFrameColor",
                                                            core::SettingType::integer, "0", 0};
// Section heading colour.
inline constexpr core::SettingDescription SubsectionColor{"SubsectionColor",
                                                          core::SettingType::integer, "0", 318};
// Customer page layout, see seitenlayout().
inline constexpr core::SettingDescription LayoutSDS{"LayoutSDS", core::SettingType::text, "", 0};
// Print ADN data where ADN applies.
inline constexpr core::SettingDescription TransportAdn{"TransportAdn", core::SettingType::boolean,
                                                       "1", 4};
// Pictograms and transport labels, per cent.
inline constexpr core::SettingDescription SymbolScaleSDS{"SymbolScaleSDS",
                                                         core::SettingType::integer, "100", 0};
// Trade name in capitals.
inline constexpr core::SettingDescription TradeNameUppercase{"TradeNameUppercase",
                                                             core::SettingType::boolean, "0", 0};
// REACH registration number large and bold; off unless a customer asks, so it reads like the other
// identifiers.
inline constexpr core::SettingDescription ReachLarge{"ReachLarge", core::SettingType::boolean, "0",
                                                     0};
// 1 prints the optional labels.
inline constexpr core::SettingDescription AllTitles{"AllTitles", core::SettingType::integer, "0",
                                                    0};
// Section 1 remark, 0 last, 1 or 2 after address.
inline constexpr core::SettingDescription ZusatzAbschnitt1{"ZusatzAbschnitt1",
                                                           core::SettingType::integer, "0", 0};
// "S" in it prints the use categories in section 1.
inline constexpr core::SettingDescription CategoriesES{"CategoriesES", core::SettingType::text,
                                                       "SE", 58};
// "g", "c", "e" suppress, "G", "C", "E" force the UFI line.
inline constexpr core::SettingDescription UfiSdb{"UfiSdb", core::SettingType::text, "", 0};
// Customs tariff number in section 3.
inline constexpr core::SettingDescription PrintCTN{"PrintCTN", core::SettingType::integer, "1", 0};
// Optional GHS label elements.
inline constexpr core::SettingDescription PrintGHSOptKennz{"PrintGHSOptKennz",
                                                           core::SettingType::boolean, "1", 0};
// Letters that switch on format changes not yet in force.
inline constexpr core::SettingDescription Test{"Test", core::SettingType::text, "", 0};
// Date of the first version in section 16.
inline constexpr core::SettingDescription DateOfPrintSDS{"DateOfPrintSDS",
                                                         core::SettingType::boolean, "1", 0};
// The program maker's contact as issuer.
inline constexpr core::SettingDescription Chapter16Brennick{"Chapter16Brennick",
                                                            core::SettingType::boolean, "0", 0};
// 1 labels beside 14.3, 2 in each mode, else none.
inline constexpr core::SettingDescription TransportSymbolsSDS{"TransportSymbolsSDS",
                                                              core::SettingType::integer, "1", 106};
// The long block of the transport mode paragraphs.
inline constexpr core::SettingDescription TransportLong{"TransportLong", core::SettingType::boolean,
                                                        "1", 328};
// The ADN tank-vessel block.
inline constexpr core::SettingDescription TransportADNplus{"TransportADNplus",
                                                           core::SettingType::boolean, "0", 0};
// The labelling of packages up to 125 mL.
inline constexpr core::SettingDescription LabelSmallPack{"LabelSmallPack",
                                                         core::SettingType::boolean, "1", 134};

// Read where the logo is drawn, not held in SdbSettings: the logo's shift from the left and
// the right edge and its height, in millimetres.
inline constexpr core::SettingDescription LogoOffsetL{"LogoOffsetL", core::SettingType::integer,
                                                      "0", 0};
inline constexpr core::SettingDescription LogoOffsetR{"LogoOffsetR", core::SettingType::integer,
                                                      "0", 0};
inline constexpr core::SettingDescription LogoHeightSDS{"LogoHeightSDS",
                                                        core::SettingType::integer, "20", 0};

} // namespace setting

// Every sheet option: those SdbSettings holds in the order of its members, then those read
// where the logo is drawn; the member Magic reads the setting every document reads
// (layout::setting::Magic), which that table describes.
inline constexpr const core::SettingDescription* kSdbSettings[] = {
    &setting::HeaderColor,
    &setting::TitelColor,
    &setting::SectionColor,
    &setting::SectionFrameColor,
    &setting::SubsectionColor,
    &setting::LayoutSDS,
    &setting::TransportAdn,
    &setting::SymbolScaleSDS,
    &setting::TradeNameUppercase,
    &setting::ReachLarge,
    &setting::AllTitles,
    &setting::ZusatzAbschnitt1,
    &setting::CategoriesES,
    &setting::UfiSdb,
    &setting::PrintCTN,
    &setting::PrintGHSOptKennz,
    &setting::Test,
    &setting::DateOfPrintSDS,
    &setting::Chapter16Brennick,
    &setting::TransportSymbolsSDS,
    &setting::TransportLong,
    &setting::TransportADNplus,
    &setting::LabelSmallPack,
    &setting::LogoOffsetL,
    &setting::LogoOffsetR,
    &setting::LogoHeightSDS,
};

// The values of the sheet options as one sheet reads them, each member named as its key.
struct SdbSettings {
    int HeaderColor;
    int TitelColor;
    int SectionColor;
    int SectionFrameColor;
    int SubsectionColor;
    std::string LayoutSDS;
    bool TransportAdn;
    int SymbolScaleSDS;
    bool TradeNameUppercase;
    bool ReachLarge;
    int AllTitles;
    int ZusatzAbschnitt1;
    std::string CategoriesES;
    std::string UfiSdb;
    int PrintCTN;
    bool PrintGHSOptKennz;
    std::string Magic;
    std::string Test;
    bool DateOfPrintSDS;
    bool Chapter16Brennick;
    int TransportSymbolsSDS;
    bool TransportLong;
    bool TransportADNplus;
    bool LabelSmallPack;

    SdbSeitenlayout seitenlayout() const;
    bool operator==(const SdbSettings&) const = default;
};

// Reads every option, each missing or unreadable one as its default; without settings every
// option is its default.
SdbSettings readSdbSettings(core::IniSettings* settings);

} // namespace sds
