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
    // Shows GUI text notice unless it is 0; true when it was 0.
    bool NoNotice(int notice) const;

    // The computation of a section dialog: the fields read into values, compute run on them; a dimension
    // it refuses is reported by its GUI text and the fields keep their last values, otherwise they show the
    // computed ones. False after a refusal.
    template <class Values> bool ComputeFields(Values& values, int (*compute)(Values&)) {
        if (!UpdateData(true) || !NoNotice(compute(values)))
            return false;
        UpdateData(false);
        return true;
    }
    // OK of a section dialog: the fields are read before the check (a value confirmed with Enter leaves no
    // field), the same check as the computation's runs on a copy, and only then the dialog closes.
    template <class Values> void CheckedOK(Values& values, int (*compute)(Values&)) {
        if (!UpdateData(true))
            return;
        Values checked = values;
        if (NoNotice(compute(checked)))
            Dialog::OnOK();
    }

    CDravDoc* document; // not owned
};
