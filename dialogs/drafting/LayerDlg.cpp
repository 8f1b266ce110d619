// The layer manager.
#include "dialogs/drafting/LayerDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/ColorDlg.h"
#include "dialogs/drafting/LineTypeDlg.h"
#include "dialogs/drafting/TableRules.h"
#include "dialogs/drafting/ThickDlg.h"
#include "ui_LayerDlg.h"

LayerDlg::LayerDlg(CDravDoc* doc, QWidget* parent, QIcon layerImage)
    : DrawingTableDlg(doc, parent), image(std::move(layerImage)) {
    Ui::LayerDlg().setupUi(this);
}

std::vector<DrawingTableDlg::Column> LayerDlg::Columns() const {
    return {{62, L"", Qt::AlignLeft, 145},   {16, L"", Qt::AlignLeft, 60},
            {20, L"", Qt::AlignLeft, 65},    {25, L"", Qt::AlignHCenter, 60},
            {21, L"", Qt::AlignHCenter, 65}, {31, L"", Qt::AlignHCenter, 130}};
}

int LayerDlg::UserLayerCount() const {
    return GetActiveDocument()->GetFirstApplicationLayerIndex();
}

std::vector<std::wstring> LayerDlg::EntryNames() const {
    std::vector<std::wstring> names;
    for (int i = 0; i < UserLayerCount(); ++i)
        names.push_back(GetActiveDocument()->GetLayer(i)->name);
    return names;
}

std::vector<std::wstring> LayerDlg::Cells(const std::wstring& name) const {
    CDravDoc& doc = *GetActiveDocument();
    const Layer* layer = doc.FindLayer(name);
    const Attribute* attribute = layer ? doc.GetAttribute(layer->attributeIndex) : nullptr;
    if (!layer || !attribute)
        return {};
    return {FlagMark(layer->visible), FlagMark(!layer->locked), doc.GetColorName(attribute->Color),
            ThicknessText(attribute->Thickness), doc.GetGuiText(LineTypeTextNumber(attribute->LType))};
}

std::wstring LayerDlg::CurrentEntry() const {
    return GetActiveDocument()->GetCurrentLayerName();
}

void LayerDlg::SetCurrentEntry(const std::wstring& name) {
    GetActiveDocument()->currentLayer = GetActiveDocument()->FindLayerIndex(name);
}

bool LayerDlg::CanDelete() const {
    // The first layer stays, also while the current index names no user layer (-1, or one of the program's,
    // which a lookup by index shows as the first).
    return CanDeleteEntry(GetActiveDocument()->currentLayer, UserLayerCount());
}

Layer* LayerDlg::CurrentLayer() const {
    CDravDoc& doc = *GetActiveDocument();
    return doc.currentLayer >= 0 && doc.currentLayer < doc.GetLayerCount() ? doc.GetLayer(doc.currentLayer)
                                                                           : nullptr;
}

void LayerDlg::SetAttribute(Layer& layer, const Attribute& attribute) {
    layer.attributeIndex = GetActiveDocument()->FindOrAddAttribute(attribute);
}

void LayerDlg::EditCell(int column) {
    CDravDoc& doc = *GetActiveDocument();
    Layer* layer = CurrentLayer();
    const Attribute* current = layer ? doc.GetAttribute(layer->attributeIndex) : nullptr;
    if (!layer || !current)
        return;
    Attribute changed = *current;
    switch (column) {
    case 1:
        layer->visible = !layer->visible;
        break;
    case 2:
        layer->locked = !layer->locked;
        break;
    case 3: {
        ColorDlg chooser(this, &doc);
        chooser.colour = changed.Color;
        if (chooser.DoModal() == 1) {
            changed.Color = chooser.GetColor();
            SetAttribute(*layer, changed);
        }
        break;
    }
    case 4: {
        ThickDlg2 chooser(this);
        chooser.thickness = changed.Thickness;
        if (chooser.DoModal() == 1) {
            changed.Thickness = chooser.thickness;
            SetAttribute(*layer, changed);
        }
        break;
    }
    case 5: {
        LineTypeDlg chooser(&doc, this);
        chooser.byLayer = false;
        chooser.index = changed.LType < 0 ? 0 : changed.LType;
        if (chooser.DoModal() == 1 && chooser.index >= 0) {
            changed.LType = chooser.index;
            SetAttribute(*layer, changed);
        }
        break;
    }
    default:
        break;
    }
}

void LayerDlg::OnNew() {
    CDravDoc* doc = GetActiveDocument();
    const Layer* current = doc ? CurrentLayer() : nullptr;
    if (!current)
        return;
    Layer layer(doc->MakeUniqueLayerName(), current->attributeIndex, current->visible);
    layer.locked = current->locked;
    doc->AddLayer(layer);
    doc->currentLayer = doc->GetFirstApplicationLayerIndex() - 1;
    doc->SetModifiedFlag(true);
    FillList();
}

void LayerDlg::OnDelete() {
    CDravDoc* doc = GetActiveDocument();
    if (!doc || !CanDelete())
        return;
    const int count = UserLayerCount();
    doc->DeleteLayer(CurrentEntry());
    doc->currentLayer = CurrentAfterDelete(doc->currentLayer, count);
    doc->SetModifiedFlag(true);
    FillList();
}

bool LayerDlg::HasEntry(const std::wstring& name) const {
    return GetActiveDocument()->HasLayer(name);
}

void LayerDlg::RenameEntry(const std::wstring& oldName, const std::wstring& newName) {
    GetActiveDocument()->RenameLayer(oldName, newName);
}
