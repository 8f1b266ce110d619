// Printing one page to PDF and the print preview, measured on the page. A 5 m line at 1:50 is 100 mm on
// paper; the drawing's centre lies on the centre of the printable area (margins 15, 10, 15, 15 mm) raised by
// 12.5 mm for the title block; the title blocks are 25 mm high at the bottom right of the printable area, 80
// mm (small) or 190 - 15 - 10 = 165 mm (big) wide. The PDF is rasterised by poppler's pdftoppm at 300 dpi.
#include "ViewTestSupport.h"

#include "drafting/DrawLine.h"
#include "platform/ui/Forms.h"
#include "view/CPrevView.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr double Dpi = 300.0;
double Mm(int pixels, double dpi = Dpi) {
    return pixels * 25.4 / dpi;
}
int Px(double mm, double dpi = Dpi) {
    return static_cast<int>(mm / 25.4 * dpi + 0.5);
}

bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The longest run of dark pixels along row y (or column x) within [from, to) pixels: start and length.
struct DarkRun {
    int start = 0, length = 0;
};
DarkRun LongestRun(const QImage& image, bool row, int at, int from, int to) {
    DarkRun best, current;
    for (int i = from; i < to; ++i) {
        const bool dark = row ? Dark(image, i, at) : Dark(image, at, i);
        if (dark) {
            if (current.length == 0)
                current.start = i;
            ++current.length;
            if (current.length > best.length)
                best = current;
        } else {
            current.length = 0;
        }
    }
    return best;
}

// The row between two heights (mm) holding the longest dark run, and that run.
std::pair<int, DarkRun> LongestRowRun(const QImage& image, double topMm, double bottomMm, double leftMm,
                                      double rightMm) {
    std::pair<int, DarkRun> best{0, {}};
    for (int y = Px(topMm); y < Px(bottomMm); ++y) {
        const DarkRun run = LongestRun(image, true, y, Px(leftMm), Px(rightMm));
        if (run.length > best.second.length)
            best = {y, run};
    }
    return best;
}

std::pair<int, DarkRun> LongestColumnRun(const QImage& image, double leftMm, double rightMm, double topMm,
                                         double bottomMm) {
    std::pair<int, DarkRun> best{0, {}};
    for (int x = Px(leftMm); x < Px(rightMm); ++x) {
        const DarkRun run = LongestRun(image, false, x, Px(topMm), Px(bottomMm));
        if (run.length > best.second.length)
            best = {x, run};
    }
    return best;
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        program = std::make_unique<RunningProgram>(QStringList{});
        ASSERT_TRUE(program->started);
        doc = program->app->GetActiveDocument();
        ASSERT_NE(doc, nullptr);
        auto line = std::make_unique<DrawLine>(doc, Pt(0, 0, 0), Pt(5, 0, 0));
        line->SetLayerName(doc->GetLayer(0)->GetName());
        line->attributeIndex = 1;
        doc->AddObject(std::move(line));
        doc->pageSettings.SetScale(50);
    }

    // Prints to a PDF and rasterises it; the page image, or a null image when a tool failed.
    QImage PrintPage(bool landscape, bool bigBlock, const QString& name) {
        QPrinter& printer = program->app->Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        pdf = dir.filePath(name + ".pdf");
        printer.setOutputFileName(pdf);
        program->app->SetPrinterOrientation(landscape);
        program->app->ApplyPrinterSettings();
        doc->pageSettings.bigTitleBlock = bigBlock;
        doc->pageSettings.smallTitleBlock = !bigBlock;
        program->app->GetView()->OnFilePrint(false);
        const QString stem = dir.filePath(name);
        if (QProcess::execute("pdftoppm", {"-r", "300", "-gray", "-singlefile", pdf, stem}) != 0)
            return {};
        return QImage(stem + ".pgm");
    }

    QString PdfText() {
        QProcess text;
        text.start("pdftotext", {"-layout", pdf, "-"});
        text.waitForFinished();
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    QTemporaryDir dir;
    std::unique_ptr<RunningProgram> program;
    CDravDoc* doc = nullptr;
    QString pdf;
};

