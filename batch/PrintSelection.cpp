#include "batch/PrintSelection.h"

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

PrintSelection::PrintSelection(std::vector<TProduktDruckInfo> products)
    : m_products(std::move(products))
{
}

const std::vector<std::string>& PrintSelection::Entries(Liste l) const
{
    return m_lists[static_cast<std::size_t>(l)];
}

std::vector<std::string>& PrintSelection::list(Liste l)
{
    return m_lists[static_cast<std::size_t>(l)];
}

void PrintSelection::FillLists(int art)
{
    std::vector<std::string> vorher = list(Liste::Gewaehlt);
    vorher.insert(vorher.end(), list(Liste::Bearbeitet).begin(), list(Liste::Bearbeitet).end());
    std::sort(vorher.begin(), vorher.end());
    for (auto& l : m_lists)
        l.clear();
    for (const TProduktDruckInfo& produkt : m_products) {
        if (!produkt.Freigegeben(art))
            continue;
        std::string display = produkt.Anzeige();
        const Liste target = enthaelt(vorher, display) ? Liste::Gewaehlt : Liste::Verfuegbar;
        einfuegen(list(target), std::move(display));
    }
}

void PrintSelection::Move(Liste von, Liste nach, const std::vector<std::string>& entries)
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

void PrintSelection::Neu()
{
    const std::vector<std::string> selected = Entries(Liste::Gewaehlt);
    const std::vector<std::string> bearbeitet = Entries(Liste::Bearbeitet);
    Move(Liste::Gewaehlt, Liste::Verfuegbar, selected);
    Move(Liste::Bearbeitet, Liste::Verfuegbar, bearbeitet);
}

const TProduktDruckInfo* PrintSelection::Produkt(const std::string& display) const
{
    const auto it = std::find_if(m_products.begin(), m_products.end(),
                                 [&](const TProduktDruckInfo& p) { return p.Anzeige() == display; });
    return it == m_products.end() ? nullptr : &*it;
}

PrintButtons ComputeButtons(const PrintSelection& selection, int exemplare, bool running)
{
    using Liste = PrintSelection::Liste;
    const bool verfuegbar = !selection.Entries(Liste::Verfuegbar).empty();
    const bool selected = !selection.Entries(Liste::Gewaehlt).empty();
    const bool bearbeitet = !selection.Entries(Liste::Bearbeitet).empty();
    PrintButtons knoepfe;
    knoepfe.neu = exemplare != 1 || selected || bearbeitet;
    knoepfe.verfuegbar = verfuegbar;
    knoepfe.selected = selected;
    knoepfe.bearbeitet = bearbeitet;
    knoepfe.start = selected;
    knoepfe.abbruch = running;
    return knoepfe;
}

} // namespace batch
