// The graph dialog.
#include "dialogs/drafting/GraphDlg.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/drafting/DraftingRules.h"
#include "dialogs/drafting/EPointDlg.h"
#include "dialogs/drafting/EntryApply.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_GraphDlg.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace {
QString ThreeDecimals(double value) {
    return QString::fromStdWString(FixedNumber(value, 3));
}
} // namespace

GraphDlg::GraphDlg(CDravDoc* doc, DrawView* drawView, QWidget* parent)
    : Dialog(parent), ui(std::make_unique<Ui::GraphDlg>()), document(doc), view(drawView) {
    ui->setupUi(this);
    connect(FindControlAs<QAbstractButton>(this, 1051), &QAbstractButton::clicked, this,
            [this] { OnInsertRow(); });
    connect(FindControlAs<QAbstractButton>(this, 1050), &QAbstractButton::clicked, this,
            [this] { OnEditRow(); });
    connect(FindControlAs<QAbstractButton>(this, 1033), &QAbstractButton::clicked, this,
            [this] { OnDeleteRow(); });
    auto* rows = FindControlAs<QTableWidget>(this, 1408);
    connect(rows, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 0)
            selectedRow = row;
    });
    connect(rows, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        selectedRow = row;
        OnEditRow();
    });
}

GraphDlg::~GraphDlg() = default;

void GraphDlg::Edit(GraphPage& page) {
    edited = &page;
    startX = page.startX;
    startY = page.startY;
    endX = page.endX;
    endY = page.endY;
    positions.clear();
    values.clear();
    for (const auto& [position, value] : page.points) {
        positions.push_back(position);
        values.push_back(value);
    }
    annotation = page.annotation;
    drawAxis = page.drawAxis;
    positiveUpwards = page.positiveUp;
    hatching = page.hatching;
}

void GraphDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, startX);
    dx.Float(1001, startY);
    dx.Float(1002, endX);
    dx.Float(1003, endY);
    dx.Check(1155, drawAxis);
    dx.Radio(1288, annotation);
    dx.Check(1153, positiveUpwards);
    dx.Check(1154, hatching);
}

// A new graph takes the drawing options of all graphs as they are now.
bool GraphDlg::OnInitDialog() {
    if (!edited) {
        using namespace DraftingSettings;
        annotation = AnnotateDiagramsAtMarkedPoints ? 0 : AnnotateDiagramsAtAllPoints ? 1 : 2;
        drawAxis = DrawDiagramAxis;
        hatching = HatchDiagrams;
    }
    if (!Dialog::OnInitDialog())
        return false;
    auto* rows = FindControlAs<QTableWidget>(this, 1408);
    const std::wstring position = document ? document->GetGuiText(127) : std::wstring();
    const std::wstring value = document ? document->GetGuiText(128) : std::wstring();
    auto* first = new QTableWidgetItem(QString::fromStdWString(position));
    first->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* second = new QTableWidgetItem(QString::fromStdWString(value));
    second->setTextAlignment(Qt::AlignCenter);
    rows->setColumnCount(2);
    rows->setHorizontalHeaderItem(0, first);
    rows->setHorizontalHeaderItem(1, second);
    rows->setColumnWidth(0, 60);
    rows->setColumnWidth(1, 60);
    selectedRow = positions.empty() ? -1 : 0;
    RefreshList();
    return true;
}

void GraphDlg::RefreshList() {
    auto* rows = FindControlAs<QTableWidget>(this, 1408);
    const QSignalBlocker block(rows);
    const int count = static_cast<int>(positions.size());
    rows->clearContents();
    rows->setRowCount(count);
    for (int i = 0; i < count; ++i) {
        auto* position = new QTableWidgetItem(ThreeDecimals(positions[i]));
        position->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* value = new QTableWidgetItem(ThreeDecimals(values[i]));
        value->setTextAlignment(Qt::AlignCenter);
        rows->setItem(i, 0, position);
        rows->setItem(i, 1, value);
    }
    if (selectedRow >= 0 && selectedRow < count)
        rows->selectRow(selectedRow);
    else
        rows->clearSelection();
    FindControl(this, 1050)->setEnabled(count > 0);
    FindControl(this, 1033)->setEnabled(count > 0);
}

