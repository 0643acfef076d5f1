#pragma once

#include "desktop/options/TOptionenForm.h"

#include <memory>

class QListWidgetItem;

namespace Ui {
class TOptionenSdbForm;
}
namespace productdata {
class TKundenDatensatz;
}
namespace sds {
class TSdbOutput;
}

namespace desktop {

// The options of a safety data sheet: the sheet page (colours, title addition, transport,
// small-quantity marking, approved mark), the header page on which one sheet's header values
// are overridden (only with the letter "E" in "Magic"), and the page that chooses which parts
// of an extended sheet print (the main sheet and each exposure scenario). Settings go to
// "Taviro Options" at once; header values, the title addition and the print flags go into the
// bound sheet and the record it prints.
class TOptionenSdbForm : public TOptionenForm {
    Q_OBJECT
public:
    explicit TOptionenSdbForm(core::IniSettings* settings = nullptr, QWidget* parent = nullptr);
    ~TOptionenSdbForm() override;

    void InstruktionLesen() override;
    void FormActivate() override;

    QWidget* SdbSheet() const;
    QWidget* KopfSheet() const;
    QWidget* EsdbSheet() const;
    // Whether a page is one of the window's tabs now.
    bool pageVisible(const QWidget* page) const;

private:
    sds::TSdbOutput* sdb() const;
    // The record the bound sheet prints, to switch its parts on and off.
    productdata::TKundenDatensatz* boundRecord() const;
    void insertPages();
    void binden();
    void verbinden();
    void readHeader(const sds::TSdbOutput& blatt);
    void esdbLesen();
    void titleSuffixChanged(const QString& text);
    void esdbGeaendert(QListWidgetItem* item);
    void kategorienGeklickt();
    void checkedClicked();
    void headerChanged();

    std::unique_ptr<Ui::TOptionenSdbForm> m_ui;
    bool m_read = false;
};

} // namespace desktop
