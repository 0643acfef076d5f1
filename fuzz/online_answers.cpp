// Feeds bytes to the readers of the online services' answers. As the ERP service's answers: the
// parts separated by a line "====ANSWER====" answer the sales order, the customer, every article
// and every batch (a part left out answers 404), and the order is flattened into lines. As the
// portal's download list: the lines are split and added to a dispatch log in memory.
#include "online/TServiceOrdavelModule.h"
#include "online/TVersandModule.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace http = platform::http;

constexpr std::string_view kSeparator = "\n====ANSWER====\n";

// The ERP client with the fuzz input for a service: each resource is answered by its part.
class AnsweringOrdavel : public online::TServiceOrdavelModule {
public:
    explicit AnsweringOrdavel(std::vector<std::string_view> parts)
        : TServiceOrdavelModule({"https://erp.invalid/", "dGVzdDp0ZXN0", {}, "de-DE,en-GB"}),
          m_parts(std::move(parts))
    {
        setShowMessages(false);
        setPause([](std::chrono::milliseconds) {});
    }

protected:
    http::Response transport(const http::Request& request) override
    {
        constexpr std::string_view kResources[] = {"salesOrders?", "customers?", "articles?",
                                                   "batches?"};
        for (std::size_t i = 0; i < std::size(kResources); ++i) {
            if (request.url.find(kResources[i]) == std::string::npos)
                continue;
            if (i < m_parts.size())
                return {http::FailureKind::None, {}, 200, std::string(m_parts[i]), {}, request.url};
            break;
        }
        return {http::FailureKind::Http, "HTTP/1.1 404 Not Found", 404, {}, {}, request.url};
    }

private:
    std::vector<std::string_view> m_parts;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::vector<std::string_view> parts;
    for (std::string_view rest = input; !rest.empty();) {
        const std::size_t end = rest.find(kSeparator);
        parts.push_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + kSeparator.size());
    }
    AnsweringOrdavel ordavel(std::move(parts));
    const online::TOrdavelAuftragArray orderLines = ordavel.AuftragsinfosLesen("4711");
    // What the client promises of its lines, whatever the answers: within the bound, and each
    // naming the article a label is made of.
    const auto withoutArticle = [](const online::TOrdavelAuftrag& line) {
        return line.ProduktMaterialnr.empty();
    };
    if (orderLines.size() > online::TServiceOrdavelModule::kMaxRows ||
        std::ranges::any_of(orderLines, withoutArticle))
        __builtin_trap();

    std::vector<std::string> lines;
    std::istringstream text{std::string(input)};
    for (std::string line; std::getline(text, line);)
        lines.push_back(std::move(line));
    platform::dataset::Table log = online::TVersandModule::NewTable();
    (void)online::EnterDownloads(log, lines);
    return 0;
}
