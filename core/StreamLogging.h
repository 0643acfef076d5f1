#pragma once

#include "core/TNoLogging.h"

#include <iosfwd>

namespace core {

// A logging that writes every entry as one line ("warning: text") to a stream,
// for the headless front end and for tests: a log that drops everything would
// hide every defect of a delivery. Entries below the threshold are dropped.
// GetMaxMessage answers the highest severity written since the last reset.
class StreamLogging : public TNoLogging {
public:
    explicit StreamLogging(std::ostream& out, TMeldungsart threshold = TMeldungsart::maInfo);

    void AddEntry(TMessageId AMessageId, const std::string& AText) override;
    void AddEntry(TMessageId AMessageId, const std::vector<std::string>& AArgs) override;
    void AddProduktEntry(const std::string& AKennung, TMessageId AMessageId,
                         const std::string& AText, bool AKontextSetzen) override;
    TMeldungsart GetMaxMessage() override { return m_max; }
    void ResetMaxMessage() override { m_max = TMeldungsart::maVerbose; }

    // The severity a message kind is written with.
    static TMeldungsart severityOf(TMessageId id);

private:
    void write(TMessageId id, const std::string& prefix, const std::string& text);

    std::ostream& m_out;
    TMeldungsart m_threshold;
    TMeldungsart m_max = TMeldungsart::maSilent;
};

} // namespace core
