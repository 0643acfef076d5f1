#include "platform/picture/PictureLibrary.h"

#include "platform/file/AtomicFile.h"

#include <charconv>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kIndexName = "index.tsv";

// A picture file named in the index must lie in the folder itself.
bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

Status parseIndexLine(std::string_view line, std::map<int, std::string>& files)
{
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return Error{"expected a number, a tab and a file name"};
    const std::string_view numberText = line.substr(0, tab);
    std::string_view file = line.substr(tab + 1);
    if (file.ends_with('\r'))
        file.remove_suffix(1);
    // Further columns describe the picture for readers of the index.
    file = file.substr(0, file.find('\t'));
    int number = 0;
    const auto [end, ec] =
        std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
    if (ec != std::errc() || end != numberText.data() + numberText.size())
        return Error{"\"" + std::string(numberText) + "\" is not a picture number"};
    if (!isPlainFileName(file))
        return Error{"\"" + std::string(file) + "\" is not a file name in this folder"};
    if (!files.emplace(number, std::string(file)).second)
        return Error{"picture number " + std::to_string(number) + " appears twice"};
    return Status::success();
}

} // namespace

PictureLibrary::PictureLibrary(std::filesystem::path folder, std::map<int, std::string> files)
    : m_folder(std::move(folder)),
      m_files(std::move(files))
{
}

Result<std::unique_ptr<PictureLibrary>>
PictureLibrary::open(const std::filesystem::path& folder)
{
    const std::filesystem::path indexPath = folder / kIndexName;
    auto content = readWholeFile(indexPath);
    if (!content)
        return Error{content.error()};

    std::map<int, std::string> files;
    std::string_view rest = *content;
    int lineNumber = 0;
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find('\n');
        const std::string_view line = rest.substr(0, lineEnd);
        rest = lineEnd == std::string_view::npos ? std::string_view() : rest.substr(lineEnd + 1);
        ++lineNumber;
        if (line.empty() || line == "\r" || line.starts_with('#'))
            continue;
        const Status parsed = parseIndexLine(line, files);
        if (!parsed) {
            return Error{indexPath.string() + ": line " + std::to_string(lineNumber) + ": " +
                               parsed.error()};
        }
    }
    return std::unique_ptr<PictureLibrary>(new PictureLibrary(folder, std::move(files)));
}

Result<const Picture*> PictureLibrary::picture(int number)
{
    if (const auto loaded = m_loaded.find(number); loaded != m_loaded.end())
        return static_cast<const Picture*>(loaded->second.get());
    const auto file = m_files.find(number);
    if (file == m_files.end()) {
        return Error{"picture " + std::to_string(number) + " is not in " +
                           (m_folder / kIndexName).string()};
    }
    auto picture = Picture::fromFile(m_folder / file->second);
    if (!picture)
        return Error{"picture " + std::to_string(number) + ": " + picture.error()};
    auto owned = std::make_unique<Picture>(std::move(*picture));
    const Picture* borrowed = owned.get();
    m_loaded.emplace(number, std::move(owned));
    return borrowed;
}

} // namespace platform
