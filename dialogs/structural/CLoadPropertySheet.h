// CLoadPropertySheet: the modeless sheet "Loads" through which loads are put onto the model, in one of four
// modes set once after construction: node loads (NodeLoadDlg), concentrated loads (PointLoadPage),
// temperature loads (TLoadPage) or imperfections (ImperfectionPage), each page 0, then the load-case page and
// DrawForceSettingPage. The view owns one sheet per mode. Apply (also a right click in the drawing) makes one
// model record and its drawing object (LoadApply.h); a left click chooses the node or the element.
#pragma once

#include "dialogs/structural/LoadApply.h"
#include "dialogs/structural/LoadSheet.h"

class DrawForceSettingPage;
class ImperfectionPage;
class NodeLoadDlg;
class PointLoadPage;
class TLoadPage;

class CLoadPropertySheet : public LoadSheet {
    Q_OBJECT
public:
    enum Mode { NodeLoads = 0, ConcentratedLoads = 1, TemperatureLoads = 2, Imperfections = 3 };

    // The view passes the caption "Loads", itself as parent and owner view, and page 0; the mode is 0.
    CLoadPropertySheet(const QString& caption, QWidget* parent, int firstPage, DrawView* view);
    ~CLoadPropertySheet() override;

    void SetConcentratedLoadMode() { mode = ConcentratedLoads; }
    void SetTemperatureLoadMode() { mode = TemperatureLoads; }
    void SetImperfectionMode() { mode = Imperfections; }
    int GetMode() const { return mode; }

    void Apply() override { OnApply(); }
    LoadApplyResult OnApply();
    // A left click in the drawing at a world point (node loads: the nearest node) or on an element (the other
    // modes: its name).
    void SelectNodeNear(const Pt& world);
    void SelectElement(const std::wstring& name);

    // The pages of the open window; null while it is closed or in another mode.
    NodeLoadDlg* GetNodeLoadPage() const;
    PointLoadPage* GetPointLoadPage() const;
    TLoadPage* GetTemperatureLoadPage() const;
    ImperfectionPage* GetImperfectionPage() const;
    DrawForceSettingPage* GetDrawingPage() const;

    // The values the pages hold, kept between windows.
    NodeLoadPage nodeLoad;
    PointLoadValues pointLoad;
    TemperatureLoadPage temperatureLoad;
    ImperfectionValues imperfection;
    ForceDrawingPage drawing;

protected:
    std::vector<PropertyPage*> MakePages() override;
    void StoreValues() override;

private:
    // The input page exchanges its values; false when it refuses one.
    bool ReadInputPage();
    void WriteInputPage();

    int mode = NodeLoads;
};
