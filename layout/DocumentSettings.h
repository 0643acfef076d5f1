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
// How a document's title becomes a file name (core::DateinameNachModus): "0", "m", "2", "3",
// "4", anything else the default simplification.
inline constexpr core::SettingDescription PDFNameSimplify{"PDFNameSimplify",
                                                          core::SettingType::text, "1", 0};
// The default font of the documents and the screen: a face and a character set separated by a
// comma.
inline constexpr core::SettingDescription Font{"Font", core::SettingType::text, "Arial,0", 0};
// The three footer texts of the sheets, the operating instructions and the lists, left, middle
// and right (TOutputInstructions::LeseFussOption): "*" keeps the document's own text, "ISO"
// leaves the place empty, any other text stands there.
inline constexpr core::SettingDescription FooterL{"FooterL", core::SettingType::text, "*", 0};
inline constexpr core::SettingDescription FooterC{"FooterC", core::SettingType::text, "*", 0};
inline constexpr core::SettingDescription Footer{"Footer", core::SettingType::text, "*", 0};

} // namespace setting

inline constexpr const core::SettingDescription* kDocumentSettings[] = {
    &setting::LogoOnRight, &setting::ShowApproved, &setting::LabelNumbers,
    &setting::FontSizeLists, &setting::Magic, &setting::PDFNameSimplify,
    &setting::Font, &setting::FooterL, &setting::FooterC,
    &setting::Footer};

} // namespace layout
