// PointLoadPage: the page "Concentrated Load" (template 220): the frame element (list 1237, sorted), the
// distance from its start node (m), the forces X, Z (kN) and the moment Y-Y (kNm), and the relative
// translations x, z (m) and rotation φyy (rad) at that place, which "Global" (X and Z in global axes) sets to
// 0 and greys out.
#pragma once

#include "dialogs/structural/LoadPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

namespace Ui {
class PointLoadPage;
}

class PointLoadPage : public LoadPage {
    Q_OBJECT
public:
    PointLoadPage();
    ~PointLoadPage() override;

    void Edit(PointLoadValues& values);
    void OnOK() override;
    void OnInitDialog() override;
    void UpdateGlobalControls();
    // A click in the drawing chose the element.
    void SelectElement(const std::wstring& name);

    PointLoadValues values;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::PointLoadPage> ui;
    PointLoadValues* edited = nullptr; // not owned
};
