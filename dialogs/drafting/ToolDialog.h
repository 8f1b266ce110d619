// ToolDialog: the frame of the view's modeless drafting tool windows (move, copy, rotate, scale, mirror,
// offset, break, chamfer, fillet, array, extend, measure, UCS). The view makes each object once and keeps it
// for its own life; the window is built from the object's form when the view opens it and destroyed by
// Escape or the close box, while the object with the typed values stays for the next opening. The Apply
// button (the default button, so Enter applies) and a right click in the view run the object's OnApply.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/Forms.h"
#include "toolwindow/ToolWindow.h"

#include <QPointer>

#include <functional>

class CDravDoc;
class DataExchange;
class DrawView;
class ToolDialog;

// The window of a tool dialog: the form's controls, data exchange through its owner.
class ToolDialogWindow : public Dialog {
    Q_OBJECT
public:
    ToolDialogWindow(ToolDialog& owner, QWidget* parent);

    bool BaseInitDialog() { return Dialog::OnInitDialog(); }

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    // Enter without a default button applies; Escape and the close box destroy the window.
    void OnOK() override;
    void OnCancel() override;

private:
    ToolDialog& owner;
};

class ToolDialog : public ToolWindow {
public:
    // view: the owning view, whose document the window edits; parent: the window's parent (the view's
    // widget). Neither is owned.
    ToolDialog(DrawView& view, QWidget* parent);
    ~ToolDialog() override;
    ToolDialog(const ToolDialog&) = delete;
    ToolDialog& operator=(const ToolDialog&) = delete;

    // ToolWindow.
    bool IsOpen() const override;
    void Show() override;
    QWidget* Form() override { return window; }
    void Apply() override { OnApply(); }
    void Focus() override;

    // Builds the window from the form and shows it with the values; nothing while one exists. False when the
    // initialisation refused.
    bool Create();
    // Escape or the close box: the window goes, the values stay.
    void OnCancel();
    // Exchanges the values with the window's controls; false when a value was refused (or there is no
    // window while saving).
    bool UpdateData(bool saving = true);

    virtual void OnApply() = 0;
    // The values and the window's controls in the form's order.
    virtual void DoDataExchange(DataExchange& dx) = 0;
    // Before the window shows: by default the controls get the values (InitControls).
    virtual bool OnInitDialog() { return InitControls(); }

    DrawView& GetView() const { return view; }
    // The view's document; null without one.
    CDravDoc* GetDocument() const;
    // The first step of an Apply: the controls read into the values. The document when every value was taken
    // and the view has one; null otherwise, and the Apply stops there before anything changes (a refused
    // value has been reported and its control has the focus).
    CDravDoc* ReadValues();

protected:
    // Builds the form's controls into the window (uic's setupUi).
    virtual void SetupForm(QDialog& window) = 0;
    // The id of the Apply button: 1166, or 1157 on some forms.
    virtual int ApplyButtonId() const { return 1166; }
    // The class library's initialisation: OK and Cancel connected, the controls filled.
    bool InitControls();
    // Runs handler when the button of the id is clicked; the window must exist.
    void OnClicked(int id, std::function<void()> handler);
    template <class T> T* Control(int id) const { return FindControlAs<T>(window, id); }

private:
    DrawView& view;  // not owned
    QWidget* parent; // not owned
    QPointer<ToolDialogWindow> window;
};
