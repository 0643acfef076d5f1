#pragma once

#include "core/Result.h"
#include "platform/dataset/Temporal.h"

#include <string>
#include <string_view>
#include <vector>

namespace online {

// One line of the portal's download list split into fields: outside double quotes every run
// of tabs, blanks and control characters separates fields and leading ones are skipped; a field
// in double quotes may hold them, and a doubled double quote inside stands for one.
std::vector<std::string> SplitDownloadRow(std::string_view line);

// A dispatch time written "yyyy-mm-dd hh:nn:ss"; an error names what is wrong.
core::Result<platform::dataset::DateTime> ReadDispatchTime(std::string_view text);

// One document that went to an addressee.
struct DispatchEntry {
    std::string Kunde;
    std::string Kennung;
    std::string Land;
    platform::dataset::DateTime Versandzeit;
    std::string Name;
    std::string Datei;
};

// The entries of a download list: a line whose first field is not empty names the addressee of
// the entry lines after it; an entry line has an empty first field, then product number,
// country, dispatch time, document name and file name. Empty lines are skipped. A line with
// too few fields or a time that cannot be read fails the whole list, naming the line.
core::Result<std::vector<DispatchEntry>> ReadDownloadList(const std::vector<std::string>& lines);

} // namespace online
