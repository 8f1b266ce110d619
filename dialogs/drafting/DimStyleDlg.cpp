// The dimension style manager.
#include "dialogs/drafting/DimStyleDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/EditDlg.h"
#include "dialogs/drafting/TableRules.h"
#include "ui_DimStyleDlg.h"

DimStyleDlg::DimStyleDlg(CDravDoc* doc, QWidget* parent) : DrawingTableDlg(doc, parent) {
    Ui::DimStyleDlg().setupUi(this);
}

std::vector<DrawingTableDlg::Column> DimStyleDlg::Columns() const {
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    return {{154, L"", Qt::AlignLeft, 120}, {155, L"", centre, 80}, {156, L"", centre, 90},
            {164, L"", centre, 80},         {165, L"", centre, 50}, {166, L"", centre, 40},
            {167, L"", centre, 40},         {168, L"", centre, 40}, {169, L"", centre, 40},
            {170, L"", centre, 40},         {206, L"", centre, 40}};
}

std::vector<std::wstring> DimStyleDlg::EntryNames() const {
    CDravDoc& doc = *GetActiveDocument();
    std::vector<std::wstring> names;
    for (int i = 0; i < doc.GetDimensionStyleCount(); ++i)
        names.push_back(doc.GetDimensionStyle(i)->Name);
    return names;
}

std::vector<std::wstring> DimStyleDlg::Cells(const std::wstring& name) const {
    CDravDoc& doc = *GetActiveDocument();
    const DimensionStyle* s = doc.FindDimensionStyle(name);
    if (!s)
        return {};
    return {FixedText(s->AutoTextScale, 3),
            std::to_wstring(s->AutoTextDec),
            FixedText(s->Scale, 3),
            doc.GetGuiText(TickTypeTextNumber(s->TickType)),
            FixedText(s->TickSize * 1000, 1),
            FixedText(s->TxtVertPos * 1000, 1),
            FixedText(s->DimLineExt * 1000, 1),
            FixedText(s->ExtLineExt * 1000, 1),
            FixedText(s->ExtLineOffset * 1000, 1),
            FlagMark(s->AutoUnit)};
}

DimensionStyle* DimStyleDlg::CurrentStyle() const {
    CDravDoc& doc = *GetActiveDocument();
    return doc.GetDimensionStyle(doc.currentDimensionStyle);
}

std::wstring DimStyleDlg::CurrentEntry() const {
    const DimensionStyle* style = CurrentStyle();
    return style ? style->Name : std::wstring();
}

void DimStyleDlg::SetCurrentEntry(const std::wstring& name) {
    GetActiveDocument()->currentDimensionStyle = GetActiveDocument()->FindDimensionStyleIndex(name);
}

bool DimStyleDlg::CanDelete() const {
    CDravDoc& doc = *GetActiveDocument();
    return CanDeleteEntry(doc.currentDimensionStyle, doc.GetDimensionStyleCount());
}

void DimStyleDlg::EditCell(int column) {
    DimensionStyle* style = CurrentStyle();
    const std::optional<DimStyleEntry> entry = DimStyleEntryOf(column);
    if (!style || !entry)
        return;
    if (entry->label == 0) {
        StepDimStyleColumn(*style, column);
        return;
    }
    EditDlg editor(this);
    editor.label = GuiText(entry->label) + (entry->millimetres ? L" [mm]:" : L"");
    editor.value = DimStyleEntryValue(*style, column);
    editor.minimum = entry->minimum;
    editor.maximum = entry->maximum;
    if (editor.DoModal() == 1)
        StoreDimStyleEntry(*style, column, editor.value);
}

void DimStyleDlg::OnNew() {
    CDravDoc* doc = GetActiveDocument();
    const DimensionStyle* current = doc ? CurrentStyle() : nullptr;
    if (!current)
        return;
    DimensionStyle style = *current;
    style.Name = doc->MakeUniqueDimStyleName();
    doc->AddDimensionStyle(style);
    doc->currentDimensionStyle = doc->GetDimensionStyleCount() - 1;
    doc->SetModifiedFlag(true);
    FillList();
}

void DimStyleDlg::OnDelete() {
    CDravDoc* doc = GetActiveDocument();
    const int count = doc ? doc->GetDimensionStyleCount() : 0;
    if (count < 2 || !CanDelete())
        return;
    doc->DeleteDimensionStyle(CurrentEntry());
    doc->currentDimensionStyle = CurrentAfterDelete(doc->currentDimensionStyle, count);
    doc->SetModifiedFlag(true);
    FillList();
}

bool DimStyleDlg::HasEntry(const std::wstring& name) const {
    return GetActiveDocument()->HasDimensionStyle(name);
}

void DimStyleDlg::RenameEntry(const std::wstring& oldName, const std::wstring& newName) {
    CDravDoc& doc = *GetActiveDocument();
    if (doc.RenameDimensionStyle(oldName, newName))
        doc.currentDimensionStyle = doc.FindDimensionStyleIndex(newName);
}
