#pragma once

#include "desktop/options/TOptionenListeForm.h"

#include <memory>

namespace Ui {
class TOptionenSubstanzlisteForm;
}
namespace documents {
class TSubstanzlisteOutput;
}

namespace desktop {

// The substance list's options on top of every list's: all data areas, synonyms, availability,
// change reason and the order by identifier or revision date.
class TOptionenSubstanzlisteForm : public TOptionenListeForm {
    Q_OBJECT
public:
    explicit TOptionenSubstanzlisteForm(core::IniSettings* settings = nullptr,
                                        QWidget* parent = nullptr);
    ~TOptionenSubstanzlisteForm() override;

    void InstruktionLesen() override;
    void FormActivate() override;

private:
    documents::TSubstanzlisteOutput* substanceList() const;

    std::unique_ptr<Ui::TOptionenSubstanzlisteForm> m_ui;
};

} // namespace desktop
