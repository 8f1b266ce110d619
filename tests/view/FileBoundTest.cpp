// Values the document file cannot keep, through the running program: the edit commands refuse a result
// beyond the bound of the file's records and change nothing, and Save refuses a document that holds a value
// the file's reader would refuse, naming it and leaving the old file as it was.
#include "ViewTestSupport.h"

#include "drafting/DrawLine.h"
#include "drafting/DrawRect.h"
#include "graphics/DrawNode.h"
#include "model/Node.h"
#include "sections/Section.h"
#include "tests/platform/ui/FormDriving.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the document holds of its drawing and model: every drawing record and the model's sections.
std::wstring Contents(CDravDoc& doc) {
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << std::fixed;
    for (int i = 0; i < doc.GetObjectCount(); ++i)
        doc.GetObject(i)->Write(out);
    doc.model.WriteText();
    return out.str() + doc.model.WriteBuffer;
}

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
    QWidget* Window(ToolSlot slot) { return program->app->GetView()->GetToolWindow(slot)->Form(); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<RunningProgram> program;
    CDravDoc* doc = nullptr;
};

DrawRect* Rectangle(CDravDoc& doc) {
    for (int i = 0; i < doc.GetObjectCount(); ++i)
        if (auto* rect = dynamic_cast<DrawRect*>(doc.GetObject(i)))
            return rect;
    return nullptr;
}

// The example's largest value is the length of its rectangle, 9 m; its nodes stand at x = 0 and 6 m. Scaled
// about the origin by the dialog's single-precision factor f, a value v becomes v f^n after n applies:
// 9 f^n stays within 1e100 for n = 3 (f = 1e30) and n = 9 (f = 1e10), and not one apply more.
TEST(FileBoundTest, ScaleRefusesAResultBeyondTheBoundAndTheDocumentSavesAndReopens) {
    struct Case {
        const char* factor;
        int kept; // applies within the bound
        int applies;
    };
    for (const Case& c : {Case{"1e30", 3, 9}, Case{"1e10", 9, 10}}) {
        SCOPED_TRACE(c.factor);
        PortalProgram p;
        ASSERT_TRUE(p.program->started && p.doc);
        ASSERT_EQ(Texts(p.program->prompt), "");
        p.Run(32822); // Select All
        p.Run(32776); // Scale
        QWidget* scale = p.Window(ToolSlot::Scale);
        ASSERT_NE(scale, nullptr);
        Type(scale, 1011, c.factor);
        Type(scale, 1009, "0");
        Type(scale, 1010, "0");
        const double f = static_cast<double>(QString(c.factor).toFloat());
        double grown = 1.0;
        std::wstring kept;
        for (int n = 1; n <= c.applies; ++n) {
            SCOPED_TRACE(n);
            p.program->prompt.Clear();
            Click(scale, 1157);
            if (n <= c.kept) {
                grown *= f;
                EXPECT_EQ(Texts(p.program->prompt), "");
                kept = Contents(*p.doc);
                continue;
            }
            const std::string told = Texts(p.program->prompt);
            EXPECT_EQ(p.program->prompt.Texts().size(), 1u) << told;
            EXPECT_NE(told.find("Scale"), std::string::npos) << told;
            EXPECT_NE(told.find("1e+100"), std::string::npos) << told;
            EXPECT_TRUE(Contents(*p.doc) == kept) << "the drawing or the model changed";
        }
        ASSERT_NE(Rectangle(*p.doc), nullptr);
        EXPECT_DOUBLE_EQ(Rectangle(*p.doc)->width, 9 * grown);
        EXPECT_DOUBLE_EQ(p.doc->model.FindNode(L"N03")->GetPosition().x, 6 * grown);

        p.program->prompt.Clear();
        p.Run(57603); // Save
        EXPECT_EQ(Texts(p.program->prompt), "");
        EXPECT_FALSE(p.doc->IsModified());
        CDravDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(p.path.toStdWString()));
        EXPECT_EQ(Texts(p.program->prompt), "");
        ASSERT_NE(Rectangle(reopened), nullptr);
        EXPECT_DOUBLE_EQ(Rectangle(reopened)->width, 9 * grown);
        EXPECT_DOUBLE_EQ(reopened.model.FindNode(L"N03")->GetPosition().x, 6 * grown);
    }
}

