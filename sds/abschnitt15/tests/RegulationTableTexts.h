#pragma once

#include <string>

namespace sds::test {

// An XML table text of one header row and ARows body rows "<APrefix> n" with a second column.
inline std::string regulationTable(int ARows, const std::string& APrefix)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><table border=\"1\" cols=\"2\">"
                      "<header><text><![CDATA[List]]></text><text><![CDATA[Status]]></text>"
                      "</header>";
    for (int i = 1; i <= ARows; ++i) {
        xml += "<row><text><![CDATA[" + APrefix + " " + std::to_string(i) +
               "]]></text><text><![CDATA[Listed]]></text></row>";
    }
    return xml + "</table>";
}

} // namespace sds::test
