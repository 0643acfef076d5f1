#pragma once

#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"

#include <string>
#include <utility>
#include <vector>

namespace desktop::testing {

// A document of one text line per entry, over as many pages as the lines fill; a line may be
// a link with the action given beside it.
class LinesDocument : public layout::TOutputInstructions {
public:
    struct Zeile {
        std::string text;
        std::string link;
    };

    LinesDocument(core::IniSettings* settings, std::vector<Zeile> rows)
        : TOutputInstructions(settings),
          m_rows(std::move(rows))
    {
        m_titel = "Zeilentest";
    }
    // Lines "Zeile 1" to "Zeile n", without links.
    static std::vector<Zeile> numbered(int n)
    {
        std::vector<Zeile> rows;
        for (int i = 1; i <= n; ++i)
            rows.push_back({"Zeile " + std::to_string(i), {}});
        return rows;
    }
    // One line per link, showing its action.
    static std::vector<Zeile> links(const std::vector<std::string>& actions)
    {
        std::vector<Zeile> rows;
        for (const std::string& action : actions)
            rows.push_back({action, action});
        return rows;
    }

    void SetAusgabe(layout::IOutput* a) override
    {
        TOutputInstructions::SetAusgabe(a);
        if (a == nullptr)
            return;
        a->SetOnInit([this](layout::IOutput& s) { DoInit(s); });
        a->SetOnBody([this](layout::IOutput&, core::TParagraph& p) {
            ++rowsCreated;
            layout::IOutput& out = *Ausgabe();
            const Zeile& zeile = m_rows.at(static_cast<std::size_t>(p));
            out.SetLinkAction(zeile.link);
            out.SetLinkHint(zeile.link.empty() ? std::string() : "Hinweis " + std::to_string(p));
            out.MultilineLeft(out.Tabs().tabLinks, out.FontInhalt(), out.Tabs().tabLinks,
                              out.FontInhalt(), out.Tabs().tabRechts, zeile.text, 0);
            p = p + 1 < static_cast<int>(m_rows.size()) ? p + 1 : core::kKeinParagraph;
        });
    }
    void DoFooter(layout::IOutput&) override {}

    // Lines the generator produced so far, in layout and print passes alike.
    int rowsCreated = 0;

private:
    std::vector<Zeile> m_rows;
};

} // namespace desktop::testing
