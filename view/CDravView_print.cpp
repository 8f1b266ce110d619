// CDravView: printing one page at the page layout's scale with the drawing centred in the printable area, the
// page decorations over it, and the start and end of printing and of the print preview.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "platform/qt/QtDeviceContext.h"
#include "platform/ui/CommandUi.h"
#include "view/CMainFrame.h"
#include "view/CPrevView.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

bool CDravView::OnPreparePrinting(bool showDialog) {
    // Tells the next OnPrint to fit the drawing to the page; a cancelled dialog takes this back,
    // so the screen view keeps its scale.
    printSetup = true;
    if (!showDialog || !printer)
        return true;
    QPrintDialog dialog(printer, this);
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() == QDialog::Accepted)
        return true;
    printSetup = false;
    return false;
}

void CDravView::OnPrint(gfx::DeviceContext& dc, const gfx::Rect& drawRect) {
    if (!document)
        return;
    document->UpdatePrinterMetrics();
    // Shrinks the rubber line to a point, so that no line left from the last mouse move has any
    // length on the page.
    dragLine->SetStartPoint(0.0, 0.0);
    dragLine->SetEndPoint(0.0, 0.0);
    dc.SetWindowOrg({drawRect.left, -drawRect.top});
    PageSettings& page = document->pageSettings;
    if (printSetup) {
        page.unitsPerMetreX = GetUnitsPerMetreX(dc);
        page.unitsPerMetreY = GetUnitsPerMetreY(dc);
        zoomFactor = 1.0;
        const PrintableRect R = page.GetPrintableRect();
        // Device units per drawing unit: 10000 units per metre at a print scale of 50 give 200.
        const double s = page.unitsPerMetreX / page.GetPrintScale();
        const Pt c = document->GetExtentsCenter();
        // With a title block the drawing moves up by 0.0125 m of paper, 125 units at 10000 per
        // metre.
        const double t = page.bigTitleBlock || page.smallTitleBlock ? 0.0125 * page.unitsPerMetreY : 0.0;
        const Pt origin = page.GetOrigin();
        ApplyScale(s);
        // Puts the extents centre in the middle of the printable width, shifted by the page
        // origin. With R from 100 to 2100, c.x = 5, s = 200 and no origin, the offset is 1100 -
        // 1000 = 100.
        viewMatrix[2][0] = origin.x * page.unitsPerMetreX + (R.left + (R.right - R.left) * 0.5) - c.x * s;
        // Device y grows downwards, so the signs of the origin and the centre are the reverse of
        // those for x.
        viewMatrix[2][1] = (R.bottom - R.top) * 0.5 + R.top - origin.y * page.unitsPerMetreY + c.y * s - t;
        // Later calls reuse this matrix until printing is prepared again.
        printSetup = false;
    }
    OnDraw(dc);
    page.DrawDecorations(*this, dc);
}

void CDravView::OnEndPrinting() {
    if (mainFrame)
        mainFrame->ApplyBarVisibility();
    // OnPrint left the page's scale and offsets in the view's own matrix, so the screen needs a
    // new fit.
    OnZoomAll();
}

void CDravView::OnEndPrintPreview() {
    if (mainFrame)
        mainFrame->EndPrintPreview();
    OnEndPrinting();
}

bool CDravView::PrintPage(QPrinter& target) {
    {
        QtDeviceContext dc(&target);
        if (dc.GetDeviceCaps(gfx::HORZRES) <= 0)
            return false;
        OnPrint(dc, {0, 0, dc.GetDeviceCaps(gfx::HORZRES), dc.GetDeviceCaps(gfx::VERTRES)});
    }
    // Runs after the block above has destroyed the device context, so the page is finished before
    // the view changes.
    OnEndPrinting();
    return true;
}

void CDravView::OnFilePrint(bool showDialog) {
    if (!document || !printer)
        return;
    if (!OnPreparePrinting(showDialog))
        return;
    PrintPage(*printer);
}

void CDravView::OnPrintPreview() {
    if (!document || !printer || !mainFrame) {
        AskUser(QCoreApplication::translate("Strings", "Command failed.").toStdWString(), kProductName,
                PromptButtons::Ok);
        return;
    }
    // Without the dialog this cannot be refused, so the result is not checked; the call is needed
    // for the page fit it requests.
    OnPreparePrinting(false);
    mainFrame->BeginPrintPreview(std::make_unique<CPrevView>(*this, mainFrame->Commands().Router()));
}
