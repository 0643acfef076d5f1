#pragma once

#include <string>

namespace productdata {

// A supplier's address as documents print it, read as text from the address table.
struct TAnschriftRecord {
    std::string Kurzname;    // key of the address table
    std::string Anzeigename; // printed-by name; the short name when the row has none
    std::string Name1;
    std::string Name2;
    std::string Strasse1;
    std::string Strasse2;
    std::string Postfach;
    std::string PlzStrasse;  // postcode of the street address
    std::string PlzPostfach; // postcode of the post-office box
    std::string IsoLand;
    std::string Ort1;
    std::string Ort2;
    std::string LandName; // no column holds it; stays empty
    std::string Telefon;
    std::string Telefax;
    std::string GefahrfallTelefon;
    std::string ErsteHilfeTelefon;
    std::string EtikettTelefon;
    std::string Email;
    std::string Url;
};

} // namespace productdata
