// The report, help and XML commands of the main frame: external programs started for real as separate
// processes with an argument vector (a stub script that logs its arguments, in a folder with blanks), the
// report's flow with scripted answers (accepted, declined, kinematic, the settings sheet), the help viewer
// and the XML file named by the save chooser.
#include "CalculationTestSupport.h"

#include "core/ProgramPaths.h"
#include "platform/sys/Process.h"
#include "platform/ui/QtProcessStarter.h"
#include "platform/ui/PropertySheet.h"
#include "report/ReportAnchors.h"
#include "tests/platform/ui/FormDriving.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A program that writes each of its arguments on a line of args.log beside itself.
QString WriteLoggingScript(const QString& folder) {
    QDir().mkpath(folder);
    const QString script = folder + QStringLiteral("/log args.sh");
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "#!/bin/sh\nlog=\"$(dirname \"$0\")/args.log\"\n: > \"$log.part\"\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log.part\"; done\nmv \"$log.part\" \"$log\"\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
}

// The arguments the script logged, once it has run (at most 10 s); empty when it did not.
QStringList LoggedArguments(const QString& folder) {
    const QString log = folder + QStringLiteral("/args.log");
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(log) && timer.elapsed() < 10000)
        QTest::qWait(20);
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QChar('\n'));
    lines.removeLast();
    file.close();
    QFile::remove(log);
    return lines;
}

// Records the programs it is asked to start.
class RecordingStarter : public ProcessStarter {
public:
    RecordingStarter() : previous(InstallProcessStarter(this)) {}
    ~RecordingStarter() override { InstallProcessStarter(previous); }
    int StartDetached(const std::wstring& program, const std::vector<std::wstring>& arguments) override {
        programs.push_back(program);
        argumentLists.push_back(arguments);
        return 0;
    }
    std::vector<std::wstring> programs;
    std::vector<std::vector<std::wstring>> argumentLists;

private:
    ProcessStarter* previous;
};

class ReportCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProfile();
        previousStarter = InstallProcessStarter(&starter);
        c = std::make_unique<CantileverProgram>(10.0, QStringLiteral("my model"));
        ASSERT_TRUE(c->program.started && c->doc);
        doc = c->doc;
        frame = c->frame;
        // The program's own sheet is modal: the report tests answer it with Cancel unless they drive it.
        EXPECT_TRUE(frame->reportSettingsSheet);
        programSheet = frame->reportSettingsSheet;
        frame->reportSettingsSheet = [](CDravDoc&) { return false; };
        tools = c->temporary.filePath(QStringLiteral("my tools"));
        script = WriteLoggingScript(tools);
        GetProgramPaths().SetBrowserPath(script.toStdWString());
    }
    void TearDown() override {
        GetProgramPaths().SetBrowserPath(L"");
        GetProgramPaths().SetHelpBrowserPath(L"");
        c.reset();
        InstallProcessStarter(previousStarter);
    }
    ScriptedPrompt& Prompt() { return c->program.prompt; }
    std::wstring Stem() const { return c->path.substr(0, c->path.size() - 3); }
    bool HasResultChapters() const {
        return doc->model.Report.DocumentText.find(L"<a name=\"" + ReportAnchor::LoadCaseResponse +
                                                   L"LC01\">") != std::wstring::npos;
    }

    QtProcessStarter starter;
    ProcessStarter* previousStarter = nullptr;
    std::function<bool(CDravDoc&)> programSheet;
    std::unique_ptr<CantileverProgram> c;
    CDravDoc* doc = nullptr;
    CMainFrame* frame = nullptr;
    QString tools;
    QString script;
};

TEST_F(ReportCommandTest, StartProgramPassesEachArgumentAsItStands) {
    const QString file = c->folder + QStringLiteral("/a \"quoted\" report.htm");
    // A path of more than 259 characters is passed whole.
    const QString longFile = c->folder + QChar('/') + QString(300, QChar('x')) + QStringLiteral(".htm");
    struct Case {
        QString file;
        QString extra;
        QStringList logged;
    };
    const Case cases[] = {
        {file, QString(), {file}},
        {file, QStringLiteral("-de"), {QStringLiteral("-de"), file}},
        {longFile, QString(), {longFile}},
    };
    for (const Case& k : cases) {
        EXPECT_TRUE(
            frame->StartProgram(k.file.toStdWString(), script.toStdWString(), k.extra.toStdWString()));
        EXPECT_EQ(LoggedArguments(tools), k.logged) << k.extra.toStdString();
    }
    EXPECT_TRUE(Prompt().Texts().empty());
}