double GraphDlg::GetGraphLength() {
    UpdateData(true);
    return GraphLength(startX, startY, endX, endY);
}

bool GraphDlg::AskRow(double& position, double& value) {
    EPointDlg dialog(this);
    dialog.caption = L"Graph";
    dialog.label = L"Data:";
    dialog.x = static_cast<float>(position);
    dialog.z = static_cast<float>(value);
    if (dialog.DoModal() != 1)
        return false;
    if (!IsGraphPositionAccepted(dialog.x, GetGraphLength())) {
        AskUser(document ? document->GetGuiText(113) : std::wstring(), kProductName, PromptButtons::Ok);
        return false;
    }
    position = dialog.x;
    value = dialog.z;
    return true;
}

// The new row comes after the current one (at the end without one) and becomes current, so that rows typed
// one after another stay in their order.
void GraphDlg::OnInsertRow() {
    UpdateData(true);
    double position = 0, value = 0;
    if (AskRow(position, value)) {
        const int count = static_cast<int>(positions.size());
        const int at = selectedRow >= 0 && selectedRow < count ? selectedRow + 1 : count;
        positions.insert(positions.begin() + at, position);
        values.insert(values.begin() + at, value);
        selectedRow = at;
    }
    RefreshList();
}

void GraphDlg::OnEditRow() {
    UpdateData(true);
    if (selectedRow < 0 || selectedRow >= static_cast<int>(positions.size()))
        return;
    double position = positions[selectedRow];
    double value = values[selectedRow];
    if (AskRow(position, value)) {
        positions[selectedRow] = position;
        values[selectedRow] = value;
    }
    RefreshList();
}

void GraphDlg::OnDeleteRow() {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(positions.size()))
        return;
    positions.erase(positions.begin() + selectedRow);
    values.erase(values.begin() + selectedRow);
    const int count = static_cast<int>(positions.size());
    selectedRow = count == 0 ? -1 : std::max(0, selectedRow - 1);
    RefreshList();
}

void GraphDlg::OnOK() {
    if (!UpdateData(true))
        return;
    if (edited) {
        edited->startX = startX;
        edited->startY = startY;
        edited->endX = endX;
        edited->endY = endY;
        edited->points.clear();
        for (std::size_t i = 0; i < positions.size(); ++i)
            edited->points.emplace_back(positions[i], values[i]);
        edited->annotation = annotation;
        edited->drawAxis = drawAxis != 0;
        edited->positiveUp = positiveUpwards != 0;
        edited->hatching = hatching != 0;
    } else {
        CreateGraph();
    }
    done(1);
}

void GraphDlg::CreateGraph() {
    if (!document || !view)
        return;
    auto graph = std::make_unique<DrawGraph>(document);
    graph->attributeIndex = document->GetCurrentAttributeIndex();
    graph->SetLayerName(document->GetCurrentLayerName());
    graph->SetStartPoint(view->UcsToWorld(Pt(startX, startY, 0)));
    graph->SetEndPoint(view->UcsToWorld(Pt(endX, endY, 0)));
    const int n = static_cast<int>(positions.size());
    graph->distances.Resize(1, n);
    graph->values.Resize(1, n);
    for (int i = 0; i < n; ++i) {
        graph->distances[0][i] = positions[i];
        graph->values[0][i] = values[i];
    }
    using namespace DraftingSettings;
    AnnotateDiagramsAtMarkedPoints = annotation == 0;
    AnnotateDiagramsAtAllPoints = annotation == 1;
    HatchDiagrams = hatching != 0;
    DrawDiagramAxis = drawAxis != 0;
    graph->positiveUp = positiveUpwards != 0;
    graph->userGraph = true;
    DrawGraph* added = graph.get();
    document->AddObject(std::move(graph));
    if (IsInDocument(*document, added)) {
        document->SetModifiedFlag(true);
        document->UpdateAllViews(added);
    }
}
