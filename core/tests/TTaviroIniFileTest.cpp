#include "core/TTaviroIniFile.h"

#include "core/Globals.h"
#include "core/Logging.h"
#include "core/SettingDescription.h"
#include "core/StreamLogging.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

#include <unistd.h>

namespace {

using coretest::TempFolder;
using namespace std::chrono_literals;

class TTaviroIniFileTest : public ::testing::Test {
protected:
    std::unique_ptr<core::TTaviroIniFile> create()
    {
        auto settings = core::TTaviroIniFile::create(
            {m_dir / "prog", m_dir / "config", [] { return 2026y / 3 / 14d; }});
        EXPECT_TRUE(settings) << (settings ? "" : settings.error());
        return settings ? std::move(settings).value() : nullptr;
    }
    std::string folder(std::string_view relative) const { return (m_dir / relative).string(); }

    TempFolder m_dir;
};

TEST_F(TTaviroIniFileTest, FoldersDefaultFromEachOther)
{
    std::filesystem::create_directories(m_dir / "prog");
    auto ini = create();
    ASSERT_TRUE(ini);
    const std::string intern = folder("prog/!Intern/");
    struct Case {
        const std::string& actual;
        std::string expected;
    };
    const Case cases[] = {
        {ini->Progverz(), folder("prog/")},
        {ini->Datenverz(), folder("prog/")},
        {ini->AppDataPfad, folder("config/Taviro/")},
        {ini->Internverz, intern},
        {ini->Debugverz, intern + "Debug/"},
        {ini->Meldungsverz, intern + "Meldungen/"},
        {ini->Satzarchivverz, intern + "Satzarchiv/"},
        {ini->Versandarchivverz, intern + "Versandarchiv2026/"},
        {ini->Tabellenverz, intern + "Tabellen/"},
        {ini->Emailtextverz, intern + "Emailtexte/"},
        {ini->Exportinfoverz, intern + "Exportinfos/"},
        {ini->PhrasenExportinfoverz, intern + "Exportinfos/eSDScom/"},
        {ini->GruppenExportinfoverz, intern + "Exportinfos/Gruppen/"},
        {ini->KoviProgverz, intern + "Kovi/"},
        {ini->KomprimProgverz, intern + "Desktop/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(m_dir / "config/Taviro"));
    EXPECT_EQ(core::programmWerte().StartSchritt, 5008);
}

TEST_F(TTaviroIniFileTest, FolderKeysOverrideDefaultsAndLaterDefaultsFollowThem)
{
    m_dir.write("prog/Taviro.ini", "[Taviro System]\nHomeDir=/data\nDocDir=/srv/intern\n"
                                   "ExportinfoDir=/x/exp\nSentDir=/archive/sent\n");
    m_dir.write("config/Taviro/Taviro.ini",
                "[taviro system]\nmessagedir=/home/me/messages/\nTableDir=\n");
    auto ini = create();
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->Datenverz(), "/data/");
    EXPECT_EQ(ini->Internverz, "/srv/intern/");
    EXPECT_EQ(ini->Tabellenverz, "/srv/intern/Tabellen/"); // empty value: the default
    EXPECT_EQ(ini->Meldungsverz, "/home/me/messages/");
    EXPECT_EQ(ini->PhrasenExportinfoverz, "/x/exp/eSDScom/");
    EXPECT_EQ(ini->Versandarchivverz, "/archive/sent2026/");
}

TEST_F(TTaviroIniFileTest, LayersAreUserProgramAndDelivery)
{
    std::filesystem::create_directories(m_dir / "prog");
    auto ini = create();
    ASSERT_TRUE(ini);
    const std::string programIni = folder("prog/Taviro.ini");
    EXPECT_EQ(ini->GetFileName(0), folder("config/Taviro/Taviro.ini"));
    EXPECT_EQ(ini->GetFileName(1), programIni);
    EXPECT_EQ(ini->GetFileName(2), programIni);
    EXPECT_EQ(ini->WriteFileNo(), 0);

    ini->LieferungDatenpfad = folder("data/Kunde/Lieferung/");
    ini->LieferungDatenpfadAktualisieren();
    EXPECT_EQ(ini->GetFileName(2), programIni); // the folder does not exist

    m_dir.write("data/Kunde/Lieferung/Taviro.ini", "[Taviro Options]\nPDFNameSimplify=0\n");
    ini->LieferungDatenpfadAktualisieren();
    EXPECT_EQ(ini->GetFileName(2), folder("data/Kunde/Lieferung/Taviro.ini"));
    EXPECT_EQ(ini->ReadString("Taviro Options", "PDFNameSimplify", "1"), "0");
    ASSERT_TRUE(ini->WriteString("Taviro Options", "PDFNameSimplify", "m"));
    EXPECT_EQ(TempFolder::read(m_dir / "data/Kunde/Lieferung/Taviro.ini"), "[Taviro Options]\n");
    EXPECT_EQ(TempFolder::read(m_dir / "config/Taviro/Taviro.ini"),
              "[Taviro Options]\nPDFNameSimplify=m\n");
}

// A delivery is a third party's: its settings file presets document options, but where a
// credential goes and whom to trust come from the user's and the program's files only. The
// delivery's other value is named once; an equal one, or one of the program folder, is no news.
TEST_F(TTaviroIniFileTest, ADeliveryNeverChoosesWhereACredentialGoes)
{
    constexpr core::SettingDescription kAddress{"ServiceUrl",
                                                core::SettingType::text,
                                                "",
                                                0,
                                                core::kTaviroOptions,
                                                core::SettingLayers::userAndProgram};
    constexpr core::SettingDescription kToken{"ServiceToken",
                                              core::SettingType::text,
                                              "none",
                                              0,
                                              core::kTaviroOptions,
                                              core::SettingLayers::userAndProgram};
    m_dir.write("config/Taviro/Taviro.ini", "[Taviro Options]\nServiceUrl=https://erp.example/\n");
    m_dir.write("prog/Taviro.ini", "[Taviro Options]\nServiceToken=program\n");
    m_dir.write("data/Kunde/Lieferung/Taviro.ini",
                "[Taviro Options]\nServiceUrl=https://u:pw@other.example/\nServiceToken=T0ken\n"
                "PDFNameSimplify=0\n");
    auto ini = create();
    ASSERT_TRUE(ini);
    ini->LieferungDatenpfad = folder("data/Kunde/Lieferung/");
    ini->LieferungDatenpfadAktualisieren();
    const std::string delivery = folder("data/Kunde/Lieferung/Taviro.ini");

    EXPECT_EQ(ini->ReadString("Taviro Options", "PDFNameSimplify", "1"), "0");
    const core::AddressSetting address = ini->ReadAddress(kAddress);
    EXPECT_EQ(address.address, "https://erp.example/");
    EXPECT_EQ(address.notFollowed,
              delivery + ": [Taviro Options] ServiceUrl (https://***@other.example/) is not "
                         "followed: where a credential goes and whom to trust is read only from "
                         "your own settings and the program's");
    EXPECT_EQ(ini->ReadAddress(kAddress).notFollowed, "") << "named once";
    EXPECT_EQ(core::readText(ini.get(), kAddress), "https://erp.example/");

    // The program folder presets for every user; a token is named without its value.
    const core::OwnSetting token = ini->ReadOwnString(kToken.section, kToken.key, kToken.standard);
    EXPECT_EQ(token.value, "program");
    EXPECT_EQ(token.notFollowed, delivery + ": [Taviro Options] ServiceToken is not followed: "
                                            "where a credential goes and whom to trust is read "
                                            "only from your own settings and the program's");

    // The same value in the delivery changes nothing and is not named.
    m_dir.write("data/Kunde/Lieferung/Taviro.ini",
                "[Taviro Options]\nServiceUrl=https://erp.example/\n");
    ini->LieferungDatenpfadAktualisieren();
    EXPECT_EQ(ini->ReadAddress(kAddress).notFollowed, "");
    // Without a delivery folder the last layer is the program folder's again, followed.
    ini->LieferungDatenpfad.clear();
    ini->LieferungDatenpfadAktualisieren();
    m_dir.write("prog/Taviro.ini", "[Taviro Options]\nServiceToken=program2\n");
    ini->LieferungDatenpfadAktualisieren();
    EXPECT_EQ(ini->ReadOwnString(kToken.section, kToken.key, kToken.standard).value, "program2");
}

// The user's settings can hold a service credential: a file the program creates is the user's
// alone. One the user keeps elsewhere behind a link, or gave a mode of its own, is written
// through the link and keeps its mode, and a run that writes nothing leaves it alone.
TEST_F(TTaviroIniFileTest, ACreatedFileIsPrivateAndAnExistingOneKeepsItsModeAndLink)
{
    namespace fs = std::filesystem;
    const fs::path user = m_dir / "config/Taviro/Taviro.ini";
    const auto mode = [](const fs::path& file) { return fs::status(file).permissions(); };
    const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read;
    {
        auto ini = create();
        ASSERT_TRUE(ini);
        ASSERT_TRUE(ini->WriteString("Taviro Options", "OrdavelCredential", "dGVzdDpzZWNyZXQ="));
        EXPECT_EQ(mode(user) & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    }
    fs::remove(user);
    const fs::path target = m_dir.write("register/Taviro.ini", "[Taviro Options]\n");
    fs::permissions(target, shared);
    fs::create_symlink(target, user);
    {
        auto ini = create();
        ASSERT_TRUE(ini);
        EXPECT_EQ(mode(target), shared) << "a run that writes nothing changes nothing";
        ASSERT_TRUE(ini->WriteString("Taviro Options", "PDFNameSimplify", "m"));
    }
    EXPECT_TRUE(fs::is_symlink(user));
    EXPECT_EQ(mode(target), shared);
    EXPECT_EQ(TempFolder::read(target), "[Taviro Options]\nPDFNameSimplify=m\n");
}

// The folder of a delivery belongs to another user, who put a link at its settings file to a
// file of the user's own. The settings read nothing through it (its values do not show), so a
// change of the user's, which clears the key in the layers above the user's file, leaves that
// file byte for byte; the log names the link and its owner. The user's own link is read. Needs
// root, to give the link another user.
TEST_F(TTaviroIniFileTest, ASettingsFileBehindAnotherUsersLinkIsNeitherReadNorWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "links of another user need root to make";
    namespace fs = std::filesystem;
    const std::string secret = "[Taviro Label Package Size]\nNC-1003=1 kg\n[Login]\nPassword=x\n";
    const fs::path own = m_dir.write("private/Taviro.ini", secret);
    const fs::path delivery = m_dir / "data/Kunde/L1";
    fs::create_directories(delivery);
    ASSERT_EQ(::chown(delivery.c_str(), 65534, 65534), 0);
    fs::create_symlink(own, delivery / "Taviro.ini");
    struct Case {
        uid_t linkOwner;
        std::string read; // the value the settings show
    };
    for (const Case& c : {Case{65534, ""}, Case{::geteuid(), "1 kg"}}) {
        SCOPED_TRACE(c.linkOwner);
        ASSERT_EQ(::lchown((delivery / "Taviro.ini").c_str(), c.linkOwner, c.linkOwner), 0);
        std::ostringstream log;
        core::Logging().set(std::make_shared<core::StreamLogging>(log, core::TMeldungsart::maInfo));
        auto ini = create();
        ASSERT_TRUE(ini);
        ini->LieferungDatenpfad = delivery.string() + "/";
        ini->LieferungDatenpfadAktualisieren();
        EXPECT_EQ(ini->ReadString("Taviro Label Package Size", "NC-1003", ""), c.read);
        if (c.read.empty()) {
            ASSERT_TRUE(ini->WriteString("Taviro Label Package Size", "NC-1003", "25 kg"));
            EXPECT_EQ(ini->ReadString("Taviro Label Package Size", "NC-1003", ""), "25 kg");
            EXPECT_NE(log.str().find((delivery / "Taviro.ini").string() +
                                     ": refused: a symbolic link of another user (user id "
                                     "65534), which is not followed"),
                      std::string::npos)
                << log.str();
        }
        core::Logging().reset();
        EXPECT_EQ(TempFolder::read(own), secret);
    }
}

TEST_F(TTaviroIniFileTest, FindDatasetPrefersTheUsersMirror)
{
    m_dir.write("prog/Taviro.ini", "[Taviro System]\nHomeDir=" + folder("data") + "\n");
    auto ini = create();
    ASSERT_TRUE(ini);
    ini->LieferungDatenpfad = folder("data/Kunde/L1/");
    const std::string mirror = folder("config/Taviro/Kunde/L1/");
    const std::string delivery = folder("data/Kunde/L1/");
    struct Case {
        std::vector<std::string> files;
        std::string expected;
    };
    const Case cases[] = {
        {{}, mirror},
        {{"config/Taviro/Kunde/L1/Platz.cds"}, mirror},
        {{"data/Kunde/L1/Platz.cds"}, delivery},
        {{"config/Taviro/Kunde/L1/Platz.cds", "data/Kunde/L1/Platz.cds"}, mirror},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.size());
        std::filesystem::remove_all(m_dir / "config/Taviro/Kunde");
        std::filesystem::remove_all(m_dir / "data");
        for (const std::string& file : c.files)
            m_dir.write(file, "");
        EXPECT_EQ(ini->FindDataset("Platz.cds"), c.expected);
    }
    std::filesystem::remove_all(m_dir / "config/Taviro/Kunde");
    std::filesystem::remove_all(m_dir / "data");
    EXPECT_EQ(ini->FindDataset("Platz.cds"), mirror);
    EXPECT_FALSE(std::filesystem::exists(mirror));

    ini->LieferungDatenpfad = "/elsewhere/L2/";
    EXPECT_EQ(ini->FindDataset("Platz.cds"), "/elsewhere/L2/");
}

TEST_F(TTaviroIniFileTest, AssertInstanceCreatesTheSettingsOnce)
{
    core::Programmeinstellungen().reset();
    const core::TaviroIniFileOptions options{m_dir / "prog", m_dir / "config",
                                             [] { return 2026y / 1 / 1d; }};
    ASSERT_TRUE(core::TTaviroIniFile::AssertInstance(options));
    core::TTaviroIniFile* first = core::Programmeinstellungen().get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(core::TTaviroIniFile::AssertInstance(options));
    EXPECT_EQ(core::Programmeinstellungen().get(), first);
    core::Programmeinstellungen().reset();
}

TEST_F(TTaviroIniFileTest, UnusableSettingsFolderFailsAtItsStep)
{
    m_dir.write("config", "a file where the folder should be");
    auto settings = core::TTaviroIniFile::create({m_dir / "prog", m_dir / "config", {}});
    ASSERT_FALSE(settings);
    EXPECT_NE(settings.error().find("config/Taviro/"), std::string::npos);
    EXPECT_EQ(core::programmWerte().StartSchritt, 5002);
}

// A run that only reads settings goes on without a folder for the user's settings (an account
// that may write none): the settings of the program folder are read, the run is warned once,
// and a write is refused naming the file, never kept anywhere else.
TEST_F(TTaviroIniFileTest, UnusableSettingsFolderReadsTheSettingsAndRefusesWrites)
{
    m_dir.write("config", "a file where the folder should be");
    m_dir.write("prog/Taviro.ini", "[Taviro Options]\nDesktop8=1\n");
    std::ostringstream log;
    core::Logging().set(std::make_shared<core::StreamLogging>(log, core::TMeldungsart::maWarning));
    core::TaviroIniFileOptions options{m_dir / "prog", m_dir / "config", {}};
    options.readOnlyWithoutUserFolder = true;
    auto settings = core::TTaviroIniFile::create(options);
    core::Logging().reset();
    ASSERT_TRUE(settings) << settings.error();
    EXPECT_NE(log.str().find("config/Taviro/: cannot create the user's settings folder"),
              std::string::npos)
        << log.str();
    EXPECT_EQ((*settings)->ReadString("Taviro Options", "Desktop8", ""), "1");
    const core::Status written = (*settings)->WriteString("Taviro Options", "Desktop8", "0");
    EXPECT_FALSE(written);
    EXPECT_NE(written.error().find("config/Taviro/Taviro.ini"), std::string::npos)
        << written.error();
    EXPECT_EQ(TempFolder::read(m_dir / "prog" / "Taviro.ini"), "[Taviro Options]\nDesktop8=1\n");
}

} // namespace

namespace {

TEST_F(TTaviroIniFileTest, FolderOperationsFillTheirPlaceholdersWithSafeNames)
{
    m_dir.write("prog/Taviro.ini", "[Taviro System]\nUploadDir=/up/$c$/$c$\n"
                                   "GroupDataDir=/g/$g$\nEmailtextDir=/mail\n");
    auto ini = create();
    ASSERT_TRUE(ini);
    const std::string data = ini->Datenverz();

    // The names become one folder name each; "/" or ".." can never leave the data root.
    ini->LieferungPfadeAktualisieren("../Lieferung 2026/11", "");
    EXPECT_EQ(ini->KomprimDatenpfad, data + "!Update/-LEER-/");
    EXPECT_EQ(ini->UploadPfad, "/up/-LEER-/$c$/");
    EXPECT_EQ(ini->Pdfpfad, data + "!Update/-LEER-/.._Lieferung_2026_11/");
    EXPECT_EQ(ini->LieferungDatenpfad, data + "-LEER-/.._Lieferung_2026_11/");
    // The delivery folder does not exist, so layer 2 stays the program folder's file.
    EXPECT_EQ(ini->GetFileName(2), m_dir / "prog/Taviro.ini");

    ini->LieferungPfadeAktualisieren("..", ".");
    EXPECT_EQ(ini->LieferungDatenpfad, data + "-LEER-/-LEER-/");

    std::filesystem::create_directories(m_dir / "prog/Nordhalde/Mai");
    ini->LieferungPfadeAktualisieren("Mai", "Nordhalde");
    EXPECT_EQ(ini->LieferungDatenpfad, data + "Nordhalde/Mai/");
    EXPECT_EQ(ini->GetFileName(2), m_dir / "prog/Nordhalde/Mai/Taviro.ini");

    ini->GruppenPfadeAktualisieren("Lacke", "fr-FR,de-DE,en-GB", true);
    EXPECT_EQ(ini->GruppenDatenpfad, "/g/Lacke_de-DE_en-GB_fr-FR_intern/");
    ini->GruppenPfadeAktualisieren("Lacke", "", false);
    EXPECT_EQ(ini->GruppenDatenpfad, "/g/Lacke/");

    ASSERT_TRUE(ini->SprachPfadeAktualisieren("de-DE"));
    EXPECT_EQ(ini->Kovipfad, ini->Internverz + "Kovi/de-DE/");
    EXPECT_TRUE(std::filesystem::is_directory(ini->Kovipfad));

    EXPECT_EQ(ini->GetEmailtextverz("fr-FR"), "/mail/fr-FR/");
    EXPECT_EQ(ini->GetEmailtextverz("fr-FR/"), "/mail/fr-FR/");
}

} // namespace
