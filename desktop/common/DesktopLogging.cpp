#include "desktop/common/DesktopLogging.h"

#include "platform/text/MarkupEscape.h"

namespace desktop {

void DesktopLogging::keep(core::TMessageId id, std::string text)
{
    const std::lock_guard lock(m_mutex);
    if (m_entries.size() == kMaxEntries)
        m_entries.pop_front();
    m_entries.push_back({id, std::move(text)});
}

void DesktopLogging::AddEntry(core::TMessageId AMessageId, const std::string& AText)
{
    keep(AMessageId, AText);
}

void DesktopLogging::AddEntry(core::TMessageId AMessageId, const std::vector<std::string>& AArgs)
{
    std::string joined;
    for (const std::string& arg : AArgs)
        joined += (joined.empty() ? "" : " ") + arg;
    keep(AMessageId, std::move(joined));
}

void DesktopLogging::AddProduktEntry(const std::string& AKennung, core::TMessageId AMessageId,
                                     const std::string& AText, bool)
{
    keep(AMessageId, AKennung + ": " + AText);
}

std::string DesktopLogging::GetHtmlMessages(core::TMeldungsarten AMeldungsarten, core::JobId)
{
    const std::lock_guard lock(m_mutex);
    std::string html;
    for (const Entry& entry : m_entries) {
        const unsigned bit = 1u << static_cast<unsigned>(core::severityOf(entry.id));
        if (AMeldungsarten != 0 && (AMeldungsarten & bit) == 0)
            continue;
        html +=
            platform::escapeMarkup(std::string(core::messageIdName(entry.id)) + ": " + entry.text) +
            "<br/>\r\n";
    }
    return html;
}

bool DesktopLogging::firstNotice(std::string_view topic)
{
    const std::lock_guard lock(m_mutex);
    return m_notices.emplace(topic).second;
}

} // namespace desktop