TEST_F(ReportCommandTest, AProgramNotSetOrNotFoundIsTold) {
    Prompt().Clear();
    EXPECT_FALSE(frame->StartProgram(L"/tmp/report.htm", L"", L""));
    EXPECT_FALSE(frame->StartProgram(L"/tmp/report.htm", (tools + "/no such viewer").toStdWString(), L""));
    ASSERT_EQ(Prompt().Texts().size(), 2u);
    EXPECT_NE(Prompt().Texts()[0].find(L"No program is set to show /tmp/report.htm"), std::wstring::npos);
    EXPECT_EQ(Prompt().Texts()[1], L"Error 2, cannot start program");
}

TEST_F(ReportCommandTest, TheReportIsAnalysedWrittenAndShownInTheBrowser) {
    doc->model.Report.Tree = true;
    Prompt().Clear();
    c->program.app->Router().Execute(32880);
    // The frameset page of the navigation tree, beside the document in its folder with a blank.
    EXPECT_EQ(LoggedArguments(tools), QStringList{QString::fromStdWString(Stem() + L"frm.htm")});
    for (const wchar_t* ending : {L"htm", L"frm.htm", L"mnu.htm"})
        EXPECT_TRUE(QFile::exists(QString::fromStdWString(Stem() + ending))) << ending;
    EXPECT_TRUE(HasResultChapters());
    // The confirmation only; the results are left invalid for the next calculation.
    EXPECT_EQ(Prompt().Records().size(), 1u);
    EXPECT_FALSE(doc->model.ResultsValid);
    // Without the navigation tree the report page itself.
    doc->model.Report.Tree = false;
    c->program.app->Router().Execute(32880);
    EXPECT_EQ(LoggedArguments(tools), QStringList{QString::fromStdWString(Stem() + L"htm")});
}

TEST_F(ReportCommandTest, ADeclinedOrKinematicReportHasNoResultChapters) {
    struct Case {
        const char* name;
        bool pinned; // the clamp turned into a pin: a mechanism
        bool matrixChecks;
        bool decline;
    };
    const Case cases[] = {
        {"declined", false, true, true},
        {"kinematic, found before", true, true, false},
        {"kinematic, found by the analysis", true, false, false},
    };
    for (const Case& k : cases) {
        doc->model.FindNode(L"N01")->GetSupport()->StiffnessYY = k.pinned ? 0 : -1;
        doc->model.CheckDiagonal = k.matrixChecks;
        doc->SetModifiedFlag(true);
        Prompt().Clear();
        if (k.decline)
            Prompt().Plan(PromptAnswer::Cancel);
        frame->OnReport();
        EXPECT_FALSE(HasResultChapters()) << k.name;
        // The report is still written, saved with the document, and shown.
        EXPECT_NE(doc->model.Report.DocumentText.find(L"<a name=\"" + ReportAnchor::System + L"\">"),
                  std::wstring::npos)
            << k.name;
        EXPECT_FALSE(doc->IsModified()) << k.name;
        EXPECT_EQ(LoggedArguments(tools).size(), 1) << k.name;
        const std::vector<std::wstring> texts = Prompt().Texts();
        const bool told = std::count(texts.begin(), texts.end(), doc->model.Report.GetText(333)) == 1;
        EXPECT_EQ(told, k.pinned) << k.name;
    }
}

TEST_F(ReportCommandTest, TheSettingsSheetComesFirstWhateverItsAnswer) {
    // Without the sheet "&Report..." waits for it.
    frame->reportSettingsSheet = nullptr;
    EXPECT_FALSE(c->program.app->Router().Update(32878).enabled);
    int shown = 0;
    bool answer = false;
    frame->reportSettingsSheet = [&](CDravDoc& d) {
        EXPECT_EQ(&d, doc);
        ++shown;
        // The report is not built yet.
        EXPECT_FALSE(QFile::exists(QString::fromStdWString(Stem() + L"frm.htm")));
        return answer;
    };
    EXPECT_TRUE(c->program.app->Router().Update(32878).enabled);
    doc->SetModifiedFlag(false);
    c->program.app->Router().Execute(32878);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(doc->IsModified()); // cancelled
    answer = true;
    c->program.app->Router().Execute(32878);
    EXPECT_TRUE(doc->IsModified());
    answer = false;
    frame->OnReport();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(LoggedArguments(tools).size(), 1);
}

