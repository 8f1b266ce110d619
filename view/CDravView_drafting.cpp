// CDravView: the drafting commands — the tool windows opened once per window, Extend and Trim on the picked
// pair, the table managers and attribute choosers, and the drawing, size, scale and view settings.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/ColorDlg.h"
#include "dialogs/drafting/DispOptionDlg.h"
#include "dialogs/drafting/EditScaleDlg.h"
#include "dialogs/drafting/GridDlg.h"
#include "dialogs/drafting/SizeDlg.h"
#include "dialogs/drafting/TableCommands.h"

#include <QIcon>

#include <algorithm>

namespace {
// Image 7 of the application's image list, shown beside the layers.
QIcon LayerImage() {
    return QIcon(QStringLiteral(":/images/icon401.svg"));
}
} // namespace

// Binds command numbers to handlers. Handlers that need the document test it when they run, not
// here, so the commands can be registered while the view has none.
void CDravView::RegisterDraftingCommands() {
    // A command whose window is open does nothing; the two-point windows start again at their first point.
    const auto open = [this](ToolSlot slot, bool firstPoint) {
        // The slot and the flag are captured by value because they are parameters of the outer
        // lambda and end when it returns, while the handler is kept for later calls.
        return [this, slot, firstPoint] {
            ToolWindow* window = GetToolWindow(slot);
            if (!document || !window || window->IsOpen())
                return;
            if (firstPoint)
                secondPoint = false;
            window->Show();
        };
    };
    OnCommand(32774, open(ToolSlot::Move, true));
    OnCommand(32836, open(ToolSlot::Copy, true));
    OnCommand(32775, open(ToolSlot::Rotation, false));
    OnCommand(32776, open(ToolSlot::Scale, false));
    OnCommand(32800, open(ToolSlot::Mirror, true));
    OnCommand(32928, open(ToolSlot::Offset, false));
    OnCommand(32929, open(ToolSlot::Break, true));
    OnCommand(32932, open(ToolSlot::Chamfer, false));
    OnCommand(32933, open(ToolSlot::Fillet, false));
    OnCommand(32927, open(ToolSlot::Array, false));
    OnCommand(32858, open(ToolSlot::Measure, true));
    OnCommand(32869, open(ToolSlot::Settings, false));

    OnCommand(32931, [this] {
        if (!document)
            return;
        document->ExtendPickedObject();
        document->DeselectAll();
        // The view's own flag is cleared along with the document's selection, so that the two
        // agree once the command is done.
        hasSelection = false;
    });
    OnCommand(32980, [this] {
        if (!document)
            return;
        // Trim also gets the point of the pick, which Extend does without. The selection is
        // dropped after the edit, not before it.
        document->TrimPickedObject(pickPoint);
        document->DeselectAll();
        hasSelection = false;
    });

    OnCommand(32810, [this] {
        if (!document)
            return;
        RunLayerCommand(*document, *this, this, LayerImage());
        // Runs after the layer command returns, whatever was done in it, so that tool windows
        // holding layer data can bring it up to date.
        OnTablesChanged();
    });
    OnCommand(32803, [this] {
        if (document)
            RunLineTypeCommand(*document, this);
    });
    OnCommand(32778, [this] {
        if (document)
            RunLineThicknessCommand(*document, this);
    });
    OnCommand(32779, [this] {
        if (document)
            RunColorCommand(*document, this);
    });
    OnCommand(32820, [this] {
        ColorDlg chooser(this, document);
        chooser.colour = static_cast<int>(display.background);
        // A result of 1 means accepted. With another result the background stays as it was and no
        // repaint is asked for.
        if (chooser.DoModal() != 1)
            return;
        display.background = static_cast<gfx::Colour>(chooser.GetColor());
        OnRedraw();
    });
    OnCommand(32826, [this] {
        if (!document)
            return;
        RunTextStyleCommand(*document, this);
        OnTablesChanged();
    });
    OnCommand(32907, [this] {
        if (!document)
            return;
        RunDimensionStyleCommand(*document, this);
        OnTablesChanged();
    });
    OnCommand(32845, [this] {
        if (document)
            RunSizesCommand(*document, PointSize, this);
    });
    OnCommand(32832, [this] {
        if (!document)
            return;
        // The scale as the status bar shows it, calibrated, cut to a whole number.
        EditScaleDlg dialog(this);
        const double shown = GetDisplayScale() * GetCalibrationFactor();
        // A product below zero is offered as 0. A display scale of 99.9 with a calibration factor
        // of 1 is offered as 99.
        dialog.denominator = std::max(gfx::ToDeviceUnits(shown), 0);
        if (dialog.DoModal() == 1)
            SetDisplayScale(dialog.denominator);
    });
    OnCommand(32799, [this] { OnViewSettings(); });
    OnCommand(32801, [this] { OnGridSettings(); });
}

