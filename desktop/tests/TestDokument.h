#pragma once

#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"

#include <string>
#include <utility>
#include <vector>

namespace desktop::testing {

// A document of one text line per entry, over as many pages as the lines fill; a line may be
// a link with the action given beside it.
class ZeilenDokument : public layout::TOutputInstructions {
public:
    struct Zeile {
        std::string text;
        std::string link;
    };

    ZeilenDokument(core::IniSettings* settings, std::vector<Zeile> zeilen)
        : TOutputInstructions(settings),
          m_zeilen(std::move(zeilen))
    {
        m_titel = "Zeilentest";
    }
    // Lines "Zeile 1" to "Zeile n", without links.
    static std::vector<Zeile> nummeriert(int n)
    {
        std::vector<Zeile> zeilen;
        for (int i = 1; i <= n; ++i)
            zeilen.push_back({"Zeile " + std::to_string(i), {}});
        return zeilen;
    }
    // One line per link, showing its action.
    static std::vector<Zeile> links(const std::vector<std::string>& actions)
    {
        std::vector<Zeile> zeilen;
        for (const std::string& action : actions)
            zeilen.push_back({action, action});
        return zeilen;
    }

    void SetAusgabe(layout::IOutput* a) override
    {
        TOutputInstructions::SetAusgabe(a);
        if (a == nullptr)
            return;
        a->SetOnInit([this](layout::IOutput& s) { DoInit(s); });
        a->SetOnBody([this](layout::IOutput&, core::TParagraph& p) {
            ++zeilenErzeugt;
            layout::IOutput& out = *Ausgabe();
            const Zeile& zeile = m_zeilen.at(static_cast<std::size_t>(p));
            out.SetLinkAction(zeile.link);
            out.SetLinkHint(zeile.link.empty() ? std::string() : "Hinweis " + std::to_string(p));
            out.MultilineLeft(out.Tabs().tabLinks, out.FontInhalt(), out.Tabs().tabLinks,
                              out.FontInhalt(), out.Tabs().tabRechts, zeile.text, 0);
            p = p + 1 < static_cast<int>(m_zeilen.size()) ? p + 1 : core::kKeinParagraph;
        });
    }
    void DoFooter(layout::IOutput&) override {}

    // Lines the generator produced so far, in layout and print passes alike.
    int zeilenErzeugt = 0;

private:
    std::vector<Zeile> m_zeilen;
};

} // namespace desktop::testing
