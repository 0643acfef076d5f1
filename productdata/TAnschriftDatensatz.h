#pragma once

#include "productdata/TAnschriftRecord.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Picture;
}

namespace productdata {

class IXmlDatensatz;
class TAnschriftenKundenModule;

// The company address of a delivery with its two logos, as every document prints it. Filled
// from the address module's table and the logo bitmaps beside it; documents keep a reference
// while they are laid out.
class TAnschriftDatensatz {
public:
    TAnschriftDatensatz();
    ~TAnschriftDatensatz();

    // Reads the row whose short name is AKurzName (when empty or not found, the first row) and
    // the logos of the module's folder: "logo.bmp" serves as both logos, otherwise "logoc.bmp"
    // is the colour and "logom.bmp" the black-and-white logo. Returns an empty text on success,
    // otherwise the reason (missing or unreadable "Bereich.cds", a missing column); then the
    // record is left as it was. A missing logo is no error; a logo that cannot be decoded is
    // shown to the user through the logging's modal dialog and logged, and stays empty.
    std::string LiesAnschrift(TAnschriftenKundenModule& MyAnschriftenKundenModule,
                              std::string_view AKurzName);

    // An XML data set holds no address: tells the user so and loads only the logos, from the
    // current delivery folder of the settings object (none without one).
    void LiesAnschrift(const IXmlDatensatz& ADatensatz);

    // Writes the record's text fields into the address table of AModul (opened when closed):
    // into the current row while it is being edited or inserted, which the caller posts, else
    // as a new row that is posted. The country name and the logos are not written. Returns an
    // empty text on success, else the reason.
    std::string SchreibeAnschrift(TAnschriftenKundenModule& AModul);

    // The postal address as lines separated by CR LF, ending with the (empty) country line and
    // a final CR LF.
    std::string GanzeAnschrift() const;

    const TAnschriftRecord& AnschriftDaten() const { return m_address; }
    TAnschriftRecord& AnschriftDaten() { return m_address; }
    // The logos; nullptr for an empty one.
    const platform::Picture* LogoColor() const { return m_logoColor.get(); }
    const platform::Picture* LogoMono() const { return m_logoMono.get(); }

private:
    void LoadLogos(const std::filesystem::path& folder);

    TAnschriftRecord m_address;
    // Shared: one "logo.bmp" serves as both logos.
    std::shared_ptr<const platform::Picture> m_logoColor;
    std::shared_ptr<const platform::Picture> m_logoMono;
};

} // namespace productdata
