// ObjectSelectionDlg: the dialog "Select Object" (template 222) that picks one of several selected drawing
// objects for a command that edits one: a line per selected object of a known kind, in drawing-list order,
// naming the kind and the object's position or names. The chosen line's object is returned itself, so
// that selected objects of other kinds, which get no line, cannot shift the choice.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class CDravDoc;
class DrawObj;

class ObjectSelectionDlg : public Dialog {
    Q_OBJECT
public:
    explicit ObjectSelectionDlg(CDravDoc* document, QWidget* parent = nullptr);

    // The line of an object by its exact class; empty for a class that is not listed.
    static std::wstring LineOf(const CDravDoc& document, DrawObj& object);

    // After OK: the object of the chosen line; null when nothing was chosen.
    DrawObj* GetChosenObject() const;

    int chosen = 0; // 1249, the position of the chosen line

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    CDravDoc* document; // not owned
    std::vector<DrawObj*> listed;
};