// Rotate, Mirror and a polar array turn the point (9e99, 9e99), 1.27e100 from the origin, onto an axis,
// beyond the bound; so does a scale by 3 of a node at x = 5e99. Each is refused with its name and changes
// nothing: no object added or moved, no node moved, the document not modified.
TEST(FileBoundTest, EveryTransformRefusesAResultBeyondTheBoundAndChangesNothing) {
    struct Case {
        const char* name;
        bool node; // the object is a node of the model, else a line
        int command;
        ToolSlot slot;
        int radio; // clicked first, 0 for none
        std::vector<std::pair<int, QString>> values;
        int apply;
    };
    const std::vector<Case> cases = {
        {"Rotate", false, 32775, ToolSlot::Rotation, 0, {{1006, "45"}, {1009, "0"}, {1010, "0"}}, 1166},
        {"Rotate", true, 32775, ToolSlot::Rotation, 0, {{1006, "45"}, {1009, "0"}, {1010, "0"}}, 1166},
        // The mirror line at 22.5 degrees: tan(22.5) = 0.4142136.
        {"Mirror", false, 32800, ToolSlot::Mirror, 0,
         {{1000, "0"}, {1001, "0"}, {1002, "1"}, {1003, "0.4142136"}}, 1166},
        {"Mirror", true, 32800, ToolSlot::Mirror, 0,
         {{1000, "0"}, {1001, "0"}, {1002, "1"}, {1003, "0.4142136"}}, 1166},
        {"Array", false, 32927, ToolSlot::Array, 1444, {{1004, "0"}, {1005, "0"}, {1007, "45"}, {1179, "2"}},
         1166},
        {"Scale", true, 32776, ToolSlot::Scale, 0, {{1011, "3"}, {1009, "0"}, {1010, "0"}}, 1157},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.node ? " of a node" : " of a line"));
        RunningProgram program({});
        ASSERT_TRUE(program.started);
        CDravDoc* doc = program.app->GetActiveDocument();
        if (c.node) {
            auto node = std::make_unique<Node>(c.command == 32776 ? 5e99 : 9e99, c.command == 32776 ? 0 : 9e99);
            node->Name = L"N01";
            doc->model.AddNode(std::move(node));
            auto symbol = std::make_unique<DrawNode>(doc);
            symbol->SetName(L"N01");
            symbol->SetLayerName(L"Nodes");
            doc->AddObject(std::move(symbol));
        } else {
            doc->AddObject(std::make_unique<DrawLine>(doc, Pt(0, 0, 0), Pt(9e99, 9e99, 0)));
        }
        doc->SetModifiedFlag(false);
        const int count = doc->GetObjectCount();
        const std::wstring before = Contents(*doc);
        program.app->Router().Execute(32822); // Select All
        program.app->Router().Execute(c.command);
        QWidget* window = program.app->GetView()->GetToolWindow(c.slot)->Form();
        ASSERT_NE(window, nullptr);
        if (c.radio)
            Click(window, c.radio);
        for (const auto& [id, text] : c.values)
            Type(window, id, text);
        program.prompt.Clear();
        Click(window, c.apply);
        const std::string told = Texts(program.prompt);
        EXPECT_EQ(program.prompt.Texts().size(), 1u) << told;
        EXPECT_EQ(told.rfind(c.name, 0), 0u) << told;
        EXPECT_NE(told.find("1e+100"), std::string::npos) << told;
        EXPECT_EQ(doc->GetObjectCount(), count);
        EXPECT_TRUE(Contents(*doc) == before) << "the drawing or the model changed";
        EXPECT_FALSE(doc->IsModified());
    }
}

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
