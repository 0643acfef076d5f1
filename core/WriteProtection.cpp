/*
 * Treats a path as write-protected when it has no write bit at all, else when access denies
 * writing.
 */
#include "core/WriteProtection.h"

#include <sys/stat.h>
#include <unistd.h>

namespace core {

bool isWriteProtected(const std::filesystem::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::access(path.c_str(), W_OK) != 0;
}

} // namespace core
