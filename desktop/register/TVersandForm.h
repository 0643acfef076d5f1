#pragma once

#include "desktop/base/TBasisForm.h"
#include "platform/dataset/Table.h"

#include <QWidget>

#include <filesystem>
#include <memory>

namespace Ui {
class TVersandForm;
}
namespace online {
class TVersandModule;
}
namespace platform::dataset {
class TableView;
}

namespace desktop {

class TDatenFrame;

// The dispatch log window: the table "Versand.cds" read-only in the data grid frame, with the
// restriction row and the column choice. A table that cannot be read is reported in the frame's
// error label, and the window shows an empty table.
class TVersandForm : public QWidget, public TBasisForm {
    Q_OBJECT
public:
    // Opens the log of the folder given, or, with none, the one the settings find.
    explicit TVersandForm(const std::filesystem::path& folder = {}, QWidget* parent = nullptr);
    ~TVersandForm() override;

    void FormActivate() override;
    TDatenFrame* VersandDatenFrame() const;
    online::TVersandModule& VersandModule() const { return *MyVersandModule; }

private:
    std::unique_ptr<Ui::TVersandForm> m_ui;
    std::unique_ptr<online::TVersandModule> MyVersandModule;
    platform::dataset::Table m_table;
    std::unique_ptr<platform::dataset::TableView> m_view;
};

} // namespace desktop
