#pragma once

#include "core/Globals.h"
#include "desktop/search/SearchResultModel.h"
#include "desktop/search/TSuchenDialog.h"

#include <memory>
#include <string>

namespace productdata {
class TStammabfrageKundenModule;
}

namespace desktop {

// The product search of the desktop: searches the names table of the current delivery by name,
// product id, CAS number or UN number, restricted to a language-country code, a highest level
// and the release of the document about to be shown, and tells about the chosen row. Every
// search term reaches the query's filter quoted. Showing the dialog takes over the search
// settings of the last run and searches at once; hiding it stores them.
class TSuchenKundenDialog : public TSuchenDialog {
    Q_OBJECT
public:
    explicit TSuchenKundenDialog(QWidget* parent = nullptr);
    ~TSuchenKundenDialog() override;

    // The document kind decides which release field ("J") a row must have.
    void setOutputKind(core::TAusgabeArt art);
    core::TAusgabeArt AusgabeArt() const { return m_outputKind; }

    productdata::TStammabfrageKundenModule& Stammabfrage() { return *m_masterQuery; }
    SearchResultModel& resultModel() const { return *m_result; }

    // The current result row; empty texts when there is none.
    std::string Kennung() const { return rowValue(&SearchResultModel::Treffer::Kennung); }
    std::string Stoffname() const { return rowValue(&SearchResultModel::Treffer::Stoffname); }
    std::string Land() const { return rowValue(&SearchResultModel::Treffer::Land); }
    std::string Link() const { return rowValue(&SearchResultModel::Treffer::Link); }
    std::string FreigabeSDB() const
    {
        return rowValue(&SearchResultModel::Treffer::FreigabeSDB);
    }
    std::string FreigabeBA() const { return rowValue(&SearchResultModel::Treffer::FreigabeBA); }
    std::string FreigabeGK() const { return rowValue(&SearchResultModel::Treffer::FreigabeGK); }

protected:
    void NeuBerechnen() override;
    void SuchComboboxChange(int index) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void beschriftungenSetzen();
    void einstellungenLesen();
    void einstellungenSchreiben();
    void searchNow();
    void setColumnWidths();
    std::string rowValue(std::string SearchResultModel::Treffer::*field) const;

    std::unique_ptr<productdata::TStammabfrageKundenModule> m_masterQuery;
    SearchResultModel* m_result = nullptr;
    core::TAusgabeArt m_outputKind = core::TAusgabeArt::aaSonstige;
};

} // namespace desktop
