// StructuralDialog: the base of the structural modal dialogs: a dialog on its form that works on the
// document it was given (the active document of the program's main frame); without one it changes nothing.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CDravDoc;

class StructuralDialog : public Dialog {
    Q_OBJECT
public:
    explicit StructuralDialog(CDravDoc* doc, QWidget* parent = nullptr) : Dialog(parent), document(doc) {}
    // The focus watches end before the controls go: they call into the derived dialog.
    ~StructuralDialog() override;

    CDravDoc* GetDocument() const { return document; }

protected:
    // GUI text n of the document; empty without a document.
    std::wstring GuiText(int n) const;

    CDravDoc* document; // not owned
};
