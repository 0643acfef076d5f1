#pragma once

#include "productdata/TKundenStammdaten.h"

#include <functional>

namespace productdata {

class TStammdatenKundenModule;

// The owner of one product record and the tables module it reads from when a reader is given
// none. Users that get it from the cache of product records hold it const, so they see the
// record only through KundenDaten() const.
class TKundenDatensatz {
public:
    explicit TKundenDatensatz(TStammdatenKundenModule* module = nullptr)
        : StammdatenKundenModule(module)
    {
    }
    virtual ~TKundenDatensatz() = default;
    TKundenDatensatz(const TKundenDatensatz&) = default;
    TKundenDatensatz& operator=(const TKundenDatensatz&) = default;

    const TKundenStammdaten& KundenDaten() const { return m_customerData; }
    TKundenStammdaten& KundenDaten() { return m_customerData; }

    TStammdatenKundenModule* StammdatenKundenModule = nullptr; // borrowed
    // Called after a read that succeeded, with the component that was read.
    std::function<void(const TKundenDatensatz&)> OnLoad;

private:
    TKundenStammdaten m_customerData;
};

} // namespace productdata
