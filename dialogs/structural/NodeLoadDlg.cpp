// The node-load page.
#include "dialogs/structural/NodeLoadDlg.h"

#include "document/CDravDoc.h"
#include "core/TextStream.h"
#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_NodeLoadDlg.h"

#include <QListWidget>

#include <utility>

namespace {
constexpr int NodeList = 1202;
constexpr int SettlementBox = 1462;
} // namespace

NodeLoadDlg::NodeLoadDlg() : LoadPage(1157), ui(std::make_unique<Ui::NodeLoadDlg>()) {
    ui->setupUi(this);
    ConnectApplyButton();
    // The page is read first because UpdateSettlementControl looks at values.nodeIndex, not at the
    // list's current row.
    connect(ui->list1202, &QListWidget::currentRowChanged, this, [this] {
        UpdateData(true);
        UpdateSettlementControl();
    });
}

// Defined here, where Ui::NodeLoadDlg is complete: the unique_ptr could not delete the type that
// the header only declares.
NodeLoadDlg::~NodeLoadDlg() = default;

void NodeLoadDlg::DoDataExchange(DataExchange& dx) {
    // The node of an existing load's edit is fixed: its disabled list is not read back.
    if (dx.Saving()) {
        if (HasOwner())
            dx.ComboIndex(NodeList, values.nodeIndex);
    } else {
        // Choosing the row is no change of the user's.
        const QSignalBlocker quiet(ui->list1202);
        dx.ComboIndex(NodeList, values.nodeIndex);
    }
    dx.Float(1007, values.X);
    dx.Float(1134, values.YY);
    dx.Float(1129, values.Z);
    // The prescribed displacements within what the document file holds.
    for (const auto& [id, value] : {std::pair{1008, &values.x}, {1135, &values.yy}, {1130, &values.z}}) {
        dx.Double(id, *value);
        dx.MinMax(id, *value, -MaxFileReal, MaxFileReal);
    }
    // The tick is exchanged as an int, so the bool goes through a local in both directions.
    int settlement = values.settlement ? 1 : 0;
    dx.Check(SettlementBox, settlement);
    values.settlement = settlement != 0;
}

void NodeLoadDlg::OnInitDialog() {
    if (HasOwner()) {
        values.nodes.clear();
        if (const CDravDoc* doc = GetDocument())
            for (int i = 0; i < doc->model.GetNodeCount(); ++i)
                values.nodes.push_back(doc->model.GetNode(i)->Name);
    }
    {
        // Filling the list can move its current row. Unblocked, that signal would run
        // UpdateData(true) and overwrite values with what the controls still hold.
        const QSignalBlocker quiet(ui->list1202);
        FillList(NodeList, values.nodes);
    }
    if (HasOwner()) {
        // Set before UpdateSettlementControl below, which tests this index.
        values.nodeIndex = 0;
        ui->list1202->setFocus();
    }
    UpdateSettlementControl();
    LoadPage::OnInitDialog();
}

void NodeLoadDlg::UpdateSettlementControl() {
    const CDravDoc* doc = GetDocument();
    const FrameModel* model = doc ? &doc->model : nullptr;
    // No selected row gives -1, which the range test turns into a grayed box before GetNode is
    // called.
    const int i = values.nodeIndex;
    EnableControl(this, SettlementBox,
                  model && i >= 0 && i < model->GetNodeCount() && model->GetNode(i)->GetSupport());
}

void NodeLoadDlg::SelectNode(int index) {
    values.nodeIndex = index;
    // A changed row also runs the handler from the constructor. The same row again sends no
    // signal, so the settlement box is updated explicitly below.
    ui->list1202->setCurrentRow(index);
    UpdateSettlementControl();
}

void NodeLoadDlg::Edit(NodeLoadPage& page) {
    // The page works on a copy. The caller's object must outlive the dialog, since OnOK writes
    // through this pointer; without a call of Edit it stays null and OnOK stores nothing.
    edited = &page;
    values = page;
}

void NodeLoadDlg::OnOK() {
    if (edited)
        *edited = values;
}
