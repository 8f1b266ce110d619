// CPrevView: the page picture, its zoom and the buttons of the preview bar.
#include "view/CPrevView.h"

#include "platform/qt/QtDeviceContext.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/Forms.h"
#include "view/CDravView.h"
#include "ui_PreviewBar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

CPrevView::CPrevView(CDravView& view, CommandRouter& router, QWidget* parent)
    : QWidget(parent), view(view), router(router) {
    setObjectName(QStringLiteral("CPrevView"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    bar = new QWidget(this);
    Ui::PreviewBar form;
    form.setupUi(bar);
    layout->addWidget(bar);
    area = new QScrollArea(this);
    area->setAlignment(Qt::AlignCenter);
    area->setBackgroundRole(QPalette::Dark);
    picture = new QLabel;
    area->setWidget(picture);
    layout->addWidget(area, 1);

    const auto button = [&](int id, void (CPrevView::*handler)()) {
        auto* b = FindControlAs<QAbstractButton>(bar, id);
        connect(b, &QAbstractButton::clicked, this, handler);
        return b;
    };
    button(58112, &CPrevView::OnClose);
    button(58116, &CPrevView::OnPrint);
    button(58117, &CPrevView::OnZoomIn);
    button(58118, &CPrevView::OnZoomOut);
    button(1469, &CPrevView::OnPageSetup)->setEnabled(router.IsHandled(324));
    button(1456, &CPrevView::OnPrintSetup)->setEnabled(router.IsHandled(57606));
    RenderPage();
    ShowPage();
}

void CPrevView::RenderPage() {
    QPrinter* printer = view.Printer();
    if (!printer)
        return;
    const QPageLayout layout = printer->pageLayout();
    const QRect paper = layout.fullRectPixels(PreviewDpi);
    const QRect printable = layout.paintRectPixels(PreviewDpi);
    QImage area(std::max(1, printable.width()), std::max(1, printable.height()), QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(PreviewDpi / 0.0254));
    area.setDotsPerMeterX(dotsPerMetre);
    area.setDotsPerMeterY(dotsPerMetre);
    area.fill(Qt::white);
    {
        QtDeviceContext dc(&area);
        dc.SetPrinting(true);
        view.OnPrint(dc, {0, 0, area.width(), area.height()});
    }
    page = QImage(std::max(1, paper.width()), std::max(1, paper.height()), QImage::Format_RGB32);
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.drawImage(printable.topLeft() - paper.topLeft(), area);
}

void CPrevView::ShowPage() {
    if (page.isNull())
        return;
    // Zoom 1 fits the page into the window; each step enlarges by half.
    const QSize room = area->viewport()->size() - QSize(16, 16);
    const double fit = std::min(room.width() / double(page.width()), room.height() / double(page.height()));
    const double f = std::max(0.05, fit) * zoom;
    picture->setPixmap(QPixmap::fromImage(page.scaled(std::max(1, int(page.width() * f)),
                                                      std::max(1, int(page.height() * f)),
                                                      Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture->resize(picture->pixmap().size());
}

void CPrevView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShowPage();
}

void CPrevView::Restart() {
    view.OnPreparePrinting(false);
    RenderPage();
    ShowPage();
}

void CPrevView::OnClose() {
    view.OnEndPrintPreview();
}

void CPrevView::OnPrint() {
    CDravView& v = view;
    v.OnEndPrintPreview();
    v.OnFilePrint(true);
}

void CPrevView::OnZoomIn() {
    zoom = std::min(zoom * 1.5, 8.0);
    ShowPage();
}

void CPrevView::OnZoomOut() {
    zoom = std::max(zoom / 1.5, 1.0);
    ShowPage();
}

void CPrevView::OnPageSetup() {
    if (router.Execute(324))
        Restart();
}

void CPrevView::OnPrintSetup() {
    if (router.Execute(57606))
        Restart();
}
