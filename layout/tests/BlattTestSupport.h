#pragma once

#include "layout/ProduktLaderAusCache.h"
#include "layout/TOutputInstructionsBlatt.h"
#include "layout/tests/LayoutTestSupport.h"

#include "platform/picture/PictureLibrary.h"
#include "productdata/TStammdatenKundenModule.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace layout::test {

inline const std::filesystem::path kLieferung = testsupport::sampleDeliveryDir();

// A sheet whose body runs what a test asks for, once, on one page.
class TestBlatt : public TOutputInstructionsBlatt {
public:
    using TOutputInstructionsBlatt::phrase;
    using TOutputInstructionsBlatt::TOutputInstructionsBlatt;

    void SetAusgabe(IOutput* AAusgabe) override
    {
        TOutputInstructionsBlatt::SetAusgabe(AAusgabe);
        AAusgabe->SetOnInit([this](IOutput& s) { DoInit(s); });
        AAusgabe->SetOnFooter([this](IOutput& s) { DoFooter(s); });
        AAusgabe->SetOnBody([this](IOutput&, core::TParagraph& p) {
            if (body)
                body(*Ausgabe());
            p = core::kKeinParagraph;
        });
    }
    void TitelAktualisieren() override
    {
        m_titel = muster;
        TOutputInstructionsBlatt::TitelAktualisieren();
    }

    std::function<void(IOutput&)> body;
    std::string muster;
};

// A delivery (the sample one unless told) behind a product loader, the program's pictures and
// an engine drawing into a trace canvas.
struct BlattUmgebung {
    explicit BlattUmgebung(const std::filesystem::path& lieferung = kLieferung)
    {
        module.TabellenSetzen(lieferung);
        auto bilder = platform::PictureLibrary::open((testsupport::sourceDir() / "resources/pictures"));
        EXPECT_TRUE(bilder) << bilder.error();
        if (bilder)
            pictures = std::move(*bilder);
        e.out.SetPictureLibrary(pictures.get());
    }

    TOutputInstructionsBlatt::Datensatz laden(const std::string& kennung, const std::string& locale)
    {
        auto datensatz = lader.KundenDatensatzLaden(kennung, locale);
        EXPECT_TRUE(datensatz) << datensatz.error();
        return datensatz ? *datensatz : nullptr;
    }

    // Runs the body on one page and answers the drawing calls.
    std::vector<std::string> drucke(TestBlatt& blatt, std::function<void(IOutput&)> body)
    {
        blatt.body = std::move(body);
        blatt.SetAusgabe(&e.out);
        EXPECT_TRUE(e.out.SetActiveSheet(1));
        return zeichenZeilen(e.canvas);
    }

    TraceEngine e;
    productdata::TStammdatenKundenModule module;
    productdata::KundenDatensatzCache cache;
    ProduktLaderAusCache lader{cache, module};
    std::unique_ptr<platform::PictureLibrary> pictures;
};

} // namespace layout::test
