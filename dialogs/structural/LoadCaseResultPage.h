// LoadCaseResultPage: the page "Structural Response" (template 218) of the result sheet. The user chooses a
// result kind by its button and a load case, combination or envelope from the list; every choice is shown
// at once: the result layers are switched, the choice is stored in the model and the main frame's result bar
// follows. The list offers the cases of the chosen kind (ResultChoice.h); buttons of results that the
// model's sections cannot have are disabled.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <string>

class CDravDoc;
class CResultPropertySheet;

class LoadCaseResultPage : public PropertyPage {
    Q_OBJECT
public:
    explicit LoadCaseResultPage(CResultPropertySheet* sheet);

    // The first load case of kind 0, the usable buttons, the choice shown.
    void OnInitDialog() override;
    // Shows the members' choice: the list refilled for the kind, the index reset when it lies beyond it, the
    // stress buttons labelled for the design mode, the result shown and stored, the controls written.
    void ApplyChoice();
    // The handlers of the list 1222, the result-kind buttons and the ratio box 1396.
    void OnCaseChanged();
    void OnKindClicked();

    CDravDoc* GetDocument() const;

    int caseIndex = 0;  // list 1222
    int resultKind = 0; // radio group from 1236, 0 to 17
    int ratio = 0;      // 1396 "Stress Ratio Sd/Rd [%]"
    std::wstring caseText;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void SetButtonText(int id, const std::wstring& text);

    CResultPropertySheet* sheet; // the owning sheet, not owned
    bool updating = false;       // the page writes its own list
};
