#pragma once

#include "core/Result.h"
#include "platform/http/testing/LoopbackServer.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace online::testing {

// The fake ERP service's answers: the resource of each request and the fixture file answering it.
inline core::Status serveFakeErp(platform::http::testing::LoopbackServer& server,
                                 const std::filesystem::path& fixtures)
{
    const std::vector<std::pair<std::string, std::string>> routes = {
        {"/salesOrders?orderNo=4711", "order-4711.json"},
        {"/salesOrders?orderNo=4712", "order-4712.json"},
        {"/salesOrders?orderNo=4700", "empty.json"},
        {"/customers?customerId=K100", "customer-K100.json"},
        {"/customers?customerId=200", "customer-200.json"},
        {"/articles?articleNo=A-1", "article-A-1.json"},
        {"/articles?articleNo=A-2", "article-A-2.json"},
        {"/batches?articleNo=A-1&batchNo=B1", "batch-A-1-B1.json"},
        {"/batches?articleNo=A-1&batchNo=B2", "batch-A-1-B2.json"},
        {"/batches?articleNo=A-1&batchNo=B3", "batch-A-1-B3.json"},
    };
    for (const auto& [target, file] : routes) {
        if (auto status = server.answerFromFile(target, fixtures / file); !status)
            return status;
    }
    server.answer("/articles?articleNo=A-9", {500, {}, "database down"});
    return {};
}

// A certificate authority and HTTPS server for one test, removed with it.
class FakeErpServer {
public:
    explicit FakeErpServer(const std::filesystem::path& fixtures)
        : m_folder(std::filesystem::temp_directory_path() /
                   ("taviro-erp-" + std::to_string(::getpid()) + "-" + std::to_string(s_count++)))
    {
        auto certificates = platform::http::testing::TestCertificates::create(m_folder);
        if (!certificates) {
            m_error = certificates.error();
            return;
        }
        m_certificates = *certificates;
        auto server = platform::http::testing::LoopbackServer::start(&m_certificates);
        if (!server) {
            m_error = server.error();
            return;
        }
        m_server = std::move(*server);
        if (auto status = serveFakeErp(*m_server, fixtures); !status)
            m_error = status.error();
    }
    ~FakeErpServer()
    {
        m_server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    const std::string& error() const { return m_error; }
    platform::http::testing::LoopbackServer& server() { return *m_server; }
    const std::filesystem::path& caFile() const { return m_certificates.caFile; }

private:
    static inline int s_count = 0;
    std::filesystem::path m_folder;
    platform::http::testing::TestCertificates m_certificates;
    std::unique_ptr<platform::http::testing::LoopbackServer> m_server;
    std::string m_error;
};

} // namespace online::testing
