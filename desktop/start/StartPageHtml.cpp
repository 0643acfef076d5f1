#include "desktop/start/StartPageHtml.h"

#include "core/ILocaleRes.h"
#include "platform/text/MarkupEscape.h"

namespace desktop {

namespace {

using platform::escapeMarkup;

constexpr std::string_view kHelpLink = "<a href=\"kscript:help:\">";

class Seite {
public:
    Seite(const StartPageData& data, core::ILocaleRes& phrasen)
        : m_data(data),
          m_phrasen(phrasen)
    {
    }

    std::string bauen();

private:
    // A phrase of the screen language as HTML text.
    std::string phrase(int number) const { return escapeMarkup(m_phrasen.LoadString(number)); }
    void zeile(std::string text) { m_rows.push_back(std::move(text)); }

    void header();
    void hinweise();
    void datenbereiche();
    void konfiguration();
    void kontakt();

    const StartPageData& m_data;
    core::ILocaleRes& m_phrasen;
    std::vector<std::string> m_rows;
};

std::string Seite::bauen()
{
    header();
    if (m_data.startseite) {
        zeile("<font size = \"-1\"><table width=\"100%\" cellpadding=\"4\"><tr><td width=\"100%\" "
              "valign=\"top\">");
        hinweise();
        zeile("<p></p>");
        datenbereiche();
        zeile("</td></tr></table>");
        zeile("<table width=\"100%\" cellpadding=\"4\"><tr><td width=\"50%\" valign=\"top\">");
        konfiguration();
        zeile("</td><td width=\"50%\" valign=\"top\">");
        kontakt();
        zeile("</td></tr></table></font>");
    } else {
        zeile(m_data.diagnoseHtml);
    }
    zeile("</body></html>");
    std::string html;
    for (const std::string& z : m_rows)
        html += z + "\n";
    return html;
}

void Seite::header()
{
    zeile("<html>");
    zeile("<head><style type=\"text/css\"><!-- a:hover { background-color:#202020 }--></style>"
          "</head>");
    zeile("<body bgcolor=\"FFFFFF\"><font face=\"Arial\"><table width=\"100%\" cellpadding=\"4\">");
    std::string titel =
        "<tr><td><p>" + phrase(333) + "<br><font size=\"+2\"><b>" + escapeMarkup(m_data.name1);
    if (!m_data.name2.empty())
        titel += "<br>" + escapeMarkup(m_data.name2);
    zeile(titel + "</b></font>");
    if (m_data.startseite) {
        zeile(m_phrasen.GetLocale() == "de-DE"
                  ? "<br><font size=\"-1\"><i>Taviro Desktop also works in <a "
                    "href=\"kscript:set:Lang§en-GB\">Englisch</a></i></font>"
                  : "<br><font size=\"-1\"><i>Taviro Desktop läuft auch auf <a "
                    "href=\"kscript:set:Lang§de-DE\">deutsch</a></i></font>");
    }
    zeile("</p></td>");
    if (m_data.logo.empty())
        zeile("<td></td>");
    else
        zeile("<td align=\"right\"><img src=\"" + escapeMarkup(m_data.logo) + "\" width=\"" +
              std::to_string(m_data.windowWidth / 4) + "\"></td>");
    zeile("</tr></table><br><br><br><br>");
}

void Seite::hinweise()
{
    zeile("<font color=\"aa0000\"><p><b>" + phrase(286) + "</b></p>");
    if (m_data.dataCount < 2)
        zeile(phrase(288));
    else
        zeile("<ol><li>" + fillPlaceholders(phrase(287), {"</li><li>"}) + "</li></ol><p>");
    zeile("<p>" + fillPlaceholders(phrase(113), {kHelpLink, "</a>"}) + "</p></font>");
}

void Seite::datenbereiche()
{
    zeile("<p><b>" + phrase(47) + "</b></p><p><table>");
    for (const std::string& customer : m_data.customers) {
        if (customer != m_data.currentCustomer) {
            zeile("<tr><td colspan=\"3\"><a href=\"kscript:set:Cust§" + escapeMarkup(customer) +
                  "\">" + escapeMarkup(customer) + "</a></td></tr>");
            continue;
        }
        for (const StartseiteLieferung& delivery : m_data.lieferungen) {
            std::string reihe = m_data.customers.size() < 2
                                    ? std::string("<tr>")
                                    : "<tr><td>" + escapeMarkup(delivery.customer) + ":&nbsp;</td>";
            const std::string name = escapeMarkup(delivery.delivery);
            if (delivery.delivery != m_data.currentDelivery)
                reihe +=
                    "<td><a href=\"kscript:set:Prod§" + name + "\">" + name + "</a></td><td></td>";
            else
                reihe += "<td><b>" + name + "</b></td><td><b></b></td>";
            zeile(reihe + "</tr>");
        }
    }
    zeile("</table></p>");
}

void Seite::konfiguration()
{
    zeile("<p><b>" + phrase(137) + "</b></p>");
    const std::string version = fillPlaceholders(
        phrase(301),
        {"Desktop (Build " + std::to_string(m_data.versionBuild) + ")",
         std::to_string(m_data.versionRelease), std::to_string(m_data.versionMinor)});
    zeile("<p>" + version + " " + phrase(298) + "</p><ul>");
    zeile("<a href=\"kscript:help:104\">" + phrase(571) + "</a><br>");
    zeile("</ul>");
}

void Seite::kontakt()
{
    zeile("<p><b>" + phrase(138) + "</b></p>");
    if (!m_data.email.empty() || !m_data.url.empty()) {
        zeile("<p>" + fillPlaceholders(phrase(25), {escapeMarkup(m_data.displayName)}) +
              "</p><ul>");
        if (!m_data.email.empty()) {
            const std::string email = escapeMarkup(m_data.email);
            zeile("Email <a href=\"mailto:" + email + "\">" + email + "</a><br>");
        }
        if (!m_data.url.empty()) {
            // An address that already names its scheme keeps it.
            const bool mitSchema =
                m_data.url.starts_with("http://") || m_data.url.starts_with("https://");
            const std::string url = escapeMarkup(m_data.url);
            zeile("Web <a href=\"" + std::string(mitSchema ? "" : "http://") + url + "\">" + url +
                  "</a><br>");
        }
        zeile("</ul>");
    }
    zeile("<p>" + fillPlaceholders(phrase(98), {kHelpLink, "</a>"}) + "</p>");
    const bool national = m_data.isoLand == "DE";
    zeile("<ul>" + phrase(306) + " " +
          std::string(national ? kHerstellerTelefonNational : kHerstellerTelefonInternational) +
          "<br>" + phrase(305) + " " +
          std::string(national ? kHerstellerFaxNational : kHerstellerFaxInternational) + "<br>" +
          "<a href=\"mailto:" + std::string(kMakerEmail) + "\">" +
          std::string(kMakerEmail) + "</a><br>" + "<a href=\"https://www.taviro.example\">" +
          "www.taviro.example</a></ul>");
}

} // namespace

std::string fillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string result;
    auto value = values.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd') &&
            value != values.end()) {
            result += *value++;
            ++i;
            continue;
        }
        result += text[i];
    }
    return result;
}

std::string startPageHtml(const StartPageData& data, core::ILocaleRes& phrasen)
{
    return Seite(data, phrasen).bauen();
}

} // namespace desktop