// Fills the dialog from the current settings and hands back all values in one call, so cancelling
// leaves every setting as it was.
void CDravView::OnGridSettings() {
    if (!document)
        return;
    const DravViewSettings& s = Settings();
    GridDlg d(this);
    d.gridX = static_cast<float>(s.gridSpacing.x);
    // The dialog's second axis is called Z but is kept in the y of the spacing, here and on the
    // way back. Its fields are floats, so an accepted 0.1 returns as the nearest float, about
    // 0.1000000015.
    d.gridZ = static_cast<float>(s.gridSpacing.y);
    d.snapX = static_cast<float>(s.snapSpacing.x);
    d.snapZ = static_cast<float>(s.snapSpacing.y);
    d.gripSize = display.gripSize;
    d.selectDistance = static_cast<float>(s.selectDist);
    if (d.DoModal() != 1)
        return;
    ApplyGridSettings(Pt(d.gridX, d.gridZ, 0), Pt(d.snapX, d.snapZ, 0), d.gripSize, d.selectDistance);
}

void CDravView::OnTablesChanged() {
    // Slots without a window are skipped. A closed window is told as well, so it does not come up
    // with old table entries when shown later.
    for (const std::unique_ptr<ToolWindow>& window : toolWindows)
        if (window)
            window->OnTablesChanged();
}

// Works on a copy of the settings. The dialog's values overwrite their fields in it, any other
// field keeps its current value, and the whole set goes to ApplySettingsValues once the dialog is
// accepted.
void CDravView::OnViewSettings() {
    SettingsValues v = GetSettingsValues();
    DispOptionDlg d(document, this);
    d.gcsIcon = v.gcsIcon;
    d.ucsIcon = v.ucsIcon;
    d.gridOn = v.grid;
    d.rays = v.gridRays;
    d.gridX = static_cast<float>(v.gridSpacing.x);
    d.gridZ = static_cast<float>(v.gridSpacing.y);
    d.crossSize = v.gridCrossSize;
    d.snapOn = v.snap;
    d.snapX = static_cast<float>(v.snapSpacing.x);
    d.snapZ = static_cast<float>(v.snapSpacing.y);
    d.gripSnap = v.snapToGrips;
    d.gripSize = v.gripSize;
    d.selectDistance = static_cast<float>(v.selectDistance);
    d.printScale = v.printScale;
    d.zoomAdjustment = static_cast<float>(v.calibration);
    d.circleVertices = v.arcVertices;
    // Colours pass through the dialog as plain ints and are cast back to gfx::Colour after it
    // closes.
    d.gridColour = static_cast<int>(v.gridColour);
    d.gcsColour = static_cast<int>(v.gcsColour);
    d.ucsColour = static_cast<int>(v.ucsColour);
    d.gripColour = static_cast<int>(v.gripColour);
    d.viewColour = static_cast<int>(v.background);
    if (d.DoModal() != 1)
        return;
    // The dialog holds its switches as numbers and exactly 1 counts as on; any other value is
    // stored as false.
    v.gcsIcon = d.gcsIcon == 1;
    v.ucsIcon = d.ucsIcon == 1;
    v.grid = d.gridOn == 1;
    v.gridRays = d.rays == 1;
    v.gridSpacing = Pt(d.gridX, d.gridZ, 0);
    v.gridCrossSize = d.crossSize;
    v.snap = d.snapOn == 1;
    v.snapSpacing = Pt(d.snapX, d.snapZ, 0);
    v.snapToGrips = d.gripSnap == 1;
    v.gripSize = d.gripSize;
    v.selectDistance = d.selectDistance;
    v.printScale = d.printScale;
    v.calibration = d.zoomAdjustment;
    v.arcVertices = d.circleVertices;
    v.gridColour = static_cast<gfx::Colour>(d.gridColour);
    v.gcsColour = static_cast<gfx::Colour>(d.gcsColour);
    v.ucsColour = static_cast<gfx::Colour>(d.ucsColour);
    v.gripColour = static_cast<gfx::Colour>(d.gripColour);
    v.background = static_cast<gfx::Colour>(d.viewColour);
    ApplySettingsValues(v);
}
