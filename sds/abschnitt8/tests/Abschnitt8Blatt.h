#pragma once

#include "sds/abschnitt3/tests/Abschnitt3Blatt.h"

#include <cstdio>
#include <string>

namespace sds::test {

// Sections 4 to 8 of sample products on a trace engine, with records changed per case.
class Abschnitte4bis8 : public Abschnitt3 {};

// A table text of a header row and AZeilen rows; the first cell of row i is AName(i).
template <typename Name>
std::string tabelle(int AZeilen, int ASpalten, Name AName)
{
    auto zelle = [](const std::string& t) { return "<text><![CDATA[" + t + "]]></text>"; };
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><table "
                      "border=\"0\" cols=\"" +
                      std::to_string(ASpalten) + "\" space=\"1\"><header>";
    for (int s = 1; s <= ASpalten; ++s)
        xml += zelle("Head " + std::to_string(s));
    xml += "</header>";
    for (int i = 1; i <= AZeilen; ++i) {
        xml += "<row>" + zelle(AName(i));
        for (int s = 2; s <= ASpalten; ++s)
            xml += zelle(std::to_string(i * 10 + s));
        xml += "</row>";
    }
    return xml + "</table>";
}

inline std::string zeilenName(const char* APrefix, int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "%s %03d", APrefix, i);
    return name;
}

} // namespace sds::test
