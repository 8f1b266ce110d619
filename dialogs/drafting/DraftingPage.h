// DraftingPage: the base of the drafting property pages. A page that has a view belongs to the drawing sheet
// and works on the view's document; a page without one belongs to a modal edit sheet and works on the
// sheet's document, filled by its caller before the sheet is shown and read back after OK.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <string>

class CDravDoc;
class DrawView;

class DraftingPage : public PropertyPage {
public:
    explicit DraftingPage(QWidget* parent = nullptr) : PropertyPage(parent) {}

    void SetView(DrawView* drawingView) { view = drawingView; }
    DrawView* GetView() const { return view; }
    // The view's document, else the document of the sheet that holds the page; null without either.
    CDravDoc* GetDocument() const;

protected:
    // GUI text n of the document; empty without a document.
    std::wstring GuiText(int n) const;
    // After a change that Cancel cannot take back: the sheet's Cancel button (id 2) is disabled.
    void DisableSheetCancel();
    // The polyline fill of the line and polyline pages: the fill rules applied to the fields, then the
    // hatched box (1154), the pattern list (1446) and hide outline (1155) enabled by them.
    void ApplyFillControls(int& closed, int solid, int& hatched, int& hideOutline);
    // The pattern list (1446) with the names of hatch patterns 1 to 6 (GUI texts 195 to 200).
    void FillHatchPatterns();
    template <class T> T* Control(int id) const;

    DrawView* view = nullptr; // not owned
};

#include "platform/ui/Forms.h"

template <class T> T* DraftingPage::Control(int id) const {
    return FindControlAs<T>(this, id);
}
