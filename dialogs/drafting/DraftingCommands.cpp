// "Edit Properties..." and "Create a graph".
#include "dialogs/drafting/DraftingCommands.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/CPropSheet.h"
#include "core/MessageDlg.h"
#include "dialogs/drafting/GraphDlg.h"
#include "dialogs/drafting/Properties.h"
#include "dialogs/drafting/TextPropDlg.h"
#include "drafting/DrawTxt.h"
#include "drafting/DrawView.h"

#include <vector>

namespace {
std::vector<DrawObj*> SelectedObjects(const CDravDoc& doc) {
    std::vector<DrawObj*> selected;
    for (int n = 0; DrawObj* object = doc.GetSelectedObject(n); ++n)
        selected.push_back(object);
    return selected;
}

bool IsOnApplicationLayer(CDravDoc& doc, const DrawObj& object) {
    const Layer* layer = doc.FindLayer(object.GetLayerName());
    return layer && layer->application;
}

bool RunTextProperties(CDravDoc& doc, const std::vector<DrawObj*>& selected, QWidget* parent) {
    auto* page = new TextPropDlg;
    page->layerName = selected.front()->GetLayerName();
    page->textStyleName = selected.front()->GetTextStyleName();
    CPropSheet sheet(QStringLiteral("Edit"), &doc, parent);
    sheet.AddPage(page);
    if (sheet.DoModal() != 1)
        return false;
    for (DrawObj* object : selected) {
        if (IsOnApplicationLayer(doc, *object))
            continue;
        if (page->IsTextStyleChosen())
            object->SetTextStyleName(page->textStyleName);
        if (page->IsLayerChosen())
            object->SetLayerName(page->layerName);
    }
    return true;
}

bool RunObjectProperties(CDravDoc& doc, const std::vector<DrawObj*>& selected, QWidget* parent) {
    const Attribute* first = selected.front()->GetAttribute();
    const Attribute start = first ? *first : Attribute();
    auto* page = new Properties;
    page->colour = start.Color;
    page->lineTypeIndex = start.LType == -1 ? 5 : start.LType;
    page->thicknessPosition = start.Thickness == -1 ? 6 : start.Thickness;
    page->layerName = selected.front()->GetLayerName();
    CPropSheet sheet(QStringLiteral("Edit"), &doc, parent);
    sheet.AddPage(page);
    if (sheet.DoModal() != 1)
        return false;
    const int lineType = page->lineTypeIndex >= 0 && page->lineTypeIndex <= 4 ? page->lineTypeIndex : -1;
    const int thickness =
        page->thicknessPosition >= 1 && page->thicknessPosition <= 5 ? page->thicknessPosition : -1;
    const int attribute = doc.FindOrAddAttribute(Attribute(page->colour, lineType, start.LTScale, thickness));
    for (DrawObj* object : selected) {
        if (IsOnApplicationLayer(doc, *object))
            continue;
        if (page->IsLayerChosen())
            object->SetLayerName(page->layerName);
        if (!dynamic_cast<DrawTxt*>(object))
            object->attributeIndex = attribute;
    }
    return true;
}
} // namespace

bool RunEditPropertiesCommand(CDravDoc& doc, DrawView& view, QWidget* parent) {
    const std::vector<DrawObj*> selected = SelectedObjects(doc);
    if (selected.empty()) {
        ShowMessage(doc.GetGuiText(40));
        view.ClearPickFlag();
        return false;
    }
    const bool ok = dynamic_cast<DrawTxt*>(selected.front()) ? RunTextProperties(doc, selected, parent)
                                                             : RunObjectProperties(doc, selected, parent);
    if (!ok)
        return false;
    doc.DeselectAll();
    view.ClearPickFlag();
    doc.UpdateAllViews(nullptr);
    doc.SetModifiedFlag(true);
    return true;
}

bool RunCreateGraphCommand(CDravDoc& doc, DrawView& view, QWidget* parent) {
    GraphDlg dialog(&doc, &view, parent);
    dialog.positiveUpwards = 1;
    return dialog.DoModal() == 1;
}
