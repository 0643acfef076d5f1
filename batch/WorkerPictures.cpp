#include "batch/WorkerPictures.h"

#include "platform/picture/PictureLibrary.h"

namespace batch {

WorkerPictures::WorkerPictures(std::filesystem::path folder) : m_folder(std::move(folder))
{
    auto library = platform::PictureLibrary::open(m_folder);
    if (library)
        m_libraries.push_back(std::move(*library));
    else
        m_error = library.error();
}

WorkerPictures::~WorkerPictures() = default;

platform::PictureLibrary* WorkerPictures::first() const
{
    return m_libraries.empty() ? nullptr : m_libraries.front().get();
}

platform::PictureLibrary* WorkerPictures::another()
{
    if (m_libraries.empty())
        return nullptr;
    auto library = platform::PictureLibrary::open(m_folder);
    if (!library)
        return nullptr;
    m_libraries.push_back(std::move(*library));
    return m_libraries.back().get();
}

} // namespace batch
