// The program's start-up and its application commands: the GUI language of the switch (each in a process of
// its own, as only one module loads per run), the document's hooks, the welcome window, the special
// characters, colour names, Open, the file settings, the restart in another language and the profile values
// written at exit.
#include "ViewTestSupport.h"

#include "app/VLMSettingsDlg.h"
#include "core/LanguageText.h"
#include "core/MessageDlg.h"
#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "platform/sys/Process.h"
#include "platform/ui/Forms.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <limits>

namespace {

// QSettings cannot be copied; returning the temporary directly works because C++17 builds it in
// the caller's variable. The tests reach the same user profile through this one function, so the
// names must match those the program uses.
QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OrvaneSoftware"),
                     QStringLiteral("Velmora"));
}

// Writes text as a UTF-16 file without byte-order mark, as the program's text files are.
void WriteUtf16File(const QString& path, const std::wstring& text) {
    std::wofstream out;
    // ASSERT_TRUE requires a function returning void and leaves only this helper, not the test
    // that called it. The stream is flushed and closed when it goes out of scope.
    ASSERT_TRUE(OpenUtf16File(out, path.toStdWString(), std::ios::out | std::ios::trunc));
    out << text;
}

// The first menu title of the program started with these arguments, in a process of its own; the exit code
// is 0 when it is the expected one and the text language is the expected one.
void ExpectLanguage(const QStringList& arguments, const QString& title, int language) {
    ViewTestApp();
    RunningProgram program(arguments);
    // value(0) yields a null pointer for an empty menu bar, so the index in the next condition is
    // reached only when there is a first action.
    const bool ok = program.started && program.app->GetMainFrame()->menuBar()->actions().value(0) &&
                    program.app->GetMainFrame()->menuBar()->actions()[0]->text() == title &&
                    GetTextLanguage() == language;
    // The death test needs this process to end here, with the comparison as its exit code. _Exit
    // skips destructors and exit handlers, so nothing in the program's shutdown can change that
    // code.
    std::_Exit(ok ? 0 : 1);
}

// Counts the paint events of the widget it filters.
class PaintCounter : public QObject {
public:
    // Returning false passes the event on, so the widget still paints while it is being counted.
    // The test sets count back to 0 itself when it wants to measure from a certain moment.
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// Several tests write profile values that a later start would read back, so ClearProfile runs
// before each one. The "threadsafe" style runs the test binary anew for each death test instead of
// continuing in a forked copy of a process that may already have Qt threads.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ClearProfile();
    }
};

