#include "productdata/TProgrammdatenListe.h"

#include "core/Globals.h"
#include "core/PhraseFill.h"
#include "core/SettingsSections.h"
#include "core/StreamLogging.h"
#include "core/TLocaleRes.h"
#include "core/TTaviroIniFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

using productdata::TProgrammdatenListe;

class DataRootTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = std::filesystem::temp_directory_path() /
                 ("dataroot-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        core::programmWerte() = {};
        core::Logging().set(std::make_shared<core::StreamLogging>(m_log));
    }
    void TearDown() override
    {
        core::Logging().reset();
        std::filesystem::remove_all(m_root);
    }

    // A delivery folder with a descriptor holding the given lines.
    void delivery(const std::string& relative, const std::string& descriptor)
    {
        const auto folder = m_root / relative;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / productdata::kDeliveryDescriptorFile) << descriptor;
    }

    std::filesystem::path m_root;
    std::ostringstream m_log;
    TProgrammdatenListe m_list;
};

using Names = std::vector<std::string>;

TEST_F(DataRootTest, CustomersAndDeliveriesAreListedAndChosen)
{
    delivery("A/x", "descriptor\nX\n");
    delivery("A/y", "descriptor\r\nY\r\n");
    delivery("B/z", "descriptor\nZ");
    std::filesystem::create_directories(m_root / "!Intern" / "q");
    std::ofstream(m_root / "!Intern" / "q" / productdata::kDeliveryDescriptorFile) << "x\nQ\n";

    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.Kundenliste(), (Names{"A", "B"}));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"X", "Y", "Z"}));
    EXPECT_TRUE(m_list.Fehlerliste().empty());
    EXPECT_EQ(m_log.str(), "");

    EXPECT_TRUE(m_list.KundeVorwaehlen("B"));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"Z"}));
    ASSERT_NE(m_list.VorwahlProdukt(), nullptr);
    EXPECT_EQ(m_list.VorwahlProdukt()->Lieferung, "Z");

    core::programmWerte().AktuelleLieferung = "Y";
    EXPECT_TRUE(m_list.KundeVorwaehlen("A"));
    EXPECT_EQ(m_list.VorwahlProdukt()->Lieferung, "Y") << "the current delivery stays chosen";
    EXPECT_EQ(core::programmWerte().AktuellerKunde, "A");
}

TEST_F(DataRootTest, FolderNameStandsInWhenTheSecondLineIsMissing)
{
    delivery("A/only-one-line", "descriptor\n");
    delivery("A/empty-second", "descriptor\n\nrest\n");
    delivery("A/no-descriptor", "");
    std::filesystem::remove(m_root / "A/no-descriptor" / productdata::kDeliveryDescriptorFile);
    std::ofstream(m_root / "A/no-descriptor/Stamm.cds") << "tables only";

    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"empty-second", "only-one-line"}));
}

// A descriptor whose name line is damaged still lists its delivery under that line, and the
// user is told once which file it is and what the delivery is shown as; a name that merely holds
// an equals sign or blanks is no damage.
TEST_F(DataRootTest, ADamagedNameLineIsNamedInAWarning)
{
    struct Case {
        const char* folder;
        std::string descriptor;
        bool damaged;
    };
    const Case kCases[] = {
        {"A/kunde-line", "Taviro-Lieferung\nKunde=Nordhalde Chemie GmbH\nStand=2026-11-02\n", true},
        {"A/stand-line", "Taviro-Lieferung\nStand=2026-11-02\n", true},
        {"A/plain", "Taviro-Lieferung\nNordhalde 2026-11\n", false},
        {"A/equals-in-name", "Taviro-Lieferung\nPreis = Menge\n", false},
    };
    for (const Case& c : kCases)
        delivery(c.folder, c.descriptor);
    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.DatenCount(), std::size(kCases));
    std::vector<std::string> damaged;
    for (const Case& c : kCases) {
        if (c.damaged)
            damaged.push_back((m_root / c.folder / productdata::kDeliveryDescriptorFile).string());
    }
    ASSERT_EQ(m_list.Warnungen().size(), damaged.size());
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(damaged[i]);
        EXPECT_NE(m_list.Warnungen()[i].find("\"" + damaged[i] + "\""), std::string::npos)
            << m_list.Warnungen()[i];
    }
    EXPECT_NE(m_list.Warnungen()[0].find("als \"Kunde=Nordhalde Chemie GmbH\""), std::string::npos)
        << m_list.Warnungen()[0];
    // Shown once after the scan, all in one message.
    EXPECT_NE(m_log.str().find(m_list.Warnungen()[0] + "\r\n" + m_list.Warnungen()[1]),
              std::string::npos)
        << m_log.str();
}

