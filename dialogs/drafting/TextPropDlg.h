// TextPropDlg: the layer and text style of texts (template 181, "Properties"). In the drawing sheet (new-text
// mode) a choice sets the document's current layer or text style at once; in an edit sheet it shows and
// returns the edited text's names. Only the user's layers and text styles are offered, and a name is shown
// by the entry that equals it; a list left without a selection keeps the name the page was given.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>
#include <string>

struct TextPropPage;

namespace Ui {
class TextPropDlg;
}

class TextPropDlg : public DraftingPage {
public:
    TextPropDlg();
    ~TextPropDlg() override;

    void OnInitDialog() override;
    // Fills the layer and style lists from the document and selects the names: in new-text mode those of the
    // document's current layer and text style, else the page's.
    void FillTableLists();
    bool OnKillActive() override;
    void OnOK() override;
    void Edit(TextPropPage& values);

    // Whether the lists held a selection when they were last read.
    bool IsLayerChosen() const { return layerChosen; }
    bool IsTextStyleChosen() const { return textStyleChosen; }

    std::wstring layerName;
    std::wstring textStyleName;
    // 1 in the drawing sheet: the page edits the document's current entries.
    int newTextMode = 0;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void StoreCurrentEntries();

    std::unique_ptr<Ui::TextPropDlg> ui;
    TextPropPage* edited = nullptr; // not owned
    bool layerChosen = false;
    bool textStyleChosen = false;
};
