#pragma once

#include "sds/DeviceMillimetre.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace productdata {
struct TKundenBeitragendesSzenario;
struct TKundenExposzenario;
} // namespace productdata

namespace sds {
class TSdbOutput;
}

// The printers of the annex's paragraphs; ExpoAnhang decides which one prints and keeps the
// pages they report.
namespace sds::anhang {

// The scenario's heading (outline entry "Exposure Scenario" on the annex's first one) with
// the sectors of use; its product category; its article categories; its activities and remark.
void kopfDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario, bool AErster);
void produktkategorieDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario);
void erzeugniskategorieDrucken(TSdbOutput& ASdb,
                               const productdata::TKundenExposzenario& ASzenario);
void anwendungDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario);
// The guidance for downstream users, "not applicable" without it; the next scenario starts a
// new page.
void hinweiseDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario);

// Part AStueck (0 to 7) of contributing scenario AIndex (from 0): the ruled heading with the
// worker, consumer or environment label and the use descriptors, then operational conditions,
// exposure route and duration, further conditions, exposure prediction, risk management,
// disposal and good practice.
void beitragDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario,
                    std::size_t AIndex, int AStueck);

// The title of a contributing scenario: its short title and, for the types W, C and E, the
// worker, consumer or environment label in brackets.
std::string beitragTitel(TSdbOutput& ASdb, const productdata::TKundenBeitragendesSzenario& AEintrag);

// One line of the list: the pending label, the number, the title and the page at the right.
void beitragZeileDrucken(TSdbOutput& ASdb, std::size_t ANummer,
                         const productdata::TKundenBeitragendesSzenario& AEintrag, int ASeite);
// Lays the whole list out from the current line without drawing and answers where its pages
// begin: the first entry of each page and, last, the entry count. Each page's first line
// carries the list's label. The cursor ends where it began.
std::vector<std::size_t> listeMessen(TSdbOutput& ASdb,
                                     std::span<const productdata::TKundenBeitragendesSzenario> AListe);
// The label of the list, set before its first line and before each page's first line.
void listenLabelSetzen(TSdbOutput& ASdb);

} // namespace sds::anhang
