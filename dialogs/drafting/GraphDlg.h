// GraphDlg: the graph dialog (template 195, "Graph"): a user graph between two points (user coordinates)
// with its (position, value) rows and the drawing options, the program-wide ones of all graphs and the
// positive-upwards flag of this one. Without edited values OK creates the graph; with them (the edit sheet
// of a graph) OK hands the values back to the graph's edit. Rows are inserted and edited through EPointDlg;
// a position beyond the base line's length is refused (GUI text 113).
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <vector>

class CDravDoc;
class DrawView;
struct GraphPage;

namespace Ui {
class GraphDlg;
}

class GraphDlg : public Dialog {
    Q_OBJECT
public:
    GraphDlg(CDravDoc* doc, DrawView* view, QWidget* parent = nullptr);
    ~GraphDlg() override;

    void Edit(GraphPage& values);

    // The list from the rows; "Edit..." and "De&lete..." only with rows.
    void RefreshList();
    void OnInsertRow();
    void OnEditRow();
    void OnDeleteRow();
    // The base line's length from the typed points (the fields are read first).
    double GetGraphLength();

    float startX = 0, startY = 0;
    float endX = 0, endY = 0;
    std::vector<double> positions;
    std::vector<double> values;
    int selectedRow = -1;
    int drawAxis = 0;
    int annotation = 0; // 0 at specific points, 1 at all points, 2 none
    int positiveUpwards = 0;
    int hatching = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // Asks for a row under caption "Graph" and label "Data:"; false after Cancel or a refused position.
    bool AskRow(double& position, double& value);
    void CreateGraph();

    std::unique_ptr<Ui::GraphDlg> ui;
    CDravDoc* document;          // not owned
    DrawView* view;              // not owned
    GraphPage* edited = nullptr; // not owned
};
