#include "platform/pdf/internal/SystemFontPrograms.h"

#include <fontconfig/fontconfig.h>

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace platform {

namespace {

struct FontFile {
    std::string path;
    int face = 0;
};

std::optional<FontFile> fontFileOf(const std::string& postScriptName)
{
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_POSTSCRIPT_NAME,
                       reinterpret_cast<const FcChar8*>(postScriptName.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    std::optional<FontFile> found;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && !found; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        // The upper bits number the named instances of a variable font.
        found = FontFile{reinterpret_cast<const char*>(file), index & 0xFFFF};
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

std::optional<std::uint32_t> bigEndian(std::ifstream& in, std::uint64_t at, int width)
{
    unsigned char bytes[4] = {};
    in.seekg(static_cast<std::streamoff>(at));
    if (!in.read(reinterpret_cast<char*>(bytes), width))
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

struct TableLocation {
    std::uint64_t offset = 0;
    std::uint32_t length = 0;
};

// Where the 'CFF ' table of one face of an OpenType font or collection lies.
std::optional<TableLocation> cffTable(const FontFile& file)
{
    constexpr std::uint32_t kCollection = 0x74746366; // "ttcf"
    constexpr std::uint32_t kCffTag = 0x43464620;     // "CFF "
    std::ifstream in(file.path, std::ios::binary);
    auto offset = bigEndian(in, 0, 4);
    std::uint64_t directory = 0;
    if (offset && *offset == kCollection) {
        const auto count = bigEndian(in, 8, 4);
        if (!count || static_cast<std::uint32_t>(file.face) >= *count)
            return std::nullopt;
        const auto at = bigEndian(in, 12 + 4 * std::uint64_t(file.face), 4);
        if (!at)
            return std::nullopt;
        directory = *at;
    }
    const auto tables = bigEndian(in, directory + 4, 2);
    if (!tables)
        return std::nullopt;
    for (std::uint32_t i = 0; i < *tables; ++i) {
        const std::uint64_t record = directory + 12 + 16 * std::uint64_t(i);
        const auto tag = bigEndian(in, record, 4);
        const auto start = bigEndian(in, record + 8, 4);
        const auto length = bigEndian(in, record + 12, 4);
        if (!tag || !start || !length)
            return std::nullopt;
        if (*tag == kCffTag)
            return TableLocation{*start, *length};
    }
    return std::nullopt;
}

std::shared_ptr<const SystemCffFont> loadFont(const std::string& path, TableLocation table)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes(table.length, '\0');
    in.seekg(static_cast<std::streamoff>(table.offset));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return nullptr;
    std::optional<CffProgram> program = CffProgram::parse(std::move(bytes));
    if (!program)
        return nullptr;
    auto font = std::make_shared<SystemCffFont>(SystemCffFont{std::move(*program), {}});
    font->glyphsByProgram.reserve(font->program.glyphCount());
    for (std::size_t g = 0; g < font->program.glyphCount(); ++g)
        font->glyphsByProgram.emplace(font->program.charstring(g), g);
    return font;
}

} // namespace

std::shared_ptr<const SystemCffFont> findSystemCffFont(std::string_view postScriptName)
{
    // The faces of a collection share one CFF table, so the programs are kept by the place
    // of their table: the CJK collections hold four. A name without a font is remembered too.
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const SystemCffFont>, std::less<>> byName;
    static std::map<std::pair<std::string, std::uint64_t>, std::shared_ptr<const SystemCffFont>>
        byTable;
    const std::lock_guard lock(mutex);
    if (auto found = byName.find(postScriptName); found != byName.end())
        return found->second;
    std::shared_ptr<const SystemCffFont> font;
    const std::optional<FontFile> file = fontFileOf(std::string(postScriptName));
    const std::optional<TableLocation> table =
        file ? cffTable(*file) : std::optional<TableLocation>();
    if (table) {
        auto& kept = byTable[{file->path, table->offset}];
        if (!kept)
            kept = loadFont(file->path, *table);
        font = kept;
    }
    byName.emplace(std::string(postScriptName), font);
    return font;
}

} // namespace platform
