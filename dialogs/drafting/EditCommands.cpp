// The tool windows' edit commands on the document's selection.
#include "dialogs/drafting/EditCommands.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "core/Pi.h"
#include "core/TextStream.h"
#include "drafting/DrawView.h"
#include "graphics/StructuralObject.h"
#include "model/Node.h"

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

// What a command does to a selected object: to a drawing object (tried first on a copy), and to the position
// of each model node that a structural object's transforms move or its copy places (none: the command leaves
// the nodes where they are).
struct Edit {
    std::function<void(DrawObj&)> object;
    std::function<void(Pt&)> node;
};

// Whether the file keeps the object changed by edit: a drawing object's copy, or the nodes a structural
// object's edit places.
bool EditKept(DrawObj& object, const Edit& edit) {
    if (const auto* structural = dynamic_cast<const StructuralObject*>(&object)) {
        if (!edit.node)
            return true;
        for (const Node* node : structural->GetTransformedNodes()) {
            Pt p = node->GetPosition();
            edit.node(p);
            if (!IsFileReal(p.x) || !IsFileReal(p.y))
                return false;
        }
        return true;
    }
    std::unique_ptr<DrawObj> copy = object.Clone(Pt(0, 0, 0));
    if (!copy)
        return true;
    edit.object(*copy);
    return copy->RecordKept();
}

// Whether the selected objects among the first count, each changed by every one of edits, keep what the
// document file stores of them within its bound; otherwise the message naming the command. Nothing changes.
bool ResultKept(CDravDoc& doc, int count, const std::vector<Edit>& edits, const wchar_t* command) {
    bool kept = true;
    ForEachSelected(doc, count, [&](DrawObj& object) {
        for (const Edit& edit : edits)
            kept = kept && EditKept(object, edit);
    });
    if (!kept)
        ReportResultNotKept(command);
    return kept;
}

bool ResultKept(CDravDoc& doc, const Edit& edit, const wchar_t* command) {
    return ResultKept(doc, doc.GetObjectCount(), {edit}, command);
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
    const auto move = [&](auto& target) { target.Move(offset); };
    if (!ResultKept(doc, {move, move}, L"Move"))
        return false;
    ForEachSelected(doc, move);
    FinishTransform(doc, true);
    return true;
}

int CopySelection(CDravDoc& doc, DrawView& view, const Pt& from, const Pt& to) {
    const Pt offset = Difference(view.UcsToWorld(to), view.UcsToWorld(from));
    if (ReportNothingSelected(doc, view))
        return 0;
    const auto move = [&](auto& target) { target.Move(offset); };
    if (!ResultKept(doc, {move, move}, L"Copy"))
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
    const auto rotate = [&](auto& target) { target.Rotate(centre, angle); };
    if (!ResultKept(doc, {rotate, rotate}, L"Rotate"))
        return false;
    ForEachSelected(doc, rotate);
    FinishTransform(doc, false);
    return true;
}

bool ScaleSelection(CDravDoc& doc, DrawView& view, const Pt& base, double factor) {
    if (factor <= 0)
        return false;
    const Pt centre = view.UcsToWorld(base);
    if (ReportNothingSelected(doc, view))
        return false;
    const auto scale = [&](auto& target) { target.Scale(centre, factor); };
    if (!ResultKept(doc, {scale, scale}, L"Scale"))
        return false;
    ForEachSelected(doc, scale);
    FinishTransform(doc, true);
    return true;
}

bool MirrorSelection(CDravDoc& doc, DrawView& view, const Pt& start, const Pt& end, bool deleteOld,
                     bool pointReflection) {
    const Pt a = view.UcsToWorld(start);
    const Pt b = view.UcsToWorld(end);
    if (ReportNothingSelected(doc, view))
        return false;
    // Structural objects are mirrored about the line only; a point reflection leaves them.
    Edit mirror{[&](DrawObj& object) { object.Mirror(a, b); }, [&](Pt& p) { p.Mirror(a, b); }};
    if (pointReflection)
        mirror = {[&](DrawObj& object) { object.Reflect(a); }, nullptr};
    // Both passes visit the objects that were there before the copies.
    const int count = doc.GetObjectCount();
    if (!ResultKept(doc, count, {mirror}, L"Mirror"))
        return false;
    if (!deleteOld)
        ForEachSelected(doc, count, [&](DrawObj& object) { AppendMade(doc, object.Clone(Pt(0, 0, 0))); });
    ForEachSelected(doc, count, mirror.object);
    FinishTransform(doc, false);
    return true;
}

