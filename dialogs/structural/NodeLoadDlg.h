// NodeLoadDlg: the page "Node Load" (template 211): the node (list 1202, model order), the forces X, Z (kN)
// and the moment Y-Y (kNm), the prescribed displacements x, z (m) and φyy (rad) and "Support Settlement",
// which is offered only for a node with a support.
#pragma once

#include "dialogs/structural/LoadPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

namespace Ui {
class NodeLoadDlg;
}

class NodeLoadDlg : public LoadPage {
    Q_OBJECT
public:
    NodeLoadDlg();
    ~NodeLoadDlg() override;

    // The edit of an existing node load: the page shows values and writes them back on OK.
    void Edit(NodeLoadPage& values);
    void OnOK() override;
    void OnInitDialog() override;
    // Enables "Support Settlement" exactly when the node at the index exists and has a support.
    void UpdateSettlementControl();
    // A click in the drawing chose the node at index.
    void SelectNode(int index);

    NodeLoadPage values;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::NodeLoadDlg> ui;
    NodeLoadPage* edited = nullptr; // not owned
};
