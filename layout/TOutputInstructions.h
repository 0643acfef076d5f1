#pragma once

#include "layout/IOutput.h"
#include "layout/TFontInfo.h"

#include "core/DateHelpers.h"
#include "core/Result.h"

#include <cstdint>
#include <memory>
#include <string>

namespace core {
class ILocaleRes;
class IniSettings;
} // namespace core

namespace layout {

// The base of every document generator: what every document has (the engine it
// is attached to, the print language and its catalogue, the title, the
// printed-by name, the orientation, the default font) and the steps all
// generators share. The engine calls the generator back through the events an
// heir binds when it is attached (SetAusgabe).
class TOutputInstructions {
public:
    // Reads the default font from `settings` ("Font" in "Taviro Options", face and
    // character set, default "Arial,0"); without settings the default stays.
    explicit TOutputInstructions(core::IniSettings* settings);
    virtual ~TOutputInstructions();
    TOutputInstructions(const TOutputInstructions&) = delete;
    TOutputInstructions& operator=(const TOutputInstructions&) = delete;

    // Brings the title up to date; nothing in the base.
    virtual void TitelAktualisieren() {}
    // Attaches to an engine (not owned): no fitting to a page count, the document's
    // print locale, layout due. Heirs bind their event handlers here and call this.
    virtual void SetAusgabe(IOutput* AAusgabe);
    // A footer option of "Taviro Options": the default when the key is absent,
    // empty for "ISO", else the value; date placeholders filled with today.
    virtual std::string LeseFussOption(const std::string& AMessage, std::string_view AKey);
    // The engine's initialisation; heirs call this first.
    virtual void DoInit(IOutput& Sender);
    // The engine's footer event.
    virtual void DoFooter(IOutput& Sender) = 0;
    // Whether the document prints the engine's zoom, as the layout test page does: a sheet
    // recorded at another zoom is then not the sheet a job draws.
    virtual bool DruecktZoom() const { return false; }
    // Called by a front end once the document is printed or saved, never after a failed or
    // cancelled output: keeps in the settings what the document keeps for the next one of its
    // product (a label's package size). Nothing in the base; fails naming what was not kept.
    virtual core::Status keepAfterWriting() { return {}; }

    IOutput* Ausgabe() const { return m_ausgabe; }
    // Marks the attached engine's layout as due.
    void CalcLayout();

    TPrinterOrientation Orientierung() const { return m_orientierung; }
    void SetOrientierung(TPrinterOrientation value);

    const std::string& DruckLand() const { return m_druckLand; }
    // Switches the print locale and its catalogue (shared through the cache) and
    // hands both to the attached engine; the same locale again changes nothing.
    void SetDruckLand(const std::string& value);
    const core::ILocaleRes* DruckLocale() const { return m_druckLocale.get(); }

    const std::string& Titel();
    bool Mehrseitig() const { return m_mehrseitig; }
    bool ShowOptionsFirst() const { return m_showOptionsFirst; }
    const std::string& GedrucktVon() const { return m_gedrucktVon; }
    void SetGedrucktVon(std::string value) { m_gedrucktVon = std::move(value); }
    const std::string& IsoSprache() const { return m_isoSprache; }
    const std::string& IsoLaender() const { return m_isoLaender; }

    // A horizontal rule from tabLinks to tabRechts with 1 mm above and below.
    void TrennlinieZeichnen(int pen);
    // True for a colour (Windows blue-green-red) whose parts add up to more than 383.
    static bool IstHelleFarbe(std::uint32_t colour);

    // Where today's date comes from for the date placeholders; tests fix it.
    void SetToday(core::TodaySource today) { m_today = std::move(today); }

    std::string DefaultFont = "Arial";
    int DefaultCharset = 0;
    TFontInfo FeldInfo;
    TFontInfo InhaltInfo;
    int LocalFeldFont = 0;
    int LocalInhaltFont = 0;
    bool OptionenVorhanden = false;
    int MaxSeitenProBlatt = 999;
    std::uint32_t BgColor = 0xFFFFFF;
    // Extent of the right-hand footer text as last printed, in device pixels.
    int ftx0 = 0;
    int fty0 = 0;
    int ftx1 = 0;
    int fty1 = 0;

protected:
    core::IniSettings* settings() const { return m_settings; }
    std::chrono::year_month_day today() const { return m_today(); }

    std::string m_isoSprache;
    std::string m_isoLaender;
    std::string m_titel;
    bool m_mehrseitig = true;
    bool m_showOptionsFirst = false;

private:
    core::IniSettings* m_settings;
    IOutput* m_ausgabe = nullptr;
    std::string m_druckLand;
    std::string m_gedrucktVon;
    TPrinterOrientation m_orientierung = TPrinterOrientation::poPortrait;
    std::shared_ptr<core::ILocaleRes> m_druckLocale;
    core::TodaySource m_today = core::localToday;
};

// Creates a generator of one class; the desktop makes documents from such values.
using TInstructionsClass = std::unique_ptr<TOutputInstructions> (*)();

} // namespace layout
