#include "layout/TOutputLayouttest.h"

#include "layout/Colours.h"
#include "layout/Rundung.h"
#include "layout/TOutput.h"

#include <cstdarg>
#include <cstdio>

namespace layout {

namespace {

constexpr platform::Colorref kBlau = 0xFF0000;
constexpr platform::Colorref kGruen = 0x008000;
constexpr platform::Colorref kSilber = 0xC0C0C0;

std::string format(const char* pattern, ...)
{
    char text[200];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

} // namespace

TOutputLayouttest::TOutputLayouttest(core::IniSettings* settings)
    : TOutputInstructionsBlatt(settings)
{
    OptionenVorhanden = false;
}

void TOutputLayouttest::SetAusgabe(IOutput* AAusgabe)
{
    TOutputInstructionsBlatt::SetAusgabe(AAusgabe);
    if (AAusgabe == nullptr)
        return;
    AAusgabe->SetFitOnNPages(1);
    AAusgabe->SetOnInit([this](IOutput& sender) { DoInit(sender); });
    AAusgabe->SetOnHeader(nullptr);
    AAusgabe->SetOnChapter(nullptr);
    AAusgabe->SetOnSection(nullptr);
    AAusgabe->SetOnFooter(nullptr);
    AAusgabe->SetOnBody([this](IOutput& sender, core::TParagraph& par) { DoBody(sender, par); });
}

void TOutputLayouttest::DoInit(IOutput& sender)
{
    sender.SetTitle({});
}

void TOutputLayouttest::DoBody(IOutput&, core::TParagraph& Par)
{
    // The test page prints the engine's own geometry, which only the engine class tells.
    auto* engine = dynamic_cast<TOutput*>(Ausgabe());
    if (engine == nullptr) {
        Par = core::kKeinParagraph;
        return;
    }
    TOutput& out = *engine;
    const platform::Pen noPen = out.pen(TOutput::NoPen);
    const platform::Brush rotBrush = out.brush(TOutput::RotBrush);
    if (out.ActiveIndex() == 1)
        blattMarken(out);
    seitenRahmen(out);
    werteZeilen(out);
    if (out.ActiveIndex() == 1)
        blattWerteZeilen(out);
    out.pen(TOutput::NoPen) = noPen;
    out.brush(TOutput::RotBrush) = rotBrush;
    out.TextFgColor(kBlack);
    Par = core::kKeinParagraph;
}

void TOutputLayouttest::blattMarken(TOutput& out)
{
    const float mmX = out.PixelsPerMmX();
    const float mmY = out.PixelsPerMmY();
    platform::Pen& stift = out.pen(TOutput::NoPen);
    stift = {platform::PenStyle::Dash, kRed, rundeGerade(mmX)};
    const Point phys = out.PhysSizePx();
    const int rx = rundeGerade(10 * mmX);
    const int ry = rundeGerade(10 * mmY);
    for (const Point ecke : {Point{0, 0}, Point{phys.X, 0}, Point{0, phys.Y}, phys}) {
        platform::DevRect kreis{ecke.X - rx, ecke.Y - ry, ecke.X + rx, ecke.Y + ry};
        out.Ellipse(kreis, TOutput::NoPen, TOutput::TranspBrush, true);
    }
    const int breite = rundeGerade(out.SheetSizeMm().X * mmX);
    const int hoehe = rundeGerade(out.SheetSizeMm().Y * mmY);
    platform::DevRect diagonale{0, 0, breite, hoehe};
    out.Linie(diagonale, TOutput::NoPen, true);
    diagonale = {0, hoehe, breite, 0};
    out.Linie(diagonale, TOutput::NoPen, true);

    stift = {platform::PenStyle::DashDotDot, kBlau, rundeGerade(mmX / 2)};
    const Margins g = out.SheetGutterMm();
    const Point sheet = out.SheetSizeMm();
    platform::DevRect rand{rundeGerade(g.Left * mmX), rundeGerade(g.Top * mmY),
                           rundeGerade((sheet.X - g.Right - 1) * mmX),
                           rundeGerade((sheet.Y - g.Bottom - 1) * mmY)};
    out.Rechteck(rand, TOutput::NoPen, TOutput::TranspBrush, true);
    platform::DevRect real{rundeGerade(out.RealLeftMm() * mmX), rundeGerade(out.RealTopMm() * mmY),
                           rundeGerade(out.RealRightMm() * mmX),
                           rundeGerade(out.RealBottomMm() * mmY)};
    out.Rechteck(real, TOutput::NoPen, TOutput::TranspBrush, true);
}

void TOutputLayouttest::seitenRahmen(TOutput& out)
{
    const float mmX = out.PixelsPerMmX();
    const float mmY = out.PixelsPerMmY();
    platform::Pen& stift = out.pen(TOutput::NoPen);
    stift.color = out.ActiveIndex() % 2 == 1 ? kBlau : kGruen;
    out.TextFgColor(stift.color);
    platform::DevRect seite = out.PagePositionPx();
    out.Rechteck(seite, TOutput::NoPen, TOutput::TranspBrush);
    stift.color = kBlack;
    out.brush(TOutput::RotBrush) = {platform::BrushStyle::Solid, kSilber};
    platform::DevRect real{rundeGerade(out.RealLeftMm() * mmX), rundeGerade(out.RealTopMm() * mmY),
                           rundeGerade(out.RealRightMm() * mmX),
                           rundeGerade(out.RealBottomMm() * mmY)};
    out.Rechteck(real, TOutput::NoPen, TOutput::RotBrush, true);
}

void TOutputLayouttest::zeile(TOutput& out, const std::string& text)
{
    out.TextLeft(out.Tabs().tabLinks, text, out.FontKapitel());
    out.VerticalSpace(out.KapitelHeight());
}

void TOutputLayouttest::werteZeilen(TOutput& out)
{
    const float mmX = out.PixelsPerMmX();
    const float mmY = out.PixelsPerMmY();
    const platform::DevRect pos = out.PagePositionPx();
    zeile(out, format("ActivePage %d", out.ActivePage()));
    zeile(out, format("ActiveIndex %d", out.ActiveIndex()));
    zeile(out, format("InternalIndex %d", out.InternalIndex()));
    zeile(out, format("PagePosition Links %dpx", pos.left));
    zeile(out, format("PagePosition Oben %dpx", pos.top));
    zeile(out, format("PagePosition Rechts %dpx", pos.right));
    zeile(out, format("PagePosition Unten %dpx", pos.bottom));
    const auto mmZeile = [&](const char* name, std::uint32_t mm, float proMm) {
        zeile(out, format("%s %dmm = %dpx", name, static_cast<int>(mm), rundeGerade(mm * proMm)));
    };
    mmZeile("RealLeft", out.RealLeftMm(), mmX);
    mmZeile("RealTop", out.RealTopMm(), mmY);
    mmZeile("RealRight", out.RealRightMm(), mmX);
    mmZeile("RealBottom", out.RealBottomMm(), mmY);
    zeile(out, format("PrintWidth %dpx", out.Tabs().tabRechts - out.Tabs().tabLinks));
    out.VerticalSpace(out.FeldHeight());
}

void TOutputLayouttest::blattWerteZeilen(TOutput& out)
{
    out.TextFgColor(kBlack);
    zeile(out, format("ScreenPPI %dpx", ScreenPPI));
    zeile(out, format("ZoomFactor %d%%", out.ZoomProzent()));
    zeile(out, format("PixelsPerMmX %fpx", static_cast<double>(out.PixelsPerMmX())));
    zeile(out, format("PixelsPerMmY %fpx", static_cast<double>(out.PixelsPerMmY())));
    zeile(out, format("PixelsPerInch %dpx", out.Fonts().PixelsPerInch()));
    zeile(out, format("InhaltFontHeight %dpx", out.KapitelHeight()));
    out.VerticalSpace(out.FeldHeight());
    const Point sheetMm = out.SheetSizeMm();
    const Point sheetPx = out.SheetSizePx();
    const Margins g = out.SheetGutterMm();
    const Point druckMm = out.SheetPrintAreaMm();
    const Point phys = out.PhysSizePx();
    const Margins pg = out.PhysGutterPx();
    const Point physDruck = out.PhysPrintAreaPx();
    const Point seite = out.PageSizePx();
    zeile(out, format("SheetSizeMm (%dmm, %dmm)", sheetMm.X, sheetMm.Y));
    zeile(out, format("SheetSizeMm in Px (%dpx, %dpx)", sheetPx.X, sheetPx.Y));
    zeile(out, format("SheetGutterMm (Top=%dmm, Left=%dmm, Bottom=%dmm, Right=%dmm)", g.Top, g.Left,
                      g.Bottom, g.Right));
    zeile(out, format("SheetPrintAreaMm (%dmm, %dmm)", druckMm.X, druckMm.Y));
    zeile(out, format("PhysSizePx (%dpx, %dpx)", phys.X, phys.Y));
    zeile(out, format("PhysGutterPx (Top=%dpx, Left=%dpx, Bottom=%dpx, Right=%dpx)", pg.Top,
                      pg.Left, pg.Bottom, pg.Right));
    zeile(out, format("PhysPrintAreaPx (%dpx, %dpx)", physDruck.X, physDruck.Y));
    zeile(out, format("PageSizePx (%dpx, %dpx)", seite.X, seite.Y));
}

} // namespace layout
