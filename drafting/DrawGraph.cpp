// DrawGraph: tests on the values, geometry of the base line, the redraw rectangle, hit region, property edit
// and the [GRAPHS] record.
#include "drafting/DrawGraph.h"

#include "drafting/DraftingSettings.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawView.h"
#include "drafting/RecordIO.h"
#include "drafting/TextStyle.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

DrawGraph::DrawGraph() : scale(DraftingSettings::DiagramScale) {}

DrawGraph::DrawGraph(DrawDocument* doc) : DrawObj(doc), scale(DraftingSettings::DiagramScale) {}

int DrawGraph::ColumnCount() const {
    // A file may give a distances matrix of columns without a row.
    if (distances.GetRowCount() == 0)
        return 0;
    return std::min(distances.GetColumnCount(), values.GetColumnCount());
}

double DrawGraph::GetRowMax(int row) const {
    return values.RowMax(row);
}

double DrawGraph::GetRowMin(int row) const {
    return values.RowMin(row);
}

bool DrawGraph::IsZero() const {
    for (int i = 0; i < values.GetRowCount(); ++i)
        for (int j = 0; j < values.GetColumnCount(); ++j)
            if (std::fabs(values[i][j]) > 1e-9)
                return false;
    return true;
}

bool DrawGraph::IsConstant() const {
    const double t = std::max(1.0 / (DraftingSettings::ValuePrecision + 2), 1e-9);
    for (int i = 0; i < values.GetRowCount(); ++i)
        for (int j = 0; j < values.GetColumnCount(); ++j)
            if (std::fabs(values[i][j] - values[i][0]) > t)
                return false;
    return true;
}

TextStyle* DrawGraph::GetNegativeTextStyle() const {
    if (!document || document->GetTextStyleCount() <= 0)
        return nullptr;
    for (int i = 0; i < document->GetTextStyleCount(); ++i) {
        TextStyle* style = document->GetTextStyle(i);
        if (style && style->name == L"Negative")
            return style;
    }
    return document->GetTextStyle(0);
}

double DrawGraph::GetMaxX() {
    return std::max(startPoint.x, endPoint.x);
}
double DrawGraph::GetMaxY() {
    return std::max(startPoint.y, endPoint.y);
}
double DrawGraph::GetMinX() {
    return std::min(startPoint.x, endPoint.x);
}
double DrawGraph::GetMinY() {
    return std::min(startPoint.y, endPoint.y);
}

Pt DrawGraph::GetNearestKeyPoint(const Pt& p) {
    return endPoint.DistanceTo(p) > startPoint.DistanceTo(p) ? startPoint : endPoint;
}

std::unique_ptr<DrawObj> DrawGraph::Clone(Pt offset) {
    auto copy = std::make_unique<DrawGraph>(*this);
    copy->Move(offset);
    return copy;
}

void DrawGraph::Move(Pt offset) {
    startPoint.Move(offset);
    endPoint.Move(offset);
}

void DrawGraph::Rotate(Pt centre, double angle) {
    startPoint.Rotate(centre, angle);
    endPoint.Rotate(centre, angle);
}

void DrawGraph::Mirror(Pt a, Pt b) {
    startPoint.Mirror(a, b);
    endPoint.Mirror(a, b);
}

void DrawGraph::Scale(Pt centre, double factor) {
    startPoint.Scale(centre, factor);
    endPoint.Scale(centre, factor);
}

double DrawGraph::DistanceTo(const Pt& p) {
    return std::min(p.DistanceTo(startPoint), p.DistanceTo(endPoint));
}

bool DrawGraph::AddToRenderList() {
    if (!document)
        return false;
    document->AppendToRenderList(this);
    return true;
}

