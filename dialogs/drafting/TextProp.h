// TextProp: the text page (template 166, "Text"): the text (CR LF line breaks, at most 245 characters), its
// insertion point and angle, with a grid of special characters, the character map program and a paste from
// the clipboard. In the drawing sheet its Apply makes a DrawTxt; in the edit sheet of a text it shows and
// returns the text's values.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <memory>
#include <string>

class SpecialCharacterGrid;
struct TextPage;

namespace Ui {
class TextProp;
}

// The configured character map program (profile section "Settings", entry "CharacterMapPath"; "gucharmap"
// when the entry is missing). It is started without arguments; an empty setting means none is configured.
std::wstring CharacterMapProgram();

class TextProp : public DraftingPage {
public:
    static constexpr int GridColumns = 13;
    static constexpr int MaxTextLength = 245;

    TextProp();
    ~TextProp() override;

    void OnInitDialog() override;
    bool OnApply() override;
    void OnOK() override;
    void Edit(TextPage& values);

    // The grid, the character map and paste shown with "Special Characters" on, hidden with it off.
    void OnSpecialCharacters();
    void OnCharacterMap();
    void OnPaste();
    // A click on a grid cell: the character replaces the text's selection; the focus goes back to the text.
    void OnGridClicked(int row, int column);

    std::wstring text; // CR LF line breaks
    float x = 0, y = 0;
    float angle = 0;
    int specialCharacters = 0;
    // Set by the drawing sheet: the page makes new texts.
    bool newTextMode = false;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void ShowSpecialCharacters();
    void LimitText();

    std::unique_ptr<Ui::TextProp> ui;
    std::unique_ptr<SpecialCharacterGrid> grid;
    TextPage* edited = nullptr; // not owned
};
