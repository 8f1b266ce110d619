#include <QAbstractButton>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cerrno>
#include <cstdint>
#include <gtest/gtest.h>

#include "UiTestApp.h"
#include "platform/ui/Choosers.h"
#include "platform/ui/CommandTable.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LanguageModule.h"
#include "platform/ui/PromptDialog.h"
#include "platform/ui/QtProcessStarter.h"
#include "platform/ui/SettingsProfile.h"
#include "platform/sys/Translation.h"

namespace {

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiTestApp();
        ASSERT_TRUE(user.isValid() && system.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
    }
    // Writes a value behind the profile's back, as a damaged or hand-edited file would hold it.
    void WriteRaw(const QString& key, const QVariant& value) {
        QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "OrvaneSoftware", "Velmora");
        raw.setValue(key, value);
    }
    void WriteExePath(const QString& version, const QVariant& value) {
        QSettings raw(QSettings::NativeFormat, QSettings::SystemScope, "OrvaneSoftware", "Velmora");
        raw.setValue(version + "/ExePath", value);
    }
    QTemporaryDir user, system;
};

TEST_F(ProfileTest, ValuesRoundTripInSectionSettings) {
    {
        SettingsProfile profile;
        EXPECT_TRUE(profile.WriteProfileInt(L"Settings", L"ToolBar", 1));
        EXPECT_TRUE(
            profile.WriteProfileString(L"Settings", L"MaterialPath", L"/opt/velmora/material/Stahl ä.txt"));
        const std::uint8_t colours[12] = {1, 2, 3, 0, 255, 254, 0, 0, 10, 20, 30, 40};
        EXPECT_TRUE(profile.WriteProfileBinary(L"Settings", L"Colours", colours, sizeof colours));
        EXPECT_TRUE(profile.Sync());
    }
    // The file is the native one of organisation OrvaneSoftware, application Velmora.
    EXPECT_TRUE(QFileInfo::exists(user.filePath("OrvaneSoftware/Velmora.conf")));
    SettingsProfile profile;
    EXPECT_EQ(profile.GetProfileInt(L"Settings", L"ToolBar", 7), 1);
    EXPECT_EQ(profile.GetProfileInt(L"Settings", L"Missing", 7), 7);
    EXPECT_EQ(profile.GetProfileString(L"Settings", L"MaterialPath", L""),
              L"/opt/velmora/material/Stahl ä.txt");
    std::uint8_t back[12] = {};
    ASSERT_TRUE(profile.GetProfileBinary(L"Settings", L"Colours", back, sizeof back));
    EXPECT_EQ(back[4], 255);
    EXPECT_EQ(back[11], 40);
}

TEST_F(ProfileTest, ValuesOfTheWrongSizeOrKindAreRecognised) {
    SettingsProfile profile;
    const std::uint8_t four[4] = {1, 2, 3, 4};
    profile.WriteProfileBinary(L"Settings", L"Bar", four, sizeof four);
    WriteRaw("Settings/Text", "not a number");
    WriteRaw("Settings/Number", 12);
    profile.Sync();
    SettingsProfile reread;

    std::uint8_t five[5] = {9, 9, 9, 9, 9};
    EXPECT_FALSE(reread.GetProfileBinary(L"Settings", L"Bar", five, sizeof five)); // a shorter record
    EXPECT_EQ(five[0], 9);                                                         // left untouched
    std::uint8_t three[3] = {9, 9, 9};
    EXPECT_FALSE(reread.GetProfileBinary(L"Settings", L"Bar", three, sizeof three));
    EXPECT_FALSE(reread.GetProfileBinary(L"Settings", L"Text", three, sizeof three)); // a string, not binary
    EXPECT_FALSE(reread.GetProfileBinary(L"Settings", L"Missing", three, sizeof three));
    EXPECT_EQ(reread.GetProfileInt(L"Settings", L"Text", -3), -3);
    EXPECT_EQ(reread.GetProfileInt(L"Settings", L"Bar", -3), -3);
    EXPECT_EQ(reread.GetProfileString(L"Settings", L"Bar", L"fallback"), L"fallback");
    EXPECT_EQ(reread.GetProfileInt(L"Settings", L"Number", -3), 12);
    EXPECT_EQ(reread.GetProfileString(L"Settings", L"Number", L""), L"12");
}