int OffsetSelection(CDravDoc& doc, DrawView& view, double distance, const Pt& side) {
    const Pt sidePoint = view.UcsToWorld(side);
    if (ReportNothingSelected(doc, view))
        return -1;
    // The parallel objects are made first and appended only when the file keeps all of them.
    std::vector<std::unique_ptr<DrawObj>> parallels;
    ForEachSelected(doc, [&](DrawObj& object) {
        if (std::unique_ptr<DrawObj> parallel = object.Offset(distance, sidePoint))
            parallels.push_back(std::move(parallel));
    });
    if (!std::all_of(parallels.begin(), parallels.end(),
                     [](const auto& made) { return made->RecordKept(); })) {
        ReportResultNotKept(L"Offset");
        return 0;
    }
    int made = 0;
    for (std::unique_ptr<DrawObj>& parallel : parallels)
        made += AppendMade(doc, std::move(parallel));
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
// A join that would place a value beyond the file's bound is refused; the picks stay for another try.
bool JoinPicked(CDravDoc& doc, DrawView& view, const std::function<bool(DrawObj&, DrawObj&)>& join,
                const wchar_t* command) {
    DrawObj* first = doc.GetPickedFirst();
    DrawObj* second = doc.GetPickedSecond();
    if (!first || !second || !doc.PickedChangeKept(join, command) || !join(*first, *second))
        return false;
    doc.DeselectAll();
    view.ClearPickFlag();
    // The join changed both objects and added the bevel or arc: everything is drawn again.
    FinishEdit(doc);
    return true;
}
} // namespace

bool ChamferPicked(CDravDoc& doc, DrawView& view, double firstDistance, double secondDistance) {
    return JoinPicked(
        doc, view,
        [&](DrawObj& first, DrawObj& second) {
            return first.Chamfer(&second, firstDistance, secondDistance);
        },
        L"Chamfer");
}

bool FilletPicked(CDravDoc& doc, DrawView& view, double radius) {
    return JoinPicked(
        doc, view, [&](DrawObj& first, DrawObj& second) { return first.Fillet(&second, radius); }, L"Fillet");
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
    // The copies as they are tried. A moved copy's coordinates run with its displacement, so the farthest
    // copies stand at the corners of the grid: the displacements of a two-by-two array spanning it. A copy in
    // place that is turned is one that a structural object does not make.
    std::vector<Edit> copies;
    if (settings.mode == 0) {
        for (const Pt& offset :
             RectangularArrayOffsets(std::min(settings.columns, 2), std::min(settings.rows, 2),
                                     (settings.columns - 1) * settings.columnDistance,
                                     (settings.rows - 1) * settings.rowDistance)) {
            const auto move = [offset](auto& target) { target.Move(offset); };
            copies.push_back({move, move});
        }
    } else {
        // Rotate turns by minus its angle.
        for (double turn : PolarArrayTurns(settings.number, settings.angle))
            copies.push_back({[&centre, turn](DrawObj& copy) { copy.Rotate(centre, -DegToRad(turn)); }, nullptr});
    }
    if (!ResultKept(doc, doc.GetObjectCount(), copies, L"Array"))
        return false;
    ForEachSelected(doc, [&](DrawObj& object) {
        if (settings.mode == 0) {
            for (const Pt& offset : offsets)
                AppendMade(doc, object.Clone(offset));
            return;
        }
        for (const Edit& turned : copies)
            if (std::unique_ptr<DrawObj> copy = object.Clone(Pt(0, 0, 0))) {
                turned.object(*copy);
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
