#include "sds/Tabellenstuecke.h"

#include <algorithm>
#include <cstddef>

namespace sds {

Tabellenstuecke::Tabellenstuecke(int AStuecke)
    : m_zeilen(static_cast<std::size_t>(std::max(AStuecke, 1) - 1), -1)
{
}

int Tabellenstuecke::zeile(int AStueck) const
{
    if (AStueck < 2 || AStueck > stuecke())
        return -1;
    return m_zeilen[static_cast<std::size_t>(AStueck - 2)];
}

void Tabellenstuecke::stueckDrucken(int AStueck, bool ALayoutDurchlauf,
                                    const std::function<int(int, int)>& ADrucken)
{
    if (AStueck < 1 || AStueck > stuecke())
        return;
    if (AStueck == 1 && ALayoutDurchlauf)
        std::fill(m_zeilen.begin(), m_zeilen.end(), -1);
    const int ab = AStueck == 1 ? 1 : zeile(AStueck);
    // A piece whose start was never recorded, or lies past the table's rows, has nothing left
    // to print: an earlier piece finished the table or the table is empty.
    if (ab < 1 || (AStueck > 1 && m_tabellenZeilen >= 0 && ab > m_tabellenZeilen))
        return;
    if (AStueck == stuecke()) {
        ADrucken(ab, -1);
        return;
    }
    const int erreicht = ADrucken(ab, zeile(AStueck + 1));
    m_zeilen[static_cast<std::size_t>(AStueck - 1)] = erreicht;
}

} // namespace sds
