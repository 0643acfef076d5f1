#pragma once

#include "core/Result.h"
#include "core/ServiceSlot.h"

#include <stdexcept>
#include <string>

namespace core {

// A right refused by AssureRight. With a right code the message reads
// "Recht <code> verweigert."; otherwise it is the text itself.
class ESecurityException : public std::runtime_error {
public:
    ESecurityException(const std::string& text, bool right);
    std::string rightNotGranted;
};

// The signed-in user and the checks of rights by right code (such as "/Dr/",
// printing).
class ISecurity {
public:
    virtual ~ISecurity() = default;
    virtual void Login(const std::string& ALoginName) = 0;
    // Signs in at a server that checks the password. Fails, and leaves the
    // current sign-in as it was, when the password cannot be checked.
    virtual Status LoginToServer(const std::string& ALoginName, const std::string& APassword,
                                 const std::string& AServer, const std::string& AAppName) = 0;
    virtual void Logout() = 0;
    virtual bool IsConnected() const = 0;
    virtual std::string GetLoginName() const = 0;
    virtual std::string GetPassword() const = 0;
    virtual std::string GetInitials() const = 0;
    virtual std::string GetCompName() const = 0;
    virtual bool CheckRight(const std::string& right) const = 0;
    // Throws ESecurityException when CheckRight refuses the right.
    virtual void AssureRight(const std::string& right) const = 0;
};

// The installed security; empty until a front end sets it.
ServiceSlot<ISecurity>& Security();

} // namespace core
