#pragma once

#include "core/SettingDescription.h"

namespace layout {

// The settings of section "Taviro Options" that every sheet or every list reads, whatever its
// kind: key, type, default, caption phrase of the options form.
namespace setting {

// Logo position of the page frame: 0 left, 1 right, 2 none, 3 middle.
inline constexpr core::SettingDescription LogoOnRight{"LogoOnRight", core::SettingType::integer,
                                                      "0", 0};
// "1": the sheet carries the approved mark.
inline constexpr core::SettingDescription ShowApproved{"ShowApproved", core::SettingType::boolean,
                                                       "0", 251};
// Form of the hazard and precautionary statements: "0" running paragraphs, "1" with their
// numbers, any other text the mark before each statement.
inline constexpr core::SettingDescription LabelNumbers{"LabelNumbers", core::SettingType::text, "1",
                                                       117};
// Font size of lists, per cent.
inline constexpr core::SettingDescription FontSizeLists{"FontSizeLists", core::SettingType::integer,
                                                        "100", 266};
// Letters that switch on format changes before their date and customer variants of a document
// (the sheets, the operating instructions, the labels); each reader asks for its own letters,
// case-sensitive.
inline constexpr core::SettingDescription Magic{"Magic", core::SettingType::text, "", 0};

} // namespace setting

inline constexpr const core::SettingDescription* kDocumentSettings[] = {
    &setting::LogoOnRight, &setting::ShowApproved, &setting::LabelNumbers, &setting::FontSizeLists,
    &setting::Magic};

} // namespace layout
