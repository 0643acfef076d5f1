#include "platform/pdf/internal/Type2Charstring.h"

#include "platform/pdf/internal/CffProgram.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Limits of the Type 2 charstring format.
constexpr std::size_t kMaxStack = 48;
constexpr int kMaxNesting = 10;
constexpr std::size_t kTransientSlots = 32;

enum : int {
    kHstem = 1, kVstem = 3, kVmoveto = 4, kRlineto = 5, kHlineto = 6, kVlineto = 7,
    kRrcurveto = 8, kCallsubr = 10, kReturn = 11, kEndchar = 14, kHstemhm = 18,
    kHintmask = 19, kCntrmask = 20, kRmoveto = 21, kHmoveto = 22, kVstemhm = 23,
    kRcurveline = 24, kRlinecurve = 25, kVvcurveto = 26, kHhcurveto = 27, kShortInt = 28,
    kCallgsubr = 29, kVhcurveto = 30, kHvcurveto = 31,
};

// Two-byte operators (after the escape byte).
enum : int {
    kDotsection = 0, kAnd = 3, kOr = 4, kNot = 5, kAbs = 9, kAdd = 10, kSub = 11, kDiv = 12,
    kNeg = 14, kEq = 15, kDrop = 18, kPut = 20, kGet = 21, kIfelse = 22, kRandom = 23,
    kMul = 24, kSqrt = 26, kDup = 27, kExch = 28, kIndex = 29, kRoll = 30, kHflex = 34,
    kFlex = 35, kHflex1 = 36, kFlex1 = 37,
};

std::size_t subrBias(std::size_t count)
{
    if (count < 1240)
        return 107;
    if (count < 33900)
        return 1131;
    return 32768;
}

bool stemArgs(std::size_t n) { return n >= 2 && n % 2 == 0; }
bool curveArgs4(std::size_t n) { return n >= 4 && (n % 4 == 0 || n % 4 == 1); }

// Whether a path or hint operator takes n arguments; nullptr for a reserved byte.
using ArgRule = bool (*)(std::size_t);
ArgRule argRule(int op)
{
    switch (op) {
    case kHstem:
    case kVstem:
    case kHstemhm:
    case kVstemhm:
        return &stemArgs;
    case kVmoveto:
    case kHmoveto:
        return [](std::size_t n) { return n == 1; };
    case kRmoveto:
        return [](std::size_t n) { return n == 2; };
    case kRlineto:
        return [](std::size_t n) { return n >= 2 && n % 2 == 0; };
    case kHlineto:
    case kVlineto:
        return [](std::size_t n) { return n >= 1; };
    case kRrcurveto:
        return [](std::size_t n) { return n >= 6 && n % 6 == 0; };
    case kRcurveline:
        return [](std::size_t n) { return n >= 8 && (n - 2) % 6 == 0; };
    case kRlinecurve:
        return [](std::size_t n) { return n >= 8 && (n - 6) % 2 == 0; };
    case kVvcurveto:
    case kHhcurveto:
    case kVhcurveto:
    case kHvcurveto:
        return &curveArgs4;
    case kEndchar:
        return [](std::size_t n) { return n == 0 || n == 4; };
    default:
        return nullptr;
    }
}

bool draws(int op)
{
    return op != kHstem && op != kVstem && op != kHstemhm && op != kVstemhm && op != kVmoveto &&
           op != kHmoveto && op != kRmoveto && op != kEndchar;
}

class Runner {
public:
    Runner(const std::vector<std::string_view>& globalSubrs,
           const std::vector<std::string_view>& localSubrs, CharstringRun& run)
        : m_global(globalSubrs), m_local(localSubrs), m_run(run)
    {
    }

    void start(std::string_view program) { execute(program, 0); }

private:
    bool fail(std::string text)
    {
        if (m_run.problem.empty())
            m_run.problem = std::move(text);
        return false;
    }

    bool push(double value)
    {
        if (m_stack.size() >= kMaxStack)
            return fail("the argument stack overflows");
        m_stack.push_back(value);
        return true;
    }

