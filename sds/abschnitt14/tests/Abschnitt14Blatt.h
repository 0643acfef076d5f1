#pragma once

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sds::test {

// A sheet whose body runs one function on the sheet, so a test can call the transport
// operations with values of its own.
class FunktionsBlatt : public TSdbOutput {
public:
    FunktionsBlatt(core::IniSettings* settings, std::function<void(TSdbOutput&)> body)
        : TSdbOutput(settings),
          m_body(std::move(body))
    {
    }
    core::Status ParagraphFolgeLaden() override { return {}; }
    void DatenblattBody(layout::IOutput&, core::TParagraph& Paragraph) override
    {
        if (Paragraph == 0)
            m_body(*this);
        Paragraph = Paragraph == 0 ? 1 : core::kKeinParagraph;
    }

private:
    std::function<void(TSdbOutput&)> m_body;
};

// The kinds of section 14 in the order most formats print them.
inline std::vector<TSdbPar> abschnitt14Kinds()
{
    std::vector<TSdbPar> kinds;
    for (int k = static_cast<int>(TSdbPar::spTransUNNummer);
         k <= static_cast<int>(TSdbPar::spTransUNBulk); ++k)
        kinds.push_back(static_cast<TSdbPar>(k));
    return kinds;
}

// Section 14 of sample records on a trace engine.
class Abschnitt14 : public Abschnitt3 {
protected:
    // Runs the function on a sheet of the record and answers the drawn texts.
    std::vector<std::string> druckeFunktion(std::function<void(TSdbOutput&)> body,
                                            layout::TOutputInstructionsBlatt::Datensatz daten)
    {
        FunktionsBlatt blatt(&u.e.settings, std::move(body));
        return nurTexte(drucke(blatt, std::move(daten)));
    }
    // Lays out and prints the kinds; answers every trace line (texts and pictures).
    std::vector<std::string> druckeKindsRoh(std::vector<TSdbPar> kinds,
                                            layout::TOutputInstructionsBlatt::Datensatz daten)
    {
        KindBlatt blatt(&u.e.settings, std::move(kinds));
        return drucke(blatt, std::move(daten));
    }
};

} // namespace sds::test
