#include "sds/klassen/TSdbSgOutput.h"

#include "layout/tests/BlattTestSupport.h"

#include "testsupport/SheetPdfText.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TextOrder.h"

#include <gtest/gtest.h>

#include <string>

namespace sds {
namespace {

TEST(SingapurPdf, SheetCarriesSingaporesChaptersInOrder)
{
    testsupport::TempFolder ordner;
    layout::test::BlattUmgebung u;
    TSdbSgOutput blatt(&u.e.settings);
    blatt.SetDatenAnschrift(u.laden("NC-5303", "en-SG"), nullptr);
    const std::string text = testsupport::sheetPdfText(blatt, &u.e.settings,
                                                       ordner.path() / "sheet.pdf", u.pictures.get());
    EXPECT_TRUE(testsupport::inOrder(
        text, "1. Identification",
        {"Product identifier", "Trade name:", "Sodium hydroxide solution 50 %",
         "Restrictions on use:", "Not for private consumers.", "Importer:",
         "Nordhalde Chemicals (Singapore) Pte. Ltd.", "Emergency telephone number",
         "+65 6555 0143", "SCDF fire and ambulance: 995", "2. Hazard identification", "Classification of the substance or mixture",
         "GHS classification", "Skin corrosion/irritation, Category 1A, H314", "3. Composition/Information on ingredients",
         "Mixtures", "Chemical characterisation:", "4. First-aid measures", "General information:",
         "5. Fire-fighting measures", "Suitable (and unsuitable) extinguishing media",
         "6. Accidental release measures", "7. Handling and storage",
         "8. Exposure controls / Personal protection", "Occupational exposure limit values:",
         "PEL (ceiling)", "9. Physical and chemical properties", "Appearance:",
         "10. Stability and reactivity", "Reactivity:", "Chemical stability:",
         "11. Toxicological information", "12. Ecological information", "Aquatic toxicity:",
         "13. Disposal considerations", "14. Transport information", "15. Regulatory information",
         "National regulations - Singapore", "16. Other information"}));
    EXPECT_EQ(text.find("Uses advised against"), std::string::npos);
}

} // namespace
} // namespace sds