TEST_F(DataRootTest, ProblemsAreCollectedAndTheScanGoesOn)
{
    delivery("A/first", "d\nSame\n");
    delivery("B/second", "d\nSame\n");
    delivery("B/third", "d\nThird\n");
    delivery("B/third/sub", "d\nDeep\n");
    std::ofstream(m_root / productdata::kDeliveryDescriptorFile) << "misplaced";
    std::ofstream(m_root / "readme.txt") << "ignored";

    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"Same", "Third"}));
    EXPECT_EQ(m_list.TaviroDaten("Same")->Kunde, "A") << "the first registration stands";

    const std::string message = m_list.ErrorMessage();
    EXPECT_NE(message.find("contact Brennick with this info:\r\n"), std::string::npos);
    EXPECT_NE(message.find(m_root.string() + "/"), std::string::npos) << "descriptor in the root";
    EXPECT_NE(message.find("third/sub/"), std::string::npos) << "descriptor below a delivery";
    EXPECT_EQ(message.find("Same"), std::string::npos) << "a copied delivery is no broken one";
    EXPECT_EQ(m_list.Fehlerliste().size(), 2u);
    EXPECT_NE(m_log.str().find("wrong structure"), std::string::npos) << "shown once";
}

// A copied delivery folder names a delivery twice. The installation is not broken: the run
// goes on with the first folder and warns, naming both folders and how to keep both, and says
// nothing of reinstalling.
TEST_F(DataRootTest, ACopiedDeliveryIsAWarningThatSaysWhatToChange)
{
    delivery("A/first", "d\nSame\n");
    delivery("A/first-copy", "d\nSame\n");
    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"Same"}));
    EXPECT_TRUE(m_list.Fehlerliste().empty());
    EXPECT_EQ(m_log.str().find("reinstall"), std::string::npos) << m_log.str();
    EXPECT_NE(m_log.str().find((m_root / "A/first-copy").string() +
                               "/: left out: delivery \"Same\" is already installed in " +
                               (m_root / "A/first").string() +
                               "/; to use both, give this one another name in the second line "
                               "of its Lieferung.inf, or remove the folder if it is a copy"),
              std::string::npos)
        << m_log.str();
}

// In the screen language (German before one is chosen), and in English for a root given on the
// command line, which reports in English.
TEST_F(DataRootTest, MissingRootOrFileAsRootIsNamedInTheMessage)
{
    std::ofstream(m_root / "file") << "not a folder";
    struct Case {
        std::filesystem::path root;
        const char* option;
        std::string why;
    };
    const std::string missing = "\"" + (m_root / "missing").string() + "/\"";
    const std::string file = "\"" + (m_root / "file").string() + "/\"";
    const Case kCases[] = {
        {m_root / "missing", "", "Der Datenordner " + missing + " existiert nicht."},
        {m_root / "file", "", "Der Datenordner " + file + " ist kein Ordner."},
        {m_root / "missing", "--data-root", "The data folder " + missing + " does not exist."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        m_list.setDataRootOption(c.option);
        core::reportInEnglish(false);
        EXPECT_FALSE(m_list.ListeAufbauen(c.root));
        EXPECT_EQ(m_list.Fehlerliste(), (Names{c.why, "No valid data found."}));
        EXPECT_NE(m_list.ErrorMessage().find("\r\n" + c.why), std::string::npos)
            << "a sentence of its own: " << m_list.ErrorMessage();
    }
    // The command line reports in English when the data root comes from the setting too.
    m_list.setDataRootOption("");
    core::reportInEnglish(true);
    EXPECT_FALSE(m_list.ListeAufbauen(m_root / "missing"));
    EXPECT_EQ(m_list.Fehlerliste(),
              (Names{"The data folder " + missing + " does not exist.", "No valid data found."}));
    EXPECT_EQ(m_list.ErrorMessage().find("Datenordner"), std::string::npos) << m_list.ErrorMessage();
    core::reportInEnglish(false);
}

// A folder the user may not read hides its deliveries: the message names it and why, beside
// the general "No valid data found.".
TEST_F(DataRootTest, AFolderThatCannotBeReadIsNamedWithItsCause)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads every folder";
    delivery("A/x", "d\nX\n");
    std::filesystem::permissions(m_root / "A", std::filesystem::perms::none);
    EXPECT_FALSE(m_list.ListeAufbauen(m_root));
    std::filesystem::permissions(m_root / "A", std::filesystem::perms::owner_all);
    EXPECT_EQ(m_list.Fehlerliste(),
              (Names{"Der Ordner \"" + (m_root / "A").string() +
                         "/\" kann nicht gelesen werden: Permission denied",
                     "No valid data found."}));
}

