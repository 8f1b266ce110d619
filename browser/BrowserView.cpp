// Navigation, printing and print preview of the browser view.
#include "browser/BrowserView.h"

#include <QEventLoop>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

#include "browser/BrowserDoc.h"
#include "platform/ui/StandardBox.h"

CBrowserView::CBrowserView(CBrowserDoc& doc, QPrinter& printer, QWidget* parent)
    : QWebEngineView(parent), doc_(doc), printer_(printer) {
    // Dropped files go to the frame, which opens them as the document.
    setAcceptDrops(false);
    OnCommand(57607, [this] { OnFilePrint(); });
    OnCommand(57609, [this] { OnFilePrintPreview(); });
    OnUpdateCommand(57607, [this](CommandUpdate& u) { u.Enable(!printing_); });
    OnUpdateCommand(57609, [this](CommandUpdate& u) { u.Enable(!printing_); });
}

void CBrowserView::OnInitialUpdate() {
    if (doc_.PathName().isEmpty())
        setUrl(QUrl(QStringLiteral("about:blank")));
    else
        setUrl(QUrl::fromLocalFile(doc_.PathName()));
}

namespace {
// The address of the frame named "doc", the report frame of the report's frameset page; "" on other pages.
const char* const ReportFrameScript =
    "(function() { for (var i = 0; i < window.frames.length; i++) {"
    "  if (window.frames[i].name === 'doc') return window.frames[i].location.href; }"
    "  return ''; })()";

// Runs loop until it is quit, or until the deadline.
void RunUntil(QEventLoop& loop, const QDeadlineTimer& deadline) {
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(std::max<qint64>(0, deadline.remainingTime())));
    loop.exec();
}
} // namespace

QUrl CBrowserView::ReportFrameUrl(const QDeadlineTimer& deadline) {
    // The answer may come after the deadline, when this call has returned.
    auto answer = std::make_shared<QString>();
    auto answered = std::make_shared<bool>(false);
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    page()->runJavaScript(QString::fromLatin1(ReportFrameScript), [=](const QVariant& value) {
        *answer = value.toString();
        *answered = true;
        if (waiting)
            waiting->quit();
    });
    if (!*answered)
        RunUntil(loop, deadline);
    return *answered ? QUrl(*answer) : QUrl();
}

bool CBrowserView::PrintView(QWebEngineView& view, QPrinter& printer, const QDeadlineTimer& deadline) {
    QEventLoop loop;
    bool success = false;
    bool finished = false;
    const auto connection = connect(&view, &QWebEngineView::printFinished, &loop, [&](bool ok) {
        success = ok;
        finished = true;
        loop.quit();
    });
    view.print(&printer);
    if (!finished)
        RunUntil(loop, deadline);
    disconnect(connection);
    return finished && success;
}

bool CBrowserView::PrintTo(QPrinter& printer, int timeoutMs) {
    if (printing_)
        return false;
    printing_ = true;
    const QDeadlineTimer deadline(timeoutMs);
    bool success = false;
    const QUrl frame = ReportFrameUrl(deadline);
    if (frame.isEmpty()) {
        success = PrintView(*this, printer, deadline);
    } else {
        if (!frameView_) {
            frameView_ = new QWebEngineView(this);
            frameView_->hide();
        }
        QEventLoop loop;
        bool loaded = false;
        const auto connection = connect(frameView_, &QWebEngineView::loadFinished, &loop, [&](bool ok) {
            loaded = ok;
            loop.quit();
        });
        // The whole document, wherever a link has scrolled the frame to.
        frameView_->setUrl(frame.adjusted(QUrl::RemoveFragment));
        RunUntil(loop, deadline);
        disconnect(connection);
        success = loaded && PrintView(*frameView_, printer, deadline);
    }
    printing_ = false;
    return success;
}

void CBrowserView::OnFilePrint() {
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!PrintTo(printer_))
        ShowError(this, tr("The page could not be printed."));
}

void CBrowserView::OnFilePrintPreview() {
    QPrintPreviewDialog preview(&printer_, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintTo(*printer); });
    preview.exec();
}
