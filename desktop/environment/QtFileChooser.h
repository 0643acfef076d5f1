#pragma once

#include "desktop/environment/IFileChooser.h"

class QWidget;

namespace desktop {

// Qt's file dialog as the save choice: it lists the folder's files and asks before overwriting.
class QtFileChooser : public IFileChooser {
public:
    explicit QtFileChooser(QWidget* parent) : m_parent(parent) {}
    std::optional<FileChoice> saveAs(const FileChoiceRequest& request) override;

private:
    QWidget* m_parent;
};

} // namespace desktop
