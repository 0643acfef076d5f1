#include "platform/dataset/internal/CodePage.h"

#include "platform/dataset/internal/Unicode.h"
#include "platform/text/Windows1252.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace platform::dataset::internal {

namespace {

struct LanguageCodePage {
    std::uint16_t primaryLanguage; // low 10 bits of the LCID
    int codePage;
};

constexpr LanguageCodePage kLanguageCodePages[] = {
    {0x05, 1250}, {0x0E, 1250}, {0x15, 1250}, {0x18, 1250}, {0x1A, 1250}, {0x1B, 1250},
    {0x1C, 1250}, {0x24, 1250}, {0x02, 1251}, {0x19, 1251}, {0x22, 1251}, {0x23, 1251},
    {0x2F, 1251}, {0x3F, 1251}, {0x44, 1251}, {0x08, 1253}, {0x1F, 1254}, {0x0D, 1255},
    {0x01, 1256}, {0x20, 1256}, {0x29, 1256}, {0x25, 1257}, {0x26, 1257}, {0x27, 1257},
    {0x2A, 1258}, {0x1E, 874},  {0x11, 932},  {0x12, 949},
};

// Chinese depends on the sublanguage: simplified (PRC, Singapore) or traditional.
constexpr std::uint16_t kChinese = 0x04;
constexpr std::int32_t kChineseSimplifiedLcids[] = {0x0804, 0x1004};

struct ConverterClose {
    void operator()(UConverter* converter) const noexcept { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

Converter openStrict(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status))
        return nullptr;
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    return U_SUCCESS(status) ? std::move(converter) : nullptr;
}

std::string icuNameOf(int number)
{
    return "windows-" + std::to_string(number);
}

// The UTF-8 form of each byte of Windows-1252: one byte for ASCII, two for 0xA0 to 0xFF and
// for the unassigned bytes of 0x80 to 0x9F, three for that range's letters and signs.
struct Utf8Form {
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
};

std::array<Utf8Form, 256> utf8FormsOf1252()
{
    std::array<Utf8Form, 256> forms;
    for (unsigned byte = 0; byte < 256; ++byte) {
        std::string utf8;
        appendUtf8(utf8, windows1252CodePoint(static_cast<unsigned char>(byte)));
        Utf8Form& form = forms[byte];
        form.length = static_cast<std::uint8_t>(utf8.size());
        std::copy(utf8.begin(), utf8.end(), form.bytes.begin());
    }
    return forms;
}

const std::array<Utf8Form, 256> kUtf8Of1252 = utf8FormsOf1252();

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t eightBytes(const char* at)
{
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
}

bool decode1252(std::string_view bytes, std::string& out)
{
    // Loaded tables hold millions of these texts: plain ASCII is taken over as it is, the rest
    // is sized exactly first and then written in place, eight ASCII bytes at a time.
    const char* in = bytes.data();
    const std::size_t count = bytes.size();
    std::size_t length = 0;
    for (std::size_t i = 0; i < count;) {
        if (i + 8 <= count && (eightBytes(in + i) & kHighBits) == 0) {
            length += 8;
            i += 8;
            continue;
        }
        length += kUtf8Of1252[static_cast<unsigned char>(in[i++])].length;
    }
    if (length == count) {
        out.assign(bytes);
        return true;
    }
    out.clear();
    out.resize(length);
    char* o = out.data();
    for (std::size_t i = 0; i < count;) {
        if (i + 8 <= count && (eightBytes(in + i) & kHighBits) == 0) {
            std::memcpy(o, in + i, 8);
            o += 8;
            i += 8;
            continue;
        }
        const char c = in[i++];
        if (static_cast<unsigned char>(c) < 0x80) {
            *o++ = c;
            continue;
        }
        const Utf8Form& form = kUtf8Of1252[static_cast<unsigned char>(c)];
        *o++ = form.bytes[0];
        *o++ = form.bytes[1];
        if (form.length == 3)
            *o++ = form.bytes[2];
    }
    return true;
}

bool encode1252(std::string_view utf8, std::string& out)
{
    out.clear();
    out.reserve(utf8.size());
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++pos;
            continue;
        }
        if (!nextCodePoint(utf8, pos, c))
            return false;
        const auto byte = windows1252Byte(c);
        if (!byte)
            return false;
        out += static_cast<char>(*byte);
    }
    return true;
}

} // namespace

std::optional<CodePage> CodePage::forLcid(std::optional<std::int32_t> lcid)
{
    if (!lcid)
        return open(1252);
    const auto primary = static_cast<std::uint16_t>(*lcid & 0x3FF);
    if (primary == kChinese) {
        for (std::int32_t simplified : kChineseSimplifiedLcids) {
            if (*lcid == simplified)
                return open(936);
        }
        return open(950);
    }
    for (const LanguageCodePage& entry : kLanguageCodePages) {
        if (entry.primaryLanguage == primary)
            return open(entry.codePage);
    }
    return open(1252);
}

std::optional<CodePage> CodePage::open(int number)
{
    CodePage page(number);
    if (number == 1252)
        return page;
    Converter converter = openStrict(icuNameOf(number));
    if (!converter)
        return std::nullopt;
    page.m_converter = std::shared_ptr<UConverter>(converter.release(), ConverterClose{});
    return page;
}

bool CodePage::decode(std::string_view bytes, std::string& out) const
{
    if (!m_converter)
        return decode1252(bytes, out);
    ucnv_reset(m_converter.get());
    std::vector<UChar> units(bytes.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_toUChars(m_converter.get(), units.data(), static_cast<int32_t>(units.size()),
                      bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return false;
    const std::string_view raw(reinterpret_cast<const char*>(units.data()),
                               static_cast<std::size_t>(length) * 2);
    return utf16leToUtf8(raw, out); // ICU's UChar is host order; Linux hosts are little-endian
}

bool CodePage::encode(std::string_view utf8, std::string& out) const
{
    if (!m_converter)
        return encode1252(utf8, out);
    std::string utf16;
    if (!utf8ToUtf16le(utf8, utf16))
        return false;
    ucnv_reset(m_converter.get());
    out.assign(utf16.size() * 2 + 16, '\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(m_converter.get(), out.data(), static_cast<int32_t>(out.size()),
                        reinterpret_cast<const UChar*>(utf16.data()),
                        static_cast<int32_t>(utf16.size() / 2), &status);
    if (U_FAILURE(status))
        return false;
    out.resize(static_cast<std::size_t>(length));
    return true;
}

} // namespace platform::dataset::internal
