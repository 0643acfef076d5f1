#include "platform/canvas/internal/FontTables.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// Full Windows names come before the partial names that they contain ("Malgun Gothic" before
// "Gothic", "NSimSun" shares "SimSun"). Liberation faces are metric-compatible with Arial,
// Times New Roman and Courier New, so line breaks fall where they fell on Windows.
constexpr FaceAlias kFaceAliases[] = {
    {"Microsoft Sans Serif", "Liberation Sans", FontKind::Sans},
    {"Arial", "Liberation Sans", FontKind::Sans},
    {"Helvetica", "Liberation Sans", FontKind::Sans},
    {"Times New Roman", "Liberation Serif", FontKind::Serif},
    {"Times", "Liberation Serif", FontKind::Serif},
    {"Courier New", "Liberation Mono", FontKind::Mono},
    {"Courier", "Liberation Mono", FontKind::Mono},
    {"Lucida Console", "Liberation Mono", FontKind::Mono},
    {"Consolas", "Liberation Mono", FontKind::Mono},
    {"Verdana", "DejaVu Sans", FontKind::Sans},
    {"Tahoma", "DejaVu Sans", FontKind::Sans},
    {"Segoe UI", "Noto Sans", FontKind::Sans},
    {"Calibri", "Liberation Sans", FontKind::Sans},
    {"Cambria", "Liberation Serif", FontKind::Serif},
    {"Georgia", "DejaVu Serif", FontKind::Serif},
    {"Malgun", "Noto Sans CJK KR", FontKind::Sans},
    {"Gulim", "Noto Sans CJK KR", FontKind::Sans},
    {"Dotum", "Noto Sans CJK KR", FontKind::Sans},
    {"Batang", "Noto Serif CJK KR", FontKind::Serif},
    {"Gungsuh", "Noto Serif CJK KR", FontKind::Serif},
    {"YaHei", "Noto Sans CJK SC", FontKind::Sans},
    {"SimHei", "Noto Sans CJK SC", FontKind::Sans},
    {"SimSun", "Noto Serif CJK SC", FontKind::Serif},
    {"JhengHei", "Noto Sans CJK TC", FontKind::Sans},
    {"MingLiU", "Noto Serif CJK TC", FontKind::Serif},
    {"Meiryo", "Noto Sans CJK JP", FontKind::Sans},
    {"Gothic", "Noto Sans CJK JP", FontKind::Sans},
    {"Mincho", "Noto Serif CJK JP", FontKind::Serif},
    {"Leelawadee", "Noto Sans Thai", FontKind::Sans},
    {"Cordia", "Noto Sans Thai", FontKind::Sans},
    {"Angsana", "Noto Serif Thai", FontKind::Serif},
    {"David", "Noto Serif Hebrew", FontKind::Serif},
    {"Traditional Arabic", "Noto Naskh Arabic", FontKind::Serif},
    {"Mangal", "Noto Sans Devanagari", FontKind::Sans},
};

// Windows character set numbers (the lfCharSet values) with a language.
constexpr CharsetInfo kCharsets[] = {
    {0, "de", "Liberation Sans", "Liberation Serif"},
    {128, "ja", "Noto Sans CJK JP", "Noto Serif CJK JP"},
    {129, "ko", "Noto Sans CJK KR", "Noto Serif CJK KR"},
    {130, "ko", "Noto Sans CJK KR", "Noto Serif CJK KR"},
    {134, "zh-cn", "Noto Sans CJK SC", "Noto Serif CJK SC"},
    {136, "zh-tw", "Noto Sans CJK TC", "Noto Serif CJK TC"},
    {161, "el", "Liberation Sans", "Liberation Serif"},
    {162, "tr", "Liberation Sans", "Liberation Serif"},
    {163, "vi", "Liberation Sans", "Liberation Serif"},
    {177, "he", "Noto Sans Hebrew", "Noto Serif Hebrew"},
    {178, "ar", "Noto Sans Arabic", "Noto Naskh Arabic"},
    {186, "lt", "Liberation Sans", "Liberation Serif"},
    {204, "ru", "Liberation Sans", "Liberation Serif"},
    {222, "th", "Noto Sans Thai", "Noto Serif Thai"},
    {238, "pl", "Liberation Sans", "Liberation Serif"},
};

constexpr std::string_view kSansFallbacks =
    "Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,Noto Sans Devanagari,"
    "Noto Sans CJK SC,DejaVu Sans";
constexpr std::string_view kSerifFallbacks =
    "Noto Serif,Noto Naskh Arabic,Noto Serif Hebrew,Noto Serif Thai,Noto Serif Devanagari,"
    "Noto Serif CJK SC,DejaVu Serif";

bool containsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto equal = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), equal) != text.end();
}

} // namespace

const FaceAlias* findFaceAlias(std::string_view face)
{
    for (const FaceAlias& alias : kFaceAliases) {
        if (containsIgnoringCase(face, alias.windowsName))
            return &alias;
    }
    return nullptr;
}

const CharsetInfo* findCharset(int charset)
{
    for (const CharsetInfo& info : kCharsets) {
        if (info.charset == charset)
            return &info;
    }
    return nullptr;
}

std::string_view fallbackFamilies(FontKind kind)
{
    switch (kind) {
    case FontKind::Sans:
    case FontKind::Mono:
        return kSansFallbacks;
    case FontKind::Serif:
        return kSerifFallbacks;
    }
    return kSansFallbacks;
}

std::string_view genericFamily(FontKind kind)
{
    switch (kind) {
    case FontKind::Sans:
        return "sans-serif";
    case FontKind::Serif:
        return "serif";
    case FontKind::Mono:
        return "monospace";
    }
    return "sans-serif";
}

} // namespace platform
