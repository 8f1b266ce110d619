// Saving a document that has no name yet, through the program's commands: Save and Save As, the question of
// Exit, the language switch and the saves of Calculate and Report, each asking in the file dialog and writing
// the file named there; a cancelled dialog writes nothing and loses nothing.
#include "CalculationTestSupport.h"

#include "core/ProgramPaths.h"
#include "drafting/DrawLine.h"
#include "platform/sys/Process.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Runs command and answers the file dialog it opens: the name typed and accepted, or, for an empty path,
// cancelled. A command that opens no file dialog fails the test at the caller's line.
void AnswerFileDialog(const QString& path, const std::function<void()>& command,
                      const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    WhenModalWidget(
        "QFileDialog",
        [path](QWidget* dialog) {
            if (path.isEmpty())
                static_cast<QDialog*>(dialog)->reject();
            else
                ChooseInFileDialog(path)(dialog);
        },
        command, file, line);
}

// The lines of the document file at path, read by a document of its own; -1 when it does not open.
int LinesInFile(const QString& path) {
    CDravDoc doc;
    if (!doc.OnOpenDocument(path.toStdWString()))
        return -1;
    return doc.CountLines();
}

// The frame elements of the document file at path; -1 when it does not open.
int ElementsInFile(const QString& path) {
    CDravDoc doc;
    if (!doc.OnOpenDocument(path.toStdWString()))
        return -1;
    return doc.model.GetBeamCount();
}

class SaveCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearProfile();
        ASSERT_TRUE(folder.isValid());
        program = std::make_unique<RunningProgram>(QStringList{});
        ASSERT_TRUE(program->started);
        doc = program->app->GetActiveDocument();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->GetPathName().empty());
        // A line drawn: the untitled document holds work.
        doc->AddObject(std::make_unique<DrawLine>(doc, Pt(0, 0, 0), Pt(2, 1, 0)));
        doc->SetModifiedFlag(true);
    }
    void Run(int command) { program->app->Router().Execute(command); }

    QTemporaryDir folder;
    std::unique_ptr<RunningProgram> program;
    CDravDoc* doc = nullptr;
};

TEST_F(SaveCommandsTest, SaveAndSaveAsOfAnUntitledDocumentAskForTheName) {
    struct Case {
        const char* what;
        int command;
    };
    const Case cases[] = {{"Save", 57603}, {"Save As", 57604}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cancelled: nothing is written, the work stays unsaved.
        AnswerFileDialog(QString(), [&] { Run(c.command); });
        EXPECT_TRUE(doc->IsModified());
        EXPECT_TRUE(doc->GetPathName().empty());
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
        // A name typed: the file holds the line, the document is named after it.
        const QString path = folder.filePath(QStringLiteral("%1.vmd").arg(c.command));
        AnswerFileDialog(path, [&] { Run(c.command); });
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(QFileInfo(QString::fromStdWString(doc->GetPathName())), QFileInfo(path));
        EXPECT_EQ(LinesInFile(path), 1);
        EXPECT_EQ(program->app->GetMainFrame()->windowTitle(), QStringLiteral("%1 - Velmora").arg(c.command));
        EXPECT_EQ(program->app->RecentFiles().value(0), QFileInfo(path).absoluteFilePath());
        QFile::remove(path);
        // The next case starts untitled again.
        Run(57600);
        ASSERT_TRUE(doc->GetPathName().empty());
        doc->AddObject(std::make_unique<DrawLine>(doc, Pt(0, 0, 0), Pt(2, 1, 0)));
        doc->SetModifiedFlag(true);
    }
    // Save As of a named document asks for the new name, starting at the old one.
    const QString first = folder.filePath(QStringLiteral("first.vmd"));
    const QString second = folder.filePath(QStringLiteral("second.vmd"));
    ASSERT_TRUE(doc->OnSaveDocument(first.toStdWString()));
    AnswerFileDialog(second, [&] { Run(57604); });
    EXPECT_EQ(LinesInFile(second), 1);
    EXPECT_EQ(QFileInfo(QString::fromStdWString(doc->GetPathName())), QFileInfo(second));
}

TEST_F(SaveCommandsTest, ExitSavesTheChangesUnderTheNameAskedFor) {
    CMainFrame* frame = program->app->GetMainFrame();
    ASSERT_TRUE(frame->isVisible());
    // "Save changes?" Yes, the name cancelled: the program stays open with the work.
    program->prompt.Clear();
    program->prompt.Plan(PromptAnswer::Yes);
    AnswerFileDialog(QString(), [&] { Run(57665); });
    ASSERT_EQ(program->prompt.Records().size(), 1u);
    EXPECT_EQ(program->prompt.Records()[0].buttons, PromptButtons::YesNoCancel);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(doc->IsModified());
    // Yes and a name: saved, and the program ends.
    const QString path = folder.filePath(QStringLiteral("closing.vmd"));
    program->prompt.Clear();
    program->prompt.Plan(PromptAnswer::Yes);
    AnswerFileDialog(path, [&] { Run(57665); });
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(LinesInFile(path), 1);
}

