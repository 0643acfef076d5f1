#include "batch/DruckAuswahl.h"

#include <algorithm>

namespace batch {

namespace {

bool enthaelt(const std::vector<std::string>& liste, const std::string& text)
{
    return std::binary_search(liste.begin(), liste.end(), text);
}

void einfuegen(std::vector<std::string>& liste, std::string text)
{
    liste.insert(std::upper_bound(liste.begin(), liste.end(), text), std::move(text));
}

} // namespace

DruckAuswahl::DruckAuswahl(std::vector<TProduktDruckInfo> produkte)
    : m_produkte(std::move(produkte))
{
}

const std::vector<std::string>& DruckAuswahl::Eintraege(Liste l) const
{
    return m_listen[static_cast<std::size_t>(l)];
}

std::vector<std::string>& DruckAuswahl::liste(Liste l)
{
    return m_listen[static_cast<std::size_t>(l)];
}

void DruckAuswahl::ListenFuellen(int art)
{
    std::vector<std::string> vorher = liste(Liste::Gewaehlt);
    vorher.insert(vorher.end(), liste(Liste::Bearbeitet).begin(), liste(Liste::Bearbeitet).end());
    std::sort(vorher.begin(), vorher.end());
    for (auto& l : m_listen)
        l.clear();
    for (const TProduktDruckInfo& produkt : m_produkte) {
        if (!produkt.Freigegeben(art))
            continue;
        std::string anzeige = produkt.Anzeige();
        const Liste ziel = enthaelt(vorher, anzeige) ? Liste::Gewaehlt : Liste::Verfuegbar;
        einfuegen(liste(ziel), std::move(anzeige));
    }
}

void DruckAuswahl::Verschieben(Liste von, Liste nach, const std::vector<std::string>& eintraege)
{
    if (von == nach)
        return;
    std::vector<std::string>& quelle = liste(von);
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
        const auto pos = std::lower_bound(quelle.begin(), quelle.end(), *it);
        if (pos == quelle.end() || *pos != *it)
            continue;
        quelle.erase(pos);
        einfuegen(liste(nach), *it);
    }
}

void DruckAuswahl::Neu()
{
    const std::vector<std::string> gewaehlt = Eintraege(Liste::Gewaehlt);
    const std::vector<std::string> bearbeitet = Eintraege(Liste::Bearbeitet);
    Verschieben(Liste::Gewaehlt, Liste::Verfuegbar, gewaehlt);
    Verschieben(Liste::Bearbeitet, Liste::Verfuegbar, bearbeitet);
}

const TProduktDruckInfo* DruckAuswahl::Produkt(const std::string& anzeige) const
{
    const auto it = std::find_if(m_produkte.begin(), m_produkte.end(),
                                 [&](const TProduktDruckInfo& p) { return p.Anzeige() == anzeige; });
    return it == m_produkte.end() ? nullptr : &*it;
}

DruckKnoepfe KnoepfeBerechnen(const DruckAuswahl& auswahl, int exemplare, bool laeuft)
{
    using Liste = DruckAuswahl::Liste;
    const bool verfuegbar = !auswahl.Eintraege(Liste::Verfuegbar).empty();
    const bool gewaehlt = !auswahl.Eintraege(Liste::Gewaehlt).empty();
    const bool bearbeitet = !auswahl.Eintraege(Liste::Bearbeitet).empty();
    DruckKnoepfe knoepfe;
    knoepfe.neu = exemplare != 1 || gewaehlt || bearbeitet;
    knoepfe.verfuegbar = verfuegbar;
    knoepfe.gewaehlt = gewaehlt;
    knoepfe.bearbeitet = bearbeitet;
    knoepfe.start = gewaehlt;
    knoepfe.abbruch = laeuft;
    return knoepfe;
}

} // namespace batch
