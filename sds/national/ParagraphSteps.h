#pragma once

#include "productdata/TKundenStammdaten.h"
#include "sds/TSdbPar.h"

#include <array>
#include <string>
#include <string_view>

namespace sds {
class TSdbOutput;
}

// The steps the national formats lay their own paragraphs out with, so that every format words
// a title, a field and a gap the same way.
namespace sds::national {

// Phrase n of the print language followed by ":"; a phrase whose text ends in a colon already
// stays as it is, and an empty phrase stays empty.
std::string withColon(const TSdbOutput& ASdb, int APhrase);

// The pending headings of the engine; the engine prints them with the next text, or at once
// with headingsNow. An empty text clears the heading.
void chapterHeading(TSdbOutput& ASdb, const std::string& AText);
void sectionHeading(TSdbOutput& ASdb, const std::string& AText);
void subHeading(TSdbOutput& ASdb, const std::string& AText);
void headingsNow(TSdbOutput& ASdb);

// Where a field's text starts; its title always stands at the left margin.
enum class Column { tab50, tab70 };

// The fonts of a field: the standard ones, or the bold ones for title and text.
enum class Weight { normal, bold };

// A field line: the title becomes the pending one, then the text is word-wrapped from the column
// to the right margin. An empty text prints nothing and leaves the title pending, so it stands at
// the next field that prints or is dropped by the next heading.
void field(TSdbOutput& ASdb, std::string_view AText, const std::string& ATitle,
           Column AColumn = Column::tab50, Weight AWeight = Weight::normal);
// The same without a title of its own: the text takes whatever title is pending.
void fieldUntitled(TSdbOutput& ASdb, std::string_view AText, Column AColumn = Column::tab50,
                   Weight AWeight = Weight::normal);

// The gaps after a paragraph. A pending gap keeps the larger of the old and the new one; "down"
// moves the cursor at once.
enum class Gap { none, mm1, mm2, line };
void gap(TSdbOutput& ASdb, Gap AGap);
void downLine(TSdbOutput& ASdb);

// One paragraph as most national kinds read: its headings (phrase 0: none), up to two fields of
// the record, then a gap.
using Feld = std::string productdata::TKundenStammdaten::*;

// A field of the record under the phrase of its title; phrase 0 is a field without a title.
struct FieldStep {
    Feld feld = nullptr;
    int title = 0;
    bool colon = false; // the title followed by ":" (withColon)
    Column column = Column::tab50;
    Weight weight = Weight::normal;
};

struct ParagraphSpec {
    TSdbPar kind;
    int chapter = 0;
    int section = 0;
    int sub = 0;
    std::array<FieldStep, 2> fields{};
    Gap gapAfter = Gap::none;
};

void printParagraph(TSdbOutput& ASdb, const ParagraphSpec& ASpec);

} // namespace sds::national
