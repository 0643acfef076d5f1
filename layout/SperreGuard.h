#pragma once

namespace layout {

// Raises the heading lock for the lifetime of the guard.
class SperreGuard {
public:
    explicit SperreGuard(int& sperre) : m_sperre(sperre) { ++m_sperre; }
    ~SperreGuard() { --m_sperre; }
    SperreGuard(const SperreGuard&) = delete;
    SperreGuard& operator=(const SperreGuard&) = delete;

private:
    int& m_sperre;
};

} // namespace layout
