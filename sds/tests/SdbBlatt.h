#pragma once

#include "sds/TSdbFactory.h"
#include "sds/TSdbOutput.h"

#include "core/Logging.h"
#include "core/StreamLogging.h"
#include "layout/tests/BlattTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sds::test {

using layout::test::BlattUmgebung;

// One sheet of a sample product laid out on a trace engine, with the outline entries of its
// print pass and everything logged at verbose level.
class SdbBlatt : public ::testing::Test {
protected:
    void SetUp() override
    {
        core::Logging().set(
            std::make_shared<core::StreamLogging>(m_log, core::TMeldungsart::maVerbose));
        u.e.out.SetOnSetContentEntry([this](layout::IOutput& s) { noteOutlineEntry(s); });
    }
    // Keeps the chapter and title entries of the outline.
    void noteOutlineEntry(layout::IOutput& s)
    {
        if (s.ContentLevel() == 2)
            kapitel.push_back(s.ContentText());
        if (s.ContentLevel() == 1)
            titel.push_back(s.ContentText());
    }
    void TearDown() override { core::Logging().reset(); }

    // Lays out the sheet and prints every page; answers the drawing calls of all pages.
    std::vector<std::string> drucke(TSdbOutput& blatt, layout::TOutputInstructionsBlatt::Datensatz daten)
    {
        blatt.SetDatenAnschrift(std::move(daten), nullptr);
        return drucke(blatt);
    }

    // Lays out and prints a sheet whose record is set already.
    std::vector<std::string> drucke(TSdbOutput& blatt)
    {
        blatt.SetAusgabe(&u.e.out);
        const core::Status layout = u.e.out.DoCalcLayoutNow();
        EXPECT_TRUE(layout) << layout.error();
        const std::size_t vorher = u.e.canvas.lines().size();
        for (int blattNr = 1; blattNr <= u.e.out.MaxSheet(); ++blattNr) {
            const core::Status seite = u.e.out.SetActiveSheet(blattNr);
            EXPECT_TRUE(seite) << seite.error();
        }
        const std::vector<std::string>& alle = u.e.canvas.lines();
        std::vector<std::string> zeilen;
        for (std::size_t i = vorher; i < alle.size(); ++i) {
            if (!alle[i].starts_with("font "))
                zeilen.push_back(alle[i]);
        }
        return zeilen;
    }

    std::string log() const { return m_log.str(); }

    // A sheet of the class the format code chooses.
    std::unique_ptr<TSdbOutput> blattFuer(char typ)
    {
        const auto klasse = TSdbFactory::InstructionClass(typ);
        EXPECT_TRUE(klasse) << klasse.error();
        return klasse ? (*klasse)(&u.e.settings) : std::make_unique<TSdbOutput>(&u.e.settings);
    }
    // A sheet of the record's own format.
    std::unique_ptr<TSdbOutput> blattFuer(const layout::TOutputInstructionsBlatt::Datensatz& d)
    {
        return blattFuer(d->KundenDaten().SdbTyp);
    }

    BlattUmgebung u;
    std::vector<std::string> kapitel;
    std::vector<std::string> titel;

private:
    std::ostringstream m_log;
};

} // namespace sds::test
