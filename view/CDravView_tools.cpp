// CDravView: the modeless tool windows the view owns and the modal edit sheets of the drawing objects.
#include "view/CDravView.h"

#include "app/CDravDoc.h"
#include "app/CPropSheet.h"
#include "dialogs/drafting/ArrayDlg.h"
#include "dialogs/drafting/BreakDlg.h"
#include "dialogs/drafting/CSettingSheet.h"
#include "dialogs/drafting/ChamferDlg.h"
#include "dialogs/drafting/CopyDlg.h"
#include "dialogs/drafting/ExtendDlg.h"
#include "dialogs/drafting/FilletDlg.h"
#include "dialogs/drafting/MeasureDlg.h"
#include "dialogs/drafting/MirrorDlg.h"
#include "dialogs/drafting/MoveDlg.h"
#include "dialogs/drafting/OffsetDlg.h"
#include "dialogs/drafting/OriginDlg.h"
#include "dialogs/drafting/RotationDlg.h"
#include "dialogs/drafting/ScaleDlg.h"
#include "view/EditSheetPages.h"

#include <vector>

void CDravView::CreateToolWindows() {
    // Each dialog issue puts its window into its slot here, in the order of ToolSlot.
    SetToolWindow(ToolSlot::Measure, std::make_unique<MeasureDlg>(*this, this));
    SetToolWindow(ToolSlot::Move, std::make_unique<MoveDlg>(*this, this));
    SetToolWindow(ToolSlot::Copy, std::make_unique<CopyDlg>(*this, this));
    SetToolWindow(ToolSlot::Break, std::make_unique<BreakDlg>(*this, this));
    SetToolWindow(ToolSlot::Chamfer, std::make_unique<ChamferDlg>(*this, this));
    SetToolWindow(ToolSlot::Fillet, std::make_unique<FilletDlg>(*this, this));
    SetToolWindow(ToolSlot::Extend, std::make_unique<ExtendDlg>(*this, this));
    SetToolWindow(ToolSlot::Array, std::make_unique<ArrayDlg>(*this, this));
    SetToolWindow(ToolSlot::Offset, std::make_unique<OffsetDlg>(*this, this));
    SetToolWindow(ToolSlot::Mirror, std::make_unique<MirrorDlg>(*this, this));
    SetToolWindow(ToolSlot::Rotation, std::make_unique<RotationDlg>(*this, this));
    SetToolWindow(ToolSlot::Scale, std::make_unique<ScaleDlg>(*this, this));
    SetToolWindow(ToolSlot::Origin,
                  std::make_unique<OriginDlg>(
                      *this, this,
                      UcsAccess{[this] { return GetUcsOrigin(); }, [this] { return GetUcsAngle(); },
                                [this](double x, double y, double angle) { SetUcs(x, y, angle); }}));
    SetToolWindow(ToolSlot::Settings,
                  std::make_unique<CSettingSheet>(QStringLiteral("Settings"), this, this));
}

ToolWindow* CDravView::GetToolWindow(ToolSlot slot) const {
    const auto i = static_cast<std::size_t>(slot);
    return i < toolWindows.size() ? toolWindows[i].get() : nullptr;
}

void CDravView::SetToolWindow(ToolSlot slot, std::unique_ptr<ToolWindow> window) {
    const auto i = static_cast<std::size_t>(slot);
    if (i < toolWindows.size())
        toolWindows[i] = std::move(window);
}

bool CDravView::IsToolWindowOpen() const {
    for (const auto& window : toolWindows)
        if (window && window->IsOpen())
            return true;
    return false;
}

bool CDravView::RunEditSheet(EditSheet& sheet) {
    std::vector<PropertyPage*> pages;
    int first = 0;
    for (EditSheet::Page kind : EditPageOrder()) {
        const EditPageMaker* maker = FindEditPageMaker(kind);
        PropertyPage* page = maker ? (*maker)(sheet) : nullptr;
        if (!page)
            continue;
        if (kind == sheet.firstPage)
            first = static_cast<int>(pages.size());
        pages.push_back(page);
    }
    if (pages.empty())
        return false;
    CPropSheet propSheet(QString::fromStdWString(sheet.caption), document, this, first);
    for (PropertyPage* page : pages)
        propSheet.AddPage(page);
    return propSheet.DoModal() == 1;
}
