#pragma once

#include "documents/labels/TOutputInstructionsEtikett.h"

namespace documents {

// The label of a product in one of the EU sheet formats: heading, product number, identifier
// line with the UN number, UFI, uses and notice, the pictograms sized by the package volume
// class, and up to three language blocks of signal word, statements and label texts beside
// the waste-bin symbol.
class TEtikettEuOutput : public TOutputInstructionsEtikett {
public:
    explicit TEtikettEuOutput(core::IniSettings* settings);

    void SetAusgabe(layout::IOutput* AAusgabe) override;
    void DoInit(layout::IOutput& Sender) override;
    bool FeldInhaltDrucken(platform::DevRect& re, int AZeilenStartX, int AProzent, bool AMitText,
                           int ABildId, const std::string& ALabel,
                           const std::string& AInhalt) override;
    void DoHeader(layout::IOutput& Sender);
    void DoBody(layout::IOutput& Sender, core::TParagraph& Par);
    // Signal word, statements and label texts of one language's record from x; `sprache`
    // words the record's language (null: the print language); `block` counts the languages
    // of the label from 0.
    void SprachblockDrucken(int x, const productdata::TKundenStammdaten& daten, bool show,
                            const core::ILocaleRes* sprache = nullptr, std::size_t block = 0);
    // The width the waste bin takes from the right of the next line ending at `rechts`, 0 when
    // the line ends above the bin or left of it.
    int RechterRandMuelltonne(int rechts) const;

    int FontKlein() const { return m_fontKlein; }
    int FontUn() const { return m_fontUn; }
    // Not read by the label: the notice is switched by the setting "LabelMsdsHint".
    bool SdbHinweis = false;

protected:
    // Set by nothing; the pictogram sizing runs only while it is false.
    bool UsaModus = false;

private:
    void unSchriftEinrichten();
    void piktogrammGroesseSetzen();
    bool piktogrammUeberMindestmass() const;
    // The identifier line from the left text edge to rechts.
    void identifikationDrucken(int rechts);
    std::string inAllenSprachen(int phraseNr) const;
    std::string namenAllerSprachen() const;

    int header_h = 0;
    int header_h2 = 0;
    std::string header_name;
    std::string header_s1;
    std::string header_s2;
    int KleinHeight = 0;
    int m_fontKlein = -1;
    int m_fontUn = -1;
    int muellX = 0;
    int muellY = 0;
};

} // namespace documents
