// The tool windows' edit commands on the document's selection.
#include "dialogs/drafting/EditCommands.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "core/Pi.h"
#include "drafting/DrawView.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

Pt Difference(const Pt& a, const Pt& b) {
    return Pt(a.x - b.x, a.y - b.y, 0.0);
}

// Calls edit on every selected object among the first count objects.
void ForEachSelected(CDravDoc& doc, int count, const std::function<void(DrawObj&)>& edit) {
    for (int i = 0; i < count; ++i)
        if (DrawObj* object = doc.GetObject(i); object && object->selected)
            edit(*object);
}

// The same up to the count before the loop.
void ForEachSelected(CDravDoc& doc, const std::function<void(DrawObj&)>& edit) {
    ForEachSelected(doc, doc.GetObjectCount(), edit);
}

// Appends a made object deselected; true when there was one.
bool AppendMade(CDravDoc& doc, std::unique_ptr<DrawObj> made) {
    if (!made)
        return false;
    made->selected = false;
    doc.AddObject(std::move(made));
    return true;
}

// After a transform: each node may be transformed again by the next command.
void FinishTransform(CDravDoc& doc, bool clampLoads) {
    for (int i = 0; i < doc.model.GetNodeCount(); ++i)
        doc.model.GetNode(i)->movedMark = false;
    doc.UpdateAllViews(nullptr);
    doc.SetModifiedFlag(true);
    doc.model.SetResultsValid(false);
    if (clampLoads)
        doc.model.ClampAllLoads();
}

void FinishEdit(CDravDoc& doc) {
    doc.UpdateAllViews(nullptr);
    doc.SetModifiedFlag(true);
}

} // namespace

bool ReportNothingSelected(CDravDoc& doc, DrawView& view) {
    if (doc.GetSelectedObject(0))
        return false;
    AskUser(doc.GetGuiText(40), kProductName, PromptButtons::Ok);
    view.ClearPickFlag();
    return true;
}

bool MoveSelection(CDravDoc& doc, DrawView& view, const Pt& from, const Pt& to) {
    const Pt offset = Difference(view.UcsToWorld(to), view.UcsToWorld(from));
    if (ReportNothingSelected(doc, view))
        return false;
    ForEachSelected(doc, [&](DrawObj& object) { object.Move(offset); });
    FinishTransform(doc, true);
    return true;
}

int CopySelection(CDravDoc& doc, DrawView& view, const Pt& from, const Pt& to) {
    const Pt offset = Difference(view.UcsToWorld(to), view.UcsToWorld(from));
    if (ReportNothingSelected(doc, view))
        return 0;
    int made = 0;
    ForEachSelected(doc, [&](DrawObj& object) { made += AppendMade(doc, object.Clone(offset)); });
    if (made > 0)
        FinishEdit(doc);
    return made;
}

bool RotateSelection(CDravDoc& doc, DrawView& view, const Pt& base, double degrees) {
    const Pt centre = view.UcsToWorld(base);
    if (ReportNothingSelected(doc, view))
        return false;
    // The objects' Rotate turns by minus its angle: minus the counter-clockwise angle typed.
    const double angle = -degrees * Pi13 / 180.0;
    ForEachSelected(doc, [&](DrawObj& object) { object.Rotate(centre, angle); });
    FinishTransform(doc, false);
    return true;
}

bool ScaleSelection(CDravDoc& doc, DrawView& view, const Pt& base, double factor) {
    if (factor <= 0)
        return false;
    const Pt centre = view.UcsToWorld(base);
    if (ReportNothingSelected(doc, view))
        return false;
    ForEachSelected(doc, [&](DrawObj& object) { object.Scale(centre, factor); });
    FinishTransform(doc, true);
    return true;
}

bool MirrorSelection(CDravDoc& doc, DrawView& view, const Pt& start, const Pt& end, bool deleteOld,
                     bool pointReflection) {
    const Pt a = view.UcsToWorld(start);
    const Pt b = view.UcsToWorld(end);
    if (ReportNothingSelected(doc, view))
        return false;
    // Both passes visit the objects that were there before the copies.
    const int count = doc.GetObjectCount();
    if (!deleteOld)
        ForEachSelected(doc, count, [&](DrawObj& object) { AppendMade(doc, object.Clone(Pt(0, 0, 0))); });
    ForEachSelected(doc, count, [&](DrawObj& object) {
        if (pointReflection)
            object.Reflect(a);
        else
            object.Mirror(a, b);
    });
    FinishTransform(doc, false);
    return true;
}

