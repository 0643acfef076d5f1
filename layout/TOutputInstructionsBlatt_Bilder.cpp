// Pictures of sheets: pictogram fields, the GHS pictogram row, the logo and the approval stamp.
#include "layout/TOutputInstructionsBlatt.h"

#include "layout/Gefahrzettel.h"
#include "layout/IOutput.h"
#include "layout/Rundung.h"

#include "core/IniSettings.h"
#include "core/Logging.h"
#include "core/SettingsSections.h"
#include "productdata/TAnschriftDatensatz.h"

#include <cmath>
#include <string_view>

namespace layout {

namespace {

// Picture id of the approval stamp drawn when GeprueftStempelZeichnen gets ADeutsch true;
// kStempelAndere is drawn for false.
constexpr int kStempelDeutsch = 20598;
constexpr int kStempelAndere = 20599;

// Rounds half away from zero through std::lround, so wert 90 at prozent 75 gives 67.5 and then 68.
int prozentVon(int wert, int prozent)
{
    return static_cast<int>(std::lround(static_cast<double>(wert) * prozent / 100.0));
}

} // namespace

// A tenth of the picture width, cut down by integer division (95 pixels give 9), and 0 when there
// is no output engine.
int TOutputInstructionsBlatt::GrafikAbstandX() const
{
    return Ausgabe() != nullptr ? Ausgabe()->GrafikgroessePixelX() / 10 : 0;
}

int TOutputInstructionsBlatt::GrafikAbstandY() const
{
    return Ausgabe() != nullptr ? Ausgabe()->GrafikGroessePixelY() / 10 : 0;
}

// Maps AMitText to layout 1 (label beside the picture, content below it) or layout 0 (label and
// content beside it).
bool TOutputInstructionsBlatt::FeldInhaltDrucken(platform::DevRect& re, int AZeilenStartX,
                                                 int AProzent, bool AMitText, int ABildId,
                                                 const std::string& ALabel,
                                                 const std::string& AInhalt)
{
    return FeldInhaltZeichnen(re, AZeilenStartX, AProzent, AMitText ? 1 : 0, ABildId, ALabel,
                              AInhalt);
}

// re is the picture's slot on entry and the next slot on return. Layout 0 puts label and content
// beside the picture, layout 1 puts the label beside it and the content below, layout 2 puts label
// and content below, and any other layout draws the picture alone. It returns false without
// drawing when there is no engine or ABildId is negative.
bool TOutputInstructionsBlatt::FeldInhaltZeichnen(platform::DevRect& re, int AZeilenStartX,
                                                  int AProzent, int ALayout, int ABildId,
                                                  std::string ALabel, std::string AInhalt)
{
    IOutput* out = Ausgabe();
    if (out == nullptr || ABildId < 0)
        return false;
    const int P = out->GrafikgroessePixelX();
    const int mm = rundeGerade(out->RealPixelsPerMmY());
    const bool textUnten = ALayout == 1 || ALayout == 2;
    // B is the width the slot takes: the picture plus whatever text stands beside it.
    int B = P;
    int h = 0;
    int g = 0;
    switch (ALayout) {
    case 0:
        ALabel = " " + ALabel;
        AInhalt = " " + AInhalt;
        B = P + out->Breite(AInhalt, out->FontInhalt());
        break;
    case 1:
        ALabel = " " + ALabel;
        B = P + out->Breite(ALabel, out->FontInhaltFett());
        break;
    case 2:
        // Joins label and content with five spaces into one line below the picture; the cleared
        // label leaves nothing to print beside it.
        AInhalt = ALabel + "     " + AInhalt;
        ALabel.clear();
        break;
    default:
        ALabel.clear();
        AInhalt.clear();
        break;
    }
    // A text below that is narrower than B is centred under the picture by g. A wider one shifts
    // the picture right by h and widens the slot: P=100, W=160 gives h=30 and B=160.
    if (textUnten) {
        const int W = out->Breite(AInhalt, out->FontInhalt());
        if (W < B) {
            g = (P - W) / 2;
        } else {
            h = (W - B) / 2;
            B = W;
        }
    }
    // Wraps to a new row at AZeilenStartX when the slot would pass the right tab. A slot already
    // at the row start never wraps. The row drops by the picture height plus 1 mm, and by another
    // mm and a content line when text stands below.
    if (re.left != AZeilenStartX && re.left + B > out->Tabs().tabRechts) {
        int tiefer = out->GrafikGroessePixelY() + mm;
        if (textUnten)
            tiefer += mm + out->InhaltHeight();
        re = {AZeilenStartX, re.top + tiefer, AZeilenStartX + P, re.bottom + tiefer};
    }
    // The slot's left edge before the shift by h, used to place the text below and to find the
    // next slot.
    const int links = re.left;
    re.left += h;
    re.right += h;
    // bru is the member brush; GhsSymboleDrucken sets it before drawing.
    out->GrafikGif(re, ABildId, ALayout <= 1 ? IOutput::NoPen : IOutput::TranspPen, bru);
    out->SetVertical(re.top);
    if (!ALabel.empty())
        out->TextLeft(re.right, ALabel, out->FontInhaltFett());
    if (ALayout == 0 && !AInhalt.empty()) {
        out->SetVertical(re.bottom - out->InhaltHeight());
        out->TextLeft(re.right, AInhalt, out->FontInhalt());
        out->SetVertical(re.bottom);
    } else if (ALayout == 3 || AInhalt.empty() || !textUnten) {
        out->SetVertical(re.bottom);
    } else {
        out->SetVertical(re.bottom + mm);
        out->TextLeft(links + g, AInhalt, out->FontFeld());
        out->VerticalSpace(out->InhaltHeight());
    }
    // The next slot starts a tenth of a picture after the used width: links 200, B 160, P 100 and
    // AProzent 75 give left 370 and right 445.
    const int breite = prozentVon(P, AProzent);
    re.left = links + B + P / 10;
    re.right = re.left + breite;
    return true;
}

// Prints the heading and label, then one pictogram slot for each known GHS symbol allowed in
// AFeld. It returns the width from x to the end of the last slot in the last row, and -P/10 when
// nothing was drawn.
int TOutputInstructionsBlatt::GhsSymboleDrucken(const std::string& ALabel, int x, int AProzent,
                                                std::string_view AFeld)
{
    IOutput* out = Ausgabe();
    if (out == nullptr)
        return 0;
    const int mm = rundeGerade(out->RealPixelsPerMmY());
    out->Ueberschrift();
    if (!ALabel.empty()) {
        out->TextLeft(out->Tabs().tabLinks, ALabel, out->FontFeld());
        // If the pictures would start within 1 mm of the label's end, the row moves below the
        // label.
        if (x < out->Tabs().tabLinks + out->Breite(ALabel, out->FontFeld()) + mm)
            out->VerticalSpace(mm + out->FeldHeight());
    }
    const int P = out->GrafikgroessePixelX();
    const int top = out->Vertical();
    platform::DevRect re{x, top, x + prozentVon(P, AProzent),
                         top + prozentVon(out->GrafikGroessePixelY(), AProzent)};
    // Pictograms are drawn with a transparent brush.
    bru = IOutput::TranspBrush;
    pen = IOutput::NoPen;
    // With GhsSymbolText set to "1", each pictogram gets its code below it (layout 2); otherwise
    // the picture is drawn alone (layout 3).
    const bool mitText = settings() != nullptr &&
                         settings()->ReadString(core::kTaviroOptions, "GhsSymbolText", "0") == "1";
    bool gezeichnet = false;
    if (const productdata::TKundenStammdaten* daten = Daten()) {
        for (const productdata::TKundenKennzeichnung& eintrag : daten->GhsSymbole) {
            const GhsPictogram* bild = productPictogram(eintrag.Name);
            if (bild == nullptr || !EinschraenkungOk(eintrag, AFeld))
                continue;
            FeldInhaltZeichnen(re, x, AProzent, mitText ? 2 : 3, bild->bild,
                               mitText ? std::string(bild->code) : std::string(), "");
            gezeichnet = true;
        }
    }
    // The millimetre of space follows only a row that has a picture in it.
    if (gezeichnet)
        out->VerticalSpace(mm);
    return re.left - x - P / 10;
}

// An unknown name is reported to the engine through Verweigern and still returns null, so callers
// skip that entry.
const GhsPictogram* TOutputInstructionsBlatt::productPictogram(std::string_view name)
{
    const GhsPictogram* piktogramm = ghsPictogram(name);
    if (piktogramm == nullptr && Ausgabe() != nullptr) {
        Ausgabe()->Verweigern(Titel() + ": product " + Kennung() + " (" + Land() +
                              "): pictogram code \"" + std::string(name) +
                              "\" names no GHS pictogram (GHS01 to GHS09 or their symbol words)");
    }
    return piktogramm;
}

// The missing-address check comes first, so it is logged even without an engine. With no colour
// logo, nothing is drawn.
void TOutputInstructionsBlatt::LogoZeichnen(platform::DevRect re, int APosition)
{
    IOutput* out = Ausgabe();
    const productdata::TAnschriftDatensatz* anschrift = KundenAnschrift();
    if (anschrift == nullptr || anschrift->AnschriftDaten().Kurzname.empty()) {
        core::logEntry(core::TMessageId::msgStop,
                       "Logo wird nicht angezeigt, da Anschrift nicht gesetzt");
        return;
    }
    if (out == nullptr)
        return;
    core::logEntry(core::TMessageId::msgDebug,
                   "Logoausgabe Seite " + std::to_string(out->ActivePage()));
    if (anschrift->LogoColor() != nullptr)
        out->GrafikProportional(re, *anschrift->LogoColor(), IOutput::TranspPen,
                                IOutput::TranspBrush, APosition);
}

// The stamp is 1.3 times a picture's size (100×80 gives 130×104), set flush to the right tab at
// the current vertical position. The position is not advanced after it.
void TOutputInstructionsBlatt::GeprueftStempelZeichnen(bool ADeutsch)
{
    IOutput* out = Ausgabe();
    if (out == nullptr || !BrennickGeprueft())
        return;
    const int breite = static_cast<int>(std::lround(1.3 * out->GrafikgroessePixelX()));
    const int hoehe = static_cast<int>(std::lround(1.3 * out->GrafikGroessePixelY()));
    const int rechts = out->Tabs().tabRechts;
    platform::DevRect re{rechts - breite, out->Vertical(), rechts, out->Vertical() + hoehe};
    out->GrafikGifProportional(re, ADeutsch ? kStempelDeutsch : kStempelAndere, IOutput::TranspPen,
                               IOutput::TranspBrush, 1);
}

} // namespace layout