gfx::Rect DrawGraph::GetInvalidateRect(DrawView& view) {
    const gfx::Point s = view.WorldToScreen(startPoint);
    const gfx::Point e = view.WorldToScreen(endPoint);
    double ux = 0, uy = 0;
    if (auto windowDC = view.CreateWindowDC()) {
        ux = view.GetUnitsPerMetreX(*windowDC);
        uy = view.GetUnitsPerMetreY(*windowDC);
    }
    double m = 3 * std::max(std::fabs(values.Max()), std::fabs(values.Min()));
    m = std::max(m, 100.0);
    const double r = std::max(m * scale, 0.2 * GetLength());
    auto side = [](double v, int beyond) { return std::fabs(v) > 1000000 ? beyond : static_cast<int>(v); };
    const int left = side(std::min(s.x, e.x) - r * ux, 0);
    const int right = side(std::max(s.x, e.x) + r * ux, 1);
    const int top = side(std::min(s.y, e.y) - r * uy, 0);
    const int bottom = side(std::max(s.y, e.y) + r * uy, 1);
    const gfx::Rect box = gfx::Rect{left, top, right, bottom}.Normalized();
    const int w = GetEffectiveThickness() + view.GetGripSize();
    return box.Inflated(w);
}

std::unique_ptr<gfx::Region> DrawGraph::CreateSelectionRegion(DrawView& view, int mode) {
    DrawLine line(document, startPoint, endPoint);
    line.CopyAttributes(*this);
    return line.CreateSelectionRegion(view, mode);
}

gfx::Rect DrawGraph::GetSelectionRect(DrawView& view) {
    const gfx::Point s = view.WorldToScreen(startPoint);
    const gfx::Point e = view.WorldToScreen(endPoint);
    const gfx::Rect r = gfx::Rect{s.x, s.y, e.x, e.y}.Normalized();
    const int g = view.GetGripSize();
    return r.Inflated(g);
}

void DrawGraph::EditProperties(DrawView& view) {
    EditSheet sheet;
    GraphPage page;
    const Pt s = view.WorldToUcs(startPoint);
    const Pt e = view.WorldToUcs(endPoint);
    page.startX = static_cast<float>(s.x);
    page.startY = static_cast<float>(s.y);
    page.endX = static_cast<float>(e.x);
    page.endY = static_cast<float>(e.y);
    using namespace DraftingSettings;
    page.annotation = AnnotateDiagramsAtAllPoints ? 1 : AnnotateDiagramsAtMarkedPoints ? 0 : 2;
    page.drawAxis = DrawDiagramAxis;
    page.hatching = HatchDiagrams;
    page.positiveUp = positiveUp;
    if (values.GetRowCount() > 0)
        for (int j = 0; j < ColumnCount(); ++j)
            page.points.emplace_back(distances[0][j], values[0][j]);
    sheet.graph = page;
    sheet.firstPage = EditSheet::Page::Graph;
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const GraphPage& r = *sheet.graph;
    startPoint = view.UcsToWorld(Pt(r.startX, r.startY, 0));
    endPoint = view.UcsToWorld(Pt(r.endX, r.endY, 0));
    positiveUp = r.positiveUp;
    AnnotateDiagramsAtMarkedPoints = r.annotation == 0;
    AnnotateDiagramsAtAllPoints = r.annotation == 1;
    DrawDiagramAxis = r.drawAxis;
    HatchDiagrams = r.hatching;
    const int n = static_cast<int>(r.points.size());
    distances.Resize(1, n);
    values.Resize(1, n);
    for (int j = 0; j < n; ++j) {
        distances[0][j] = r.points[j].first;
        values[0][j] = r.points[j].second;
    }
    if (document) {
        document->SetModifiedFlag();
        document->SetResultsValid(false);
    }
    view.ClearPickFlag();
    selected = false;
    if (document)
        document->UpdateAllViews(this);
}

namespace {
void WriteMatrix(std::wostream& out, const Matrix& m) {
    out << m.GetRowCount() << L" " << m.GetColumnCount() << L" ";
    for (int i = 0; i < m.GetRowCount(); ++i)
        for (int j = 0; j < m.GetColumnCount(); ++j)
            out << m[i][j] << L" ";
}
} // namespace

void DrawGraph::Write(std::wostream& out) {
    startPoint.Write(out);
    endPoint.Write(out);
    out << scale << L" " << Flag(positiveUp) << L" ";
    WriteMatrix(out, distances);
    WriteMatrix(out, values);
    DrawObj::Write(out);
    out << L"\r\n";
}

void DrawGraph::Read(std::wistream& in) {
    startPoint.Read(in);
    endPoint.Read(in);
    ReadFileReal(in, scale);
    ReadFlag(in, positiveUp);
    distances.Read(in);
    values.Read(in);
    DrawObj::Read(in);
    userGraph = true;
}
