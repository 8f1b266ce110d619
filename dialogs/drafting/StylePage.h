// StylePage: the text style and dimension style of linear dimensions (template 271, "Style"). With a view
// (the drawing sheet) it edits the document's current text and dimension style, at every choice; in the edit
// sheet of a dimension its caller fills both names and reads them after OK. Names are shown by the entry
// that equals them; a list left without a selection keeps its name.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>
#include <string>

struct StylePageValues;

namespace Ui {
class StylePage;
}

class StylePage : public DraftingPage {
public:
    StylePage();
    ~StylePage() override;

    void OnInitDialog() override;
    // Fills both lists from the document and selects the names: with a view those of the document's current
    // styles, else the page's.
    void FillTableLists();
    bool OnSetActive() override;
    bool OnKillActive() override;
    void OnOK() override;
    void Edit(StylePageValues& values);

    std::wstring textStyleName;
    std::wstring dimensionStyleName;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    // With a view: the names of the document's current styles.
    void TakeCurrentStyles();
    void StoreCurrentStyles();

    std::unique_ptr<Ui::StylePage> ui;
    StylePageValues* edited = nullptr; // not owned
    bool textStyleChosen = false;
    bool dimensionStyleChosen = false;
    bool loading = false;
};
