// StructuralPage: the base of the structural property pages. A page of the frame element sheet has the sheet
// as its owner and shows its "&Apply" button (1166), which runs the sheet's Apply; a page of a modal edit
// sheet has no owner and hides it; "&Close" (1167) is always hidden. The page works on the document it was
// given, else on its view's or its owner's, else on that of the program's sheet (CPropSheet) that holds it.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <string>

class CDravDoc;
class CDravPropertySheet;
class DrawView;

class StructuralPage : public PropertyPage {
    Q_OBJECT
public:
    explicit StructuralPage(QWidget* parent = nullptr) : PropertyPage(parent) {}

    void SetOwnerSheet(CDravPropertySheet* sheet) { ownerSheet = sheet; }
    CDravPropertySheet* GetOwnerSheet() const { return ownerSheet; }
    void SetDocument(CDravDoc* doc) { document = doc; }
    // A page of a sheet the view owns works on the view's document.
    void SetView(DrawView* owner) { view = owner; }
    CDravDoc* GetDocument() const;

    // Initialises the page the first time it becomes active after it was made or its window closed.
    bool OnSetActive() override;
    void OnInitDialog() override;
    // The page's window closed: the next activation initialises it again.
    void ResetInitialisation() { initialised = false; }

protected:
    // Hides "&Apply" without an owning sheet and "&Close" always.
    void ArrangeSheetButtons(bool ownerShown);
    // GUI text n of the document; empty without a document.
    std::wstring GuiText(int n) const;
    // The "&Apply" button runs this.
    virtual void OnApplyButton();

    CDravPropertySheet* ownerSheet = nullptr; // not owned

private:
    CDravDoc* document = nullptr; // not owned
    DrawView* view = nullptr;     // not owned
    bool initialised = false;
    bool connected = false;
};
