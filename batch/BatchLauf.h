#pragma once

#include "batch/BatchAusgabe.h"
#include "batch/DocumentRequest.h"
#include "batch/TProduktDruckInfo.h"
#include "productdata/TKundenDatensatz.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace batch {

class PrintDelivery;

// What became of one product of a run.
struct ProduktErgebnis {
    enum class Stand { Gedruckt, Fehlgeschlagen, Abgebrochen };
    TProduktDruckInfo produkt;
    Stand stand = Stand::Gedruckt;
    std::string meldung; // why it failed
    std::vector<std::filesystem::path> dateien;
};

// What a run did: the products it took up in order (those after a cancel are not listed), the
// files written, and whether it was cancelled.
struct LaufErgebnis {
    std::vector<ProduktErgebnis> produkte;
    std::vector<std::filesystem::path> dateien;
    bool abgebrochen = false;
    int fehlgeschlagen() const;
};

// How a run reports while it works. Every member may be empty.
struct LaufBeobachter {
    // Before each product: lets the window handle pending events, so Cancel can be clicked.
    std::function<void()> zwischenProdukten;
    // At the start (0 done) and after each product: products done of the total.
    std::function<void(int erledigt, int gesamt)> fortschritt;
    // After each product, with what became of it.
    std::function<void(const ProduktErgebnis&)> produktFertig;
};

// One kind of document for many products, printed or written one product after the other. A
// product whose record cannot be read or whose document cannot be made or printed is reported
// with the reason and the run goes on with the next. Cancel is noticed before each product and
// while a document prints: that product is not counted as printed and the run ends.
class BatchLauf {
public:
    struct Optionen {
        DocumentMaker make = nullptr;      // the document of the kind
        int exemplare = 1;                 // copies of each document
        core::StringArray weitereLocales = {}; // further print languages of each document
        std::string scope = {};            // place of operating instructions; empty: generic
    };

    // The delivery, settings and output are borrowed for the run's life.
    BatchLauf(PrintDelivery& lieferung, core::IniSettings* settings, IBatchAusgabe& ausgabe,
              Optionen optionen);

    LaufErgebnis Ausfuehren(const std::vector<TProduktDruckInfo>& produkte,
                            const LaufBeobachter& beobachter = {});
    // Sets the run's cancel flag and stops the document being printed; safe to call from the
    // observer's callbacks.
    void Abbrechen();
    bool Abgebrochen() const { return m_abbruch; }

    // The file name of a document before it is made unique: the setting PDFNamePattern with
    // the document's placeholders filled in; else the document's title; else the product id,
    // "_" and the record's locale; made file-safe by the mode PDFNameSimplify.
    static std::string Dateiname(layout::TOutputInstructions& dokument,
                                 const std::string& kennung, const std::string& isoLocale,
                                 core::IniSettings* settings);

private:
    ProduktErgebnis drucken(const TProduktDruckInfo& produkt);
    std::string eindeutigerName(layout::TOutputInstructions& dokument,
                                const productdata::TKundenDatensatz& datensatz);

    PrintDelivery& m_lieferung;
    core::IniSettings* m_settings;
    IBatchAusgabe& m_ausgabe;
    Optionen m_optionen;
    bool m_abbruch = false;
    core::StringArray m_namen; // the files named in this run, with folder and ending
};

} // namespace batch