    // Checks the arguments of a stack-clearing operator; the first such operator may carry
    // the glyph's width as an extra first argument.
    bool takeArgs(int op, ArgRule rule)
    {
        std::size_t n = m_stack.size();
        if (m_widthOpen) {
            m_widthOpen = false;
            if (!rule(n) && n > 0 && rule(n - 1))
                --n;
        }
        if (!rule(n))
            return fail("operator " + std::to_string(op) + " takes " + std::to_string(n) +
                        " arguments");
        if (op == kHstem || op == kVstem || op == kHstemhm || op == kVstemhm)
            m_stems += n / 2;
        m_stack.clear();
        return true;
    }

    bool hintmask(std::string_view program, std::size_t& p)
    {
        if (!m_stack.empty() && !takeArgs(kVstem, &stemArgs))
            return false;
        m_widthOpen = false;
        m_stack.clear();
        const std::size_t bytes = (m_stems + 7) / 8;
        if (bytes > program.size() - p)
            return fail("a hint mask runs past the end of its program");
        p += bytes;
        return true;
    }

    bool call(bool global, int depth)
    {
        if (m_stack.empty())
            return fail("a subroutine call without its number");
        const std::vector<std::string_view>& subrs = global ? m_global : m_local;
        const double number = m_stack.back();
        m_stack.pop_back();
        const double index = number + static_cast<double>(subrBias(subrs.size()));
        if (index < 0 || index >= static_cast<double>(subrs.size()) || index != std::floor(index))
            return fail(std::string(global ? "global" : "local") + " subroutine " +
                        std::to_string(static_cast<long long>(number)) + " does not exist");
        const auto i = static_cast<std::size_t>(index);
        (global ? m_run.globalSubrs : m_run.localSubrs).insert(i);
        return execute(subrs[i], depth + 1);
    }

    bool arithmetic(int op)
    {
        const auto need = [&](std::size_t n) {
            return m_stack.size() >= n || fail("escape operator " + std::to_string(op) +
                                                " lacks its arguments");
        };
        const auto pop = [&] {
            const double v = m_stack.back();
            m_stack.pop_back();
            return v;
        };
        switch (op) {
        case kAbs:
        case kNeg:
        case kNot:
        case kSqrt:
        case kDrop: {
            if (!need(1))
                return false;
            const double a = pop();
            if (op == kDrop)
                return true;
            return push(op == kAbs ? std::fabs(a)
                        : op == kNeg ? -a
                        : op == kNot ? (a == 0 ? 1 : 0)
                                     : std::sqrt(std::fabs(a)));
        }
        case kAnd:
        case kOr:
        case kAdd:
        case kSub:
        case kDiv:
        case kEq:
        case kMul: {
            if (!need(2))
                return false;
            const double b = pop();
            const double a = pop();
            switch (op) {
            case kAnd: return push(a != 0 && b != 0 ? 1 : 0);
            case kOr: return push(a != 0 || b != 0 ? 1 : 0);
            case kAdd: return push(a + b);
            case kSub: return push(a - b);
            case kDiv: return push(b == 0 ? 0 : a / b);
            case kEq: return push(a == b ? 1 : 0);
            default: return push(a * b);
            }
        }
        case kDup:
            return need(1) && push(m_stack.back());
        case kExch:
            if (!need(2))
                return false;
            std::swap(m_stack[m_stack.size() - 1], m_stack[m_stack.size() - 2]);
            return true;
        case kRandom:
            return push(0.5);
        case kPut: {
            if (!need(2))
                return false;
            const double slot = pop();
            const double value = pop();
            if (slot < 0 || slot >= kTransientSlots)
                return fail("put into a transient slot that does not exist");
            m_transient[static_cast<std::size_t>(slot)] = value;
            return true;
        }
        case kGet: {
            if (!need(1))
                return false;
            const double slot = pop();
            if (slot < 0 || slot >= kTransientSlots)
                return fail("get from a transient slot that does not exist");
            return push(m_transient[static_cast<std::size_t>(slot)]);
        }
        case kIfelse: {
            if (!need(4))
                return false;
            const double v2 = pop();
            const double v1 = pop();
            const double s2 = pop();
            const double s1 = pop();
            return push(v1 <= v2 ? s1 : s2);
        }
        case kIndex: {
            if (!need(1))
                return false;
            const double i = pop();
            const std::size_t at = i < 0 ? 0 : static_cast<std::size_t>(i);
            if (at >= m_stack.size())
                return fail("index reaches below the argument stack");
            return push(m_stack[m_stack.size() - 1 - at]);
        }
        case kRoll: {
            if (!need(2))
                return false;
            pop();
            const double n = pop();
            if (n < 0 || n > static_cast<double>(m_stack.size()))
                return fail("roll reaches below the argument stack");
            return true;
        }
        default:
            return fail("escape operator " + std::to_string(op) + " is reserved");
        }
    }

