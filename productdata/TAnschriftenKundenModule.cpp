/*
 * Holds one delivery folder's "Bereich.cds" table and a cursor over it, read on the first open and
 * dropped whenever the folder changes.
 */
#include "productdata/TAnschriftenKundenModule.h"

#include "platform/dataset/TableFile.h"
#include "platform/dataset/TableView.h"

namespace productdata {
namespace {

constexpr std::string_view kBereichDatei = "Bereich.cds";

} // namespace

TAnschriftenKundenModule::TAnschriftenKundenModule() = default;
TAnschriftenKundenModule::~TAnschriftenKundenModule() = default;

void TAnschriftenKundenModule::TabelleSetzen(const std::filesystem::path& nach)
{
    TabelleSchliessen();
    // An empty path stays empty; any other gets its final separator ("a" / "" is "a/").
    m_path = nach.empty() ? nach : nach / "";
}

std::filesystem::path TAnschriftenKundenModule::Dateiname() const
{
    return m_path / kBereichDatei;
}

core::Status TAnschriftenKundenModule::TabelleOeffnen()
{
    // An open table is not read again, so later changes to the file stay unseen until the folder
    // is set again.
    if (IstOffen())
        return {};
    core::Result<platform::dataset::Table> gelesen = platform::dataset::readTable(Dateiname());
    if (!gelesen)
        return core::Error{gelesen.error()};
    m_table = std::make_unique<platform::dataset::Table>(std::move(*gelesen));
    m_cursor = std::make_unique<platform::dataset::TableView>(*m_table);
    m_cursor->first();
    return {};
}

void TAnschriftenKundenModule::TabelleSchliessen()
{
    // The cursor refers to the table, so it is released before the table, just as it is created
    // after it.
    m_cursor.reset();
    m_table.reset();
}

} // namespace productdata