TEST_F(ProgramTest, TheLanguageSwitchChoosesTheModule) {
    struct Case {
        const char* arguments;
        const char* title;
        int language;
    };
    // Letters after "-de" do not matter, but case does: "-DE" leaves the program in English, as no
    // switch does. Language 1 goes with the German menu title and 0 with the English one.
    const Case cases[] = {
        {"-de", "&Datei", 1}, {"-dexyz", "&Datei", 1}, {"-g", "&Datei", 1},
        {"-DE", "&File", 0},  {"-en", "&File", 0},     {"", "&File", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // An empty string stands for a start without arguments, so it becomes an empty list and
        // not a list holding one empty argument.
        const QStringList arguments =
            QString(c.arguments).isEmpty() ? QStringList{} : QStringList{c.arguments};
        EXPECT_EXIT(ExpectLanguage(arguments, c.title, c.language), ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(ProgramTest, LanguageOfTheCommandLine) {
    // The function takes the command line as one string and still finds the switch when a file
    // name follows it. The result is the language number, or -1 when no language switch is
    // recognised, as for the lone "-d".
    EXPECT_EQ(CDravApp::LanguageOfCommandLine(L"-sr portal.vmd"), 2);
    EXPECT_EQ(CDravApp::LanguageOfCommandLine(L"-cn"), 3);
    EXPECT_EQ(CDravApp::LanguageOfCommandLine(L"-it"), 4);
    EXPECT_EQ(CDravApp::LanguageOfCommandLine(L"-es"), 5);
    EXPECT_EQ(CDravApp::LanguageOfCommandLine(L"-d"), -1);
    EXPECT_EQ(CDravApp::LanguageOfCommandLine(L"portal.vmd"), -1);
    // A path beginning with "/" is a document, not a switch.
    EXPECT_EQ(CDravApp::DocumentOfCommandLine({"velmo", "-de", "/data/hall.vmd"}), L"/data/hall.vmd");
    EXPECT_EQ(CDravApp::DocumentOfCommandLine({"velmo", "-de"}), L"");
}

TEST_F(ProgramTest, StartUpInstallsTheDocumentsHooks) {
    RunningProgram program({QString::fromStdWString(ExamplePath())});
    ASSERT_TRUE(program.started);
    CDravDoc* doc = program.app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetFirstView(), program.app->GetView());
    EXPECT_TRUE(doc->onPrinterOrientation && doc->printerSource && doc->onUpdateAllViews &&
                doc->saveAsChooser && doc->onResultViewReset);
    // The report-text lookup: the kinematic-frame message says report text 333.
    program.prompt.Clear();
    // The prompt was cleared just before, so the one record expected below can only come from this
    // call.
    ShowKinematicSystemMessage();
    ASSERT_EQ(program.prompt.Records().size(), 1u);
    EXPECT_EQ(program.prompt.Records()[0].text, doc->model.Report.GetText(333));
    EXPECT_FALSE(program.prompt.Records()[0].text.empty());
    // The printer's page: A4 at 1200 dpi with margins of 10 points (3.53 mm) into the page layout.
    doc->UpdatePrinterMetrics();
    // A4 is 0.21 by 0.297 m. 1200 dots per inch make 1200 / 0.0254, about 47244 units per metre,
    // and a margin of 10 points is 10 / 72 * 25.4 = 3.53 mm.
    EXPECT_NEAR(doc->pageSettings.pageWidth, 0.21, 0.0005);
    EXPECT_NEAR(doc->pageSettings.pageHeight, 0.297, 0.0005);
    EXPECT_NEAR(doc->pageSettings.unitsPerMetreX, 1200 / 0.0254, 1e-6);
    EXPECT_NEAR(doc->pageSettings.offsetX, 0.00353, 0.0001);
    // A page layout read in landscape turns the printer.
    doc->onPrinterOrientation(true);
    EXPECT_EQ(program.app->Printer().pageLayout().orientation(), QPageLayout::Landscape);
    // The report picture through the image writer: "1.jpg" beside the document.
    QTemporaryDir dir;
    // The picture's name is derived from the document path, so the path is moved into the
    // temporary folder first: hall.vmd gives hall.1.jpg there.
    GetProgramPaths().SetDocumentPath(dir.filePath("hall.vmd").toStdWString());
    ASSERT_TRUE(doc->SavePicture(*program.app->GetView()));
    QImage picture;
    ASSERT_TRUE(picture.load(dir.filePath("hall.1.jpg"), "JPG"));
    EXPECT_GT(picture.width(), 100);
    // The views follow the document: its update repaints the view and shows the document's view settings in
    // the status panes.
    CDravView* view = program.app->GetView();
    PaintCounter paints;
    view->viewport()->installEventFilter(&paints);
    // Paint events still waiting from the start-up are delivered first and the count is then
    // reset, so what is counted later follows from UpdateAllViews.
    ProcessEvents();
    paints.count = 0;
    doc->viewSettings.grid = 1;
    doc->viewSettings.gridSpacing = Pt(2.5, 0.5, 0);
    doc->UpdateAllViews(nullptr);
    // The pane is read before events are processed again, so its text must be set during the
    // update itself. The spacing appears with two decimals as x/y, here 2.50/0.50.
    EXPECT_EQ(program.app->GetMainFrame()->PaneText(5).toStdWString(), doc->GetGuiText(129) + L": 2.50/0.50");
    ProcessEvents();
    EXPECT_GT(paints.count, 0);
    // The counter is declared after the program and so is destroyed before it; the filter is taken
    // off while both still exist.
    view->viewport()->removeEventFilter(&paints);
}

TEST_F(ProgramTest, TheWelcomeWindowGreetsAndComesBackForAbout) {
    RunningProgram program({QString::fromStdWString(ExamplePath())});
    ASSERT_TRUE(program.started);
    Welcome* welcome = program.app->GetWelcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(TemplateNumber(welcome), 245);
    const CDravDoc* doc = program.app->GetActiveDocument();
    // Both labels are compared with report texts looked up in the document, which keeps the
    // expectation independent of the language of the texts.
    EXPECT_EQ(FindControlAs<QLabel>(welcome, 1248)->text().toStdWString(),
              L"Velmora " + doc->model.Report.GetText(377) + L" 2.18");
    EXPECT_EQ(FindControlAs<QLabel>(welcome, 1400)->text().toStdWString(),
              doc->model.Report.GetText(376) + doc->model.GetRightsNotice());
    EXPECT_TRUE(welcome->IsLogoLoaded());
    EXPECT_TRUE(FindControl(welcome, 1477)->isVisible());
    EXPECT_TRUE(welcome->IsInitialised());
    // Closing hides it; About shows the same window again, without a second first-time zoom.
    welcome->close();
    EXPECT_FALSE(welcome->isVisible());
    // One enlargement brings the zoom factor to 1.125. If About repeated the zoom of the first
    // showing, the factor checked below would no longer be that value.
    program.app->GetView()->OnZoomEnlarge();
    program.app->Router().Execute(57664);
    EXPECT_EQ(program.app->GetWelcome(), welcome);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_NEAR(program.app->GetView()->GetZoomFactor(), 1.125, 1e-12);
    // The result bar's logo shows it too.
    welcome->close();
    // 1477 is also the number of the picture control inside the welcome window; here it is
    // executed as a command.
    program.app->Router().Execute(1477);
    EXPECT_TRUE(welcome->isVisible());
}

TEST_F(ProgramTest, AMissingLogoHidesThePicture) {
    {
        // The block ends the QSettings object's life before the program starts, and its destructor
        // writes the pending value, so the start-up reads the path set here.
        QSettings settings = UserSettings();
        settings.setValue("Settings/ORVLogoPath", "/nonexistent/logo.bmp");
    }
    RunningProgram program({});
    // The logo path is held in the process-wide program paths. It is emptied right after the start
    // and before the first assertion, which could leave the test early and pass the path on to the
    // next one.
    GetProgramPaths().SetLogoPath(L"");
    ASSERT_TRUE(program.started);
    EXPECT_FALSE(program.app->GetWelcome()->IsLogoLoaded());
    EXPECT_FALSE(FindControl(program.app->GetWelcome(), 1477)->isVisible());
    EXPECT_FALSE(FindControlAs<QLabel>(program.app->GetWelcome(), 1248)->text().isEmpty());
}

TEST_F(ProgramTest, SpecialCharactersAndColourNames) {
    RunningProgram program({});
    ASSERT_TRUE(program.started);
    // The program folder's list: the header line and 65 characters, the last without a line break.
    EXPECT_EQ(program.app->GetSpecialCharacterCount(), 65);
    // Valid indices run from 0 to 64. The index equal to the count and a negative one give an
    // empty string, so a caller needs no range check of its own.
    EXPECT_EQ(program.app->GetSpecialCharacter(64), L"\u00b6");
    EXPECT_EQ(program.app->GetSpecialCharacter(65), L"");
    EXPECT_EQ(program.app->GetSpecialCharacter(-1), L"");
    const CDravDoc* doc = program.app->GetActiveDocument();
    // Each pair holds a colour value and the number of its GUI text. The value -1 is no colour but
    // has a text too.
    const std::pair<int, int> named[] = {{0x000000, 244}, {0x0000FF, 238}, {0x00FF00, 240}, {0x00FFFF, 239},
                                         {0x787878, 245}, {0xB4B4B4, 246}, {0xFF0000, 242}, {0xFF00FF, 243},
                                         {0xFFFF00, 241}, {0xFFFFFF, 247}, {-1, 32}};
    for (const auto& [colour, text] : named)
        EXPECT_EQ(program.app->GetColorName(colour), doc->GetGuiText(text)) << colour;
    // Red 0x56, green 0x34, blue 0x12.
    EXPECT_EQ(program.app->GetColorName(0x123456), L"RGB  86. 52. 18");
}

TEST_F(ProgramTest, OpenTakesOnlyDocuments) {
    RunningProgram program({});
    ASSERT_TRUE(program.started);
    std::wstring chosen;
    // The lambda captures chosen by reference, so assigning a new path before each Open command is
    // enough to change what the chooser answers.
    program.app->chooseOpenFile = [&] { return chosen; };
    chosen = QString::fromStdWString(ExamplePath()).replace(".vmd", ".VMD").toStdWString();
    program.app->Router().Execute(57601);
    // The ending ".VMD" in capitals is not taken as a document, and the empty drawing stays in
    // place.
    EXPECT_EQ(program.app->GetActiveDocument()->GetObjectCount(), 0);
    chosen = ExamplePath();
    program.app->Router().Execute(57601);
    // The active document is fetched after the Open command, so the checks do not depend on a
    // pointer taken before it.
    const CDravDoc* doc = program.app->GetActiveDocument();
    EXPECT_EQ(doc->CountRectangles() + doc->CountLines() + doc->CountTexts() + doc->CountLinearDimensions(), 4);
    EXPECT_EQ(doc->model.GetBeamCount(), 3);
    EXPECT_EQ(program.app->RecentFiles().value(0).toStdWString(), ExamplePath());
    EXPECT_EQ(program.app->GetMainFrame()->windowTitle(), "portal - Velmora");
}

// Library files of the three kinds, a file of the wrong first word and the program paths before the dialog.
class FileSettingsTest : public ProgramTest {
protected:
    void SetUp() override {
        // The base class clears the profile first, since the program started at the end of this
        // function reads it. The library files are written before that start as well.
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        material = dir.filePath("steel.txt");
        WriteUtf16File(material, L"Material  own list\r\n1\r\n1  S999  210000000.000000  81000000.000000  "
                                 L"235.000000  135.677313  0.000012  0.300000  7850.000000  1.000000  "
                                 L"1.000000  \r\n");
        wrong = dir.filePath("wrong.txt");
        // "Materials" differs from the accepted "Material" by one letter at the end, which shows
        // that the whole first word is compared and not just its beginning.
        WriteUtf16File(wrong, L"Materials  own list\r\n");
        sections = dir.filePath("sections.txt");
        WriteUtf16File(sections, L"Profilant(3D)  own sections\r\n");
        program = std::make_unique<RunningProgram>(QStringList{});
        ASSERT_TRUE(program->started);
    }
    void TearDown() override {
        // The paths belong to the process and outlive the test's program, so all six are emptied
        // for the next test. The list of member pointers works because the setters share one
        // signature.
        for (auto set : {&ProgramPaths::SetMaterialPath, &ProgramPaths::SetSectionPath,
                         &ProgramPaths::SetRCDesignFile, &ProgramPaths::SetBrowserPath,
                         &ProgramPaths::SetHelpBrowserPath, &ProgramPaths::SetVrmlBrowserPath})
            (GetProgramPaths().*set)(L"");
    }

    // Runs the command; inside the dialog answers the file choosers from the list and runs the script.
    void RunDialog(std::vector<QString> answers, std::function<void(VLMSettingsDlg*)> script,
                   const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        // The queue is shared because prepareFileSettings stays installed after this function
        // returns and its lambda is copied into each dialog. With a reference to a local it would
        // dangle; with separate copies answers could be handed out twice.
        auto queue = std::make_shared<std::vector<QString>>(std::move(answers));
        program->app->prepareFileSettings = [queue](VLMSettingsDlg& dialog) {
            dialog.chooseFile = [queue](const QString&, const QString&) {
                // A chooser with no answers left returns an empty string, which stands for a
                // cancelled chooser. An empty answer list therefore cancels each chooser the
                // script opens.
                if (queue->empty())
                    return QString();
                const QString next = queue->front();
                queue->erase(queue->begin());
                return next;
            };
        };
        // The script is handed over together with the command that opens the dialog, as the modal
        // dialog holds up the code that opened it. Each script ends by clicking button 1 to accept
        // or 2 to cancel. File and line default to the caller's, so a message can point to the
        // test.
        WhenModalWidget(
            "VLMSettingsDlg", [script](QWidget* w) { script(static_cast<VLMSettingsDlg*>(w)); },
            [&] { program->app->Router().Execute(32868); }, file, line);
    }

    static QString Field(QWidget* dialog, int id) { return FindControlAs<QLineEdit>(dialog, id)->text(); }
    static void Click(QWidget* dialog, int id) { FindControlAs<QAbstractButton>(dialog, id)->click(); }

    QTemporaryDir dir;
    QString material, wrong, sections;
    std::unique_ptr<RunningProgram> program;
};

TEST_F(FileSettingsTest, TheFieldsShowTheEffectivePaths) {
    const QString folder = QString::fromStdWString(ProgramFolder());
    RunDialog({}, [&](VLMSettingsDlg* d) {
        EXPECT_EQ(TemplateNumber(d), 204);
        EXPECT_EQ(Field(d, 1196), folder + "/material/material.txt");
        EXPECT_EQ(Field(d, 1177), folder + "/section/section.txt");
        EXPECT_EQ(Field(d, 1183), folder + "/section/rconcrt.txt");
        EXPECT_EQ(Field(d, 1185), folder + "/browser");
        EXPECT_EQ(Field(d, 1186), "");
        // isVisibleTo asks whether a control would show if the dialog did, so the check finds
        // controls hidden on purpose, whatever the state of the dialog's own window.
        for (int hidden : {1180, 1178, 1179, 1182, 1184, 1199})
            EXPECT_FALSE(FindControl(d, hidden)->isVisibleTo(d)) << hidden;
        Click(d, 2);
    });
}

TEST_F(FileSettingsTest, ALibraryNeedsItsFirstWord) {
    program->prompt.Clear();
    // Answers are used up in click order: the first click on 1194 gets the wrong file, the second
    // the material file, and 1195 the sections. The refused answer is consumed too, so the second
    // click does not meet it again.
    RunDialog({wrong, material, sections}, [&](VLMSettingsDlg* d) {
        Click(d, 1194); // "Materials": refused with GUI text 116
        EXPECT_NE(Field(d, 1196), wrong);
        Click(d, 1194);
        EXPECT_EQ(Field(d, 1196), material);
        Click(d, 1195);
        EXPECT_EQ(Field(d, 1177), sections);
        Click(d, 1);
    });
    // Exactly one message is expected, the refusal; the two accepted files must pass without any.
    ASSERT_EQ(program->prompt.Records().size(), 1u);
    EXPECT_EQ(program->prompt.Records()[0].text, program->app->GetActiveDocument()->GetGuiText(116));
    EXPECT_EQ(GetProgramPaths().GetMaterialFile(), material.toStdWString());
    EXPECT_EQ(GetProgramPaths().GetSectionFile(), sections.toStdWString());
    // The model read its new material library.
    EXPECT_EQ(program->app->GetActiveDocument()->model.GetLibraryMaterialCount(), 1);
    EXPECT_NE(program->app->GetActiveDocument()->model.FindLibraryMaterial(L"S999"), nullptr);
}

TEST_F(FileSettingsTest, CancellingTheSectionChooserRestoresTypedText) {
    RunDialog({}, [&](VLMSettingsDlg* d) {
        const QString vrml = Field(d, 1181);
        FindControlAs<QLineEdit>(d, 1181)->setText("typed");
        Click(d, 1194); // cancelled material chooser: the typed text stays
        EXPECT_EQ(Field(d, 1181), "typed");
        Click(d, 1195); // cancelled section chooser: the fields show the members again
        // The typed text was never accepted, so reloading the fields loses it. A maintainer
        // changing either chooser should know that cancelling the two has different effects on the
        // other fields.
        EXPECT_EQ(Field(d, 1181), vrml);
        Click(d, 2);
    });
    EXPECT_EQ(GetProgramPaths().GetVrmlBrowserPath(), L"");
}

TEST_F(FileSettingsTest, DefaultEmptiesTheSixPaths) {
    GetProgramPaths().SetMaterialPath(material.toStdWString());
    GetProgramPaths().SetHelpBrowserPath(L"/usr/bin/helpviewer");
    // The one-entry library is read first, so the count kept in before is small and the larger
    // default library can be told from it at the end.
    program->app->GetActiveDocument()->model.ReadMaterialLibrary();
    const int before = program->app->GetActiveDocument()->model.GetLibraryMaterialCount();
    RunDialog({}, [&](VLMSettingsDlg* d) {
        Click(d, 1398);
        for (int id : {1196, 1177, 1183, 1185, 1186, 1181})
            EXPECT_EQ(Field(d, id), "") << id;
        Click(d, 1);
    });
    const std::wstring folder = ProgramFolder();
    // An empty path falls back to a place in the program folder for the material file and the
    // browser, while the help browser has no default and stays empty.
    EXPECT_EQ(GetProgramPaths().GetMaterialFile(), folder + L"/material/material.txt");
    EXPECT_EQ(GetProgramPaths().GetBrowserPath(), folder + L"/browser");
    EXPECT_EQ(GetProgramPaths().GetHelpBrowserPath(), L"");
    // The default material library is read again.
    EXPECT_GT(program->app->GetActiveDocument()->model.GetLibraryMaterialCount(), before);
}

// Records the programs it is asked to start.
class RecordingStarter : public ProcessStarter {
public:
    // A call is recorded even when result reports a failure, so failed attempts count in programs
    // and argumentLists. Zero means started; any other value is taken as an error number.
    int StartDetached(const std::wstring& program, const std::vector<std::wstring>& arguments) override {
        programs.push_back(program);
        argumentLists.push_back(arguments);
        return result;
    }
    int result = 0;
    std::vector<std::wstring> programs;
    std::vector<std::vector<std::wstring>> argumentLists;
};

TEST_F(ProgramTest, ALanguageCommandSavesAndStartsTheProgramAgain) {
    QTemporaryDir dir;
    const QString path = dir.filePath("hall.vmd");
    // The language command saves the document, so the test works on a copy and leaves the example
    // file unchanged.
    ASSERT_TRUE(QFile::copy(QString::fromStdWString(ExamplePath()), path));
    RecordingStarter starter;
    // The starter is a local object, so the previous one is put back at the end, after the inner
    // block has destroyed the program that might still use it.
    ProcessStarter* previous = InstallProcessStarter(&starter);
    {
        RunningProgram program({path});
        ASSERT_TRUE(program.started);
        // A failed start says so and the program goes on.
        starter.result = ENOENT;
        program.prompt.Clear();
        // ENOENT is 2 on Linux, hence the number in the message. This attempt is recorded as entry
        // 0, which is why the successful one below is looked up at index 1.
        program.app->Router().Execute(32970);
        ASSERT_EQ(program.prompt.Records().size(), 1u);
        EXPECT_EQ(program.prompt.Records()[0].text, L"Error 2, cannot start program");
        EXPECT_TRUE(program.app->GetMainFrame()->isVisible());
        starter.result = 0;
        program.app->Router().Execute(32968);
        ASSERT_EQ(starter.programs.size(), 2u);
        EXPECT_EQ(starter.programs[1], ProgramFolder() + L"/velmo");
        // The new process gets the language switch first and then the path of the saved document,
        // so it comes up in German with the same drawing.
        EXPECT_EQ(starter.argumentLists[1], (std::vector<std::wstring>{L"-de", path.toStdWString()}));
        EXPECT_FALSE(program.app->GetMainFrame()->isVisible());
    }
    InstallProcessStarter(previous);
}

TEST_F(ProgramTest, ExitWritesTheBarStatesAndPaths) {
    {
        RunningProgram program({});
        ASSERT_TRUE(program.started);
        program.app->Router().Execute(181); // the draw toolbar on
        GetProgramPaths().SetVrmlBrowserPath(L"/usr/bin/view3dscene");
        // ExitInstance is called directly so that the profile is written at a known point. The
        // path is emptied afterwards, so finding it again after the second start proves that it
        // came from the profile.
        program.app->ExitInstance();
        GetProgramPaths().SetVrmlBrowserPath(L"");
    }
    QSettings settings = UserSettings();
    // Each bar flag is stored as a single byte. The draw toolbar was switched on by command 181,
    // so it must be set; every other bar must have its default.
    for (const CMainFrame::BarProfileValue& value : CMainFrame::BarProfileValues) {
        const QByteArray bytes =
            settings.value(QStringLiteral("Settings/") + QString::fromWCharArray(value.name)).toByteArray();
        ASSERT_EQ(bytes.size(), 1) << value.name;
        const bool expected =
            value.flag == CMainFrame::DrawToolBar || CMainFrame::DefaultBarFlags[value.flag];
        EXPECT_EQ(bytes[0] != 0, expected) << value.name;
    }
    EXPECT_EQ(settings.value("Settings/VrmlBrowserPath").toString(), "/usr/bin/view3dscene");
    EXPECT_TRUE(settings.contains("Settings/MaterialPath"));
    // Read back at the next start: a value of another length is left alone.
    settings.setValue("Settings/ZoomToolBar", QByteArray("\x00\x00", 2));
    // This QSettings object lives on to the end of the test, so sync is needed to get the value
    // out before the program starts again. The two bytes written have the wrong length, so the
    // zoom toolbar must keep its default.
    settings.sync();
    RunningProgram again({});
    ASSERT_TRUE(again.started);
    EXPECT_TRUE(again.app->GetMainFrame()->barFlags[CMainFrame::DrawToolBar]);
    EXPECT_TRUE(again.app->GetMainFrame()->ToolBar(171)->isVisible());
    EXPECT_TRUE(again.app->GetMainFrame()->barFlags[CMainFrame::ZoomToolBar]);
    EXPECT_EQ(GetProgramPaths().GetVrmlBrowserPath(), L"/usr/bin/view3dscene");
    GetProgramPaths().SetVrmlBrowserPath(L"");
}

TEST_F(ProgramTest, TheViewKeepsItsColoursInTheProfile) {
    {
        // The view stores its values when this object is destroyed at the end of the block; the
        // profile is examined only after that.
        DocumentWithView f;
        f.view->GetDisplay().background = 0x102030;
        f.view->SetCalibrationFactor(1.5);
        f.view->SetArcVertices(128);
    }
    QSettings settings = UserSettings();
    // The expected sizes are in bytes: four for the colours and the vertex count, eight for the
    // calibration factor, which is a double.
    const std::pair<const char*, int> lengths[] = {
        {"BackGroundColor", 4}, {"GridColor", 4},   {"GripColor", 4}, {"GCSColor", 4},
        {"RCSColor", 4},        {"ArcVertices", 4}, {"Calibrate", 8}};
    for (const auto& [name, length] : lengths)
        EXPECT_EQ(settings.value(QStringLiteral("Settings/") + name).toByteArray().size(), length) << name;
    DocumentWithView again(false);
    EXPECT_EQ(again.view->GetDisplay().background, 0x102030u);
    EXPECT_EQ(again.view->GetCalibrationFactor(), 1.5);
    EXPECT_EQ(again.view->GetArcVertices(), 128);
    // The vertex count is static and shared by all views in the process, so it is set back to keep
    // 128 out of later tests.
    CDravView::ArcVertices = CDravView::DefaultArcVertices;
}

TEST_F(ProgramTest, OutOfRangeProfileValuesFallBackToTheDefaults) {
    // Copies the value's bytes as they lie in memory, so the length follows from the argument's
    // type: an int32_t gives 4, a double 8, an int16_t 2 and a float 4.
    const auto bytesOf = [](auto value) {
        return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
    };
    struct Case {
        const char* what;
        QByteArray arcVertices, calibrate;
        int expectedVertices;
        double expectedCalibration;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only the first case is accepted, with 16 and 2.5; the others must end at 64 and 1.0. NaN
    // needs its own case because every ordering comparison with it is false, so a check that
    // merely rejects values below or above a limit would let it through.
    const Case cases[] = {
        {"within the ranges", bytesOf(std::int32_t{16}), bytesOf(2.5), 16, 2.5},
        {"too few vertices, no calibration", bytesOf(std::int32_t{2}), bytesOf(0.0), 64, 1.0},
        {"a huge count, not a number", bytesOf(std::int32_t{100000000}), bytesOf(nan), 64, 1.0},
        {"a negative count, too large a factor", bytesOf(std::int32_t{-5}), bytesOf(1e6), 64, 1.0},
        {"values of another length", bytesOf(std::int16_t{16}), bytesOf(2.5f), 64, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset the 16 accepted in the first case would remain in the static count,
        // and a rejected value would seem to fall back to 16 instead of 64.
        CDravView::ArcVertices = CDravView::DefaultArcVertices;
        {
            QSettings settings = UserSettings();
            settings.setValue("Settings/ArcVertices", c.arcVertices);
            settings.setValue("Settings/Calibrate", c.calibrate);
            settings.sync();
        }
        // The view is created after the settings block has closed, as it reads the profile while
        // being set up. Exact comparison is right here because 1.0 and 2.5 are represented exactly
        // in a double.
        DocumentWithView f(false);
        EXPECT_EQ(f.view->GetArcVertices(), c.expectedVertices);
        EXPECT_EQ(f.view->GetCalibrationFactor(), c.expectedCalibration);
    }
}

} // namespace
