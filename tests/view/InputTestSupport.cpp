/*
 * Brings up the whole program on a fresh profile for each test and drives it as a user would, with
 * mouse events sent to the view's viewport. Set-up brings the client area to a fixed size and
 * draws two lines before zooming, so the pixel positions used in tests always map to the same
 * world points. The model helpers fill the document that the program owns, and the list helpers
 * read its drawing objects back in document order. A timer-driven watcher answers pop-up menus
 * while the code that opened them is still waiting.
 */
#include "InputTestSupport.h"

#include "drafting/DrawLine.h"
#include "element/VexaBeam.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"
#include "graphics/StructuralObject.h"
#include "model/Support.h"
#include "model/FrameModel.h"
#include "sections/Material.h"
#include "model/Node.h"
#include "sections/Section.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <typeinfo>

void InputTest::SetUp() {
    ClearProfile();
    program = std::make_unique<RunningProgram>(QStringList{});
    ASSERT_TRUE(program->started);
    view = program->app->GetView();
    doc = program->app->GetActiveDocument();
    frame = program->app->GetMainFrame();
    ASSERT_TRUE(view && doc && frame);
    // The frame grows or shrinks by what the client area lacks or has over 1200 x 500.
    for (int i = 0; i < 3 && view->viewport()->size() != QSize(1200, 500); ++i) {
        const QSize client = view->viewport()->size();
        frame->resize(frame->size() + QSize(1200, 500) - client);
        // The resize has to reach the viewport before the next pass measures it. A client of 1180
        // x 540 makes the frame 20 wider and 40 lower; after three passes the assertion below
        // decides.
        ProcessEvents();
    }
    ASSERT_EQ(view->viewport()->size(), QSize(1200, 500));
    // Both lines must exist before the zoom, since their extent sets the scale and scroll position
    // that World() relies on.
    horizontal = AddLine(Pt(0, 0, 0), Pt(10, 0, 0));
    vertical = AddLine(Pt(0, 0, 0), Pt(0, 5, 0));
    ZoomAll();
}

void InputTest::TearDown() {
    // The view, document, frame and line pointers all point into the program and dangle from here
    // on.
    program.reset();
}

void InputTest::ZoomAll() {
    view->OnZoomAll();
    ProcessEvents();
    // A failure here returns only from this helper, so a test body that called it runs on.
    ASSERT_EQ(view->GetScrollPosition(), (gfx::Point{133, 66}));
}

QWidget* InputTest::Client() const {
    return view->viewport();
}

void InputTest::Click(int x, int y, Qt::KeyboardModifiers keys) {
    QTest::mouseClick(Client(), Qt::LeftButton, keys, QPoint(x, y));
}

void InputTest::RightClick(int x, int y) {
    QTest::mouseClick(Client(), Qt::RightButton, {}, QPoint(x, y));
}

void InputTest::Press(int x, int y, Qt::KeyboardModifiers keys) {
    QTest::mousePress(Client(), Qt::LeftButton, keys, QPoint(x, y));
}

void InputTest::Release(int x, int y) {
    QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(x, y));
}

void InputTest::Move(int x, int y) {
    const QPoint at(x, y);
    // The held buttons come from QTest's own record of presses and releases, so a Move between
    // Press and Release arrives as a drag.
    QMouseEvent move(QEvent::MouseMove, at, Client()->mapToGlobal(at), Qt::NoButton,
                     QTestPrivate::qtestMouseButtons, Qt::NoModifier);
    QApplication::sendEvent(Client(), &move);
}

FakeToolWindow* InputTest::Install(ToolSlot slot, QWidget* form, bool open) {
    auto window = std::make_unique<FakeToolWindow>(form, open);
    // Taken before ownership moves to the view; it is valid only while the view keeps this window.
    FakeToolWindow* raw = window.get();
    view->SetToolWindow(slot, std::move(window));
    return raw;
}

DrawObj* InputTest::AddLine(const Pt& a, const Pt& b) {
    return AddObject(std::make_unique<DrawLine>(doc, a, b));
}

void InputTest::AddSteelAndSection() {
    FrameModel& model = doc->model;
    auto material = std::make_unique<Material>();
    material->Name = L"S235";
    material->Type = Material::TypeSteel;
    model.AddMaterial(std::move(material));
    auto section = std::make_unique<Section>();
    section->Series = L"SE";
    section->Name = L"G1";
    section->h = 0.3;
    section->b = 0.2;
    model.AddSection(std::move(section));
}

void InputTest::AddFrame(const std::vector<Pt>& nodes, const std::vector<int>& supported, bool rebuild) {
    FrameModel& model = doc->model;
    AddSteelAndSection();
    std::vector<std::wstring> names;
    for (const Pt& p : nodes)
        names.push_back(model.AddNode(std::make_unique<Node>(p.x, p.y))->Name);
    // Starts at 1 so that i - 1 stays in range: three nodes give two elements, and one node or
    // none gives no element.
    for (std::size_t i = 1; i < names.size(); ++i) {
        auto beam = std::make_unique<VexaBeam>();
        beam->Name = model.MakeBeamName();
        beam->StartNodeName = names[i - 1];
        beam->EndNodeName = names[i];
        beam->MaterialName = L"S235";
        beam->SetSection(L"SE", L"G1");
        model.AddBeam(std::move(beam));
    }
    for (int i : supported) {
        auto support = std::make_unique<Support>(&model);
        // The support carries its node's name, which is also the key for finding that node. The
        // indexes count from 0 and must lie within the nodes given.
        support->Name = names[static_cast<std::size_t>(i)];
        support->StiffnessX = support->StiffnessZ = support->StiffnessYY = -1;
        model.FindNode(support->Name)->SetSupport(std::move(support));
    }
    if (rebuild)
        doc->RebuildStructureObjects();
}

std::vector<std::wstring> InputTest::StructureObjects() const {
    std::vector<std::wstring> list;
    for (int i = 0; i < doc->GetObjectCount(); ++i) {
        DrawObj* object = doc->GetObject(i);
        const auto* structural = dynamic_cast<const StructuralObject*>(object);
        if (!structural)
            continue;
        // typeid compares the exact class, so an object of a class derived from DrawBeam is listed
        // as "Other".
        const std::wstring kind = typeid(*object) == typeid(DrawBeam)      ? L"Beam "
                                  : typeid(*object) == typeid(DrawNode)    ? L"Node "
                                  : typeid(*object) == typeid(DrawSupport) ? L"Support "
                                                                           : L"Other ";
        list.push_back(kind + structural->GetName());
    }
    return list;
}

std::vector<DrawObj*> InputTest::Selected() const {
    std::vector<DrawObj*> selected;
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        if (doc->GetObject(i)->selected)
            selected.push_back(doc->GetObject(i));
    return selected;
}

PopupWatcher::PopupWatcher(QString item) : choose(std::move(item)) {
    // A menu run with exec() blocks its caller but still delivers timer events, so the watcher
    // must be created before the click that opens the menu.
    QObject::connect(&timer, &QTimer::timeout, [this] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        ++shown;
        items.clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            items << action->text();
            // Separators have empty texts, so without the isEmpty() test an empty choice would
            // match one instead of closing the menu.
            if (!choose.isEmpty() && action->text() == choose)
                chosen = action;
        }
        geometry = menu->geometry();
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    timer.start(20);
}
