#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace online::internal {

// The catalogue phrases of the online services' messages.
enum Phrase : int {
    kNichtErreichbar = 1226,
    kNichtEingerichtet = 1335,
    kNurVerschluesselt = 1336,
    kAuftragNichtGefunden = 1337,
    kKommunikationsfehler = 1338,
    kOhneDieseAngaben = 1339,
    kKeinePositionen = 1340,
    kUngueltigeAntwort = 1341,
    kPositionKeinObjekt = 1342,
    kChargeKeinObjekt = 1343,
    kMengeUngueltig = 1344,
    kFristAbgelaufen = 1345,
    kKeinJson = 1346,
    kPortalNurVerschluesselt = 1347,
    kAnmeldungFehlgeschlagen = 1349,
    kOhneArtikelnummer = 1350,
    kAuftragZuGross = 1351,
    kAntwortZuGross = 1352,
    kZuVieleAnfragen = 1354,
};

// The phrase in the screen language (German without a screen catalogue), its placeholders
// filled with the values in order.
std::string message(Phrase phrase, std::initializer_list<std::string_view> values = {});

// A text of a service's answer (an article or batch number, a status line) as a message shows
// it: control characters written as visible escapes, and cut after kShownCharacters characters
// with "…", so that an answer can neither change the terminal or the dialog nor make a
// message of megabytes.
inline constexpr std::size_t kShownCharacters = 60;
std::string shown(std::string_view text);

} // namespace online::internal
