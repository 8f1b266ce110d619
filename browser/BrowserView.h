// The browser's view: a web-engine view that shows the document's file, prints it through the print dialog
// and previews the print in a preview window. Of a frameset it prints the report frame, not the frames side
// by side.
#pragma once

#include <QDeadlineTimer>
#include <QUrl>
#include <QWebEngineView>

#include "platform/ui/CommandTarget.h"

class CBrowserDoc;
class QPrinter;

class CBrowserView : public QWebEngineView, public CommandTarget {
    Q_OBJECT
public:
    CBrowserView(CBrowserDoc& doc, QPrinter& printer, QWidget* parent = nullptr);

    // Navigates to the document's file, or shows an empty page when it has none.
    void OnInitialUpdate();
    // Prints the page into printer, or of a frameset the whole document of its report frame ("doc"), and
    // waits until it is done (at most timeoutMs); false when printing failed or took too long.
    bool PrintTo(QPrinter& printer, int timeoutMs = 60000);

    void OnFilePrint();
    void OnFilePrintPreview();

    static constexpr int kPrintTimeoutMs = 60000;

private:
    // The address of the document the report frame of the shown frameset holds; empty when the page has
    // no such frame or does not answer by the deadline.
    QUrl ReportFrameUrl(const QDeadlineTimer& deadline);
    // view's page printed into printer, waiting at most until the deadline.
    static bool PrintView(QWebEngineView& view, QPrinter& printer, const QDeadlineTimer& deadline);

    CBrowserDoc& doc_;
    QPrinter& printer_;
    bool printing_ = false;
    // Hidden: loads the report frame's document for printing.
    QWebEngineView* frameView_ = nullptr;
};
