#include "core/TSecurity.h"

#include <climits>

#include <unistd.h>

namespace core {

namespace {

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

} // namespace

ESecurityException::ESecurityException(const std::string& text, bool right)
    : std::runtime_error(right ? "Recht " + text + " verweigert." : text),
      rightNotGranted(right ? text : std::string())
{
}

ServiceSlot<ISecurity>& Security()
{
    static ServiceSlot<ISecurity> slot;
    return slot;
}

TSecurity::TSecurity() : TSecurity(hostName()) {}

TSecurity::TSecurity(std::string computerName) : m_computerName(std::move(computerName)) {}

void TSecurity::Login(const std::string& ALoginName)
{
    m_loginName = ALoginName;
    m_password.clear();
    m_initials.clear();
    m_granted = "*";
    m_denied.clear();
}

Status TSecurity::LoginToServer(const std::string& ALoginName, const std::string& APassword,
                                const std::string& AServer, const std::string&)
{
    // There is no user server to check a password against; accepting one
    // unchecked would grant every right to whoever types any password.
    if (!APassword.empty())
        return Error{"cannot sign in " + ALoginName + (AServer.empty() ? "" : " at " + AServer) +
                     ": no server checks passwords"};
    Login(ALoginName);
    return Status::success();
}

void TSecurity::Logout()
{
    m_loginName.clear();
    m_password.clear();
    m_initials.clear();
    m_granted.clear();
    m_denied = "*";
}

bool TSecurity::CheckRight(const std::string& right) const
{
    // An empty code is found in no text: granted only by the wildcard.
    auto contains = [&right](const std::string& text) {
        return !right.empty() && text.find(right) != std::string::npos;
    };
    if (!contains(m_granted) && m_granted != "*")
        return false;
    return !contains(m_denied);
}

void TSecurity::AssureRight(const std::string& right) const
{
    if (!CheckRight(right))
        throw ESecurityException(right, true);
}

} // namespace core
