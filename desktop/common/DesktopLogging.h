#pragma once

#include "core/TNoLogging.h"

#include <cstddef>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// The desktop's logging: it shows modal messages in the message dialog, as the logging without a
// log does, and keeps the run's entries, so that what the windows and libraries only log reaches
// the diagnostics report (GetHtmlMessages). It also remembers which notices the user was shown
// this run (firstNotice), for those the desktop tells once. Entries may come from any thread.
class DesktopLogging : public core::TNoLogging {
public:
    // The entries kept: the latest, so a long run cannot fill the memory with them.
    static constexpr std::size_t kMaxEntries = 1000;

    void AddEntry(core::TMessageId AMessageId, const std::string& AText) override;
    void AddEntry(core::TMessageId AMessageId, const std::vector<std::string>& AArgs) override;
    void AddProduktEntry(const std::string& AKennung, core::TMessageId AMessageId,
                         const std::string& AText, bool AKontextSetzen) override;
    // The entries of the severities in AMeldungsarten (bit 1 << severity; 0: every one), oldest
    // first, each "<kind>: <text>" escaped for HTML and ending "<br/>\r\n"; empty when there is
    // none. AStartTime is not used: the log holds the entries of this run alone.
    std::string GetHtmlMessages(core::TMeldungsarten AMeldungsarten,
                                core::JobId AStartTime) override;

    // True the first time it is asked for `topic` in the run, false afterwards.
    bool firstNotice(std::string_view topic);

private:
    struct Entry {
        core::TMessageId id;
        std::string text;
    };
    void keep(core::TMessageId id, std::string text);

    std::mutex m_mutex;
    std::deque<Entry> m_entries;
    std::set<std::string, std::less<>> m_notices;
};

} // namespace desktop
