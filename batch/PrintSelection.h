#pragma once

#include "batch/TProduktDruckInfo.h"

#include <array>
#include <string>
#include <vector>

namespace batch {

// The three lists of batch printing, each sorted by display text: the products available for
// the chosen kind, the products selected to print, and those printed in this session.
class PrintSelection {
public:
    enum class Liste { Verfuegbar, Gewaehlt, Bearbeitet };

    explicit PrintSelection(std::vector<TProduktDruckInfo> products);

    const std::vector<TProduktDruckInfo>& Produkte() const { return m_products; }
    const std::vector<std::string>& Entries(Liste list) const;

    // Lists every product released for the kind at index `art` of batchPrintingKinds(): in the
    // selected list when it stood in the selected or the printed list before, else in the
    // available list. Products not released are not listed; the printed list is emptied.
    void FillLists(int art);
    // Moves the entries (display texts) from one list to another; texts the source list does
    // not hold are passed over.
    void Move(Liste von, Liste nach, const std::vector<std::string>& entries);
    // Every selected and printed entry goes back to the available list.
    void Neu();

    // The product a display text stands for; null when no product has it.
    const TProduktDruckInfo* Produkt(const std::string& display) const;

private:
    std::vector<std::string>& list(Liste list);

    std::vector<TProduktDruckInfo> m_products;
    std::array<std::vector<std::string>, 3> m_lists;
};

// Which buttons of the batch window can be used.
struct PrintButtons {
    bool neu = false;
    bool verfuegbar = false; // select all available and move them to the selected list
    bool selected = false;   // select all selected and move them back
    bool bearbeitet = false; // select all printed and move them back
    bool start = false;
    bool abbruch = false;
};
// New needs copies other than 1 or an entry in the selected or printed list; each list's
// buttons need an entry in it; Start needs a selected entry; Cancel a run in progress.
PrintButtons ComputeButtons(const PrintSelection& selection, int exemplare, bool running);

} // namespace batch
