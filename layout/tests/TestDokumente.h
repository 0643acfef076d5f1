/*
 * Test documents for the output engine, each overriding SetAusgabe to install callbacks on the
 * output before handing it to its base class. The body callback prints one paragraph and advances
 * the paragraph number p it is given. After the last paragraph it sets p to core::kKeinParagraph,
 * and otherwise it requests a new page where one is due. Kapiteldokument also writes content
 * entries and a link, Etikettendokument prints one line per page, and Testliste fills pages with
 * repeated lines and adds one CSV row per entry.
 */
#pragma once

#include "layout/TOutput.h"
#include "layout/TOutputInstructions.h"
#include "layout/TOutputInstructionsListe.h"

#include <string>
#include <vector>

namespace layout::test {

// A document of `seiten` pages, one chapter per page with two sections. Every paragraph
// prints one line "Seite s Absatz a"; the second paragraph of page 1 links to a web page.
class Kapiteldokument : public TOutputInstructions {
public:
    explicit Kapiteldokument(core::IniSettings* settings, int seiten)
        : TOutputInstructions(settings), m_seiten(seiten)
    {
        m_titel = "Kapiteltest";
    }
    void SetAusgabe(IOutput* a) override
    {
        if (a != nullptr) {
            // The callbacks capture this, so the document has to outlive any printing through this
            // output.
            a->SetOnInit([this](IOutput& s) { DoInit(s); });
            a->SetOnBody([this](IOutput&, core::TParagraph& p) { absatz(p); });
            a->SetOnFooter([this](IOutput& s) { DoFooter(s); });
        }
        TOutputInstructions::SetAusgabe(a);
    }
    void DoFooter(IOutput&) override {}

    static constexpr int kAbsaetzeProSeite = 3;

private:
    void absatz(core::TParagraph& p)
    {
        IOutput& a = *Ausgabe();
        // Three paragraphs per page: p 4 gives page 2 and number 1, hence the entry "Abschnitt
        // 2.1" at level 2, while number 0 opens the page's chapter at level 1.
        const int seite = p / kAbsaetzeProSeite + 1;
        const int nr = p % kAbsaetzeProSeite;
        if (nr == 0)
            a.SetContentEntry("Kapitel " + std::to_string(seite), 1);
        else
            a.SetContentEntry("Abschnitt " + std::to_string(seite) + "." + std::to_string(nr), 2);
        if (p == 1)
            a.SetLinkAction("https://example.org/absatz");
        a.TextLeft(a.Tabs().tabLinks,
                   "Seite " + std::to_string(seite) + " Absatz " + std::to_string(nr),
                   a.FontInhalt());
        // Four content lines of space follow each paragraph.
        a.VerticalSpace(a.InhaltHeight() * 4);
        ++p;
        // After the increment p names the next paragraph: at seiten times three the document ends,
        // and at any other multiple of three the next chapter starts on a new page.
        if (p == m_seiten * kAbsaetzeProSeite)
            p = core::kKeinParagraph;
        else if (p % kAbsaetzeProSeite == 0)
            a.RequestNewPage();
    }

    int m_seiten;
};

// A document of `seiten` pages of one line each ("Etikett n"), as labels are.
class Etikettendokument : public TOutputInstructions {
public:
    Etikettendokument(core::IniSettings* settings, int seiten)
        : TOutputInstructions(settings), m_seiten(seiten)
    {
    }
    void SetAusgabe(IOutput* a) override
    {
        if (a != nullptr) {
            a->SetOnBody([this](IOutput&, core::TParagraph& p) {
                IOutput& o = *Ausgabe();
                // Labels are numbered from 1 while p counts from 0, and every label but the last
                // is followed by a page request.
                o.TextLeft(o.Tabs().tabLinks, "Etikett " + std::to_string(p + 1), o.FontInhalt());
                o.VerticalSpace(o.InhaltHeight());
                ++p;
                if (p == m_seiten)
                    p = core::kKeinParagraph;
                else
                    o.RequestNewPage();
            });
        }
        TOutputInstructions::SetAusgabe(a);
    }
    void DoFooter(IOutput&) override {}

private:
    int m_seiten;
};

// A list of entries, one paragraph each; every entry prints `zeilenProEintrag` lines so
// that pages overflow, and a page break is requested before each entry in `umbrueche`.
class Testliste : public TOutputInstructionsListe {
public:
    Testliste(core::IniSettings* settings, std::vector<std::string> eintraege, int zeilenProEintrag,
              std::vector<int> umbrueche = {})
        : TOutputInstructionsListe(settings), m_eintraege(std::move(eintraege)),
          m_zeilen(zeilenProEintrag), m_umbrueche(std::move(umbrueche))
    {
    }
    void SetAusgabe(IOutput* a) override
    {
        if (a != nullptr) {
            a->SetOnHeader([this](IOutput& s) {
                // The CSV header row is added only while page 1's header is printed, not on later
                // pages.
                if (s.ActivePage() == 1)
                    CsvZeileHinzufuegen("Nummer" + CsvTrenner + "Name");
            });
            a->SetOnBody([this](IOutput&, core::TParagraph& p) { eintrag(p); });
        }
        TOutputInstructionsListe::SetAusgabe(a);
    }
    // Not empty: the section the first entry opens.
    std::string Sektion;

private:
    void eintrag(core::TParagraph& p)
    {
        IOutput& a = *Ausgabe();
        const auto i = static_cast<std::size_t>(p);
        // The section is set with the first entry only, and only when one was given.
        if (p == 0 && !Sektion.empty())
            a.SetSection(Sektion);
        for (int z = 0; z < m_zeilen; ++z) {
            a.TextLeft(a.Tabs().tabLinks, m_eintraege[i], a.FontInhalt());
            a.VerticalSpace(a.InhaltHeight());
        }
        CsvZeileHinzufuegen(std::to_string(p + 1) + CsvTrenner + m_eintraege[i]);
        ++p;
        // The list ends after its last entry without requesting a page.
        if (static_cast<std::size_t>(p) == m_eintraege.size()) {
            p = core::kKeinParagraph;
            return;
        }
        // m_umbrueche holds entry numbers from 0. Once entry p-1 is printed, a value equal to p
        // breaks the page before entry p, so {2} puts the third entry on a new page.
        for (const int vor : m_umbrueche) {
            if (vor == p)
                a.RequestNewPage();
        }
    }

    std::vector<std::string> m_eintraege;
    int m_zeilen;
    std::vector<int> m_umbrueche;
};

} // namespace layout::test
