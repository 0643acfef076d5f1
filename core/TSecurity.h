#pragma once

#include "core/Security.h"

namespace core {

// Rights by two texts of right codes: "*" in Granted grants every right not
// named in Denied. A plain Login grants everything (the desktop signs in the
// anonymous user); Logout refuses everything.
class TSecurity : public ISecurity {
public:
    TSecurity();
    explicit TSecurity(std::string computerName);

    void Login(const std::string& ALoginName) override;
    Status LoginToServer(const std::string& ALoginName, const std::string& APassword,
                         const std::string& AServer, const std::string& AAppName) override;
    void Logout() override;
    bool IsConnected() const override { return !m_initials.empty(); }
    std::string GetLoginName() const override { return m_loginName; }
    std::string GetPassword() const override { return m_password; }
    std::string GetInitials() const override { return m_initials; }
    std::string GetCompName() const override { return m_computerName; }
    bool CheckRight(const std::string& right) const override;
    void AssureRight(const std::string& right) const override;

private:
    std::string m_loginName;
    std::string m_password;
    std::string m_initials;
    std::string m_computerName;
    std::string m_granted;
    std::string m_denied;
};

} // namespace core
