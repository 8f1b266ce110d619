// Values the document file cannot keep, through the running program: Save refuses a document that holds a
// value the file's reader would refuse, naming it and leaving the old file as it was.
#include "ViewTestSupport.h"

#include "drafting/DrawLine.h"
#include "sections/Section.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Texts(const ScriptedPrompt& prompt) {
    std::string all;
    for (const std::wstring& text : prompt.Texts())
        all += QString::fromStdWString(text).toStdString() + "\n";
    return all;
}

// The bundled example copied into a folder of its own and opened by the program.
struct PortalProgram {
    PortalProgram() : path(dir.filePath(QStringLiteral("portal.vmd"))) {
        QFile::copy(QString::fromStdWString(ExamplePath()), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        program = std::make_unique<RunningProgram>(QStringList{path});
        doc = program->app->GetActiveDocument();
    }
    void Run(int command) { program->app->Router().Execute(command); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<RunningProgram> program;
    CDravDoc* doc = nullptr;
};

// A value that got into the document past the commands, one in each kind of section, makes Save refuse:
// the message names the value as the section's reader would take it back and the section, the file keeps
// its bytes and the document its changes.
TEST(FileBoundTest, SaveRefusesAValueTheReaderWouldRefuseAndKeepsTheOldFile) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(CDravDoc&)> change;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"a line's end", [](CDravDoc& d) { d.AddObject(std::make_unique<DrawLine>(&d, Pt(0, 0, 0), Pt(2e100, 0, 0))); },
         "the value 2e+100 of section [LINES] lies beyond \u00B11e+100"},
        // The drawing limits follow the drawing: an endless line makes them endless too, and they come first.
        {"the drawing limits",
         [](CDravDoc& d) { d.AddObject(std::make_unique<DrawLine>(&d, Pt(0, 0, 0), Pt(infinity, 0, 0))); },
         "the value inf of section [DRAVDOCSETTINGS] is not a finite number"},
        {"a setting", [](CDravDoc& d) { d.LTScale = std::nan(""); },
         "the value nan of section [DRAVDOCSETTINGS] is not a finite number"},
        {"a page margin", [](CDravDoc& d) { d.pageSettings.leftMargin = -infinity; },
         "the value -inf of section [PAGESETTINGS] is not a finite number"},
        {"a node", [](CDravDoc& d) { d.model.FindNode(L"N03")->SetPosition(6, -1e101); },
         "the value -1e+101 of section [NODES] lies beyond \u00B11e+100"},
        {"the snap of the model", [](CDravDoc& d) { d.model.snap = 1e200; },
         "the value 1e+200 of section [GLOBALS] lies beyond \u00B11e+100"},
        // A height of 1e300 m is written as 1e+303 mm, which its reader takes back as 1e300 m.
        {"a section's height", [](CDravDoc& d) { d.model.GetSection(0)->h = 1e300; },
         "the value 1e+303 of section [SECTIONS] lies beyond \u00B11e+100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PortalProgram p;
        ASSERT_TRUE(p.program->started && p.doc);
        QFile file(p.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        c.change(*p.doc);
        p.doc->SetModifiedFlag(true);
        p.program->prompt.Clear();
        p.Run(57603); // Save
        const std::string told = Texts(p.program->prompt);
        EXPECT_EQ(p.program->prompt.Texts().size(), 1u) << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_NE(told.find(p.path.toStdString()), std::string::npos) << told;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
        EXPECT_TRUE(p.doc->IsModified());
    }
}

// The checks read the numbers back and write nothing of their own: the example saved again is the same file.
TEST(FileBoundTest, TheExampleSavedAgainKeepsEveryByte) {
    PortalProgram p;
    ASSERT_TRUE(p.program->started && p.doc);
    QFile file(QString::fromStdWString(ExamplePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    p.doc->SetModifiedFlag(true);
    p.Run(57603); // Save
    EXPECT_FALSE(p.doc->IsModified());
    EXPECT_EQ(Texts(p.program->prompt), "");
    QFile saved(p.path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll() == file.readAll());
}
} // namespace
