#pragma once

#include "core/Logging.h"
#include "core/TNoLogging.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace layout::test {

// Keeps the entries and job contexts a test causes; installed for the life of
// a LogCapture.
class RecordingLogging : public core::TNoLogging {
public:
    std::vector<std::pair<core::TMessageId, std::string>> entries;
    std::vector<std::string> kontexte;

    void AddEntry(core::TMessageId AMessageId, const std::string& AText) override
    {
        entries.emplace_back(AMessageId, AText);
    }
    void SetJobInfoKontext(core::JobId, const std::string& AKontext) override
    {
        kontexte.push_back(AKontext);
    }
};

class LogCapture {
public:
    LogCapture() : m_logging(std::make_shared<RecordingLogging>())
    {
        core::Logging().set(m_logging);
    }
    ~LogCapture() { core::Logging().reset(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    RecordingLogging& operator*() const { return *m_logging; }
    RecordingLogging* operator->() const { return m_logging.get(); }

private:
    std::shared_ptr<RecordingLogging> m_logging;
};

// Builders for table texts as the writers produce them.
inline const std::string kDeklaration =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>)";

inline std::string zelle(const std::string& text, int colspan = 1)
{
    const std::string span = colspan == 1 ? "" : " colspan=\"" + std::to_string(colspan) + "\"";
    return "<text type=\"content\"" + span + "><![CDATA[" + text + "]]></text>";
}

inline std::string zeile(const std::string& art, std::initializer_list<std::string> texte)
{
    std::string xml = "<" + art + ">";
    for (const std::string& text : texte)
        xml += zelle(text);
    return xml + "</" + art + ">";
}

inline std::string tabelle(const std::string& attribute, const std::string& zeilen)
{
    return kDeklaration + "\r\n<table" + (attribute.empty() ? "" : " " + attribute) + ">\r\n" +
           zeilen + "</table>\r\n";
}

} // namespace layout::test
