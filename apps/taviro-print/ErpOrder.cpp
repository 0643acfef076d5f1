#include "apps/taviro-print/ErpOrder.h"

#include "apps/taviro-print/PrintOptions.h"
#include "core/ControlCharacters.h"
#include "online/TServiceOrdavelModule.h"

#include <string>

namespace taviroprint {

namespace {

std::string escaped(std::string_view value)
{
    std::string out;
    for (char c : value) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        default: out += c;
        }
    }
    // The service's other control characters (an escape sequence, a NUL) are shown, not sent.
    return core::escapeControlCharacters(out);
}

} // namespace

void writeOrderLines(const online::TOrdavelAuftragArray& lines, std::ostream& out)
{
    out << "Auftragsnr\tKunde\tKundenreferenz\tProduktMaterialnr\tProduktBeschr\tAnzahl\t"
           "Chargennr\tProduktOhneUN\tGebindegroesse\tMindesthaltbarkeit\tAuftragstext\tLocales\n";
    for (const online::TOrdavelAuftrag& line : lines) {
        out << escaped(line.Auftragsnr) << '\t' << escaped(line.Kunde) << '\t'
            << escaped(line.Kundenreferenz) << '\t' << escaped(line.ProduktMaterialnr) << '\t'
            << escaped(line.ProduktBeschr) << '\t' << line.Anzahl << '\t'
            << escaped(line.Chargennr) << '\t' << (line.ProduktOhneUN ? "1" : "0") << '\t'
            << escaped(line.Gebindegroesse) << '\t' << escaped(line.Mindesthaltbarkeit) << '\t'
            << escaped(line.Auftragstext) << '\t' << escaped(line.Locales) << '\n';
    }
}

int printErpOrder(std::string_view orderNo, core::IniSettings& settings, std::ostream& out,
                  std::ostream& log)
{
    online::TServiceOrdavelModule ordavel(online::OrdavelSettings::read(settings));
    ordavel.setShowMessages(false);
    const online::TOrdavelAuftragArray lines = ordavel.AuftragsinfosLesen(orderNo);
    if (!lines.empty())
        writeOrderLines(lines, out);
    if (ordavel.LastMessage().empty())
        return kExitOk;
    log << "taviro-print: " << ordavel.LastMessage() << '\n';
    return kExitFailure;
}

} // namespace taviroprint
