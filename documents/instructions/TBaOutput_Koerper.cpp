// The body of the operating instructions: product texts, the five sections and the two sign
// columns beside the preventive measures.
#include "documents/instructions/TBaOutput.h"

#include "core/StringArray.h"
#include "documents/instructions/InstructionSettings.h"
#include "documents/instructions/Sicherheitszeichen.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"
#include "productdata/TAnschriftDatensatz.h"
#include "productdata/TKundenKennzeichnung.h"

#include <algorithm>

namespace documents {

void TBaOutput::BetriebsanweisungBody(layout::IOutput&, core::TParagraph& Para)
{
    if (Ausgabe() == nullptr || Daten() == nullptr) {
        Para = core::kKeinParagraph;
        return;
    }
    switch (Para) {
    case 0:
    case 100:
    case 110:
        koerperProdukt(Para);
        return;
    case 200:
        AbschnittsbalkenDrucken(phrase(417), {});
        zeichenspalten();
        Para = 210;
        return;
    case 210:
    case 220:
    case 230:
    case 240:
        koerperVorsorge(Para);
        return;
    case 300:
        koerperGefahr();
        Para = 400;
        return;
    case 400:
        koerperErsteHilfe();
        Para = 500;
        return;
    case 500:
        koerperEntsorgung();
        Para = core::kKeinParagraph;
        return;
    default:
        Para = core::kKeinParagraph;
    }
}

bool TBaOutput::titelText(const std::string& ATitel, const std::string& AText, int ALinks,
                          int AMitte, int ARechts, int ANachMm)
{
    layout::IOutput& out = *Ausgabe();
    if (!ATitel.empty())
        out.SetTitle(ATitel);
    return out.MultilineLeft(ALinks, out.FontFeld(), AMitte, out.FontInhalt(), ARechts, AText,
                             mmY(ANachMm));
}

void TBaOutput::koerperProdukt(core::TParagraph& Para)
{
    layout::IOutput& out = *Ausgabe();
    const productdata::TKundenStammdaten& daten = *Daten();
    if (Para == 0) {
        coloroffset = kFarbVersatz;
        if (!daten.GiltFuerProdukte.empty() && core::readBool(settings(), setting::ProductListOD)) {
            out.SetTitle(phrase(410));
            out.MultilineLeft(tabLinksBA, out.FontFeld(), tab50BA, out.FontFeld(), tabRechtsBA,
                              daten.GiltFuerProdukte, mmY(1));
        }
        if (core::readBool(settings(), setting::PropertiesOD)) {
            TrennlinieZeichnen(layout::IOutput::NoPen);
            std::string text = daten.Form;
            if (!daten.Farbe.empty())
                text += (text.empty() ? "" : "; ") + daten.Farbe;
            if (!daten.Geruch.empty())
                text += (text.empty() ? "" : "; ") + phrase(1128) + " " + daten.Geruch;
            titelText(phrase(1118) + ":", text, tabLinksBA, tab50BA, tabRechtsBA, 0);
        }
        Para = 100;
        return;
    }
    if (Para == 100) {
        AbschnittsbalkenDrucken(phrase(407), {});
        const bool gezeichnet = GhsSymboleDrucken({}, tabLinksBA, 100, "KennzAbschnitt2") > 0;
        out.SetTitle({});
        out.MultilineLeft(tabLinksBA, out.FontInhaltFett(), tabLinksBA, out.FontInhaltFett(),
                          out.Tabs().tabRechts, daten.GhsSignalwort, 0);
        if (gezeichnet) {
            out.VerticalSpace(mmY(1));
        } else {
            out.TextLeft(tab50BA, phrase(521), out.FontInhalt());
            out.VerticalSpace(out.InhaltHeight());
        }
        out.SetSpace(mmY(1));
        Para = 110;
        return;
    }
    for (const productdata::TKundenKennzeichnung& satz : daten.GhsHSaetze) {
        if (satz.AusRohstoff || !(satz.SdbAbschnitt2 || satz.EuBesKennzeichnung))
            continue;
        if (productdata::hasWording(satz))
            titelText(satz.Name, satz.Text, tabLinksBA, tab50BA, tabRechtsBA, 0);
        else
            titelText({}, satz.Name, tabLinksBA, tabLinksBA, tabRechtsBA, 0);
    }
    out.SetSpace(mmY(1));
    Para = 200;
}

// Paragraphs 210 to 240; also run by the trial of the sign columns, which measures only.
void TBaOutput::koerperVorsorge(core::TParagraph& Para)
{
    layout::IOutput& out = *Ausgabe();
    const productdata::TKundenStammdaten& daten = *Daten();
    switch (Para) {
    case 210:
        if (out.Layout() != layout::TLayout::lyTesting)
            zeichenDrucken();
        Para = 220;
        return;
    case 220:
        l_einzug = linkseinzug;
        l_unten = linksunten;
        r_einzug = rechtseinzug;
        r_unten = rechtsunten;
        // The statements keep the indent they start with, so their codes and texts stand in
        // one column each, beside the signs and below them.
        for (const productdata::TKundenKennzeichnung& satz : daten.GhsPSaetze) {
            if (satz.SdbAbschnitt2 && productdata::hasWording(satz))
                textblock(satz.Name, satz.Text, tab50BA, 0, true);
            else if (satz.SdbAbschnitt2)
                textblock({}, satz.Name, tab50BA, 0, true);
        }
        einzuegeBeenden();
        out.SetSpace(mmY(1));
        Para = 230;
        return;
    case 230:
        out.SetTitle({});
        textblock({}, daten.TechnikExpositionsbegr, tabLinksBA, 1);
        textblock({}, daten.SchutzAllgemein, tabLinksBA, 1);
        textblock(phrase(1092), daten.SchutzAtem, tabLinksBA, 1);
        textblock(phrase(1097), daten.SchutzHand, tabLinksBA, 1);
        textblock(phrase(1093), daten.SchutzAugen, tabLinksBA, 1);
        textblock(phrase(1103), daten.SchutzKoerper, tabLinksBA, 1);
        out.SetSpace(out.FeldHeight());
        Para = 240;
        return;
    default:
        if (!Blanko()) {
            textblock(phrase(416), anweisungsFeld("SchutzPersonen"), tabLinksBA, 1);
            textblock(phrase(418), anweisungsFeld("SchutzTechnik"), tabLinksBA, 1);
        }
        // The section ends below the signs when they were drawn on this page.
        if (!Testmodus && out.PageStart() <= 210)
            out.SetVertical(std::max({out.Vertical(), linksunten, rechtsunten}));
        Para = 300;
    }
}

// A text block beside the sign columns: indented on a side while the text stands beside that
// side's column, full width below it (unless the indents are held for a block of texts). In
// the trial it only measures.
bool TBaOutput::textblock(const std::string& ATitel, const std::string& AText, int AMitte,
                          double AMm, bool AEinzugHalten)
{
    layout::IOutput& out = *Ausgabe();
    if (!ATitel.empty())
        out.SetTitle(ATitel);
    const int links = tabLinksBA + l_einzug;
    const int mitte = AMitte + l_einzug;
    const int rechts = tabRechtsBA - r_einzug;
    const bool gedruckt =
        Testmodus ? textblockMessen(links, mitte, rechts, AText)
                  : [&] {
                        out.SetInput(AText);
                        return out.MultilineLeft(links, out.FontFeld(), mitte, out.FontInhalt(),
                                                 rechts, false);
                    }();
    if (!gedruckt)
        return false;
    out.VerticalSpace(mmY(AMm));
    if (!AEinzugHalten)
        einzuegeBeenden();
    return true;
}

// Text below a sign column uses the full width on that side.
void TBaOutput::einzuegeBeenden()
{
    const int v = Ausgabe()->Vertical();
    if (v >= r_unten)
        r_einzug = 0;
    if (v >= l_unten)
        l_einzug = 0;
}

// Moves the cursor as the text block would, drawing nothing: the pending space, the title on
// a line of its own when it does not fit left of the text, then the text's lines.
bool TBaOutput::textblockMessen(int ALinks, int AMitte, int ARechts, const std::string& AText)
{
    layout::IOutput& out = *Ausgabe();
    if (AText.empty() || layout::IOutput::IstXmlTabellenText(AText))
        return false;
    out.Ueberschrift();
    const std::string titel = out.Title();
    out.SetTitle({});
    if (!titel.empty()) {
        const int breite = out.Breite(titel, out.FontFeld()) +
                           layout::rundeGerade(out.RealPixelsPerMmX() / 2.0f);
        if (AMitte - ALinks < breite)
            out.VerticalSpace(out.Hoehe(titel, out.FontFeld()));
    }
    return out.MultilineHoehe(AText, AMitte, out.FontInhalt(), ARechts);
}

void TBaOutput::zeichenspalten()
{
    layout::IOutput& out = *Ausgabe();
    if (out.Layout() == layout::TLayout::lyTesting) {
        bitmapslinks = bitmapsrechts = 0;
        for (std::size_t i = 0; i < kZeichen; ++i) {
            m_gezeigt[i] = zeichenGezeigt(i);
            if (m_gezeigt[i])
                ++(kSicherheitszeichen[i].gebot ? bitmapslinks : bitmapsrechts);
        }
        maxbitmaps = bitmapslinks + bitmapsrechts;
    }
    const int gx = out.GrafikgroessePixelX();
    const int gy = out.GrafikGroessePixelY();
    const auto spalte = [&](int anzahl, int& einzug, int& unten) {
        if (anzahl < 1) {
            einzug = 0;
            unten = out.Vertical();
        } else {
            einzug = mmX(1) + gx;
            unten = out.Vertical() +
                    layout::rundeGerade(anzahl * (gy + out.PixelsPerMmY())) - 1;
        }
    };
    for (;;) {
        spalte(bitmapsrechts, rechtseinzug, rechtsunten);
        spalte(bitmapslinks, linkseinzug, linksunten);
        if (maxbitmaps == 0)
            return;
        // The trial lays the texts out beside the columns to see where they end; it draws
        // nothing, so the texts stand in the document once.
        const int vorher = out.Vertical();
        const int raum = out.Space();
        const std::string titel = out.Title();
        Testmodus = true;
        for (core::TParagraph p = 210; p >= 0 && p < 300;)
            koerperVorsorge(p);
        Testmodus = false;
        const int ende = out.Vertical();
        // Back to the state before the trial: the space it left pending is used up here.
        out.Ueberschrift();
        out.SetVertical(vorher);
        out.SetSpace(raum);
        out.SetTitle(titel);
        if (ende < rechtsunten && bitmapsrechts - bitmapslinks > 1) {
            --bitmapsrechts;
            ++bitmapslinks;
        } else if (ende < linksunten && bitmapslinks - bitmapsrechts > 1) {
            --bitmapslinks;
            ++bitmapsrechts;
        } else {
            return;
        }
    }
}

void TBaOutput::zeichenDrucken()
{
    layout::IOutput& out = *Ausgabe();
    const int gx = out.GrafikgroessePixelX();
    const int gy = out.GrafikGroessePixelY();
    int n = bitmapslinks;
    int oben = out.Vertical();
    for (std::size_t i = 0; i < kZeichen; ++i) {
        if (!m_gezeigt[i])
            continue;
        platform::DevRect re = n > 0 ? platform::DevRect{tabLinksBA, oben, tabLinksBA + gx, oben + gy}
                                     : platform::DevRect{tabRechtsBA - gx, oben, tabRechtsBA,
                                                         oben + gy};
        if (!Testmodus)
            out.GrafikGif(re, kSicherheitszeichen[i].bild + coloroffset, layout::IOutput::TranspPen,
                          layout::IOutput::TranspBrush);
        --n;
        oben = n == 0 ? out.Vertical() : re.bottom + mmY(1);
    }
}

void TBaOutput::koerperGefahr()
{
    const productdata::TKundenStammdaten& daten = *Daten();
    const productdata::TAnschriftDatensatz* anschrift = KundenAnschrift();
    std::string rechts;
    if (anschrift != nullptr && !anschrift->AnschriftDaten().GefahrfallTelefon.empty())
        rechts = phrase(415) + " " + anschrift->AnschriftDaten().GefahrfallTelefon;
    AbschnittsbalkenDrucken(phrase(408), rechts);
    Ausgabe()->SetTitle({});
    titelText({}, daten.FreisetzungPerson, tabLinksBA, tabLinksBA, tabRechtsBA, 1);
    titelText(phrase(765) + ":", daten.BrandGeeignet, tabLinksBA, tabLinksBA, tabRechtsBA, 1);
    titelText(phrase(1069), daten.BrandUngeeignet, tabLinksBA, tabLinksBA, tabRechtsBA, 1);
    titelText(phrase(421), daten.FreisetzungVerschuetten, tabLinksBA, tabLinksBA, tabRechtsBA, 0);
    titelText({}, daten.FreisetzungReinigung, tabLinksBA, tabLinksBA, tabRechtsBA, 0);
}

std::string TBaOutput::ErsteHilfeTelefonText() const
{
    const productdata::TAnschriftDatensatz* anschrift = KundenAnschrift();
    if (anschrift == nullptr)
        return {};
    if (!anschrift->AnschriftDaten().ErsteHilfeTelefon.empty())
        return phrase(415) + " " + anschrift->AnschriftDaten().ErsteHilfeTelefon;
    if (Daten() != nullptr && core::contains(Daten()->IsoLaenderKurz, "DE"))
        return phrase(415) + " 112";
    return {};
}

void TBaOutput::koerperErsteHilfe()
{
    layout::IOutput& out = *Ausgabe();
    const productdata::TKundenStammdaten& daten = *Daten();
    AbschnittsbalkenDrucken(phrase(530), ErsteHilfeTelefonText());
    const int gx = out.GrafikgroessePixelX();
    const int gy = out.GrafikGroessePixelY();
    platform::DevRect bild{tabRechtsBA - gx, out.Vertical(), tabRechtsBA, out.Vertical() + gy};
    out.GrafikGif(bild, 20507, layout::IOutput::NoPen, layout::IOutput::TranspBrush);
    int rechts = bild.left - mmX(1);
    const int bildEnde = bild.bottom + mmY(1);
    const std::pair<int, const std::string*> texte[] = {
        {1056, &daten.ErsteHilfeAllgemein},
        {1059, &daten.ErsteHilfeEinatmen},
        {1060, &daten.ErsteHilfeHautkontakt},
        {1058, &daten.ErsteHilfeAugenkontakt},
    };
    for (const auto& [titel, text] : texte) {
        if (titelText(phrase(titel), *text, tabLinksBA, tab50BA, rechts, 1) &&
            out.Vertical() >= bildEnde)
            rechts = tabRechtsBA;
    }
    titelText(phrase(1061), daten.ErsteHilfeVerschlucken, tabLinksBA, tab50BA, rechts, 0);
    out.SetVertical(std::max(out.Vertical(), bildEnde));
}

void TBaOutput::koerperEntsorgung()
{
    layout::IOutput& out = *Ausgabe();
    const productdata::TKundenStammdaten& daten = *Daten();
    AbschnittsbalkenDrucken(phrase(406), {});
    const bool schluessel = core::readBool(settings(), setting::WasteKeyNumOD);
    const auto text = [&](const std::string& titel, const std::string& wert) {
        return titelText(titel, wert, tabLinksBA, tab50BA, tabRechtsBA, 0);
    };
    const auto gruppeEnde = [&](bool gedruckt) {
        if (gedruckt)
            out.VerticalSpace(out.FeldHeight());
    };
    bool gruppe = false;
    if (schluessel) {
        gruppe |= text(phrase(341), daten.AbfallSnProduktEU);
        gruppe |= text({}, daten.AbfallBezProduktEU);
    }
    gruppe |= text(phrase(919) + ":", daten.EntsorgungProdukt);
    if (!Blanko())
        gruppe |= text({}, anweisungsFeld("EntsorgungProdukt"));
    gruppeEnde(gruppe);

    gruppe = text(phrase(414), daten.EntsorgungLeckage);
    if (!Blanko())
        gruppe |= text({}, anweisungsFeld("EntsorgungLeckage"));
    gruppeEnde(gruppe);

    gruppe = false;
    if (schluessel) {
        gruppe |= text(phrase(341) + " (EU)", daten.AbfallSnVerpackungEU);
        gruppe |= text({}, daten.AbfallBezVerpackungEU);
    }
    gruppe |= text(phrase(420), daten.EntsorgungVerpackung);
    if (!Blanko())
        gruppe |= text({}, anweisungsFeld("EntsorgungVerpackung"));
    gruppeEnde(gruppe);

    out.SetTitle({});
    titelText({}, daten.EntsorgungSonst, tabLinksBA, tabLinksBA, tabRechtsBA, 0);
}

} // namespace documents
