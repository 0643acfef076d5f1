#pragma once

#include "documents/instructions/tests/InstructionsTestSupport.h"

#include "core/ILocaleRes.h"
#include "core/TLocaleRes.h"
#include "layout/TOutputInstructionsListe.h"

#include <set>
#include <sstream>

namespace documents::test {

// A sample-delivery list test: English screen texts, a temporary folder, and the checks every
// export must pass.
class ListenTest : public DokumentOrdner {
protected:
    ListenTest()
    {
        auto katalog = std::make_shared<core::TLocaleRes>();
        katalog->SetLocale("en-GB");
        core::LocaleRes().set(katalog);
    }
    ~ListenTest() override { core::LocaleRes().reset(); }

    static std::vector<std::string> felder(const std::string& zeile)
    {
        std::vector<std::string> teile;
        std::string teil;
        std::istringstream in(zeile);
        while (std::getline(in, teil, '\t'))
            teile.push_back(teil);
        if (!zeile.empty() && zeile.back() == '\t')
            teile.emplace_back();
        return teile;
    }

    // Every line as many fields as the header, no line twice.
    static void exportPruefen(const layout::TOutputInstructionsListe& liste)
    {
        ASSERT_FALSE(liste.CsvDaten.empty());
        const std::size_t spalten = felder(liste.CsvDaten.front()).size();
        std::set<std::string> gesehen;
        for (const std::string& zeile : liste.CsvDaten) {
            EXPECT_EQ(felder(zeile).size(), spalten) << zeile;
            EXPECT_TRUE(gesehen.insert(zeile).second) << "twice: " << zeile;
        }
    }

    static std::string tabs(const std::vector<std::string>& teile)
    {
        std::string zeile;
        for (std::size_t i = 0; i < teile.size(); ++i)
            zeile += (i == 0 ? "" : "\t") + teile[i];
        return zeile;
    }

    static std::string kennungTitel() { return core::LocaleRes()->LoadStringKennungLang(); }
};

} // namespace documents::test
