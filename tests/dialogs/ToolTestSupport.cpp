// The fixture of the tool-window tests.
#include "tests/dialogs/ToolTestSupport.h"

#include "drafting/DrawArc.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPoint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>

#include <cmath>

UcsView::UcsView(CDravDoc& doc) : TestView(&unused), programDocument(&doc) {}

DrawDocument* UcsView::GetDocument() {
    return programDocument;
}

Pt UcsView::WorldToUcs(const Pt& world) {
    const double dx = world.x - origin.x, dy = world.y - origin.y;
    const double c = std::cos(angle), s = std::sin(angle);
    return Pt(c * dx + s * dy, -s * dx + c * dy, 0);
}

Pt UcsView::UcsToWorld(const Pt& ucs) {
    const double c = std::cos(angle), s = std::sin(angle);
    return Pt(origin.x + c * ucs.x - s * ucs.y, origin.y + s * ucs.x + c * ucs.y, 0);
}

void ToolTest::SetUp() {
    UiTestApp();
    DocumentTest::SetUp();
    doc = NewDocument();
    view = std::make_unique<UcsView>(*doc);
    NewDrawing();
}

void ToolTest::NewDrawing() {
    if (doc)
        doc->SetFirstView(nullptr);
    doc = NewDocument();
    view->programDocument = doc.get();
    doc->SetFirstView(view.get());
    doc->onUpdateAllViews = [this](DrawObj* hint) { redraws += hint == nullptr; };
    redraws = 0;
}

void ToolTest::TearDown() {
    DeleteClosedWindows();
    doc->SetFirstView(nullptr);
    view.reset();
    doc.reset();
    DocumentTest::TearDown();
}

DrawObj* ToolTest::AddPoint(double x, double y, bool selected) {
    auto point = std::make_unique<DrawPoint>(doc.get(), x, y, 0);
    point->SetLayerName(doc->GetLayer(0)->name);
    point->selected = selected;
    DrawObj* added = point.get();
    doc->AddObject(std::move(point));
    return added;
}

DrawObj* ToolTest::AddLine(const Pt& a, const Pt& b, bool selected) {
    auto line = std::make_unique<DrawLine>(doc.get(), a, b);
    line->SetLayerName(doc->GetLayer(0)->name);
    line->selected = selected;
    DrawObj* added = line.get();
    doc->AddObject(std::move(line));
    return added;
}

Pt PositionOf(DrawObj* object) {
    if (auto* point = dynamic_cast<DrawPoint*>(object))
        return Pt(point->x, point->y, 0);
    if (auto* line = dynamic_cast<DrawLine*>(object))
        return line->startPoint;
    if (auto* arc = dynamic_cast<DrawArc*>(object))
        return arc->GetCenter();
    return Pt(NAN, NAN, NAN);
}

void DeleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClickCell(QTreeWidget* list, int row, int column) {
    QTreeWidgetItem* item = list->topLevelItem(row);
    ASSERT_NE(item, nullptr) << "row " << row;
    list->scrollTo(list->model()->index(row, column));
    const QRect rect = list->visualItemRect(item);
    const QPoint at(list->header()->sectionViewportPosition(column) + 4, rect.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

std::vector<QString> RowTexts(QTreeWidget* list, int row) {
    std::vector<QString> texts;
    if (QTreeWidgetItem* item = list->topLevelItem(row))
        for (int c = 0; c < list->columnCount(); ++c)
            texts.push_back(item->text(c));
    return texts;
}
