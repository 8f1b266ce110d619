// TxtStyleDlg: the text style manager (template 162). It lists the user text styles (those before the first
// application style) with height and width in millimetres, colour, weight, italic, underline, model space
// and font, makes the clicked style current and edits the clicked value; "Color &BYLAYER" gives the current
// style the layer's colour. The document's text-style scale is the dialog's field, which the view stores
// after OK.
#pragma once

#include "dialogs/drafting/DrawingTableDlg.h"

class TextStyle;

class TxtStyleDlg : public DrawingTableDlg {
    Q_OBJECT
public:
    explicit TxtStyleDlg(CDravDoc* doc, QWidget* parent = nullptr);

    // A new style with the current style's sizes, angle, italic, underline, weight and model-space flag, but
    // the default font and the by-layer colour, before the program's styles; it becomes current.
    void OnNew() override;
    // Removes the current style unless it is the first or the only user style.
    void OnDelete() override;
    void OnColorByLayer();
    // The platform's font chooser on the current style's font: the face, italic, underline and weight are
    // taken, and height and width scale with the chosen size. The chooser has no colour: the style keeps its
    // own.
    void OnChooseFont();

    float scale = 0; // the document's text-style scale, 0.001 to 1000

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
    int ListId() const override { return 1107; }
    int CurrentNameId() const override { return 1108; }
    std::vector<Column> Columns() const override;
    std::vector<std::wstring> EntryNames() const override;
    std::vector<std::wstring> Cells(const std::wstring& name) const override;
    std::wstring CurrentEntry() const override;
    void SetCurrentEntry(const std::wstring& name) override;
    bool CanDelete() const override;
    void EditCell(int column) override;
    bool HasEntry(const std::wstring& name) const override;
    void RenameEntry(const std::wstring& oldName, const std::wstring& newName) override;

private:
    TextStyle* CurrentStyle() const;
    int UserStyleCount() const;
    // The one-number entry dialog with the label's GUI text; false when cancelled.
    bool AskNumber(int label, float& value, float minimum, float maximum);
};
