#pragma once

#include <memory>
#include <utility>

namespace core {

// A program-wide slot that holds the installed implementation of a service
// interface. The front end fills it at start-up; code that may run earlier asks
// whether it is set. Holders of the shared reference keep the service alive.
template <class Interface>
class ServiceSlot {
public:
    Interface* get() const { return m_service.get(); }
    Interface* operator->() const { return m_service.get(); }
    explicit operator bool() const { return m_service != nullptr; }

    const std::shared_ptr<Interface>& shared() const { return m_service; }
    void set(std::shared_ptr<Interface> service) { m_service = std::move(service); }
    void reset() { m_service.reset(); }

private:
    std::shared_ptr<Interface> m_service;
};

} // namespace core
