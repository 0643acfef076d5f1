#pragma once

#include "layout/IOutput.h"

namespace layout {

// Raises the heading lock for the lifetime of the guard: the engine's own counter, or the
// lock of an engine seen through its face.
class SperreGuard {
public:
    explicit SperreGuard(int& sperre) : m_sperre(&sperre) { ++*m_sperre; }
    explicit SperreGuard(IOutput& out) : m_out(&out)
    {
        m_out->SetUeberschriftSperre(m_out->GetUeberschriftSperre() + 1);
    }
    ~SperreGuard()
    {
        if (m_out != nullptr)
            m_out->SetUeberschriftSperre(m_out->GetUeberschriftSperre() - 1);
        else
            --*m_sperre;
    }
    SperreGuard(const SperreGuard&) = delete;
    SperreGuard& operator=(const SperreGuard&) = delete;

private:
    int* m_sperre = nullptr;
    IOutput* m_out = nullptr;
};

} // namespace layout