// Links to ".", back to the root or to a folder outside it are not followed, folders
// deeper than the layout are not listed, and a descriptor that is no file is refused:
// the scan ends at once with what it found.
// A descriptor whose first or second line is no text (random bytes, a binary file) names no
// delivery: the file is named with what is wrong and its delivery left out; the others are
// listed. Further lines are not read for the name and may hold any bytes.
TEST_F(DataRootTest, ADescriptorThatIsNoTextIsNamedAndItsDeliveryLeftOut)
{
    constexpr char kRandomBytes[] = "\x9e\x01\xff\x7fGarbage\n\x02\x10\n";
    struct Case {
        const char* folder;
        std::string descriptor;
        const char* why; // nullptr: the delivery is listed
    };
    // In the order of their folders, as the scan reports them.
    const Case kCases[] = {
        {"A/c1", "Taviro-Lieferung\nNord\u009bhalde\n", "line 2 holds a control character"},
        {"A/control", "Taviro-Lieferung\n\x02\n", "line 2 holds a control character"},
        {"A/latin1", "Taviro-Lieferung\nNordhalde S\xfc\x64\n",
         "line 2 holds bytes that are no UTF-8 text"},
        {"A/nul", std::string("Taviro-Lieferung\nNord") + '\0' + "halde\n",
         "line 2 holds a control character"},
        {"A/random", std::string(kRandomBytes, sizeof kRandomBytes - 1),
         "line 1 holds bytes that are no UTF-8 text"},
        {"B/real", "Taviro-Lieferung\r\nNordhalde Süd 2026\r\nKunde=M\xfcller\r\n", nullptr},
        {"B/tab", "Taviro-Lieferung\nNordhalde\t2026\n", nullptr},
    };
    for (const Case& c : kCases)
        delivery(c.folder, c.descriptor);
    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"Nordhalde\t2026", "Nordhalde Süd 2026"}));
    Names errors;
    for (const Case& c : kCases) {
        if (c.why != nullptr)
            errors.push_back((m_root / c.folder / productdata::kDeliveryDescriptorFile).string() +
                             ": cannot be read: " + c.why);
    }
    EXPECT_EQ(m_list.Fehlerliste(), errors);
    EXPECT_TRUE(m_list.Warnungen().empty());
}

// A delivery's descriptor that cannot be read (a folder in its place, random bytes) is named with
// what is wrong on a line of its own, not as an installation to reinstall; a descriptor out of
// place still is.
TEST_F(DataRootTest, ADescriptorThatCannotBeReadIsNamedWithItsFault)
{
    delivery("A/good", "d\nGood\n");
    std::filesystem::create_directories(m_root / "A/folder" / productdata::kDeliveryDescriptorFile);
    delivery("A/random", "\x9e\x01\xff\x7f\n\x02\n");
    const std::string folder =
        (m_root / "A/folder" / productdata::kDeliveryDescriptorFile).string();
    const std::string random =
        (m_root / "A/random" / productdata::kDeliveryDescriptorFile).string();
    const std::string faults = folder + ": refused: not a regular file\r\n" + random +
                               ": cannot be read: line 1 holds bytes that are no UTF-8 text";

    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"Good"}));
    EXPECT_EQ(m_list.ErrorMessage(), faults);
    EXPECT_NE(m_log.str().find(faults), std::string::npos) << m_log.str();
    EXPECT_EQ(m_log.str().find("reinstall"), std::string::npos) << m_log.str();

    std::ofstream(m_root / productdata::kDeliveryDescriptorFile) << "misplaced";
    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.ErrorMessage(),
              faults +
                  "\r\nYour Taviro installation has a wrong structure. Please reinstall or "
                  "contact Brennick with this info:\r\n" +
                  m_root.string() + "/");
}

