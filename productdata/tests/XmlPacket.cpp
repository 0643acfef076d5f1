#include "XmlPacket.h"

#include <pugixml.hpp>

namespace productdata::test {

std::optional<XmlPacket> readXmlPacket(const std::filesystem::path& file)
{
    pugi::xml_document document;
    if (!document.load_file(file.c_str()))
        return std::nullopt;
    const pugi::xml_node root = document.child("DATAPACKET");
    if (!root)
        return std::nullopt;

    XmlPacket packet;
    for (const pugi::xml_node field : root.child("METADATA").child("FIELDS").children("FIELD")) {
        packet.fields.push_back(
            {field.attribute("attrname").value(), field.attribute("fieldtype").value(),
             field.attribute("WIDTH").value(), field.attribute("SUBTYPE").value()});
    }
    for (const pugi::xml_attribute param : root.child("METADATA").child("PARAMS").attributes()) {
        if (!packet.params.empty())
            packet.params += ' ';
        packet.params += std::string(param.name()) + '=' + param.value();
    }
    for (const pugi::xml_node row : root.child("ROWDATA").children("ROW")) {
        auto& values = packet.rows.emplace_back();
        for (const pugi::xml_attribute value : row.attributes())
            values[value.name()] = value.value();
    }
    return packet;
}

} // namespace productdata::test
