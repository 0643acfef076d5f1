// The desktop's text commands: "show:", "set:", "online:", "help:" and
// "edit:Mengen"; everything else goes to the base commands.
#include "desktop/mainwindow/TActionDesktopController.h"

#include "batch/DocumentCatalogue.h"
#include "core/Globals.h"
#include "core/ILocaleRes.h"
#include "core/Logging.h"
#include "core/PhraseFill.h"
#include "desktop/actions/TextCommand.h"
#include "desktop/common/RefusalText.h"
#include "desktop/common/ScreenPhrase.h"
#include "desktop/common/UserMessage.h"
#include "desktop/environment/IShellOpener.h"
#include "productdata/NewestDelivery.h"
#include "productdata/TProgrammdatenListe.h"

#include <QAction>

#include <charconv>

namespace desktop {

namespace {

struct CodeAction {
    std::string_view code;
    std::string_view action;
};

// "show:<code>§<Kennung>§<Locale>": the document of the now current product.
constexpr CodeAction kDokumentCodes[] = {
    {"SD", "GewaehltesSdbAnzeigenAction"},
    {"BA", "GewaehlteBaAnzeigenAction"},
    {"OD", "GewaehlteBaAnzeigenAction"},
    {"SI", "GewaehlteSicherheitsinformationAnzeigenAction"},
    {"ET", "GewaehltesEtikettAnzeigenAction"},
    {"LA", "GewaehltesEtikettAnzeigenAction"},
    {"SE", "GewaehltesSchulteretikettAnzeigenAction"},
    {"SL", "GewaehltesSchulteretikettAnzeigenAction"},
    {"GU", "GewaehlteGefahrenuebersichtAnzeigenAction"},
    {"HO", "GewaehlteGefahrenuebersichtAnzeigenAction"},
    {"MD", "GewaehltesMedDatenblattAnzeigenAction"},
};

// "show:<code>§": the lists.
constexpr CodeAction kListenCodes[] = {
    {"EL", "EntsorgungslisteAction"},      {"DL", "EntsorgungslisteAction"},
    {"TL", "TransportlisteAction"},        {"LL", "LaborlisteAction"},
    {"PL", "SubstanzlisteAnzeigenAction"}, {"FL", "GefahrstoffkatasterAction"},
};

// "show:<word>": the start page and the options.
constexpr CodeAction kFensterCodes[] = {
    {"Start", "StartfensterAction"},
    {"Option", "OptionenAction"},
};

constexpr int kPhraseKeinBestandMitProdukt = 986; // "No delivery holds the product %s."

template <std::size_t N>
std::string_view actionFor(const CodeAction (&table)[N], std::string_view code)
{
    for (const CodeAction& entry : table) {
        if (entry.code == code)
            return entry.action;
    }
    return {};
}

} // namespace

core::Result<std::string> TActionDesktopController::BefehlAusfuehren(const std::string& protokoll,
                                                                     const std::string& text,
                                                                     const std::string& todo)
{
    const core::StringArray args = befehlsArgumente(text);
    // On a first start every command but a choice of delivery, language or program group runs
    // on the newest delivery, one that names a product on the newest that holds it; where none
    // holds it the user was told so and nothing opens.
    if (protokoll != "set:") {
        const bool productCommand = protokoll == "show:" && args.size() >= 3;
        auto opened = openFirstStartDelivery(productCommand ? args[1] : std::string_view());
        if (!opened)
            return core::Error{opened.error()};
        if (!*opened && productCommand)
            return std::string();
    }
    if (protokoll == "show:") {
        auto handled = showBefehl(args);
        if (!handled)
            return core::Error{handled.error()};
        if (*handled)
            return std::string();
    } else if (protokoll == "set:") {
        if (setBefehl(text, args))
            return std::string();
    } else if (protokoll == "online:") {
        if (auto status = onlineBefehl(text); !status)
            return core::Error{status.error()};
        return std::string();
    } else if (protokoll == "help:") {
        if (auto status = helpBefehl(text); !status)
            return core::Error{status.error()};
        return std::string();
    } else if (protokoll == "edit:" && text == "Mengen" &&
               isConnected("MengenUndAnweisungenAction")) {
        // The action has no menu entry of its own, and a hidden action cannot be triggered.
        ShowSubstanceRegister();
        return std::string();
    }
    return TActionController::BefehlAusfuehren(protokoll, text, todo);
}

// A command is handled only when the action it runs is connected; a command
// whose window or document is not part of this build gets the unknown answer.
core::Result<bool> TActionDesktopController::showBefehl(const core::StringArray& args)
{
    if (args.size() == 1 || args.size() == 2) {
        const std::string_view action = args.size() == 1 ? actionFor(kFensterCodes, args[0])
                                                         : actionFor(kListenCodes, args[0]);
        if (action.empty() || !isConnected(action))
            return false;
        runAction(action);
        return true;
    }
    if (args.size() < 3 || !m_product.KundenDatensatzLaden)
        return false;
    if (auto status = m_product.KundenDatensatzLaden(args[1], args[2], ""); !status)
        return core::Error{status.error()};
    if (args[0] == "SN") {
        const std::string url = m_product.QRURL ? m_product.QRURL() : std::string();
        if (auto allowed = adresseErlaubt(url); !allowed)
            return core::Error{"product " + args[1] + ": " + allowed.error()};
        if (auto opened = shell().openUrl(url); !opened)
            return core::Error{opened.error()};
        return true;
    }
    const std::string_view action = actionFor(kDokumentCodes, args[0]);
    if (action.empty())
        return true;
    // A product that may not have the document is named with the reason rather than passed
    // over in silence by a disabled action.
    const auto& record = m_currentProduct.KundenDatensatz();
    if (const batch::DocumentKind* art = batch::findDocumentKind(args[0]); art && record) {
        if (const auto refusal = batch::findRefusal(*art, record->KundenDaten()))
            return core::Error{refusalText(*refusal)};
    }
    runAction(action);
    return true;
}

bool TActionDesktopController::setBefehl(const std::string& text, const core::StringArray& args)
{
    if (args.size() == 1 && args[0] == "ProgramSymbols") {
        reportError(ProgrammsymboleErzeugen());
        return true;
    }
    if (args.size() < 2)
        return false;
    const core::StringArray keyValue = befehlsArgumente(text, 2);
    const std::string& key = keyValue[0];
    const std::string& value = keyValue[1];
    auto& bereiche = productdata::TProgrammdatenListe::AssertInstance();
    if (key == "Lang") {
        SpracheWaehlen(value);
        return true;
    }
    if (key == "Cust") {
        if (value.empty() || !bereiche.KundeVorwaehlen(value) || m_wechsel == nullptr)
            return false;
        bereiche.DatenbestandSetzen(*m_wechsel);
        return true;
    }
    if (key == "Prod")
        return !value.empty() && lieferungOeffnen(value);
    return false;
}

core::Result<bool> TActionDesktopController::openFirstStartDelivery(std::string_view kennung)
{
    // Without a main window that switches data areas the tables are read as they are.
    if (!core::programmWerte().AktuellerLieferungspfad.empty() || m_wechsel == nullptr)
        return true;
    const productdata::TTaviroDaten* bereich =
        productdata::newestDelivery(productdata::TProgrammdatenListe::AssertInstance(), kennung);
    if (bereich == nullptr) {
        // No delivery at all was told at start, with the folder the settings name.
        if (!kennung.empty())
            tellUser(core::phraseFill(screenPhraseUtf8(kPhraseKeinBestandMitProdukt), {kennung}),
                     core::TMsgDlgType::mtInformation);
        return false;
    }
    if (!lieferungOeffnen(bereich->Lieferung))
        return core::Error{"the delivery \"" + bereich->Lieferung + "\" cannot be opened"};
    return true;
}

bool TActionDesktopController::lieferungOeffnen(const std::string& ALieferung)
{
    auto& bereiche = productdata::TProgrammdatenListe::AssertInstance();
    if (!bereiche.DatenbereichVorwaehlen(ALieferung) || m_wechsel == nullptr)
        return false;
    bereiche.DatenbestandSetzen(*m_wechsel);
    SpracheWaehlen(core::LocaleRes() ? core::LocaleRes()->GetLocale() : "de-DE");
    return true;
}

core::Status TActionDesktopController::onlineBefehl(const std::string& text)
{
    if (auto allowed = adresseErlaubt(text); !allowed)
        return core::Error{"online: " + allowed.error()};
    return shell().openUrl(text);
}

core::Status TActionDesktopController::helpBefehl(const std::string& text)
{
    if (text.empty()) {
        ShowHelp(0);
        return core::Status::success();
    }
    int context = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), context);
    if (error != std::errc() || end != text.data() + text.size())
        return core::Error{"help: the help context \"" + text + "\" is not a decimal number"};
    if (context < 0)
        return core::Error{"help: the help context \"" + text + "\" is negative"};
    ShowHelp(context);
    return core::Status::success();
}

} // namespace desktop
