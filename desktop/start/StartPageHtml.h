#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ILocaleRes;
}

namespace desktop {

// One delivery of the current customer as the start page lists it.
struct StartseiteLieferung {
    std::string delivery;
    std::string customer;
};

// What the start page shows: the current data area with its address, the installed data
// areas, the program's version and, in the diagnostics view, the report.
struct StartPageData {
    bool startseite = true; // false: the diagnostics view
    std::string name1;
    std::string name2;
    std::string displayName;
    std::string email;
    std::string url;
    std::string isoLand;
    std::string logo; // the logo picture of the delivery; empty: none
    int windowWidth = 0;
    std::vector<std::string> customers;              // every customer, in list order
    std::vector<StartseiteLieferung> lieferungen; // the deliveries of the current customer
    std::string currentCustomer;
    std::string currentDelivery;
    std::size_t dataCount = 0; // deliveries of all customers
    int versionMinor = 0;
    int versionRelease = 0;
    int versionBuild = 0;
    std::string diagnoseHtml; // the report shown in the diagnostics view
};

// The maker's contact details on the start page.
inline constexpr std::string_view kHerstellerTelefonNational = "040 4711-0";
inline constexpr std::string_view kHerstellerTelefonInternational = "+49 40 4711-0";
inline constexpr std::string_view kHerstellerFaxNational = "040 4711-99";
inline constexpr std::string_view kHerstellerFaxInternational = "+49 40 4711-99";
inline constexpr std::string_view kMakerEmail = "support@taviro.example";

// The start page's HTML in the phrases of the screen language. Every value from the delivery,
// the address or the data root is HTML-escaped, in texts and in links alike; the page's own
// links are "kscript:" commands, "mailto:" and "http(s):" addresses.
std::string startPageHtml(const StartPageData& data, core::ILocaleRes& phrasen);

// Replaces the "%s" and "%d" placeholders of a phrase in order by the given texts.
std::string fillPlaceholders(std::string_view text,
                               std::initializer_list<std::string_view> values);

} // namespace desktop
