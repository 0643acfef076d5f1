#pragma once

#include "desktop/options/TOptionenForm.h"

#include <memory>

class QFormLayout;

namespace Ui {
class TOptionenListeForm;
}

namespace layout {
class TOutputInstructionsListe;
}

namespace desktop {

// The options every product list has: the one language to list, separate pages per language
// and the font size of lists ("FontSizeLists"). The dialogs of single lists build on it.
class TOptionenListeForm : public TOptionenForm {
    Q_OBJECT
public:
    explicit TOptionenListeForm(core::IniSettings* settings = nullptr, QWidget* parent = nullptr);
    ~TOptionenListeForm() override;

    void InstruktionLesen() override;
    void FormActivate() override;

    QWidget* ListeSheet() const;

protected:
    // Moves the rows of a list's own page, laid out in its Designer file, below the rows
    // every list has.
    void appendRows(QWidget& rows);

    // The bound document as a list, or null for another document.
    layout::TOutputInstructionsListe* list() const;

private:
    void languageChanged(const QString& text);
    void languageClicked(bool checked);

    std::unique_ptr<Ui::TOptionenListeForm> m_ui;
    QWidget* m_page = nullptr;
};

} // namespace desktop
