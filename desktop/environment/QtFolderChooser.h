#pragma once

#include <QString>

#include <filesystem>
#include <optional>

class QWidget;

namespace desktop {

// Qt's folder dialog for the folder files are written into, starting at `start`: it lists
// folders and takes one typed by its name that does not exist yet, which the caller creates.
// Nothing when the user cancelled.
std::optional<std::filesystem::path> chooseFolder(QWidget* parent, const QString& title,
                                                  const std::filesystem::path& start);

} // namespace desktop
