// CDLoadPropertySheet: the modeless sheet "Loads" through which a distributed load is put onto a frame
// element: DistributedLoadPage, then the load-case page. The view owns it; Apply (also a right click in the
// drawing) makes the load and its drawing object (ApplyDistributedLoad); a left click chooses the element.
#pragma once

#include "dialogs/structural/LoadApply.h"
#include "dialogs/structural/LoadSheet.h"

class DistributedLoadPage;

class CDLoadPropertySheet : public LoadSheet {
    Q_OBJECT
public:
    // The view passes the caption "Loads", itself and page 0, then sets itself as owner view.
    CDLoadPropertySheet(const QString& caption, QWidget* parent, int firstPage);
    ~CDLoadPropertySheet() override;

    void Apply() override { OnApply(); }
    LoadApplyResult OnApply();
    void SelectElement(const std::wstring& name);

    DistributedLoadPage* GetDistributedLoadPage() const;

    // The values the page holds, kept between windows.
    DistributedLoadValues distributedLoad;

protected:
    std::vector<PropertyPage*> MakePages() override;
    void StoreValues() override;
};