int OffsetSelection(CDravDoc& doc, DrawView& view, double distance, const Pt& side) {
    const Pt sidePoint = view.UcsToWorld(side);
    if (ReportNothingSelected(doc, view))
        return -1;
    int made = 0;
    ForEachSelected(doc,
                    [&](DrawObj& object) { made += AppendMade(doc, object.Offset(distance, sidePoint)); });
    if (made > 0)
        FinishEdit(doc);
    return made;
}

int BreakSelection(CDravDoc& doc, DrawView& view, const Pt& from, const Pt& to) {
    const Pt a = view.UcsToWorld(from);
    const Pt b = view.UcsToWorld(to);
    if (ReportNothingSelected(doc, view))
        return -1;
    int pieces = 0;
    ForEachSelected(doc, [&](DrawObj& object) { pieces += AppendMade(doc, object.Break(a, b)); });
    FinishEdit(doc);
    return pieces;
}

namespace {
bool JoinPicked(CDravDoc& doc, DrawView& view, const std::function<bool(DrawObj&, DrawObj&)>& join) {
    DrawObj* first = doc.GetPickedFirst();
    DrawObj* second = doc.GetPickedSecond();
    if (!first || !second || !join(*first, *second))
        return false;
    doc.DeselectAll();
    view.ClearPickFlag();
    // The join changed both objects and added the bevel or arc: everything is drawn again.
    FinishEdit(doc);
    return true;
}
} // namespace

bool ChamferPicked(CDravDoc& doc, DrawView& view, double firstDistance, double secondDistance) {
    return JoinPicked(doc, view, [&](DrawObj& first, DrawObj& second) {
        return first.Chamfer(&second, firstDistance, secondDistance);
    });
}

bool FilletPicked(CDravDoc& doc, DrawView& view, double radius) {
    return JoinPicked(doc, view,
                      [&](DrawObj& first, DrawObj& second) { return first.Fillet(&second, radius); });
}

std::vector<Pt> RectangularArrayOffsets(int columns, int rows, double columnDistance, double rowDistance) {
    std::vector<Pt> offsets;
    for (int j = 0; j < rows; ++j)
        for (int k = 0; k < columns; ++k)
            if (j != 0 || k != 0)
                offsets.emplace_back(k * columnDistance, j * rowDistance, 0.0);
    return offsets;
}

std::vector<double> PolarArrayTurns(int number, double angle) {
    std::vector<double> turns;
    for (int i = 1; i < number; ++i)
        turns.push_back(-i * angle);
    return turns;
}

bool ArraySelection(CDravDoc& doc, DrawView& view, const ArraySettings& settings) {
    if (!doc.GetSelectedObject(0)) {
        MessageDlg(doc.GetGuiText(40), 0).DoModal();
        view.ClearPickFlag();
        return false;
    }
    const Pt centre = view.UcsToWorld(settings.centre);
    const std::vector<Pt> offsets = RectangularArrayOffsets(settings.columns, settings.rows,
                                                            settings.columnDistance, settings.rowDistance);
    const std::vector<double> turns = PolarArrayTurns(settings.number, settings.angle);
    ForEachSelected(doc, [&](DrawObj& object) {
        if (settings.mode == 0) {
            for (const Pt& offset : offsets)
                AppendMade(doc, object.Clone(offset));
            return;
        }
        for (double turn : turns) {
            std::unique_ptr<DrawObj> copy = object.Clone(Pt(0, 0, 0));
            if (!copy)
                continue;
            // Rotate turns by minus its angle.
            copy->Rotate(centre, -DegToRad(turn));
            AppendMade(doc, std::move(copy));
        }
    });
    FinishEdit(doc);
    return true;
}

Measurement Measure(float fromX, float fromZ, float toX, float toZ) {
    Measurement m;
    m.dx = toX - fromX;
    m.dz = toZ - fromZ;
    m.distance = std::sqrt(m.dx * m.dx + m.dz * m.dz);
    if (m.distance == 0.0f)
        return m;
    double a = std::acos(std::clamp(static_cast<double>(m.dx / m.distance), -1.0, 1.0));
    if (m.dz < 0 && m.dx >= 0)
        a = -a;
    else if (m.dz < 0)
        a = Pi13 + (Pi13 - a);
    m.angle = static_cast<float>(a / Pi13 * 180.0);
    return m;
}

bool IsAcceptedUcsOrigin(float x, float z) {
    return x >= 0 && z >= 0;
}
