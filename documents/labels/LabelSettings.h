#pragma once

#include "core/SettingDescription.h"

namespace documents {

// The settings of section "Taviro Options" that the EU and GHS labels read: key, type, default,
// caption phrase of the options form.
namespace setting {

// Portrait instead of landscape sheets.
inline constexpr core::SettingDescription LabelPortrait{"LabelPortrait", core::SettingType::boolean,
                                                        "0", 116};
// Factor of the enlarged heading; 0 leaves it to LabelHeader.
inline constexpr core::SettingDescription LabelHeaderSize{"LabelHeaderSize",
                                                          core::SettingType::number, "0", 140};
// Whether the heading is enlarged when LabelHeaderSize is 0.
inline constexpr core::SettingDescription LabelHeader{"LabelHeader", core::SettingType::boolean,
                                                      "1", 0};
// Start size of the label's fonts, per cent.
inline constexpr core::SettingDescription FontSizeLabels{"FontSizeLabels",
                                                         core::SettingType::integer, "200", 266};
// The UN number and transport lines.
inline constexpr core::SettingDescription PrintTransportLabel{"PrintTransportLabel",
                                                              core::SettingType::boolean, "1", 309};
// The use line.
inline constexpr core::SettingDescription PrintUseLabel{"PrintUseLabel", core::SettingType::boolean,
                                                        "0", 325};
// The notice about the safety data sheet (Austrian labels).
inline constexpr core::SettingDescription LabelMsdsHint{"LabelMsdsHint", core::SettingType::boolean,
                                                        "0", 114};
// Position of the hazard pictograms; 0 puts them beside the text.
inline constexpr core::SettingDescription LabelHazardSymbolsPos{"LabelHazardSymbolsPos",
                                                                core::SettingType::integer, "3", 0};
// The UFI line of the EU label: letters g, c, e forbid it, G, C, E ask for it (UfiZeile.h).
inline constexpr core::SettingDescription UfiLabel{"UfiLabel", core::SettingType::text, "", 0};
// The label's title, from which its file name is made (name placeholders filled); empty: the
// phrase "label", the product's identifier and the country.
inline constexpr core::SettingDescription PDFNameLABEL{"PDFNameLABEL", core::SettingType::text, "",
                                                       0};
// The telephone and fax number of the importer on Japanese labels.
inline constexpr core::SettingDescription ImporterPhoneJP{"ImporterPhoneJP",
                                                          core::SettingType::text, "", 0};
inline constexpr core::SettingDescription ImporterFaxJP{"ImporterFaxJP", core::SettingType::text,
                                                        "", 0};

} // namespace setting

inline constexpr const core::SettingDescription* kLabelSettings[] = {
    &setting::LabelPortrait,  &setting::LabelHeaderSize,      &setting::LabelHeader,
    &setting::FontSizeLabels, &setting::PrintTransportLabel,  &setting::PrintUseLabel,
    &setting::LabelMsdsHint,  &setting::LabelHazardSymbolsPos, &setting::UfiLabel,
    &setting::PDFNameLABEL,   &setting::ImporterPhoneJP,      &setting::ImporterFaxJP};

} // namespace documents