    bool escape(int op)
    {
        struct Flex {
            int op;
            std::size_t args;
        };
        constexpr std::array<Flex, 4> kFlexes{
            {{kHflex, 7}, {kFlex, 13}, {kHflex1, 9}, {kFlex1, 11}}};
        if (op == kDotsection) {
            m_stack.clear();
            return true;
        }
        for (const Flex& flex : kFlexes) {
            if (flex.op != op)
                continue;
            m_widthOpen = false;
            if (m_stack.size() != flex.args)
                return fail("escape operator " + std::to_string(op) + " takes " +
                            std::to_string(m_stack.size()) + " arguments");
            m_stack.clear();
            m_run.drawsOutline = true;
            return true;
        }
        return arithmetic(op);
    }

    bool number(std::string_view program, std::size_t& p)
    {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(program[p + i]); };
        const int b = byte(0);
        const std::size_t length = b == kShortInt ? 3 : b == 255 ? 5 : b >= 247 ? 2 : 1;
        if (length > program.size() - p)
            return fail("a number runs past the end of its program");
        double value = 0;
        if (b == kShortInt)
            value = static_cast<std::int16_t>((byte(1) << 8) | byte(2));
        else if (b == 255)
            value = static_cast<std::int32_t>((std::uint32_t(byte(1)) << 24) |
                                              (std::uint32_t(byte(2)) << 16) |
                                              (std::uint32_t(byte(3)) << 8) | byte(4)) /
                    65536.0;
        else if (b <= 246)
            value = b - 139;
        else if (b <= 250)
            value = (b - 247) * 256 + byte(1) + 108;
        else
            value = -(b - 251) * 256 - byte(1) - 108;
        p += length;
        return push(value);
    }

    bool execute(std::string_view program, int depth)
    {
        if (depth > kMaxNesting)
            return fail("subroutines nest deeper than " + std::to_string(kMaxNesting));
        for (std::size_t p = 0; p < program.size();) {
            const int b = static_cast<unsigned char>(program[p]);
            if (b == kShortInt || b >= 32) {
                if (!number(program, p))
                    return false;
                continue;
            }
            ++p;
            switch (b) {
            case kCallsubr:
            case kCallgsubr:
                if (!call(b == kCallgsubr, depth))
                    return false;
                if (m_ended)
                    return true;
                continue;
            case kReturn:
                return depth > 0 || fail("return outside a subroutine");
            case kHintmask:
            case kCntrmask:
                if (!hintmask(program, p))
                    return false;
                continue;
            case kCffEscape:
                if (p >= program.size())
                    return fail("an escape byte ends its program");
                if (!escape(static_cast<unsigned char>(program[p++])))
                    return false;
                continue;
            default:
                break;
            }
            const ArgRule rule = argRule(b);
            if (rule == nullptr)
                return fail("operator " + std::to_string(b) + " is reserved");
            if (!takeArgs(b, rule))
                return false;
            if (draws(b))
                m_run.drawsOutline = true;
            if (b == kEndchar) {
                m_ended = true;
                return true;
            }
        }
        return depth > 0 || fail("the glyph program ends without endchar");
    }

    const std::vector<std::string_view>& m_global;
    const std::vector<std::string_view>& m_local;
    CharstringRun& m_run;
    std::vector<double> m_stack;
    std::array<double, kTransientSlots> m_transient{};
    std::size_t m_stems = 0;
    bool m_widthOpen = true;
    bool m_ended = false;
};

} // namespace

CharstringRun runCharstring(std::string_view program,
                            const std::vector<std::string_view>& globalSubrs,
                            const std::vector<std::string_view>& localSubrs)
{
    CharstringRun run;
    Runner(globalSubrs, localSubrs, run).start(program);
    return run;
}

} // namespace platform
