#include "sds/national/ParagraphSteps.h"

#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"

namespace sds::national {
namespace {

TSdbOutput::FeldStil style(const TSdbOutput& ASdb, Column AColumn, Weight AWeight)
{
    const layout::IOutput& out = *ASdb.Ausgabe();
    TSdbOutput::FeldStil stil;
    stil.inhaltAb = AColumn == Column::tab70 ? out.Tabs().tab70 : out.Tabs().tab50;
    if (AWeight == Weight::bold) {
        stil.labelFont = out.FontFeldFett();
        stil.inhaltFont = out.FontInhaltFett();
    }
    return stil;
}

} // namespace

std::string withColon(const TSdbOutput& ASdb, int APhrase)
{
    std::string text = ASdb.Phrase(APhrase);
    if (!text.empty() && !text.ends_with(':'))
        text += ':';
    return text;
}

void chapterHeading(TSdbOutput& ASdb, const std::string& AText)
{
    ASdb.Ausgabe()->SetChapter(AText);
}

void sectionHeading(TSdbOutput& ASdb, const std::string& AText)
{
    ASdb.Ausgabe()->SetSection(AText);
}

void subHeading(TSdbOutput& ASdb, const std::string& AText)
{
    ASdb.Ausgabe()->SetSubSection(AText);
}

void headingsNow(TSdbOutput& ASdb)
{
    ASdb.Ausgabe()->Ueberschrift();
}

void field(TSdbOutput& ASdb, std::string_view AText, const std::string& ATitle, Column AColumn,
           Weight AWeight)
{
    ASdb.Label(ATitle);
    fieldUntitled(ASdb, AText, AColumn, AWeight);
}

void fieldUntitled(TSdbOutput& ASdb, std::string_view AText, Column AColumn, Weight AWeight)
{
    ASdb.FeldZeile(AText, style(ASdb, AColumn, AWeight));
}

void gap(TSdbOutput& ASdb, Gap AGap)
{
    switch (AGap) {
    case Gap::none:
        return;
    case Gap::mm1:
        ASdb.AbstandMm(1);
        return;
    case Gap::mm2:
        ASdb.AbstandMm(2);
        return;
    case Gap::line:
        ASdb.AbstandFeld();
        return;
    }
}

void downLine(TSdbOutput& ASdb)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    out.VerticalSpace(out.FeldHeight());
}

void printParagraph(TSdbOutput& ASdb, const ParagraphSpec& ASpec)
{
    if (ASpec.chapter != 0)
        chapterHeading(ASdb, ASdb.Phrase(ASpec.chapter));
    if (ASpec.section != 0)
        sectionHeading(ASdb, ASdb.Phrase(ASpec.section));
    if (ASpec.sub != 0)
        subHeading(ASdb, ASdb.Phrase(ASpec.sub));
    const productdata::TKundenStammdaten& daten = ASdb.KundenDaten();
    for (const FieldStep& step : ASpec.fields) {
        if (step.feld == nullptr)
            continue;
        if (step.title != 0)
            ASdb.Label(step.colon ? withColon(ASdb, step.title) : ASdb.Phrase(step.title));
        fieldUntitled(ASdb, daten.*step.feld, step.column, step.weight);
    }
    gap(ASdb, ASpec.gapAfter);
}

} // namespace sds::national