// Records the programs it is asked to start.
class RecordingStarter : public ProcessStarter {
public:
    RecordingStarter() : previous(InstallProcessStarter(this)) {}
    ~RecordingStarter() override { InstallProcessStarter(previous); }
    int StartDetached(const std::wstring&, const std::vector<std::wstring>& arguments) override {
        argumentLists.push_back(arguments);
        return 0;
    }
    std::vector<std::vector<std::wstring>> argumentLists;

private:
    ProcessStarter* previous;
};

TEST_F(SaveCommandsTest, TheLanguageSwitchStartsAgainOnlyWithTheWorkSaved) {
    RecordingStarter starter;
    CMainFrame* frame = program->app->GetMainFrame();
    // The name cancelled: no new program, this one stays with the work.
    AnswerFileDialog(QString(), [&] { Run(32968); }); // German
    EXPECT_TRUE(starter.argumentLists.empty());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(doc->IsModified());
    // A name: saved, and the new program opens it.
    const QString path = folder.filePath(QStringLiteral("switched.vmd"));
    AnswerFileDialog(path, [&] { Run(32968); });
    ASSERT_EQ(starter.argumentLists.size(), 1u);
    ASSERT_EQ(starter.argumentLists[0].size(), 2u);
    EXPECT_EQ(starter.argumentLists[0][0], L"-de");
    EXPECT_EQ(QFileInfo(QString::fromStdWString(starter.argumentLists[0][1])), QFileInfo(path));
    EXPECT_EQ(LinesInFile(path), 1);
    EXPECT_FALSE(frame->isVisible());
}

// The saves before an action: Calculate and Report of a cantilever that was never saved.
class SaveBeforeActionTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    // The program on the untitled cantilever.
    void Start() {
        ClearProfile();
        c.reset();
        c = std::make_unique<CantileverProgram>(10.0, QStringLiteral("model"), false);
        ASSERT_TRUE(c->program.started && c->doc);
        ASSERT_TRUE(c->doc->GetPathName().empty());
        // The report settings sheet answered with Cancel; no report viewer is started.
        c->frame->reportSettingsSheet = [](CDravDoc&) { return false; };
        GetProgramPaths().SetBrowserPath(L"");
    }
    void Run(int command) { c->program.app->Router().Execute(command); }
    bool Told(const std::wstring& part) const {
        for (const std::wstring& text : c->program.prompt.Texts())
            if (text.find(part) != std::wstring::npos)
                return true;
        return false;
    }

    std::unique_ptr<CantileverProgram> c;
};

TEST_F(SaveBeforeActionTest, CalculateAsksForTheNameAndCalculates) {
    const QString path = c->folder + QStringLiteral("/calculated.vmd");
    AnswerFileDialog(path, [&] { Run(32870); });
    EXPECT_EQ(ElementsInFile(path), 1);
    EXPECT_EQ(QFileInfo(QString::fromStdWString(c->doc->GetPathName())), QFileInfo(path));
    EXPECT_TRUE(c->doc->model.ResultsValid);
}

TEST_F(SaveBeforeActionTest, ReportAsksForTheNameAndWritesItsFilesBesideIt) {
    // Cancelled: no report and no message of a file without a name.
    c->program.prompt.Clear();
    AnswerFileDialog(QString(), [&] { Run(32880); });
    EXPECT_FALSE(Told(L"No such file"));
    EXPECT_TRUE(QDir(c->folder).isEmpty());
    EXPECT_TRUE(c->doc->IsModified());
    // A name: the document and its report beside it.
    const QString path = c->folder + QStringLiteral("/reported.vmd");
    c->program.prompt.Clear();
    AnswerFileDialog(path, [&] { Run(32880); });
    EXPECT_FALSE(Told(L"No such file"));
    EXPECT_EQ(ElementsInFile(path), 1);
    EXPECT_TRUE(QFile::exists(c->folder + QStringLiteral("/reported.htm")));
    EXPECT_FALSE(c->doc->IsModified());
}

// The saves of Calculate, Report and Development name the window and the first recent file (the File menu's
// first entry) after the file, as File > Save does.
TEST_F(SaveBeforeActionTest, TheNameAskedForIsTheTitleAndTheFirstRecentFile) {
    for (const auto& [command, name] :
         {std::pair{32870, "calculated"}, {32880, "reported"}, {286, "developed"}}) {
        SCOPED_TRACE(name);
        Start();
        CDravApp& app = *c->program.app;
        EXPECT_EQ(c->frame->windowTitle(), QStringLiteral("Untitled - Velmora"));
        const QString path = c->folder + QStringLiteral("/%1.vmd").arg(QString::fromUtf8(name));
        AnswerFileDialog(path, [&] { Run(command); });
        EXPECT_EQ(ElementsInFile(path), 1);
        EXPECT_EQ(c->frame->windowTitle(), QStringLiteral("%1 - Velmora").arg(QString::fromUtf8(name)));
        EXPECT_EQ(app.RecentFiles().value(0), QFileInfo(path).absoluteFilePath());
        EXPECT_EQ(app.Router().Update(57616).text, QStringLiteral("&1 %1.vmd").arg(QString::fromUtf8(name)));
    }
}

} // namespace
