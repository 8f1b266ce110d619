// The view's table and attribute commands.
#include "dialogs/drafting/TableCommands.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/ColorDlg.h"
#include "dialogs/drafting/DimStyleDlg.h"
#include "dialogs/drafting/LayerDlg.h"
#include "dialogs/drafting/LineTypeDlg.h"
#include "dialogs/drafting/ThickDlg.h"
#include "dialogs/drafting/TxtStyleDlg.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawView.h"

#include <algorithm>

namespace {
// The current attribute with one field changed becomes current.
template <class Change> void ChangeCurrentAttribute(CDravDoc& doc, Change change) {
    const Attribute* current = doc.GetAttribute(doc.currentAttribute);
    Attribute changed = current ? *current : Attribute();
    change(changed);
    doc.FindOrAddAttribute(changed.Color, changed.LType, changed.LTScale, changed.Thickness);
    doc.currentAttribute = doc.FindAttributeIndex(changed);
}

Attribute CurrentAttribute(CDravDoc& doc) {
    const Attribute* current = doc.GetAttribute(doc.currentAttribute);
    return current ? *current : Attribute();
}
} // namespace

bool RunLayerCommand(CDravDoc& doc, DrawView& view, QWidget* parent, const QIcon& layerImage) {
    LayerDlg dialog(&doc, parent, layerImage);
    if (dialog.DoModal() != 1)
        return false;
    doc.DeselectAll();
    view.ClearPickFlag();
    doc.UpdateAllViews(nullptr);
    return true;
}

bool RunLineTypeCommand(CDravDoc& doc, QWidget* parent) {
    LineTypeDlg dialog(&doc, parent);
    const int lineType = CurrentAttribute(doc).LType;
    dialog.index = lineType < 0 ? 5 : lineType;
    if (dialog.DoModal() != 1 || dialog.index < 0)
        return false;
    const int chosen = dialog.index == 5 ? -1 : dialog.index;
    ChangeCurrentAttribute(doc, [chosen](Attribute& a) { a.LType = chosen; });
    return true;
}

bool RunLineThicknessCommand(CDravDoc& doc, QWidget* parent) {
    ThickDlg dialog(parent);
    const int thickness = CurrentAttribute(doc).Thickness;
    dialog.thickness = thickness < 0 ? 6 : thickness;
    if (dialog.DoModal() != 1)
        return false;
    const int chosen = dialog.thickness > 5 ? -1 : dialog.thickness;
    ChangeCurrentAttribute(doc, [chosen](Attribute& a) { a.Thickness = chosen; });
    return true;
}

bool RunColorCommand(CDravDoc& doc, QWidget* parent) {
    ColorDlg dialog(parent, &doc);
    dialog.colour = std::max(CurrentAttribute(doc).Color, 0);
    if (dialog.DoModal() != 1)
        return false;
    const int chosen = dialog.GetColor();
    ChangeCurrentAttribute(doc, [chosen](Attribute& a) { a.Color = chosen; });
    return true;
}

bool RunTextStyleCommand(CDravDoc& doc, QWidget* parent) {
    TxtStyleDlg dialog(&doc, parent);
    if (dialog.DoModal() != 1)
        return false;
    DraftingSettings::TxtStyleScale = dialog.scale;
    doc.UpdateAllViews(nullptr);
    return true;
}

bool RunDimensionStyleCommand(CDravDoc& doc, QWidget* parent) {
    DimStyleDlg dialog(&doc, parent);
    if (dialog.DoModal() != 1)
        return false;
    doc.UpdateAllViews(nullptr);
    return true;
}
