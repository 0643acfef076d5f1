#pragma once

namespace sds {
class TSdbOutput;
}

namespace sds::russland {

// The title page (титульный лист) that GOST 30333 puts before section 1 of both Russian formats:
// the title; the product's names and codes (trade name and synonyms, the other means of
// identification with the technical name, the OKPD 2 code and the normative document, the
// customs tariff number); the hazard characteristics (pictograms, signal word, hazard
// statements and the pointer to sections 2 to 16); the main hazardous components with their
// workplace limits and hazard classes (the record's limit table); the applicant (the record's
// second address or else the supplier), its kind, the emergency telephone number and the line
// for the signature of its head. The main body starts on the next page.
void titlePageDrucken(TSdbOutput& ASdb);

} // namespace sds::russland
