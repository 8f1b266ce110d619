// The line page: exchange, enabling and the Apply that makes lines and polylines.
#include "dialogs/drafting/LineDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingRules.h"
#include "dialogs/drafting/EntryApply.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawView.h"
#include "platform/ui/DataExchange.h"
#include "ui_LineDlg.h"

#include <QAbstractButton>

namespace {
constexpr int PolyLineControls[] = {1411, 1412, 1154, 1446, 1155};
} // namespace

LineDlg::LineDlg() : ui(std::make_unique<Ui::LineDlg>()) {
    ui->setupUi(this);
    for (int id : {1362, 1363, 1364, 1412})
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this,
                [this] { OnFillOrModeClicked(false); });
    connect(Control<QAbstractButton>(1154), &QAbstractButton::clicked, this,
            [this] { OnFillOrModeClicked(true); });
    connect(Control<QAbstractButton>(1157), &QAbstractButton::clicked, this, [this] { OnApply(); });
}

LineDlg::~LineDlg() = default;

void LineDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, startX);
    dx.Float(1001, startY);
    dx.Float(1002, endX);
    dx.Float(1003, endY);
    dx.Float(1004, length);
    dx.Float(1005, angle);
    dx.Radio(1362, entryMode);
    dx.Check(1411, closed);
    dx.Check(1412, solid);
    dx.Check(1154, hatched);
    dx.ComboIndex(1446, hatchPattern);
    dx.Check(1155, hideOutline);
}

void LineDlg::OnInitDialog() {
    const bool polyLineMode = mode == PolyLineMode;
    for (int id : PolyLineControls)
        if (QWidget* control = Control<QWidget>(id))
            control->setVisible(polyLineMode);
    if (polyLineMode)
        FillHatchPatterns();
    UpdateControls();
    UpdateData(false);
}

void LineDlg::OnFillOrModeClicked(bool hatchedBox) {
    UpdateData(true);
    if (hatchedBox && hatchPattern < 0)
        hatchPattern = 0;
    UpdateControls();
    UpdateData(false);
}

void LineDlg::UpdateControls() {
    const bool polar = entryMode == PolarEntry;
    for (int id : {1002, 1003})
        Control<QWidget>(id)->setEnabled(!polar);
    for (int id : {1004, 1005})
        Control<QWidget>(id)->setEnabled(polar);
    const bool startEnabled = mode == LineMode || firstPoint;
    for (int id : {1000, 1001})
        Control<QWidget>(id)->setEnabled(startEnabled);
    if (mode != PolyLineMode)
        return;
    ApplyFillControls(closed, solid, hatched, hideOutline);
}

DrawPolyLine* LineDlg::GetPolyLine() const {
    const CDravDoc* doc = GetDocument();
    return doc && polyLine && IsInDocument(*doc, polyLine) ? polyLine : nullptr;
}

// 1. The fields are read (a refused value stops here). 2. The second point by entry mode. 3. Both points to
// the world. 4. The start fields take the second point, so that the next object continues there. 5. Line
// mode: a new line. 6. Polyline mode, first point: a new polyline of the two points. 7. Later: the second
// point appended to the page's polyline (a vertex equal to its first or last one is skipped), or a new
// polyline when that one is gone. 8. The polyline takes the fill settings. 9. Modified, redrawn.
bool LineDlg::OnApply() {
    if (!view)
        return DraftingPage::OnApply();
    ApplyEntryPage(*this, [this](CDravDoc& doc, DrawView& drawView) {
        const Pt p2 = LineSecondPoint(entryMode, startX, startY, endX, endY, length, angle);
        const Pt w1 = drawView.UcsToWorld(Pt(startX, startY, 0));
        const Pt w2 = drawView.UcsToWorld(p2);
        startX = static_cast<float>(p2.x);
        startY = static_cast<float>(p2.y);
        UpdateData(false);
        EntryObject made;
        if (mode == LineMode) {
            made.created = std::make_unique<DrawLine>(&doc, w1, w2);
            return made;
        }
        DrawPolyLine* target = firstPoint ? nullptr : GetPolyLine();
        if (target) {
            target->AddVertex(w2);
            made.changed = target;
        } else {
            auto created = std::make_unique<DrawPolyLine>(&doc, w1, w2);
            target = created.get();
            made.created = std::move(created);
            polyLine = target;
            firstPoint = false;
        }
        const PolyLineFill fill = FillOfPage({closed, solid, hatched, hideOutline}, hatchPattern);
        target->SetClosed(fill.closed);
        target->SetFilled(fill.solid);
        target->SetHatchPattern(fill.hatchPattern);
        target->SetHideOutline(fill.hideOutline);
        UpdateControls();
        return made;
    });
    return true;
}
