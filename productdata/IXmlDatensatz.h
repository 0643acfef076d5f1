#pragma once

#include <string>
#include <string_view>

namespace productdata {

// A data set in XML form that a product record can take values from.
class IXmlDatensatz {
public:
    virtual ~IXmlDatensatz() = default;

    // The text of the value called AName; empty when the data set has no such value.
    virtual std::string WertText(std::string_view AName) const = 0;
};

} // namespace productdata