TEST_F(DataRootTest, LinksAndDeviceFilesCannotWidenOrStallTheScan)
{
    delivery("A/x", "d\nX\n");
    for (const char* name : {"self1", "self2", "self3"})
        std::filesystem::create_directory_symlink(".", m_root / "A/x" / name);
    std::filesystem::create_directory_symlink(m_root, m_root / "A/root");
    std::filesystem::create_directory_symlink("/", m_root / "B");
    std::filesystem::create_directory_symlink("/proc/self", m_root / "C");
    std::filesystem::create_directories(m_root / "D/y");
    std::filesystem::create_symlink("/dev/zero",
                                    m_root / "D/y" / productdata::kDeliveryDescriptorFile);
    delivery("E/z/sub/deeper", "d\nDeeper\n");

    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"X"}));
    EXPECT_EQ(m_list.Fehlerliste(),
              (Names{(m_root / "D/y" / productdata::kDeliveryDescriptorFile).string() +
                     ": refused: not a regular file"}));
}

TEST_F(DataRootTest, LinkedDeliveryInsideTheRootCountsOnce)
{
    delivery("A/x", "d\nX\n");
    std::filesystem::create_directories(m_root / "B");
    std::filesystem::create_directory_symlink(m_root / "A/x", m_root / "B/x");
    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    EXPECT_EQ(m_list.Lieferungsliste(), (Names{"X"}));
    EXPECT_EQ(m_list.TaviroDaten("X")->Kunde, "A");
    EXPECT_TRUE(m_list.Fehlerliste().empty());
}