TEST_F(ReportCommandTest, HelpStartsTheHelpViewerOnTheHelpFile) {
    RecordingStarter recording;
    // No help viewer set: told, nothing started.
    Prompt().Clear();
    c->program.app->Router().Execute(32886);
    EXPECT_TRUE(recording.programs.empty());
    ASSERT_EQ(Prompt().Texts().size(), 1u);
    GetProgramPaths().SetHelpBrowserPath(L"/usr/bin/helpviewer");
    c->program.app->Router().Execute(32886);
    ASSERT_EQ(recording.programs.size(), 1u);
    EXPECT_EQ(recording.programs[0], L"/usr/bin/helpviewer");
    EXPECT_EQ(recording.argumentLists[0], std::vector<std::wstring>{ProgramFolder() + L"/help/Velmora.chm"});
}

TEST_F(ReportCommandTest, XmlIsWrittenUnderTheChosenNameWithItsEnding) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("frame"), QStringLiteral("frame.xml")},
        {QStringLiteral("nodes.xml"), QStringLiteral("nodes.xml")},
        {QStringLiteral("frame.txt"), QStringLiteral("frame.txt.xml")},
    };
    for (const auto& [typed, written] : cases) {
        const QString chosen = c->folder + QChar('/') + typed;
        WhenModalWidget("QFileDialog", ChooseInFileDialog(chosen),
                        [&] { c->program.app->Router().Execute(32903); });
        QFile file(c->folder + QChar('/') + written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << written.toStdString();
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains("<Name>N01</Name>"));
        EXPECT_TRUE(text.contains("<OrgX>2</OrgX>"));
    }
}

} // namespace

namespace {

TEST_F(ReportCommandTest, TheProgramsSheetOpensFromItsCommand) {
    frame->reportSettingsSheet = programSheet;
    ReportSettings& report = doc->model.Report;
    report.MDMmat = false;
    report.LCaseNdisp = false;
    doc->SetModifiedFlag(false);
    WhileModal([&] { return c->program.app->Router().Execute(32878); },
               [](QWidget* sheet) {
                   ASSERT_NE(FindControl(sheet, 1271), nullptr);
                   Click(sheet, 1271); // "&Students"
                   static_cast<PropertySheet*>(sheet)->PressOK();
               });
    EXPECT_TRUE(report.MDMmat);
    EXPECT_TRUE(report.LCaseNdisp);
    EXPECT_TRUE(doc->IsModified());
}

} // namespace

namespace {

// Documents whose report settings lie far outside the ranges of the settings sheet: report-text-sizes.vmd
// (decimals 20000000, picture width 20000000) and report-precision.vmd (decimals 100000), each holding the
// portal N01 (0, 0), N02 (0, 4), N03 (5, 4). Opened as the user opens them, the report prints nine
// decimals; Report saves the document first, so the second Report reads what the first one saved.
TEST(ReportSettingsRangesTest, AReportOfADocumentWithSizesOutOfRangeIsBuiltAgainAndAgain) {
    ClearProfile();
    QtProcessStarter starter;
    ProcessStarter* previousStarter = InstallProcessStarter(&starter);
    for (const char* name : {"report-text-sizes.vmd", "report-precision.vmd"}) {
        SCOPED_TRACE(name);
        QTemporaryDir temporary;
        const QString path = temporary.filePath(QString::fromUtf8(name));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(VELMORA_SOURCE_DIR) +
                                                       "/tests/fuzz/corpus/document_fuzz/" + name),
                                path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        RunningProgram program({});
        ASSERT_TRUE(program.started);
        const QString tools = temporary.filePath(QStringLiteral("my tools"));
        GetProgramPaths().SetBrowserPath(WriteLoggingScript(tools).toStdWString());
        program.app->chooseOpenFile = [&] { return path.toStdWString(); };
        program.app->Router().Execute(57601);
        CDravDoc* doc = program.app->GetActiveDocument();
        ASSERT_EQ(doc->model.GetBeamCount(), 2);
        EXPECT_EQ(doc->model.Report.Precision, 9);
        program.app->GetMainFrame()->reportSettingsSheet = [](CDravDoc&) { return false; };
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run);
            doc->model.Report.DocumentText.clear();
            program.app->Router().Execute(32880);
            EXPECT_EQ(LoggedArguments(tools).size(), 1);
            const std::wstring& report = doc->model.Report.DocumentText;
            EXPECT_NE(report.find(L">5.000000000<"), std::wstring::npos);
            EXPECT_EQ(report.find(L"5.0000000000"), std::wstring::npos);
            EXPECT_LT(report.size(), 1000000u);
        }
        GetProgramPaths().SetBrowserPath(L"");
    }
    InstallProcessStarter(previousStarter);
}

