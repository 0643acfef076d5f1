#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace productdata::test {

// The parts of an XML data packet these tests look at: field definitions and row values as the
// file spells them. Values are decoded from their entities; absent attributes are nulls.
struct XmlPacketField {
    std::string attrname;
    std::string fieldtype;
    std::string width;   // empty when the attribute is absent
    std::string subtype; // empty when the attribute is absent
};

struct XmlPacket {
    std::vector<XmlPacketField> fields;
    std::vector<std::map<std::string, std::string>> rows;
    std::string params; // PARAMS attributes as "NAME=value" joined by blanks
};

// The packet in `file`; nullopt when it does not parse as XML or has no DATAPACKET.
std::optional<XmlPacket> readXmlPacket(const std::filesystem::path& file);

} // namespace productdata::test