// A data root without deliveries (no settings yet, so the program folder stands in, or an empty
// folder): the message says so in the screen language and names the folder, the setting HomeDir
// and the settings file to enter it in. Deliveries one level down are valid ones under a root
// set one level too high: the message proposes that folder and does not call them broken.
TEST_F(DataRootTest, WithoutDeliveriesTheMessageNamesTheFolderTheSettingAndTheFile)
{
    delivery("sample-data/Nordhalde/Lieferung-2026-05", "d\nNordhalde 2026-05\n");
    delivery("sample-data/Nordhalde/Lieferung-2026-11", "d\nNordhalde 2026-11\n");
    const auto config = m_root / "config";
    ASSERT_TRUE(core::TTaviroIniFile::AssertInstance({m_root / "prog", config, {}}).ok());
    const std::string file = (config / "Taviro" / "Taviro.ini").string();
    struct Case {
        const char* locale;
        std::vector<std::string> teile;
    };
    const Case kCases[] = {
        {"de-DE",
         {"Taviro findet keinen Datenbestand im Datenordner \"" + m_root.string() + "/\".",
          "eine Ebene tiefer, in \"" + m_root.string() + "/sample-data/\".",
          "als HomeDir im Abschnitt [Taviro System] der Einstellungsdatei ein: \"" + file + "\".",
          "Die Datei gibt es noch nicht"}},
        {"en-GB",
         {"Taviro finds no delivery in the data folder \"" + m_root.string() + "/\".",
          "one level deeper, in \"" + m_root.string() + "/sample-data/\".",
          "as HomeDir in section [Taviro System] of the settings file: \"" + file + "\".",
          "The file does not exist yet"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.locale);
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale(c.locale);
        core::LocaleRes().set(locale);
        EXPECT_FALSE(m_list.ListeAufbauen(m_root));
        EXPECT_EQ(m_list.Fehlerliste(), (Names{"No valid data found."}));
        const std::string message = m_list.ErrorMessage();
        for (const std::string& teil : c.teile)
            EXPECT_NE(message.find(teil), std::string::npos) << teil << "\n" << message;
        EXPECT_EQ(message.find("Lieferung-2026"), std::string::npos) << message;
        EXPECT_EQ(message.find("wrong structure"), std::string::npos) << message;
    }
    EXPECT_NE(m_log.str().find("Taviro findet keinen Datenbestand"), std::string::npos);
    core::LocaleRes().reset();
    core::Programmeinstellungen().reset();
}

// HomeDir one level too high (a customer folder), two levels (a delivery folder), or a customer
// whose delivery folder lacks its descriptor: the message names the folder and what HomeDir
// should name.
TEST_F(DataRootTest, AWrongDataFolderGetsTheFolderHomeDirShouldName)
{
    delivery("Kunde/Lieferung", "d\nL\n");
    std::filesystem::create_directories(m_root / "Kunde" / "Lieferung" / "Bilder");
    std::filesystem::create_directories(m_root / "Leer" / "Kunde" / "Neu");
    std::ofstream(m_root / "Leer" / "Kunde" / "Neu" / "Namen.cds") << "table";
    const std::string r = m_root.string();
    struct Case {
        const char* locale;
        std::filesystem::path homeDir;
        std::string hinweis;
    };
    const Case kCases[] = {
        {"de-DE", m_root / "Kunde" / "Lieferung" / "",
         "\"" + r +
             "/Kunde/Lieferung/\" ist selbst ein Datenbestand. HomeDir muss den Ordner "
             "nennen, der die Kundenordner enthält, hier \"" +
             r + "/\""},
        {"en-GB", m_root / "Kunde" / "Lieferung",
         "\"" + r +
             "/Kunde/Lieferung/\" is itself a delivery. HomeDir must name the folder that "
             "holds the customer folders, here \"" +
             r + "/\""},
        {"de-DE", m_root / "Kunde",
         "\"" + r +
             "/Kunde/\" ist ein Kundenordner. HomeDir muss den Ordner darüber nennen, hier \"" + r +
             "/\""},
        {"en-GB", m_root / "Leer",
         "The delivery folder \"" + r + "/Leer/Kunde/Neu/\" is empty or incomplete: the file " +
             std::string(productdata::kDeliveryDescriptorFile) + " is missing."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.homeDir.string());
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale(c.locale);
        core::LocaleRes().set(locale);
        EXPECT_FALSE(m_list.ListeAufbauen(c.homeDir));
        const std::string message = m_list.ErrorMessage();
        EXPECT_NE(message.find("\r\n" + c.hinweis), std::string::npos) << message;
        EXPECT_EQ(message.find("Bilder"), std::string::npos)
            << "no delivery's subfolder: " << message;
    }
    core::LocaleRes().reset();
}

// A data folder whose one delivery folder holds nothing yet: the message names that folder and
// the descriptor it lacks, not a wrong HomeDir.
TEST_F(DataRootTest, AnEmptyDeliveryFolderIsNamedWithWhatItLacks)
{
    std::filesystem::create_directories(m_root / "Nordhalde" / "Lieferung-2026-11");
    for (const char* screen : {"de-DE", "en-GB"}) {
        SCOPED_TRACE(screen);
        auto locale = std::make_shared<core::TLocaleRes>();
        locale->SetLocale(screen);
        core::LocaleRes().set(locale);
        EXPECT_FALSE(m_list.ListeAufbauen(m_root));
        const std::string message = m_list.ErrorMessage();
        EXPECT_NE(message.find("\"" + m_root.string() + "/Nordhalde/Lieferung-2026-11/\" " +
                               (screen[0] == 'd' ? "ist leer" : "is empty")),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find(std::string(productdata::kDeliveryDescriptorFile)),
                  std::string::npos)
            << message;
    }
    core::LocaleRes().reset();
}

// The program folder as data root (no settings yet) holds a build's folders two levels down,
// and a root one level above the customers holds customer folders there: neither is called a
// delivery folder; an empty folder is named not at all. The deliveries one level deeper are.
TEST_F(DataRootTest, OnlyFoldersThatLookLikeDeliveriesOrCustomersAreNamed)
{
    std::filesystem::create_directories(m_root / "CMakeFiles" / "taviro.dir");
    std::ofstream(m_root / "CMakeFiles" / "taviro.dir" / "build.make") << "all:";
    std::filesystem::create_directories(m_root / "Leer" / "Neu");
    delivery("Kunden/Nordhalde/Lieferung-2026-11", "d\nNordhalde 2026-11\n");
    auto locale = std::make_shared<core::TLocaleRes>();
    locale->SetLocale("en-GB");
    core::LocaleRes().set(locale);
    EXPECT_FALSE(m_list.ListeAufbauen(m_root));
    const std::string message = m_list.ErrorMessage();
    EXPECT_NE(message.find("one level deeper, in \"" + m_root.string() + "/Kunden/\"."),
              std::string::npos)
        << message;
    for (const char* notNamed : {"taviro.dir", "delivery folder", "Neu"})
        EXPECT_EQ(message.find(notNamed), std::string::npos) << notNamed << ": " << message;
    core::LocaleRes().reset();
}

// A data root given on the command line is reported as the command line reports, in English,
// and the advice is what to give the option, not a setting of a file the run does not use.
TEST_F(DataRootTest, ARootFromTheCommandLineNamesTheOptionNotTheSetting)
{
    delivery("sample-data/Nordhalde/Lieferung-2026-11", "d\nNordhalde 2026-11\n");
    const auto config = m_root / "config";
    ASSERT_TRUE(core::TTaviroIniFile::AssertInstance({m_root / "prog", config, {}}).ok());
    auto locale = std::make_shared<core::TLocaleRes>();
    locale->SetLocale("de-DE");
    core::LocaleRes().set(locale);
    m_list.setDataRootOption("--data-root");
    EXPECT_FALSE(m_list.ListeAufbauen(m_root));
    const std::string message = m_list.ErrorMessage();
    EXPECT_EQ(message, "Taviro finds no delivery in the data folder \"" + m_root.string() +
                           "/\". Deliveries lie one level deeper, in \"" + m_root.string() +
                           "/sample-data/\".\r\nGive --data-root the folder that holds your "
                           "customer folders with their deliveries.");
    core::LocaleRes().reset();
    core::Programmeinstellungen().reset();
}

class RecordingSwitch : public productdata::IDatenbereichWechsel {
public:
    std::vector<std::string> calls;
    void CloseWindow() override { calls.push_back("close"); }
    void NeuerKunde() override { calls.push_back("reload"); }
};

TEST_F(DataRootTest, SwitchingNeedsAPreselectionAndUnknownNamesChangeNothing)
{
    delivery("A/x", "d\nX\n");
    delivery("B/z", "d\nZ\n");
    ASSERT_TRUE(m_list.ListeAufbauen(m_root));

    RecordingSwitch wechsel;
    EXPECT_FALSE(m_list.DatenbestandSetzen(wechsel));
    EXPECT_TRUE(wechsel.calls.empty());

    ASSERT_TRUE(m_list.DatenbereichVorwaehlen("Z"));
    EXPECT_FALSE(m_list.DatenbereichVorwaehlen("Nowhere"));
    EXPECT_NE(m_log.str().find("Unbekanntes Produkt \"Nowhere\"!"), std::string::npos);
    EXPECT_EQ(m_list.VorwahlProdukt()->Lieferung, "Z");

    ASSERT_TRUE(m_list.DatenbestandSetzen(wechsel));
    EXPECT_EQ(wechsel.calls, (Names{"close", "reload"}));
    EXPECT_EQ(core::programmWerte().AktuellerLieferungspfad, (m_root / "B/z").string() + "/");
}

TEST_F(DataRootTest, SwitchingRemembersTheAreaAndTakesItsSettings)
{
    using namespace std::chrono;
    delivery("A/x", "d\nX\n");
    std::ofstream(m_root / "A/x/Taviro.ini") << "[Taviro Options]\nFontSize=9\n";
    std::filesystem::create_directories(m_root / "prog");
    core::Programmeinstellungen().reset();
    ASSERT_TRUE(core::TTaviroIniFile::AssertInstance(
        {m_root / "prog", m_root / "config", [] { return 2026y / 1 / 1d; }}));
    core::TTaviroIniFile& settings = *core::Programmeinstellungen().get();
    EXPECT_EQ(settings.ReadString(core::kTaviroOptions, "FontSize", ""), "");

    ASSERT_TRUE(m_list.ListeAufbauen(m_root));
    ASSERT_TRUE(m_list.DatenbereichVorwaehlen("X"));
    RecordingSwitch wechsel;
    ASSERT_TRUE(m_list.DatenbestandSetzen(wechsel));

    EXPECT_EQ(settings.ReadString(core::kTaviroOptions, "FontSize", ""), "9");
    EXPECT_EQ(settings.ReadString(core::kTaviroLogin, "AreaName", ""), "X");
    std::ifstream user(m_root / "config/Taviro/Taviro.ini");
    std::stringstream text;
    text << user.rdbuf();
    EXPECT_NE(text.str().find("AreaName=X"), std::string::npos) << text.str();
    core::Programmeinstellungen().reset();
}

} // namespace