TEST_F(PrintTest, OnePageAtTheScaleWithEachTitleBlockInBothOrientations) {
    struct Case {
        const char* name;
        bool landscape, big;
        double pageWidth, pageHeight; // mm
    };
    const Case cases[] = {
        {"portrait-small", false, false, 210, 297},
        {"portrait-big", false, true, 210, 297},
        {"landscape-small", true, false, 297, 210},
        {"landscape-big", true, true, 297, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage page = PrintPage(c.landscape, c.big, c.name);
        ASSERT_FALSE(page.isNull());
        EXPECT_NEAR(Mm(page.width()), c.pageWidth, 0.5);
        EXPECT_NEAR(Mm(page.height()), c.pageHeight, 0.5);
        const double left = 15, right = c.pageWidth - 10, top = 15, bottom = c.pageHeight - 15;

        // The 5 m line: 100 mm long (plus its round caps of 0.18 mm pen width), centred 12.5 mm above the
        // middle of the printable area.
        const double centreX = (left + right) / 2, centreY = (top + bottom) / 2 - 12.5;
        const auto [lineY, line] = LongestRowRun(page, top + 20, bottom - 40, left + 5, right - 5);
        EXPECT_NEAR(Mm(line.length), 100.0, 0.5);
        EXPECT_NEAR(Mm(line.start), centreX - 50, 0.5);
        EXPECT_NEAR(Mm(lineY), centreY, 0.5);

        // The border around the printable area.
        const auto [borderY, border] = LongestRowRun(page, top - 2, top + 2, 0, c.pageWidth);
        EXPECT_NEAR(Mm(borderY), top, 0.5);
        EXPECT_NEAR(Mm(border.start), left, 0.5);
        EXPECT_NEAR(Mm(border.length), right - left, 0.8);

        // The title block: its top edge 25 mm above the bottom of the area, its left edge and height.
        const double width = c.big ? 165 : 80;
        const auto [blockY, blockTop] = LongestRowRun(page, bottom - 27, bottom - 23, left + 5, right + 2);
        EXPECT_NEAR(Mm(blockY), bottom - 25, 0.5);
        EXPECT_NEAR(Mm(blockTop.start), right - width, 0.5);
        EXPECT_NEAR(Mm(blockTop.length), width, 0.8);
        const auto [edgeX, edge] =
            LongestColumnRun(page, right - width - 2, right - width + 2, bottom - 30, bottom + 2);
        EXPECT_NEAR(Mm(edgeX), right - width, 0.5);
        EXPECT_NEAR(Mm(edge.length), 25, 0.8);

        // The line between the first two rows: through the fields right of the project field (big), left of
        // the scale field (small).
        const double rowLine = c.big ? 80 : 55;
        EXPECT_NEAR(Mm(LongestRowRun(page, bottom - 18, bottom - 16, right - 82, right + 2).second.length),
                    rowLine, 0.8);
        if (c.big) {
            EXPECT_LT(
                Mm(LongestRowRun(page, bottom - 18, bottom - 16, right - 163, right - 84).second.length), 20);
        }

        const QString text = PdfText();
        EXPECT_TRUE(text.contains("Scale: 1 / 50")) << text.toStdString();
        EXPECT_TRUE(text.contains("First-order analysis, without shear deformations")) << text.toStdString();
        EXPECT_EQ(text.contains("Project:"), c.big) << text.toStdString();
    }
}

// A page layout read with a left margin of 1e100 m: the printable area runs from the right margin (200 mm) to
// the end of the device range, the white mask of the left margin covers the page up to there and the drawing
// lies beyond it, so nothing dark stands left of the right margin.
TEST_F(PrintTest, AMarginBeyondThePageMasksThePageUpToTheRightMargin) {
    doc->SetModifiedFlag(false);
    ASSERT_TRUE(program->app->OpenDocumentFile(
        QStringLiteral(VELMORA_SOURCE_DIR "/tests/fuzz/corpus/document_fuzz/huge-page-margin.vmd")
            .toStdWString()));
    EXPECT_EQ(doc->pageSettings.leftMargin, 1e100);
    const QImage page = PrintPage(false, false, "margin");
    ASSERT_FALSE(page.isNull());
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < Px(199); ++x)
            dark += Dark(page, x, y);
    EXPECT_EQ(dark, 0);
}

TEST_F(PrintTest, PrintingEndsWithTheScreenZoomAgain) {
    CDravView* view = program->app->GetView();
    view->OnZoomAll();
    const double screenScale = view->GetViewMatrix()[0][0];
    ASSERT_FALSE(PrintPage(false, false, "zoom").isNull());
    EXPECT_NEAR(view->GetViewMatrix()[0][0], screenScale, 1e-9);
    EXPECT_FALSE(view->IsPrintSetupPending());
}

TEST_F(PrintTest, ThePreviewShowsThePageInPlaceOfTheView) {
    CMainFrame* frame = program->app->GetMainFrame();
    CDravView* view = program->app->GetView();
    view->OnZoomAll();
    const double screenScale = view->GetViewMatrix()[0][0];
    program->app->Router().Execute(57609);
    auto* preview = qobject_cast<CPrevView*>(frame->PrintPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(frame->ToolBar(128)->isHidden());
    const QImage& page = preview->PageImage();
    // A4 at 150 dpi; the line 100 mm long from 57.5 mm, 136 mm down.
    const double dpi = CPrevView::PreviewDpi;
    EXPECT_NEAR(Mm(page.width(), dpi), 210, 0.5);
    EXPECT_NEAR(Mm(page.height(), dpi), 297, 0.5);
    const int y = Px(136, dpi);
    DarkRun line;
    for (int row = y - 3; row <= y + 3; ++row) {
        const DarkRun r = LongestRun(page, true, row, Px(20, dpi), Px(190, dpi));
        if (r.length > line.length)
            line = r;
    }
    EXPECT_NEAR(Mm(line.length, dpi), 100, 0.6);
    EXPECT_NEAR(Mm(line.start, dpi), 57.5, 0.6);
    // Page Setup is there now that its dialog is; Close gives the view its bars and its zoom back.
    EXPECT_TRUE(FindControl(preview->Bar(), 1469)->isEnabled());
    preview->OnClose();
    ProcessEvents();
    EXPECT_EQ(frame->PrintPreview(), nullptr);
    EXPECT_FALSE(frame->ToolBar(128)->isHidden());
    EXPECT_NEAR(view->GetViewMatrix()[0][0], screenScale, 1e-9);
}

} // namespace
