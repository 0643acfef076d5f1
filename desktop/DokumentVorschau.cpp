#include "desktop/DokumentVorschau.h"

#include "core/Debug.h"
#include "core/Logging.h"
#include "layout/TOutput.h"
#include "platform/picture/PictureLibrary.h"
#include "sds/MakeSdbSheet.h"
#include "sds/TSdbOutput.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace desktop {

namespace {

// How messages name the kinds of document that have no generator in this build yet.
struct ArtName {
    core::TAusgabeArt art;
    std::string_view name;
};
constexpr ArtName kArtNamen[] = {
    {core::TAusgabeArt::aaSdb, "safety data sheet"},
    {core::TAusgabeArt::aaBa, "operating instructions"},
    {core::TAusgabeArt::aaSichInfo, "safety information sheet"},
    {core::TAusgabeArt::aaEtikett, "label"},
    {core::TAusgabeArt::aaEinst, "settings sheet"},
    {core::TAusgabeArt::aaDetVoKennz, "detergent labelling sheet"},
    {core::TAusgabeArt::aaDetVoMed, "detergent medical data sheet"},
    {core::TAusgabeArt::aaDetVoVerz, "detergent ingredient list"},
    {core::TAusgabeArt::aaSonstige, "document"},
};

std::string_view artName(core::TAusgabeArt art)
{
    for (const ArtName& eintrag : kArtNamen) {
        if (eintrag.art == art)
            return eintrag.name;
    }
    return "document";
}

} // namespace

core::Result<std::unique_ptr<layout::TOutputInstructionsBlatt>>
SdbBlattErzeugen(core::IniSettings* settings, layout::TOutputInstructionsBlatt::Datensatz datensatz,
                 const productdata::TAnschriftDatensatz* anschrift)
{
    auto blatt = sds::makeSdbSheet(settings, {std::move(datensatz)}, anschrift);
    if (!blatt)
        return core::Error{blatt.error()};
    return std::unique_ptr<layout::TOutputInstructionsBlatt>(std::move(*blatt));
}

DokumentVorschau::DokumentVorschau(QMdiArea& mdiArea, AusgabeFormDienste dienste)
    : m_mdiArea(mdiArea),
      m_dienste(std::move(dienste))
{
    if (m_dienste.bilder == nullptr) {
        auto bilder = platform::PictureLibrary::open(TAVIRO_RESOURCE_DIR "/pictures");
        if (bilder) {
            m_bilder = std::move(*bilder);
            m_dienste.bilder = m_bilder.get();
        } else {
            core::logEntry(core::TMessageId::msgWarning,
                           "previews draw no pictures: " + bilder.error());
        }
    }
    if (!m_dienste.sdbBlattErzeugen) {
        m_dienste.sdbBlattErzeugen = [settings = m_dienste.settings,
                                      anschrift = m_dienste.anschrift](auto datensatz) {
            return SdbBlattErzeugen(settings, std::move(datensatz), anschrift);
        };
    }
}

DokumentVorschau::~DokumentVorschau()
{
    // Open previews borrow the pictures; they close before the pictures go.
    for (QMdiSubWindow* fenster : m_mdiArea.subWindowList()) {
        if (qobject_cast<TAusgabeForm*>(fenster->widget()) != nullptr)
            delete fenster;
    }
}

core::Status
DokumentVorschau::DokumentZeigen(core::TAusgabeArt AArt,
                                 layout::TOutputInstructionsBlatt::Datensatz ADatensatz)
{
    if (AArt != core::TAusgabeArt::aaSdb)
        return core::Error{"the " + std::string(artName(AArt)) +
                           " is not available yet: this version shows safety data sheets only"};
    auto blatt = m_dienste.sdbBlattErzeugen(std::move(ADatensatz));
    if (!blatt)
        return core::Error{blatt.error()};

    auto* form = new TAusgabeForm(m_dienste);
    QMdiSubWindow* fenster = m_mdiArea.addSubWindow(form);
    form->SetInstructions(std::move(*blatt));
    if (auto status = form->BildschirmZeichnen(); !status) {
        delete fenster;
        return status;
    }
    form->FormActivate();
    fenster->resize(m_mdiArea.size() * 9 / 10);
    form->show();
    m_letzte = form;
    core::DebugAusgabe("preview: " + form->Instructions()->Titel() + ", sheet " +
                       std::to_string(form->Blatt()) + " of " +
                       std::to_string(form->Ausgabe().MaxSheet()));
    return {};
}

} // namespace desktop
