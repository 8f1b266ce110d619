// EditPolyLinePage: the vertices and the fill of a polyline in its edit sheet (template 266, "Polyline").
// The vertices are listed, edited, inserted and deleted in user coordinates, as the edit sheet holds them; a
// vertex command disables the sheet's Cancel, since the polyline takes the list on OK. The fill follows the
// line page's rules.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>
#include <utility>
#include <vector>

struct PolyLinePage;

namespace Ui {
class EditPolyLinePage;
}

class EditPolyLinePage : public DraftingPage {
public:
    EditPolyLinePage();
    ~EditPolyLinePage() override;

    void OnInitDialog() override;
    void OnOK() override;
    void Edit(PolyLinePage& values);

    // "%.3f, %.3f" per vertex, the commands' enabling, the current vertex selected, the fill rules.
    void RefreshVertexList();
    void OnEditVertex();
    void OnInsertVertex();
    void OnDeleteVertex();

    std::vector<std::pair<double, double>> vertices; // user coordinates
    int vertexIndex = 0;
    int closed = 0;
    int solid = 0;
    int hatched = 0;
    int hatchPattern = 0; // list position: patterns 1 to 6
    int hideOutline = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    // The current vertex (the last one for a larger index); -1 without vertices or a current one.
    int CurrentVertex() const;
    // Asks for a point under caption "Polyline" and label "Vertex:", starting at (x, y).
    bool AskVertex(double& x, double& y);

    std::unique_ptr<Ui::EditPolyLinePage> ui;
    PolyLinePage* edited = nullptr; // not owned
};
