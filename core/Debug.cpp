#include "core/Debug.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>

namespace core {

namespace {

std::function<void(std::string_view)>& debugSink()
{
    static std::function<void(std::string_view)> sink;
    return sink;
}

// The workers of a batch run write their lines whole, one after the other.
std::mutex& debugMutex()
{
    static std::mutex mutex;
    return mutex;
}

// A number after "Key:" in /proc/self/status, or 0.
long long procStatusValue(std::string_view key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
            line[key.size()] == ':')
            return std::atoll(line.c_str() + key.size() + 1);
    }
    return 0;
}

std::string format(const char* pattern, auto... values)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

} // namespace

bool DebuggerAktiv()
{
    // Asked once per paragraph by the layout engine: the process status is read once.
    static const bool aktiv = procStatusValue("TracerPid") != 0;
    return aktiv;
}

void DebugAusgabe(std::string_view text)
{
    const std::lock_guard lock(debugMutex());
    if (const auto& sink = debugSink()) {
        sink(text);
        return;
    }
    if (std::getenv("TAVIRO_DEBUG_OUTPUT") != nullptr || DebuggerAktiv())
        std::cerr << text << '\n';
}

void setDebugSink(std::function<void(std::string_view)> sink)
{
    const std::lock_guard lock(debugMutex());
    debugSink() = std::move(sink);
}

std::string SpeicherstatusText(std::string_view prefix)
{
    const std::string p(prefix);
    const struct mallinfo2 heap = ::mallinfo2();
    // Blocks from the heap arenas stand for medium blocks, mapped blocks for large ones.
    const std::string heapLine =
        format("%s | Heap medium: Count %zu, Size %zu, Space %zu / Large Count %zu, Size %zu, "
               "Space %zu",
               p.c_str(), heap.ordblks, heap.uordblks, heap.arena, heap.hblks, heap.hblkhd,
               heap.hblkhd);

    struct sysinfo machine {};
    ::sysinfo(&machine);
    const double unit = static_cast<double>(machine.mem_unit);
    struct rlimit addressLimit {};
    ::getrlimit(RLIMIT_AS, &addressLimit);
    // Without a limit, the address space is the 47-bit user half of x86-64.
    const double totalVirtual = addressLimit.rlim_cur == RLIM_INFINITY
                                    ? static_cast<double>(1ULL << 47)
                                    : static_cast<double>(addressLimit.rlim_cur);
    const double usedVirtual = static_cast<double>(procStatusValue("VmSize")) * 1024.0;
    const std::string memoryLine = format(
        "%s | MainMemory KB: TotalPhys %.2f, AvailPhys %.2f, TotalVirtual %.2f, FreeVirtual %.2f",
        p.c_str(), static_cast<double>(machine.totalram) * unit / 1024.0,
        static_cast<double>(machine.freeram) * unit / 1024.0, totalVirtual / 1024.0,
        (totalVirtual - usedVirtual) / 1024.0);

    DebugAusgabe(heapLine);
    DebugAusgabe(memoryLine);
    return heapLine + "\r\n" + memoryLine;
}

std::string SpeicherAlsHex(const void* block, std::size_t length)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    if (block == nullptr)
        return {};
    const auto* bytes = static_cast<const unsigned char*>(block);
    std::string hex;
    hex.reserve(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 0x0F];
    }
    return hex;
}

} // namespace core