TEST_F(ProfileTest, ProgramFolderComesFromExePathElseTheExecutable) {
    SettingsProfile profile;
    const std::wstring executableFolder = ExecutableFolder().toStdWString();
    EXPECT_EQ(profile.ProgramFolder(L"2.2"), executableFolder);

    QTemporaryDir installed;
    WriteExePath("2.2", installed.path() + "/");
    WriteExePath("2.1", "/no/such/folder");
    WriteExePath("2.0", "relative/folder");
    EXPECT_EQ(profile.ProgramFolder(L"2.2"), QDir::cleanPath(installed.path()).toStdWString());
    EXPECT_EQ(profile.ProgramFolder(L"2.1"), executableFolder);
    EXPECT_EQ(profile.ProgramFolder(L"2.0"), executableFolder);
    EXPECT_EQ(profile.ProgramFolder(L"3.0"), executableFolder);
}

TEST(MemoryProfileTest, KeepsTheSameRulesAsTheSettingsProfile) {
    MemoryProfile profile;
    const std::uint32_t value = 0x00FF8040;
    profile.WriteProfileBinary(L"Settings", L"Colour", &value, sizeof value);
    profile.WriteProfileString(L"Settings", L"Name", L"x");
    std::uint64_t wide = 0;
    EXPECT_FALSE(profile.GetProfileBinary(L"Settings", L"Colour", &wide, sizeof wide));
    std::uint32_t back = 0;
    EXPECT_TRUE(profile.GetProfileBinary(L"Settings", L"Colour", &back, sizeof back));
    EXPECT_EQ(back, value);
    EXPECT_EQ(profile.GetProfileInt(L"Settings", L"Name", 5), 5);
}

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { UiTestApp(); }
    QtProcessStarter starter;
    QTemporaryDir dir;
};

