#include "core/TDatenKonverter.h"

#include "core/Logging.h"

#include <cctype>

namespace core {

namespace {

enum class Schluessel { Dec, Dec2, Temp, Temp2, Date, Str, Keiner };

struct SchluesselWort {
    std::string_view wort;
    Schluessel schluessel;
};

constexpr SchluesselWort kSchluesselWoerter[] = {
    {"dec ", Schluessel::Dec},     {"dec2 ", Schluessel::Dec2}, {"temp ", Schluessel::Temp},
    {"temp2 ", Schluessel::Temp2}, {"date ", Schluessel::Date}, {"str ", Schluessel::Str},
};

bool beginntOhneGrossKlein(std::string_view text, std::string_view wort)
{
    if (text.size() < wort.size())
        return false;
    for (std::size_t i = 0; i < wort.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != wort[i])
            return false;
    }
    return true;
}

} // namespace

std::string TDatenKonverter::FormatParameters(std::string_view text) const
{
    if (text.find('{') == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto klammer = text.find('{', pos);
        if (klammer == std::string_view::npos) {
            out.append(text.substr(pos));
            break;
        }
        out.append(text.substr(pos, klammer - pos));
        pos = klammer;
        klammerAusdruck(text, pos, out);
    }
    return out;
}

// Expands the expression at text[pos] == '{' and moves pos behind it.
void TDatenKonverter::klammerAusdruck(std::string_view text, std::size_t& pos, std::string& out) const
{
    const std::string_view rest = text.substr(pos + 1);
    Schluessel schluessel = Schluessel::Keiner;
    std::size_t wortLaenge = 0;
    for (const SchluesselWort& kandidat : kSchluesselWoerter) {
        if (beginntOhneGrossKlein(rest, kandidat.wort)) {
            schluessel = kandidat.schluessel;
            wortLaenge = kandidat.wort.size();
            break;
        }
    }
    if (schluessel == Schluessel::Keiner) {
        out += '{';
        ++pos;
        return;
    }

    const std::size_t inhaltStart = pos + 1 + wortLaenge;
    const std::size_t zu = text.find('}', inhaltStart);
    const std::size_t inhaltEnde = zu == std::string_view::npos ? text.size() : zu;
    const std::string_view inhalt = text.substr(inhaltStart, inhaltEnde - inhaltStart);
    const std::size_t danach = zu == std::string_view::npos ? text.size() : zu + 1;

    // temp, temp2 and date need their closing brace; without it only the
    // opening brace and the keyword are dropped.
    auto ohneAbschluss = [&] { pos = inhaltStart; };

    switch (schluessel) {
    case Schluessel::Dec:
    case Schluessel::Dec2: {
        const bool bereich = schluessel == Schluessel::Dec2;
        try {
            out += bereich ? BereichTextFormatieren(inhalt) : ZahlTextFormatieren(inhalt);
        } catch (const EKlammerException&) {
            logEntry(TMessageId::msgStop, std::string("Fehlerhafter Klammerausdruck: {") +
                                              (bereich ? "dec2 " : "dec ") + std::string(inhalt) +
                                              "}");
            out += inhalt;
        }
        pos = danach;
        return;
    }
    case Schluessel::Temp: {
        if (zu == std::string_view::npos)
            return ohneAbschluss();
        if (const auto celsius = hostLesen(inhalt))
            out += einTemperaturText(*celsius);
        else
            out += BereichText(inhalt, inhalt, m_gradCelsius);
        pos = danach;
        return;
    }
    case Schluessel::Temp2: {
        const auto trenner = inhalt.find('_');
        if (zu == std::string_view::npos || trenner == std::string_view::npos)
            return ohneAbschluss();
        const std::string_view a = inhalt.substr(0, trenner);
        const std::string_view b = inhalt.substr(trenner + 1);
        const auto minimum = hostLesen(a);
        const auto maximum = hostLesen(b);
        if (minimum && maximum)
            out += TemperaturBereichFormatieren(minimum, maximum);
        else if (minimum)
            out += einTemperaturText(*minimum);
        else
            out += BereichText(a, b, m_gradCelsius);
        pos = danach;
        return;
    }
    case Schluessel::Date: {
        if (zu == std::string_view::npos)
            return ohneAbschluss();
        if (const auto datum = hostDatumLesen(inhalt))
            out += DatumFormatieren(*datum);
        else
            out += inhalt;
        pos = danach;
        return;
    }
    case Schluessel::Str: {
        for (char c : inhalt) {
            if (c >= '0' && c <= '9')
                out += m_stringParams[static_cast<std::size_t>(c - '0')];
            else
                out += c;
        }
        pos = danach;
        return;
    }
    case Schluessel::Keiner:
        break;
    }
}

} // namespace core
