// LoadPage: the base of the load input pages and the force-drawing page. A page of a load sheet has its
// sheet's Apply as owner and shows its "&Apply" button, which runs it; a page of a load's modal edit sheet
// has none, hides the button and keeps the load where it is (its node or element list disabled). The page
// works on the document it was given, else on that of the program's sheet (CPropSheet) that holds it.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <functional>
#include <string>
#include <vector>

class CDravDoc;

class LoadPage : public PropertyPage {
    Q_OBJECT
public:
    explicit LoadPage(int applyButtonId, QWidget* parent = nullptr)
        : PropertyPage(parent), applyButton(applyButtonId) {}

    // The page of a load sheet: its "&Apply" runs apply.
    void SetOwnerApply(std::function<void()> apply) { ownerApply = std::move(apply); }
    bool HasOwner() const { return static_cast<bool>(ownerApply); }
    void SetDocument(CDravDoc* doc) { document = doc; }
    CDravDoc* GetDocument() const;

    // The values into the controls; "&Apply" hidden without an owner.
    void OnInitDialog() override;

protected:
    // Connects "&Apply" to the owner's Apply; called once the form is set up.
    void ConnectApplyButton();
    // The list of frame elements (1237): with an owner the model's elements, the first one chosen; without
    // one the names the edit sheet gave, the list disabled.
    void FillElementList(std::vector<std::wstring>& elements, std::wstring& elementName);
    void FillList(int id, const std::vector<std::wstring>& names);

    std::function<void()> ownerApply;

private:
    int applyButton;
    CDravDoc* document = nullptr; // not owned
};
