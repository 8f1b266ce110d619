// Values the document file cannot keep, through the running program: the edit commands refuse a result
// beyond the bound of the file's records and change nothing, and Save refuses a document that holds a value
// the file's reader would refuse, naming it and leaving the old file as it was.
#include "ViewTestSupport.h"

#include "drafting/DrawLine.h"
#include "drafting/DrawRect.h"
#include "drafting/Layer.h"
#include "graphics/DrawNode.h"
#include "model/Node.h"
#include "sections/Section.h"
#include "tests/platform/ui/FormDriving.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

// The program on a new document, its view showing the objects added to it whole.
struct DrawingProgram {
    DrawingProgram() {
        doc = program.app->GetActiveDocument();
        view = program.app->GetView();
    }
    DrawObj* Add(std::unique_ptr<DrawObj> object) {
        DrawObj* added = object.get();
        object->SetLayerName(doc->GetLayer(0)->GetName());
        doc->AddObject(std::move(object));
        view->OnZoomAll();
        ProcessEvents();
        return added;
    }
    DrawObj* AddLine(const Pt& a, const Pt& b) { return Add(std::make_unique<DrawLine>(doc, a, b)); }
    // A click on the world point p picks the object there: the second one with Ctrl held, as users pick a
    // pair.
    void Pick(const Pt& p, bool second) {
        const gfx::Point device = view->WorldToScreen(p);
        const gfx::Point scroll = view->GetScrollPosition();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, second ? Qt::ControlModifier : Qt::NoModifier,
                          QPoint(device.x - scroll.x, device.y - scroll.y));
    }
    void Run(int command) { program.app->Router().Execute(command); }
    QWidget* Window(ToolSlot slot) { return view->GetToolWindow(slot)->Form(); }

    RunningProgram program{{}};
    CDravDoc* doc = nullptr;
    CDravView* view = nullptr;
};

DrawLine& LineOf(DrawObj* object) {
    return *static_cast<DrawLine*>(object);
}

