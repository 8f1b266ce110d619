// CPrevView: the program's print preview, shown by the main frame in place of the view. It draws the one
// page through the view's printing code into a picture of the paper and shows it with the preview bar
// (template 357): Print, zoom in and out, Page Setup, Print Setup and Close.
#pragma once

#include <QImage>
#include <QWidget>

class CDravView;
class CommandRouter;
class QLabel;
class QScrollArea;

class CPrevView : public QWidget {
    Q_OBJECT
public:
    // Resolution of the preview's picture of the page.
    static constexpr int PreviewDpi = 150;

    CPrevView(CDravView& view, CommandRouter& router, QWidget* parent = nullptr);

    // Draws the page again with a new print transform (after page setup or print setup).
    void Restart();
    const QImage& PageImage() const { return page; }
    QWidget* Bar() const { return bar; }
    double Zoom() const { return zoom; }

    void OnClose();
    void OnPrint();
    void OnZoomIn();
    void OnZoomOut();
    void OnPageSetup();
    void OnPrintSetup();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void RenderPage();
    void ShowPage();

    CDravView& view;
    CommandRouter& router;
    QWidget* bar = nullptr;
    QScrollArea* area = nullptr;
    QLabel* picture = nullptr;
    QImage page;
    double zoom = 1.0; // 1: the whole page fits
};
