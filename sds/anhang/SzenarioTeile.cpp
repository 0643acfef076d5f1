/*
 * Prints the parts of an exposure scenario that do not belong to one contributing scenario: the
 * heading with sectors of use, the product and article categories, the activities with their
 * remark, and the closing guidance. Each function does one plan number's work for
 * ExpoAnhang::Drucken, setting a label phrase and then the field line it belongs to.
 */
#include "sds/anhang/AnhangDrucker.h"

#include "layout/IOutput.h"
#include "productdata/TKundenExposzenario.h"
#include "sds/TSdbOutput.h"

#include <cmath>
#include <string>

namespace sds::anhang {
namespace {

// A label phrase followed by a colon.
void label(TSdbOutput& ASdb, int APhrase)
{
    ASdb.Label(ASdb.Phrase(APhrase) + ":");
}

} // namespace

void kopfDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario, bool AErster)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    // Only the first printed scenario adds the contents entry for the annex.
    if (AErster)
        out.SetContentEntry(ASdb.Phrase(549), 1);
    out.SetChapter(ASdb.Phrase(549) + " " + ASzenario.Nummer + ":  " + ASzenario.Kurztitel);
    out.SetSection(ASdb.Phrase(1293));
    label(ASdb, 1291);
    ASdb.FeldZeile(ASzenario.SectorOfUse);
}

void produktkategorieDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario)
{
    label(ASdb, 836);
    ASdb.FeldZeile(ASzenario.ProductCategory);
}

void erzeugniskategorieDrucken(TSdbOutput& ASdb,
                               const productdata::TKundenExposzenario& ASzenario)
{
    label(ASdb, 532);
    ASdb.FeldZeile(ASzenario.ArticleCategory);
}

void anwendungDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario)
{
    ASdb.Ausgabe()->SetSection(ASdb.Phrase(390));
    label(ASdb, 373);
    ASdb.FeldZeile(ASzenario.Aktivitaet);
    label(ASdb, 438);
    ASdb.FeldZeile(ASzenario.Sonstiges);
    // A remark that printed nothing leaves no label behind for the list.
    ASdb.Label({});
    ASdb.AbstandMm(1);
}

void hinweiseDrucken(TSdbOutput& ASdb, const productdata::TKundenExposzenario& ASzenario)
{
    layout::IOutput& out = *ASdb.Ausgabe();
    const layout::TabPositionen& tabs = out.Tabs();
    out.SetSection("~" + ASdb.Phrase(761));
    // The guidance is printed directly with MultilineLeft rather than through FeldZeile, so no
    // label may be left pending for it.
    ASdb.Label({});
    const bool gedruckt = out.MultilineLeft(tabs.tabLinks, out.FontFeld(), tabs.tab50,
                                            out.FontInhalt(), tabs.tabRechts,
                                            ASzenario.HinweiseDU, 0);
    // Empty guidance prints phrase 521 in its place, so the section never stands empty.
    if (!gedruckt)
        ASdb.FeldZeile(ASdb.Phrase(521));
    // The next scenario begins a page of its own.
    out.RequestNewPage();
}

} // namespace sds::anhang
