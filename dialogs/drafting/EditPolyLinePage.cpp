// The polyline page of the edit sheet.
#include "dialogs/drafting/EditPolyLinePage.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingRules.h"
#include "dialogs/drafting/EPointDlg.h"
#include "drafting/EditSheet.h"
#include "platform/sys/Prompt.h"
#include "platform/ui/DataExchange.h"
#include "ui_EditPolyLinePage.h"

#include <QAbstractButton>
#include <QListWidget>
#include <algorithm>

EditPolyLinePage::EditPolyLinePage() : ui(std::make_unique<Ui::EditPolyLinePage>()) {
    ui->setupUi(this);
    for (int id : {1412, 1154})
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this, [this] {
            UpdateData(true);
            RefreshVertexList();
            UpdateData(false);
        });
    connect(Control<QAbstractButton>(1050), &QAbstractButton::clicked, this, [this] { OnEditVertex(); });
    connect(Control<QAbstractButton>(1410), &QAbstractButton::clicked, this, [this] { OnInsertVertex(); });
    connect(Control<QAbstractButton>(1033), &QAbstractButton::clicked, this, [this] { OnDeleteVertex(); });
    connect(Control<QListWidget>(1406), &QListWidget::itemDoubleClicked, this, [this] { OnEditVertex(); });
}

EditPolyLinePage::~EditPolyLinePage() = default;

void EditPolyLinePage::DoDataExchange(DataExchange& dx) {
    dx.ComboIndex(1406, vertexIndex);
    dx.Check(1411, closed);
    dx.Check(1412, solid);
    dx.Check(1154, hatched);
    dx.ComboIndex(1446, hatchPattern);
    dx.Check(1155, hideOutline);
}

void EditPolyLinePage::Edit(PolyLinePage& values) {
    edited = &values;
    vertices = values.vertices;
    vertexIndex = values.vertex;
    closed = values.closed;
    solid = values.solid;
    hatched = values.hatched;
    hatchPattern = values.hatchStyle;
    hideOutline = values.hidden;
    if (solid || hatched)
        closed = 1;
}

void EditPolyLinePage::OnInitDialog() {
    FillHatchPatterns();
    RefreshVertexList();
    UpdateData(false);
}

void EditPolyLinePage::RefreshVertexList() {
    auto* list = Control<QListWidget>(1406);
    list->clear();
    for (const auto& [x, y] : vertices)
        list->addItem(QString::fromStdWString(FixedNumber(x, 3) + L", " + FixedNumber(y, 3)));
    Control<QWidget>(1050)->setEnabled(vertexIndex >= 0);
    Control<QWidget>(1033)->setEnabled(list->count() > 2);
    list->setCurrentRow(CurrentVertex());
    ApplyFillControls(closed, solid, hatched, hideOutline);
}

int EditPolyLinePage::CurrentVertex() const {
    if (vertexIndex < 0 || vertices.empty())
        return -1;
    return std::min(vertexIndex, static_cast<int>(vertices.size()) - 1);
}

bool EditPolyLinePage::AskVertex(double& x, double& y) {
    EPointDlg dialog(this);
    dialog.caption = L"Polyline";
    dialog.label = L"Vertex:";
    dialog.x = static_cast<float>(x);
    dialog.z = static_cast<float>(y);
    if (dialog.DoModal() != 1)
        return false;
    x = dialog.x;
    y = dialog.z;
    return true;
}

void EditPolyLinePage::OnEditVertex() {
    UpdateData(true);
    const int i = CurrentVertex();
    if (i < 0)
        return;
    auto [x, y] = vertices[i];
    if (!AskVertex(x, y))
        return;
    vertices[i] = {x, y};
    DisableSheetCancel();
    RefreshVertexList();
}

void EditPolyLinePage::OnInsertVertex() {
    UpdateData(true);
    if (vertexIndex < 0)
        return;
    double x = 0, y = 0;
    if (!AskVertex(x, y))
        return;
    const int at = std::min(vertexIndex, static_cast<int>(vertices.size()));
    vertices.insert(vertices.begin() + at, {x, y});
    DisableSheetCancel();
    RefreshVertexList();
}

void EditPolyLinePage::OnDeleteVertex() {
    UpdateData(true);
    const int i = CurrentVertex();
    if (i < 0)
        return;
    const auto [x, y] = vertices[i];
    const std::wstring question = GuiText(125) + L" " + FixedNumber(x, 2) + L", " + FixedNumber(y, 2) + L"?";
    if (AskUser(question, L"Polyline", PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    vertices.erase(vertices.begin() + i);
    DisableSheetCancel();
    RefreshVertexList();
}

void EditPolyLinePage::OnOK() {
    if (!edited)
        return;
    edited->vertices = vertices;
    edited->closed = closed != 0;
    edited->solid = solid != 0;
    edited->hatched = hatched != 0;
    edited->hatchStyle = hatchPattern;
    edited->hidden = hideOutline != 0;
}
