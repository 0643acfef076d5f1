#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace core {

// True when a debugger is attached to the process (a tracer in /proc/self/status) when first
// asked; the answer is kept for the process.
bool DebuggerAktiv();

// Writes one line to the debug output. Like a platform debug channel it is
// silent unless someone listens: the line goes to the installed sink, by default
// to standard error when TAVIRO_DEBUG_OUTPUT is set or a debugger is attached.
void DebugAusgabe(std::string_view text);

// Replaces the debug output's sink; an empty function restores the default.
void setDebugSink(std::function<void(std::string_view)> sink);

// Two lines on the memory state (heap blocks, then machine and address space in
// KB with two decimals), each written with DebugAusgabe, joined by CR LF.
std::string SpeicherstatusText(std::string_view prefix);

// The block as hexadecimal text, two upper-case digits per byte in memory order;
// an absent block gives the empty text.
std::string SpeicherAlsHex(const void* block, std::size_t length);

} // namespace core
