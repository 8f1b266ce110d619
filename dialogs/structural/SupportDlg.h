// SupportDlg: the support of a node (template 188, "Support"): the stiffnesses of x, z and the rotation yy
// (-1 rigid, 0 free, above 0 a spring in kN/m) and the angle of the support's axes in degrees, with four
// presets under pictures. Modeless with the view as owner, its "&Apply" gives the node chosen in the list
// (or clicked in the drawing) a new support; modal for the edit of an existing support, its node fixed and
// "&Apply" its OK.
#pragma once

#include "dialogs/structural/StructuralDialog.h"
#include "dialogs/structural/SupportRules.h"
#include "toolwindow/ToolWindow.h"

#include <memory>

class DrawView;
class Pt;
class QListWidget;
struct SupportPage;

namespace Ui {
class SupportDlg;
}

class SupportDlg : public StructuralDialog, public ToolWindow {
    Q_OBJECT
public:
    // The modal edit of a support of the document's model.
    explicit SupportDlg(CDravDoc* doc, QWidget* parent = nullptr);
    // The modeless dialog of the view; its document is the view's.
    SupportDlg(DrawView* view, QWidget* parent);
    ~SupportDlg() override;

    // ToolWindow. "&Supports..." shows the window, filled afresh, when it is not open; Apply is "&Apply",
    // also run by the view's right click.
    bool IsOpen() const override { return isVisible(); }
    void Show() override;
    QWidget* Form() override { return IsOpen() ? this : nullptr; }
    void Apply() override { OnApply(); }
    void Focus() override;
    void OnApply();
    // A left click in the drawing: the node nearest to the world point is chosen.
    void SelectNodeNear(const Pt& world);
    QListWidget* NodeList() const;

    SupportValues values;
    int nodeIndex = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void OnPreset(SupportPreset preset);

    std::unique_ptr<Ui::SupportDlg> ui;
    DrawView* view = nullptr; // the owner of the modeless dialog; not owned
};

// The edit of an existing support: the modal dialog filled from the page's values, written back after OK.
bool RunSupportEdit(SupportPage& page, CDravDoc* doc, QWidget* parent);