// Two lines whose directions differ by atan(0.002), twice the angle below which lines count as parallel: the
// first from (0, 1e98) falling by 2e95 over 1e98, the second along the x axis to 1e98. They meet where
// 1e98 - 0.002 x = 0, at (5e100, 0), beyond the bound. Chamfer and Fillet would move both lines' ends there,
// Extend (the first line the boundary) the second line's end, Trim (picked at the middle of the second,
// nearer its start than the corner) its start. Each is refused with its name and changes nothing. The same
// joins of two lines meeting at the origin are made as before.
TEST(FileBoundTest, JoinsOfAPickedPairRefuseACornerBeyondTheBound) {
    struct Case {
        const char* name;
        int command;
        ToolSlot slot; // the tool window, or Count for a command without one
        std::vector<std::pair<int, QString>> values;
    };
    const std::vector<Case> cases = {
        {"Chamfer", 32932, ToolSlot::Chamfer, {{1176, "1"}, {1177, "1"}}},
        {"Fillet", 32933, ToolSlot::Fillet, {{1176, "1"}}},
        {"Extend", 32931, ToolSlot::Count, {}},
        {"Trim", 32980, ToolSlot::Count, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingProgram p;
        ASSERT_TRUE(p.program.started);
        DrawObj* falling = p.AddLine(Pt(0, 1e98, 0), Pt(1e98, 1e98 - 2e95, 0));
        DrawObj* axis = p.AddLine(Pt(0, 0, 0), Pt(1e98, 0, 0));
        p.Pick(Pt(5e97, 1e98 - 1e95, 0), false);
        p.Pick(Pt(5e97, 0, 0), true);
        ASSERT_EQ(p.doc->GetPickedFirst(), falling);
        ASSERT_EQ(p.doc->GetPickedSecond(), axis);
        p.doc->SetModifiedFlag(false);
        const std::wstring before = Contents(*p.doc);
        p.program.prompt.Clear();
        p.Run(c.command);
        if (c.slot != ToolSlot::Count) {
            QWidget* window = p.Window(c.slot);
            ASSERT_NE(window, nullptr);
            for (const auto& [id, text] : c.values)
                Type(window, id, text);
            Click(window, 1166);
            // A join that is not made keeps the picks for another try.
            EXPECT_EQ(p.doc->GetPickedFirst(), falling);
            EXPECT_EQ(p.doc->GetPickedSecond(), axis);
        }
        const std::string told = Texts(p.program.prompt);
        EXPECT_EQ(p.program.prompt.Texts().size(), 1u) << told;
        EXPECT_EQ(told.rfind(c.name, 0), 0u) << told;
        EXPECT_NE(told.find("1e+100"), std::string::npos) << told;
        EXPECT_EQ(p.doc->GetObjectCount(), 2);
        EXPECT_TRUE(Contents(*p.doc) == before) << "the drawing changed";
        EXPECT_FALSE(p.doc->IsModified());
    }

    // Chamfer of (0, 0)-(10, 0) with (0, 0)-(0, 10) at 2 and 3: each line cut back from the corner by its
    // distance, the bevel between the new ends.
    DrawingProgram p;
    ASSERT_TRUE(p.program.started);
    DrawObj* first = p.AddLine(Pt(0, 0, 0), Pt(10, 0, 0));
    DrawObj* second = p.AddLine(Pt(0, 0, 0), Pt(0, 10, 0));
    p.Pick(Pt(6, 0, 0), false);
    p.Pick(Pt(0, 6, 0), true);
    ASSERT_EQ(p.doc->GetPickedSecond(), second);
    p.Run(32932);
    QWidget* chamfer = p.Window(ToolSlot::Chamfer);
    ASSERT_NE(chamfer, nullptr);
    Type(chamfer, 1176, "2");
    Type(chamfer, 1177, "3");
    p.program.prompt.Clear();
    Click(chamfer, 1166);
    EXPECT_EQ(Texts(p.program.prompt), "");
    ASSERT_EQ(p.doc->GetObjectCount(), 3);
    const auto expect = [](const DrawLine& line, const Pt& start, const Pt& end) {
        EXPECT_NEAR(line.startPoint.DistanceTo(start), 0, 1e-12);
        EXPECT_NEAR(line.endPoint.DistanceTo(end), 0, 1e-12);
    };
    expect(LineOf(first), Pt(2, 0, 0), Pt(10, 0, 0));
    expect(LineOf(second), Pt(0, 3, 0), Pt(0, 10, 0));
    expect(LineOf(p.doc->GetObject(2)), Pt(2, 0, 0), Pt(0, 3, 0));
    EXPECT_EQ(p.doc->GetPickedFirst(), nullptr);
    EXPECT_TRUE(p.doc->IsModified());
}

// A rectangle about (6e99, 0), 1e100 wide, keeps its record within the bound, but its right edge stands at
// 6e99 + 5e99 = 1.1e100: Explode refuses to make lines there, and the rectangle stays.
TEST(FileBoundTest, ExplodeRefusesEdgesBeyondTheBound) {
    DrawingProgram p;
    ASSERT_TRUE(p.program.started);
    auto rectangle = std::make_unique<DrawRect>();
    rectangle->SetDocument(p.doc);
    rectangle->midPt = Pt(6e99, 0, 0);
    rectangle->width = 1e100;
    rectangle->height = 1;
    rectangle->UpdateCorners();
    p.Add(std::move(rectangle));
    p.Run(32822); // Select All
    p.doc->SetModifiedFlag(false);
    const std::wstring before = Contents(*p.doc);
    p.program.prompt.Clear();
    p.Run(32930); // Explode
    const std::string told = Texts(p.program.prompt);
    EXPECT_EQ(p.program.prompt.Texts().size(), 1u) << told;
    EXPECT_EQ(told.rfind("Explode", 0), 0u) << told;
    EXPECT_NE(told.find("1e+100"), std::string::npos) << told;
    ASSERT_EQ(p.doc->GetObjectCount(), 1);
    EXPECT_NE(dynamic_cast<DrawRect*>(p.doc->GetObject(0)), nullptr);
    EXPECT_TRUE(Contents(*p.doc) == before);
    EXPECT_FALSE(p.doc->IsModified());
}

// The fixture's drawing reaches the bound: a line from the origin to (1e100, 1e100) on its own layer, and a
// short one; an attribute, a layer, a text style and a dimension style of its own. In a user coordinate
// system at the origin it is inserted as it is. Turned by 45 degrees the far end would stand at
// (0, 1.414e100): Insert refuses, and neither the drawing nor a table of the document changes.
TEST(FileBoundTest, InsertRefusesADrawingTurnedBeyondTheBound) {
    struct Case {
        const char* angle;
        bool inserted;
    };
    for (const Case& c : {Case{"0", true}, Case{"45", false}}) {
        SCOPED_TRACE(c.angle);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("insert-at-bound.vmd"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/tests/view/data/insert-at-bound.vmd"), path));
        DrawingProgram p;
        ASSERT_TRUE(p.program.started);
        p.AddLine(Pt(0, 0, 0), Pt(5, 5, 0));
        p.Run(32798); // User Coordinate System
        QWidget* origin = p.Window(ToolSlot::Origin);
        ASSERT_NE(origin, nullptr);
        Type(origin, 1006, c.angle);
        Type(origin, 1007, "0");
        Type(origin, 1008, "0");
        Click(origin, 1157);
        CDravDoc& doc = *p.doc;
        doc.SetModifiedFlag(false);
        const std::wstring before = Contents(doc);
        const std::vector<int> tables = {doc.GetObjectCount(), doc.GetAttributeCount(), doc.GetLayerCount(),
                                         doc.GetTextStyleCount(), doc.GetDimensionStyleCount()};
        p.program.prompt.Clear();
        WhenModalWidget("QFileDialog", ChooseInFileDialog(path), [&] { p.Run(32909); });
        const std::string told = Texts(p.program.prompt);
        EXPECT_EQ(doc.HasLayer(L"FarLayer"), c.inserted);
        EXPECT_EQ(doc.HasTextStyle(L"FarText"), c.inserted);
        EXPECT_EQ(doc.HasDimensionStyle(L"FarDim"), c.inserted);
        EXPECT_EQ(doc.IsModified(), c.inserted);
        if (c.inserted) {
            EXPECT_EQ(told, "");
            ASSERT_EQ(doc.GetObjectCount(), tables[0] + 2);
            EXPECT_EQ(doc.GetAttributeCount(), tables[1] + 3);
            EXPECT_EQ(LineOf(doc.GetObject(tables[0])).endPoint.x, 1e100);
            EXPECT_EQ(LineOf(doc.GetObject(tables[0])).endPoint.y, 1e100);
            continue;
        }
        EXPECT_EQ(p.program.prompt.Texts().size(), 1u) << told;
        EXPECT_EQ(told.rfind("Insert", 0), 0u) << told;
        EXPECT_NE(told.find("1e+100"), std::string::npos) << told;
        EXPECT_EQ(tables,
                  (std::vector<int>{doc.GetObjectCount(), doc.GetAttributeCount(), doc.GetLayerCount(),
                                    doc.GetTextStyleCount(), doc.GetDimensionStyleCount()}));
        EXPECT_TRUE(Contents(doc) == before) << "the drawing changed";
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
