// Helpers of the input tests: the program on a new document whose view shows a known drawing at a known
// scale, mouse events into the view, tool windows that stand in for the dialogs (forms with the template and
// control ids of the real ones, values exchanged through the platform's data exchange), and a small frame
// model with its drawing objects.
#pragma once

#include "ViewTestSupport.h"

#include "drafting/DrawLine.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PropertySheet.h"
#include "toolwindow/ToolWindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DrawObj;

// A form with the template number and controls of a dialog or page: edits of single-precision values,
// lists and check boxes, each with its ctrlId. Its values are what its Apply would use.
template <class Base> class FakeForm : public Base {
public:
    FakeForm(int templateId, std::vector<int> edits, std::vector<int> lists = {},
             std::vector<int> checks = {}) {
        this->setProperty("templateId", templateId);
        for (int id : edits)
            Add<QLineEdit>(id);
        for (int id : lists)
            Add<QComboBox>(id);
        for (int id : checks)
            Add<QCheckBox>(id);
        this->UpdateData(false);
    }

    std::map<int, float> values;
    std::map<int, int> selections;

protected:
    void DoDataExchange(DataExchange& dx) override {
        for (auto& [id, value] : values)
            dx.Float(id, value);
        for (auto& [id, index] : selections)
            dx.ComboIndex(id, index);
    }

private:
    template <class Control> void Add(int id) {
        auto* control = new Control(this);
        control->setProperty("ctrlId", id);
        if constexpr (std::is_same_v<Control, QLineEdit>)
            values[id] = 0.0f;
        if constexpr (std::is_same_v<Control, QComboBox>)
            selections[id] = -1;
    }
};
using FakeDialogForm = FakeForm<Dialog>;
using FakePageForm = FakeForm<PropertyPage>;

// A tool window over a fake form (or none), open or closed as the test says.
class FakeToolWindow : public ToolWindow {
public:
    explicit FakeToolWindow(QWidget* form = nullptr, bool open = true) : form(form), open(open) {}
    ~FakeToolWindow() override { delete form; }

    bool IsOpen() const override { return open; }
    void Show() override { open = true; }
    QWidget* Form() override { return form; }
    void Apply() override { ++applied; }
    void Focus() override { ++focused; }
    int DrawKind() const override { return drawKind; }
    bool TakesFirstPoint() const override { return takesFirstPoint; }

    QWidget* form;
    bool open;
    int applied = 0;
    int focused = 0;
    int drawKind = -1;
    bool takesFirstPoint = true;
};

// A line that tells when its editor opened.
class EditedLine : public DrawLine {
public:
    using DrawLine::DrawLine;
    void EditProperties(DrawView&) override { ++edited; }
    int edited = 0;
};

// The program on a new document; the view's client area is 1200 x 500 pixels (the toolbars keep the window
// wider than 900) and shows lines from the origin to (10, 0) and to (0, 5) whole: s = min(1200 / 10, 500 / 5)
// x 0.666667 = 66.6667 pixels per metre, the world origin at logical (trunc(0.2 x 1200), trunc(0.95 x 500)) =
// (240, 475) with the scroll position (trunc(0.2 s 10), trunc(0.2 s 5)) = (133, 66), so at client (107, 409).
class InputTest : public ::testing::Test {
protected:
    static constexpr double S = 100 * 0.666667;

    void SetUp() override;
    void TearDown() override;

    // The world point of a client pixel, worked out from the transform above.
    static Pt World(int x, int y) { return Pt((x - 107) / S, (409 - y) / S, 0.0); }
    QWidget* Client() const;
    void Click(int x, int y, Qt::KeyboardModifiers keys = {});
    void RightClick(int x, int y);
    void Press(int x, int y, Qt::KeyboardModifiers keys = {});
    void Release(int x, int y);
    // A move with the buttons that are held (by Press), or none.
    void Move(int x, int y);
    // Shows the view at the zoom of the fixture again (after the drawing or the zoom changed).
    void ZoomAll();

    // Puts a fake window into a slot of the view; the view owns it.
    FakeToolWindow* Install(ToolSlot slot, QWidget* form, bool open = true);
    template <class T> T* AddObject(std::unique_ptr<T> object) {
        T* raw = object.get();
        if (raw->GetLayerName().empty())
            raw->SetLayerName(doc->GetLayer(0)->GetName());
        doc->AddObject(std::move(object));
        return raw;
    }
    DrawObj* AddLine(const Pt& a, const Pt& b);
    // The steel S235 and the section SE G1 (0.3 x 0.2) in the model, for the elements.
    void AddSteelAndSection();
    // A node at each point (N01, N02, ...), elements between consecutive nodes (FE01, ...) and a fixed
    // support at the nodes of the indexes given, with the drawing objects the document rebuilds for them
    // (elements, nodes, supports) unless the test adds its own.
    void AddFrame(const std::vector<Pt>& nodes, const std::vector<int>& supported = {}, bool rebuild = true);
    // "Beam FE01", "Node N01", "Support N01", in list order: the structural drawing objects.
    std::vector<std::wstring> StructureObjects() const;
    std::vector<DrawObj*> Selected() const;

    std::unique_ptr<RunningProgram> program;
    CDravView* view = nullptr;
    CDravDoc* doc = nullptr;
    CMainFrame* frame = nullptr;
    DrawObj* horizontal = nullptr; // (0, 0) to (10, 0)
    DrawObj* vertical = nullptr;   // (0, 0) to (0, 5)
};

// Answers every pop-up menu that opens while it lives: keeps the texts of its items and where it stood, then
// chooses the item of the text given (or closes the menu without a choice).
class PopupWatcher {
public:
    explicit PopupWatcher(QString choose = {});
    int shown = 0;
    QStringList items; // of the last menu; separators empty
    QRect geometry;    // of the last menu, global

private:
    QString choose;
    QTimer timer;
};
