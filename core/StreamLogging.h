#pragma once

#include "core/TNoLogging.h"

#include <iosfwd>
#include <mutex>

namespace core {

// A logging that writes every entry as one line ("warning: text") to a stream,
// for the headless front end and for tests: a log that drops everything would
// hide every defect of a delivery. Entries below the threshold are dropped.
// GetMaxMessage answers the highest severity written since the last reset. Entries from the
// workers of a batch run are written whole, one after the other.
class StreamLogging : public TNoLogging {
public:
    explicit StreamLogging(std::ostream& out, TMeldungsart threshold = TMeldungsart::maInfo);

    void AddEntry(TMessageId AMessageId, const std::string& AText) override;
    void AddEntry(TMessageId AMessageId, const std::vector<std::string>& AArgs) override;
    void AddProduktEntry(const std::string& AKennung, TMessageId AMessageId,
                         const std::string& AText, bool AKontextSetzen) override;
    TMeldungsart GetMaxMessage() override;
    void ResetMaxMessage() override;

    // The severity a message kind is written with.
    static TMeldungsart severityOf(TMessageId id);

private:
    void write(TMessageId id, const std::string& prefix, const std::string& text);

    std::mutex m_mutex;
    std::ostream& m_out;
    TMeldungsart m_threshold;
    TMeldungsart m_max = TMeldungsart::maSilent;
};

} // namespace core
