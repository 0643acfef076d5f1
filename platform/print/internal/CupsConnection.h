#pragma once

#include "platform/Result.h"

#include <cups/cups.h>

#include <memory>
#include <string>

namespace platform {

struct CloseHttp {
    void operator()(http_t* http) const noexcept { httpClose(http); }
};
using CupsHttp = std::unique_ptr<http_t, CloseHttp>;

struct DeleteIpp {
    void operator()(ipp_t* ipp) const noexcept { ippDelete(ipp); }
};
// An IPP request's answer, freed once.
using IppMessage = std::unique_ptr<ipp_t, DeleteIpp>;

// The print service a caller named, or the user's configured one (CUPS_SERVER, client.conf)
// for an empty `server`, as it appears in error texts.
std::string printServiceName(const std::string& server);

// Opens a connection to the print service `server`: a domain socket path, a host or
// host:port; empty for the user's configured service.
Result<CupsHttp> connectToPrintService(const std::string& server);

// A CUPS option list, freed once.
class CupsOptions {
public:
    CupsOptions() = default;
    ~CupsOptions() { cupsFreeOptions(m_count, m_options); }
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;

    // Sets `name` to `value`, replacing an earlier value of the same name.
    void set(const std::string& name, const std::string& value)
    {
        m_count = cupsAddOption(name.c_str(), value.c_str(), m_count, &m_options);
    }
    int count() const { return m_count; }
    cups_option_t* data() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

} // namespace platform
