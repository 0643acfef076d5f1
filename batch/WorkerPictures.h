#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class PictureLibrary;
}

namespace batch {

// The picture libraries of a run's workers, one each, as a picture library is not shared
// between threads. The first is opened at once and tells whether the folder can be read; each
// further one is opened for one more worker, and only when the first could be.
class WorkerPictures {
public:
    explicit WorkerPictures(std::filesystem::path folder);
    ~WorkerPictures();
    WorkerPictures(const WorkerPictures&) = delete;
    WorkerPictures& operator=(const WorkerPictures&) = delete;

    // The first worker's library; null when the folder cannot be opened (see error()).
    platform::PictureLibrary* first() const;
    // Why the folder cannot be opened; empty when it can.
    const std::string& error() const { return m_error; }
    // A library of its own for one more worker; null when the folder cannot be opened.
    platform::PictureLibrary* another();

private:
    std::filesystem::path m_folder;
    std::vector<std::unique_ptr<platform::PictureLibrary>> m_libraries;
    std::string m_error;
};

} // namespace batch