// The portal documents with one report setting that is no number of its kind: Precision "nan", and the main
// header size 2147483648 (beyond the int range) after Precision 4. Opened as the user opens them, the setting
// takes its default (Precision 2, header size 8) and the rest of the model is read; the damage is told, and
// Save asks before it replaces the file.
TEST(ReportSettingsRangesTest, ASettingThatIsNoNumberTakesItsDefaultAndTheModelIsRead) {
    ClearProfile();
    struct Case {
        const char* name;
        const wchar_t* told;
        int precision, h4;
    };
    for (const Case& c : {Case{"report-setting-nan.vmd", L"Precision (\"nan\")", 2, 10},
                          Case{"report-setting-overflow.vmd", L"H4 (\"2147483648\")", 4, 8}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temporary;
        const QString path = temporary.filePath(QString::fromUtf8(c.name));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(VELMORA_SOURCE_DIR) +
                                                       "/tests/fuzz/corpus/document_fuzz/" + c.name),
                                path));
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        auto bytes = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray original = bytes();
        RunningProgram program({});
        ASSERT_TRUE(program.started);
        program.app->chooseOpenFile = [&] { return path.toStdWString(); };
        program.prompt.Clear();
        program.app->Router().Execute(57601);
        CDravDoc* doc = program.app->GetActiveDocument();
        EXPECT_EQ(doc->model.GetNodeCount(), 3);
        EXPECT_EQ(doc->model.GetBeamCount(), 2);
        EXPECT_EQ(doc->model.Report.Precision, c.precision);
        EXPECT_EQ(doc->model.Report.H4, c.h4);
        EXPECT_EQ(doc->model.Report.H5, 12);
        EXPECT_EQ(doc->model.Report.ImageWidth, 600);
        ASSERT_EQ(program.prompt.Texts().size(), 1u);
        const std::wstring told = program.prompt.Texts()[0];
        for (const std::wstring& part :
             {std::wstring(L"is damaged"), std::wstring(c.told),
              std::wstring(L"of section [PROTOCOL] cannot be read"),
              std::wstring(L"The structural model was read apart from that: 3 nodes")})
            EXPECT_NE(told.find(part), std::wstring::npos) << part.c_str() << "\n" << told.c_str();

        // Save: No keeps the file; Yes replaces it with one that reads without damage.
        program.prompt.Clear();
        program.prompt.Plan(PromptAnswer::No);
        program.app->Router().Execute(57603);
        ASSERT_EQ(program.prompt.Records().size(), 1u);
        EXPECT_EQ(program.prompt.Records()[0].buttons, PromptButtons::YesNo);
        EXPECT_EQ(bytes(), original);
        program.prompt.Clear();
        program.prompt.Plan(PromptAnswer::Yes);
        program.app->Router().Execute(57603);
        EXPECT_NE(bytes(), original);
        program.prompt.Clear();
        CDravDoc back;
        ASSERT_TRUE(back.OnOpenDocument(path.toStdWString()));
        EXPECT_TRUE(program.prompt.Texts().empty());
        EXPECT_EQ(back.model.GetBeamCount(), 2);
        EXPECT_EQ(back.model.Report.Precision, c.precision);
        EXPECT_EQ(back.model.Report.H4, c.h4);
    }
}

} // namespace
