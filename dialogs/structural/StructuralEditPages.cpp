// The structural edit-sheet pages and the sheet that shows them.
#include "dialogs/structural/StructuralEditPages.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingEditPages.h"
#include "dialogs/structural/BeamPropDlg.h"
#include "dialogs/structural/DistributedLoadPage.h"
#include "dialogs/structural/DrawForceSettingPage.h"
#include "dialogs/structural/ImperfectionPage.h"
#include "dialogs/structural/LoadCaseDlg.h"
#include "dialogs/structural/MaterialDlg.h"
#include "dialogs/structural/NodeLoadDlg.h"
#include "dialogs/structural/PointLoadPage.h"
#include "dialogs/structural/SectionDlg.h"
#include "dialogs/structural/StabilityPage.h"
#include "dialogs/structural/StiffnessDlg.h"
#include "dialogs/structural/SupportDlg.h"
#include "dialogs/structural/TLoadPage.h"
#include "dialogs/structural/VelmoraDrawSetting.h"

namespace {
template <class Page, class Values> PropertyPage* PageFor(std::optional<Values>& values, CDravDoc* doc) {
    if (!values)
        return nullptr;
    auto* page = new Page;
    page->SetDocument(doc);
    page->Edit(*values);
    return page;
}
} // namespace

PropertyPage* MakeStructuralEditPage(EditSheet::Page kind, EditSheet& sheet, CDravDoc* doc) {
    using P = EditSheet::Page;
    switch (kind) {
    case P::Element:
        return PageFor<BeamPropDlg>(sheet.element, doc);
    case P::Material:
        return PageFor<MaterialDlg>(sheet.material, doc);
    case P::Section:
        return PageFor<SectionDlg>(sheet.section, doc);
    case P::Stability:
        return PageFor<StabilityPage>(sheet.stability, doc);
    case P::Matrices:
        return PageFor<StiffnessDlg>(sheet.matrices, doc);
    case P::StructureDrawing:
        return PageFor<VelmoraDrawSetting>(sheet.structureDrawing, doc);
    case P::NodeLoad:
        return PageFor<NodeLoadDlg>(sheet.nodeLoad, doc);
    case P::PointLoad:
        return PageFor<PointLoadPage>(sheet.pointLoad, doc);
    case P::DistributedLoad:
        return PageFor<DistributedLoadPage>(sheet.distributedLoad, doc);
    case P::TemperatureLoad:
        return PageFor<TLoadPage>(sheet.temperatureLoad, doc);
    case P::Imperfection:
        return PageFor<ImperfectionPage>(sheet.imperfection, doc);
    case P::LoadCase:
        return PageFor<LoadCaseDlg>(sheet.loadCase, doc);
    case P::ForceDrawing:
        return PageFor<DrawForceSettingPage>(sheet.forceDrawing, doc);
    default:
        return nullptr;
    }
}

const std::vector<EditSheet::Page>& StructuralEditPageOrder() {
    using P = EditSheet::Page;
    static const std::vector<P> order = {
        P::NodeLoad,  P::PointLoad,    P::DistributedLoad, P::TemperatureLoad, P::Imperfection,
        P::LoadCase,  P::ForceDrawing, P::Element,         P::Material,        P::Section,
        P::Stability, P::Matrices,     P::StructureDrawing};
    return order;
}

bool RunStructuralEditSheet(EditSheet& sheet, CDravDoc& doc, DrawView& view, QWidget* parent) {
    if (sheet.support)
        return RunSupportEdit(*sheet.support, &doc, parent);
    return RunEditSheetPages(sheet, doc, view, parent, StructuralEditPageOrder(),
                             [&doc](EditSheet::Page kind, EditSheet& values) {
                                 return MakeStructuralEditPage(kind, values, &doc);
                             });
}
