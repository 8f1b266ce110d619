// DistributedLoadPage: the page "Distributed Load" (template 219): the frame element (list 1237, sorted), the
// left and right values (kN/m), across (z) or along (x) the element, over the whole element or the stretch
// given by its distance from the start node and its length (m), in element axes or, with "Element Global" or
// "&System Global" (never both), in global directions; "Element Global" allows only z.
#pragma once

#include "dialogs/structural/LoadPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

namespace Ui {
class DistributedLoadPage;
}

class DistributedLoadPage : public LoadPage {
    Q_OBJECT
public:
    DistributedLoadPage();
    ~DistributedLoadPage() override;

    void Edit(DistributedLoadValues& values);
    void OnOK() override;
    void OnInitDialog() override;
    void UpdateAxisControls();
    void SelectElement(const std::wstring& name);

    DistributedLoadValues values;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    // The distance and length fields and their labels only without "&Full Element Length".
    void ShowStretchControls();

    std::unique_ptr<Ui::DistributedLoadPage> ui;
    DistributedLoadValues* edited = nullptr; // not owned
};
