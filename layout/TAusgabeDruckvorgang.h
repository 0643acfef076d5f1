#pragma once

#include "core/Result.h"
#include "layout/OutputEngine.h"
#include "layout/SheetRange.h"
#include "layout/SheetRecording.h"
#include "platform/print/PrintTypes.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace core {
class IniSettings;
}

namespace layout {

class TOutput;
class TOutputInstructions;
class TOutputText;

// Progress of a print job: the document's title, the sheet being printed (0 when the job
// starts) of maxSeite, and the copy aktEx of maxEx.
using TDruckfortschritt = std::function<void(const std::string& Title, int aktSeite,
                                             int maxSeite, int aktEx, int maxEx)>;

// Whether a job's sheets went out or the job was cancelled.
using platform::PrintOutcome;

// The base of the print jobs: owns the job's own layout engine, so the engine a preview
// shows stays untouched, and carries the cancel flag and the progress event. A job
// borrows the document generator for one print and attaches it again to the engine it
// had before on every way out.
class TAusgabeDruckvorgang {
public:
    // settings: "Taviro Options" of the job and its engine; borrowed, may be null.
    explicit TAusgabeDruckvorgang(core::IniSettings* settings);
    virtual ~TAusgabeDruckvorgang();
    TAusgabeDruckvorgang(const TAusgabeDruckvorgang&) = delete;
    TAusgabeDruckvorgang& operator=(const TAusgabeDruckvorgang&) = delete;

    // The job's engine as its owner sees it.
    OutputEngine& Ausgabe();
    // The engine's cancel flag: the print pass stops at the next paragraph and the job at
    // the next sheet. Safe to set from the progress event.
    bool Abbruch() const;
    virtual void SetAbbruch(bool value);

    // Replaces the job's engine by the text export engine: the next print writes the
    // document's texts to "<AKennung>_<locale>.txt" in the folder ATextOutSubDirectoryName
    // below debugVerzeichnis instead of drawing it.
    void SetTextAusgabe(const std::string& ATextOutSubDirectoryName,
                        const std::string& AIsoCountryLanguage, const std::string& AKennung,
                        const std::filesystem::path& debugVerzeichnis);
    bool IstTextAusgabe() const { return m_textAusgabe != nullptr; }

    // Sheets the caller drew before (the preview's), borrowed until the next print ends. The
    // next print replays them, their links and outline entries included, instead of running
    // the generator again when the job's page gives the same layout and every sheet to print
    // is recorded; otherwise it lays the document out for its page as usual.
    void SetRecordedSheets(RecordedSheets sheets) { m_recorded = std::move(sheets); }
    // Whether the last print replayed recorded sheets.
    bool Replayed() const { return m_replayed; }

    TDruckfortschritt OnDruckfortschritt;

protected:
    core::IniSettings* settings() const { return m_settings; }
    void fortschritt(const std::string& title, int aktSeite, int maxSeite, int aktEx, int maxEx);
    // The run of a text export engine: the pages vonSeite to bisSeite once, then the file.
    core::Result<PrintOutcome> textDrucken(TOutputInstructions& inst, int vonSeite,
                                             int bisSeite);

    std::unique_ptr<TOutput> m_ausgabe;
    RecordedSheets m_recorded;
    bool m_replayed = false;

private:
    TOutputText* m_textAusgabe = nullptr;
    core::IniSettings* m_settings;
};

// Attaches a generator to a job's engine and, on every way out, back to the engine it had
// before (nullptr included).
class GeneratorLeihe {
public:
    GeneratorLeihe(TOutputInstructions& inst, TOutput& ausgabe);
    ~GeneratorLeihe();
    GeneratorLeihe(const GeneratorLeihe&) = delete;
    GeneratorLeihe& operator=(const GeneratorLeihe&) = delete;
    IOutput* vorher() const { return m_vorher; }

private:
    TOutputInstructions& m_inst;
    IOutput* m_vorher;
};

} // namespace layout
