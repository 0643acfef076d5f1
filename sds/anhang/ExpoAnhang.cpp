/*
 * Prints the exposure-scenario annex one plan number at a time. For each language and scenario key
 * it keeps what the layout pass found: the scenario's first page, the first page of each
 * contributing scenario and the list's page boundaries. Drucken resolves the number with
 * anhangSchritt, calls the matching printer and hands back the next number. The layout pass fills
 * SzenarioStand through stand(), and the print pass reads it back through finde() to print page
 * references and to split the list the same way.
 */
#include "sds/anhang/ExpoAnhang.h"

#include "core/Logging.h"
#include "layout/IOutput.h"
#include "sds/TSdbOutput.h"
#include "sds/anhang/AnhangDrucker.h"
#include "sds/anhang/AnhangPlan.h"

#include <string>

namespace sds::anhang {
namespace {

// The contributing scenarios of list page ASeite: from its boundary up to the next one. A list
// the layout pass did not measure prints whole on the one page.
struct ListenSeite {
    std::size_t von = 0;
    std::size_t bis = 0;
    bool letzte = true;
};

// An unmeasured list (fewer than two boundaries) gives every entry to page 0 and empty, last pages
// after it. With boundaries {0, 4, 8, 10}, page 1 is entries 4 to 7 and not last, page 2 is
// entries 8 and 9 and last, and page 3 or later is empty.
ListenSeite listenSeite(const std::vector<std::size_t>& AGrenzen, std::size_t ASeite,
                        std::size_t AAnzahl)
{
    if (AGrenzen.size() < 2)
        return {ASeite == 0 ? 0 : AAnzahl, AAnzahl, true};
    if (ASeite + 1 >= AGrenzen.size())
        return {AAnzahl, AAnzahl, true};
    return {AGrenzen[ASeite], AGrenzen[ASeite + 1], ASeite + 2 >= AGrenzen.size()};
}

} // namespace

const ExpoAnhang::SzenarioStand* ExpoAnhang::finde(std::size_t ASprache, int AKey) const
{
    if (ASprache >= m_sprachen.size())
        return nullptr;
    const auto it = m_sprachen[ASprache].find(AKey);
    return it == m_sprachen[ASprache].end() ? nullptr : &it->second;
}

// Creates the language's map and the scenario's entry on first use.
ExpoAnhang::SzenarioStand& ExpoAnhang::stand(std::size_t ASprache, int AKey)
{
    if (ASprache >= m_sprachen.size())
        m_sprachen.resize(ASprache + 1);
    return m_sprachen[ASprache][AKey];
}

int ExpoAnhang::SzenarioSeite(std::size_t ASprache, int AKey) const
{
    const SzenarioStand* s = finde(ASprache, AKey);
    return s == nullptr ? 0 : s->seite;
}

int ExpoAnhang::BeitragSeite(std::size_t ASprache, int AKey, std::size_t AIndex) const
{
    const SzenarioStand* s = finde(ASprache, AKey);
    return s == nullptr || AIndex >= s->beitragSeiten.size() ? 0 : s->beitragSeiten[AIndex];
}

std::vector<std::size_t> ExpoAnhang::ListenGrenzen(std::size_t ASprache, int AKey) const
{
    const SzenarioStand* s = finde(ASprache, AKey);
    return s == nullptr ? std::vector<std::size_t>{} : s->grenzen;
}

void ExpoAnhang::Drucken(TSdbOutput& ASdb, core::TParagraph& APar)
{
    const productdata::TKundenStammdaten& k = ASdb.KundenDaten();
    const auto schritt = anhangSchritt(k, APar);
    if (!schritt) {
        core::logEntry(core::TMessageId::msgSoftware,
                       "Index " + std::to_string(APar) + " für Exposzenarien zu groß!");
        APar = core::kKeinParagraph;
        return;
    }
    layout::IOutput& out = *ASdb.Ausgabe();
    const bool layout = ASdb.LayoutDurchlauf();
    const std::size_t sprache = ASdb.AktiveSprache();
    const productdata::TKundenExposzenario& szenario = k.ExpoSzenarien.at(schritt->key);
    SzenarioStand& st = stand(sprache, schritt->key);
    core::TParagraph naechster = APar + 1;
    switch (schritt->teil) {
    case AnhangTeil::Kopf:
        if (layout)
            st.seite = out.ActivePage();
        kopfDrucken(ASdb, szenario, schritt->szenario == 0);
        break;
    case AnhangTeil::Produktkategorie:
        produktkategorieDrucken(ASdb, szenario);
        break;
    case AnhangTeil::Erzeugniskategorie:
        erzeugniskategorieDrucken(ASdb, szenario);
        break;
    case AnhangTeil::Anwendung:
        anwendungDrucken(ASdb, szenario);
        break;
    case AnhangTeil::Liste: {
        const auto& liste = szenario.Beitragende;
        // Pending space and headings first, so that the list is measured from its first line.
        out.Ueberschrift();
        // Only the layout pass measures, and only on the list's first page; later pages and the
        // print pass reuse these boundaries.
        if (layout && schritt->nummer == 0)
            st.grenzen = listeMessen(ASdb, liste);
        const ListenSeite seite = listenSeite(st.grenzen, schritt->nummer, liste.size());
        for (std::size_t i = seite.von; i < seite.bis; ++i) {
            if (i == seite.von)
                listenLabelSetzen(ASdb);
            // Reads the pages that the Beitrag case below records. Those parts come later in the
            // plan, so the print pass gets the pages from the layout pass.
            beitragZeileDrucken(ASdb, i + 1, liste[i], BeitragSeite(sprache, schritt->key, i));
        }
        ASdb.Label({});
        if (seite.letzte) {
            out.SetSpace(out.AbschnittHeight());
            // Jumps over the list page numbers that the measured list did not need: with 10
            // entries on 3 pages, the numbers for pages 3 to 9 are never printed.
            naechster = schritt->beitrag(0);
        } else {
            // The list goes on at the top of the next page.
            out.RequestNewPage();
        }
        break;
    }
    case AnhangTeil::Beitrag:
        if (layout && schritt->stueck == 0) {
            // Sized on first use so that every contributing scenario's index has a slot.
            if (st.beitragSeiten.size() < schritt->beitragende)
                st.beitragSeiten.resize(schritt->beitragende);
            st.beitragSeiten[schritt->nummer] = out.ActivePage();
        }
        beitragDrucken(ASdb, szenario, schritt->nummer, schritt->stueck);
        break;
    case AnhangTeil::Hinweise:
        hinweiseDrucken(ASdb, szenario);
        // After the last scenario's guidance, the annex ends with kKeinParagraph rather than
        // handing back a number that anhangSchritt would reject.
        if (naechster >= anhangUmfang(k))
            naechster = core::kKeinParagraph;
        break;
    }
    APar = naechster;
}

} // namespace sds::anhang
