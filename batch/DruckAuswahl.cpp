#include "batch/DruckAuswahl.h"

#include <algorithm>

namespace batch {

namespace {

bool enthaelt(const std::vector<std::string>& list, const std::string& text)
{
    return std::binary_search(list.begin(), list.end(), text);
}

void einfuegen(std::vector<std::string>& list, std::string text)
{
    list.insert(std::upper_bound(list.begin(), list.end(), text), std::move(text));
}

} // namespace

DruckAuswahl::DruckAuswahl(std::vector<TProduktDruckInfo> products)
    : m_produkte(std::move(products))
{
}

const std::vector<std::string>& DruckAuswahl::Eintraege(Liste l) const
{
    return m_lists[static_cast<std::size_t>(l)];
}

std::vector<std::string>& DruckAuswahl::list(Liste l)
{
    return m_lists[static_cast<std::size_t>(l)];
}

void DruckAuswahl::ListenFuellen(int art)
{
    std::vector<std::string> vorher = list(Liste::Gewaehlt);
    vorher.insert(vorher.end(), list(Liste::Bearbeitet).begin(), list(Liste::Bearbeitet).end());
    std::sort(vorher.begin(), vorher.end());
    for (auto& l : m_lists)
        l.clear();
    for (const TProduktDruckInfo& produkt : m_produkte) {
        if (!produkt.Freigegeben(art))
            continue;
        std::string display = produkt.Anzeige();
        const Liste target = enthaelt(vorher, display) ? Liste::Gewaehlt : Liste::Verfuegbar;
        einfuegen(list(target), std::move(display));
    }
}

void DruckAuswahl::Move(Liste von, Liste nach, const std::vector<std::string>& entries)
{
    if (von == nach)
        return;
    std::vector<std::string>& source = list(von);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto pos = std::lower_bound(source.begin(), source.end(), *it);
        if (pos == source.end() || *pos != *it)
            continue;
        source.erase(pos);
        einfuegen(list(nach), *it);
    }
}

void DruckAuswahl::Neu()
{
    const std::vector<std::string> selected = Eintraege(Liste::Gewaehlt);
    const std::vector<std::string> bearbeitet = Eintraege(Liste::Bearbeitet);
    Move(Liste::Gewaehlt, Liste::Verfuegbar, selected);
    Move(Liste::Bearbeitet, Liste::Verfuegbar, bearbeitet);
}

const TProduktDruckInfo* DruckAuswahl::Produkt(const std::string& display) const
{
    const auto it = std::find_if(m_produkte.begin(), m_produkte.end(),
                                 [&](const TProduktDruckInfo& p) { return p.Anzeige() == display; });
    return it == m_produkte.end() ? nullptr : &*it;
}

DruckKnoepfe KnoepfeBerechnen(const DruckAuswahl& selection, int exemplare, bool laeuft)
{
    using Liste = DruckAuswahl::Liste;
    const bool verfuegbar = !selection.Eintraege(Liste::Verfuegbar).empty();
    const bool selected = !selection.Eintraege(Liste::Gewaehlt).empty();
    const bool bearbeitet = !selection.Eintraege(Liste::Bearbeitet).empty();
    DruckKnoepfe knoepfe;
    knoepfe.neu = exemplare != 1 || selected || bearbeitet;
    knoepfe.verfuegbar = verfuegbar;
    knoepfe.selected = selected;
    knoepfe.bearbeitet = bearbeitet;
    knoepfe.start = selected;
    knoepfe.abbruch = laeuft;
    return knoepfe;
}

} // namespace batch
