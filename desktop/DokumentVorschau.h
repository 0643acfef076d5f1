#pragma once

#include "desktop/IDokumentVorschau.h"
#include "desktop/TAusgabeForm.h"

#include <QPointer>

#include <functional>
#include <memory>

class QDialog;
class QMdiArea;

namespace documents {
class TOutputInstructionsEtikett;
}
namespace platform {
class PictureLibrary;
}

namespace desktop {

// Opens the documents of product records in preview windows of the desktop's MDI area; the
// previews share the program's pictures and the services given at creation.
class DokumentVorschau : public IDokumentVorschau {
public:
    // `dienste.bilder` unset: the program's installed pictures, opened once here.
    DokumentVorschau(QMdiArea& mdiArea, AusgabeFormDienste dienste);
    ~DokumentVorschau() override;

    // Lays the document out and shows its first sheet in a new preview: the safety data sheet,
    // the label, the operating instructions or the safety information sheet; any other kind is
    // an error saying so, and so is a record without a known sheet format or, for a label,
    // without countries. No window stays open after an error.
    core::Status DokumentZeigen(core::TAusgabeArt AArt,
                                layout::TOutputInstructionsBlatt::Datensatz ADatensatz) override;
    core::Status
    SchulteretikettZeigen(layout::TOutputInstructionsBlatt::Datensatz ADatensatz) override;

    core::Status AusgabeZeigen(std::unique_ptr<layout::TOutputInstructions> ADokument) override;

    // Lays the list of the current delivery out and shows it with its options dialog.
    core::Status ListeZeigen(std::string_view ACode) override;

    core::IniSettings* Einstellungen() const override { return m_dienste.settings; }
    // A preview in the MDI area; closing its options window draws every preview again.
    core::Result<TAusgabeForm*>
    VorschauOhneZeichnen(TOptionenFormClass AOptionen,
                         std::unique_ptr<layout::TOutputInstructions> ADokument,
                         const std::string& APagePerSheetOption) override;
    core::Status VorschauZeichnen(TAusgabeForm& AForm) override;

    // The preview opened last while it is open.
    TAusgabeForm* letzteVorschau() const { return m_letzte.data(); }

private:
    // Draws every preview of the area again, the last opened first.
    void alleZeichnen();
    core::Status zeigen(std::unique_ptr<layout::TOutputInstructions> dokument,
                        const std::string& pagePerSheetOption, TOptionenFormClass optionen);

    QMdiArea& m_mdiArea;
    AusgabeFormDienste m_dienste;
    std::unique_ptr<platform::PictureLibrary> m_bilder;
    QPointer<TAusgabeForm> m_letzte;
};

// The safety data sheet of a record in the class of the record's format code, bound to the
// record and the address (borrowed; may be null).
core::Result<std::unique_ptr<layout::TOutputInstructionsBlatt>>
SdbBlattErzeugen(core::IniSettings* settings, layout::TOutputInstructionsBlatt::Datensatz datensatz,
                 const productdata::TAnschriftDatensatz* anschrift);

// The label of a record in the class its format chooses (EU or GHS), bound to the record and
// the address (borrowed; may be null), with the volume class of the package size kept for the
// product; further languages of an order load through `lader` (borrowed; may be null).
core::Result<std::unique_ptr<documents::TOutputInstructionsEtikett>>
EtikettErzeugen(core::IniSettings* settings, layout::TOutputInstructionsBlatt::Datensatz datensatz,
                const productdata::TAnschriftDatensatz* anschrift, layout::IProduktLader* lader);
// The operating instructions or the safety information sheet of a record, bound to the record
// and the address (borrowed; may be null); an error for any other kind.
core::Result<std::unique_ptr<layout::TOutputInstructionsBlatt>>
AnweisungsBlattErzeugen(core::TAusgabeArt art, core::IniSettings* settings,
                        layout::TOutputInstructionsBlatt::Datensatz datensatz,
                        const productdata::TAnschriftDatensatz* anschrift);

} // namespace desktop
