// DimStyleDlg: the dimension style manager (template 272). It lists every dimension style, one column per
// value (lengths in millimetres), makes the clicked style current and edits the clicked value through the
// one-number entry dialog, or steps the tick kind and toggles the automatic unit.
#pragma once

#include "dialogs/drafting/DrawingTableDlg.h"

class DimensionStyle;

class DimStyleDlg : public DrawingTableDlg {
    Q_OBJECT
public:
    explicit DimStyleDlg(CDravDoc* doc, QWidget* parent = nullptr);

    // A copy of the current style under a new name, appended; it becomes current.
    void OnNew() override;
    // Removes the current style unless it is the first.
    void OnDelete() override;

protected:
    int ListId() const override { return 1432; }
    int CurrentNameId() const override { return 1433; }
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
    DimensionStyle* CurrentStyle() const;
};