TEST_F(ProcessTest, FailuresGiveTheirErrno) {
    QFile plain(dir.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("text");
    plain.close();
    // Executable, but no program: exec refuses it.
    QFile garbage(dir.filePath("garbage"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray("\x7f\x01garbage\x00", 10));
    garbage.close();
    garbage.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const struct {
        std::wstring program;
        int error;
    } cases[] = {
        {L"/no/such/program", ENOENT},
        {L"no-such-program-velmora", ENOENT},
        {L"", ENOENT},
        {plain.fileName().toStdWString(), EACCES},
        {dir.path().toStdWString(), EACCES},
        {garbage.fileName().toStdWString(), ENOEXEC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(starter.StartDetached(c.program, {}), c.error)
            << QString::fromStdWString(c.program).toStdString();
    EXPECT_EQ(CannotStartProgramMessage(ENOENT), L"Error 2, cannot start program");
}

TEST_F(ProcessTest, ArgumentsReachTheProgramWithoutAShell) {
    const QString source = dir.filePath("report.htm");
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // Blanks, quotes and shell syntax must arrive as they are.
    const QString target = dir.filePath("my report; $(rm -rf x) 'q'.htm");
    ASSERT_EQ(starter.StartDetached(L"cp", {source.toStdWString(), target.toStdWString()}), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(target); }, 10000));
    InstallProcessStarter(&starter);
    EXPECT_EQ(StartProgram(L"/no/such/program", {}), ENOENT);
    InstallProcessStarter(nullptr);
    EXPECT_EQ(StartProgram(L"true", {}), ENOSYS);
}

TEST(ChoosersTest, FileFiltersAndColoursConvert) {
    const struct {
        const char* in;
        const char* out;
    } filters[] = {
        {"Browser Files (*.htm)|*.htm||", "Browser Files (*.htm)"},
        {"Drawings (*.vmd;*.cad)|*.vmd;*.cad|All Files (*.*)|*.*||", "Drawings (*.vmd *.cad);;All Files (*)"},
        {"DXF|*.dxf||", "DXF (*.dxf)"},
        {"", ""},
    };
    for (const auto& f : filters)
        EXPECT_EQ(QtFileFilter(f.in).toStdString(), f.out);
    // Windows RGB values hold red in the low byte.
    EXPECT_EQ(ColorFromRgbValue(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromRgbValue(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(RgbValueFromColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

TEST(ChoosersTest, ClipboardImageRoundTrips) {
    UiTestApp();
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    CopyImageToClipboard(image);
    const QImage back = ClipboardImage();
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixelColor(3, 2), QColor(10, 200, 30));
}

// The whole life of the language module in one process: refused modules leave English, then the German
// module is loaded and stays; a second module is refused.
TEST(LanguageModuleTest, LoadsOnlyARealModuleFromTheProgramFolder) {
    UiTestApp();
    EXPECT_EQ(ModuleNameOfLanguage(2), "velmo.sr");
    EXPECT_EQ(ModuleNameOfLanguage(3), "velmo.cn");
    EXPECT_EQ(ModuleNameOfLanguage(0), "");
    EXPECT_EQ(ModuleNameOfLanguage(9), "");

    QTemporaryDir folder;
    QString error;
    EXPECT_FALSE(LanguageModule::Load(folder.path(), "velmo.sr", &error));
    EXPECT_TRUE(error.contains("not found"));

    QFile text(folder.filePath("velmo.sr.so"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is not a library\n");
    text.close();
    EXPECT_FALSE(LanguageModule::Load(folder.path(), "velmo.sr", &error));
    EXPECT_FALSE(error.isEmpty());

    // A module cut short: the ELF header of a real one without the rest.
    QFile real(QStringLiteral(VELMORA_PROGRAM_DIR "/velmo.it.so"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    QFile cut(folder.filePath("velmo.it.so"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(real.read(200));
    cut.close();
    EXPECT_FALSE(LanguageModule::Load(folder.path(), "velmo.it", &error));

    // Never from the current folder: a relative program folder is refused, and a module beside the current
    // folder is not found through an absolute program folder that lacks it.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VELMORA_PROGRAM_DIR "/velmo.de.so"), folder.filePath("velmo.de.so")));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    EXPECT_FALSE(LanguageModule::Load(".", "velmo.de", &error));
    EXPECT_FALSE(LanguageModule::Load("", "velmo.de", &error));
    QTemporaryDir empty;
    EXPECT_FALSE(LanguageModule::Load(empty.path(), "velmo.de", &error));
    QDir::setCurrent(previous);
    EXPECT_EQ(LanguageModule::Translator(), nullptr);
    EXPECT_EQ(LanguageModule::LoadedName(), "");
    {
        PromptDialog english;
        EXPECT_EQ(FindControlAs<QAbstractButton>(&english, 6)->text(), "&Yes");
    }

    ASSERT_TRUE(LanguageModule::Load(VELMORA_PROGRAM_DIR, "velmo.de", &error)) << error.toStdString();
    EXPECT_EQ(LanguageModule::LoadedName(), "velmo.de");
    {
        PromptDialog german;
        EXPECT_EQ(FindControlAs<QAbstractButton>(&german, 6)->text(), "&Ja");
        EXPECT_EQ(FindControlAs<QAbstractButton>(&german, 2)->text(), "&Abbrechen");
    }
    EXPECT_EQ(TranslatedCommandText("&File"), "&Datei");
    EXPECT_EQ(TranslatedCommandText("Print the active document\nPrint"),
              "Das aktive Dokument drucken\nDrucken");
    EXPECT_EQ(QCoreApplication::translate("DataExchange", "Please enter a number."),
              "Bitte geben Sie eine Zahl ein.");
    EXPECT_EQ(TranslatedCommandText("Not translated"), "Not translated");
    EXPECT_EQ(LanguageModule::ResourcePath("images/print.svg"), ":/images/print.svg"); // no own copy
    // Qt's own dialogs speak German through Qt's translation, installed with the module.
    EXPECT_NE(LanguageModule::QtTranslator(), nullptr);
    EXPECT_EQ(QColorDialog::tr("Select Color"), "Farbauswahl");
    // The program's own messages follow the module.
    EXPECT_EQ(CannotStartProgramMessage(ENOENT), L"Fehler 2, Programm kann nicht gestartet werden");
    EXPECT_EQ(FillIn(TranslateText("Messages", "Could not access %s!"), L"%s", L"/data/50%s.vmd"),
              L"Auf /data/50%s.vmd konnte nicht zugegriffen werden!");
    EXPECT_EQ(TranslateText("Messages", "No such message"), L"No such message");

    EXPECT_TRUE(LanguageModule::Load(VELMORA_PROGRAM_DIR, "velmo.de", &error)); // already the one loaded
    EXPECT_FALSE(LanguageModule::Load(VELMORA_PROGRAM_DIR, "velmo.sr", &error));

    // Back to English for the tests that run after this one in the same process.
    QCoreApplication::removeTranslator(LanguageModule::Translator());
    QCoreApplication::removeTranslator(LanguageModule::QtTranslator());
    EXPECT_EQ(CannotStartProgramMessage(ENOENT), L"Error 2, cannot start program");
}

} // namespace
