#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEnginePage>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

#include "browser/AboutDlg.h"
#include "browser/BrowserApp.h"
#include "browser/BrowserDoc.h"
#include "browser/BrowserView.h"
#include "browser/MainFrame.h"
#include "browser/WebEngineSetup.h"
#include "platform/sys/Prompt.h"
#include "platform/ui/Forms.h"
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "report/Protocol.h"
#include "tests/language/ExampleReport.h"
#include "tests/platform/ui/FormDriving.h"

namespace {

constexpr int kLoadTimeoutMs = 60000;

std::unique_ptr<QApplication> application;

// Ends the application, and with it the web engine, before the program's static destruction: the engine's
// threads must be stopped while its statics still exist.
class ApplicationEnd : public ::testing::Environment {
public:
    void TearDown() override { application.reset(); }
};

[[maybe_unused]] ::testing::Environment* const end = ::testing::AddGlobalTestEnvironment(new ApplicationEnd);

QApplication& BrowserTestApp() {
    static int argc = 1;
    static char name[] = "velmora_browser_tests";
    static char* argv[] = {name, nullptr};
    if (!application) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        PrepareWebEngine();
        application = std::make_unique<QApplication>(argc, argv);
    }
    return *application;
}

// Writes text as UTF-16LE with the byte-order mark U+FEFF, as the report writer writes its pages.
void WriteUtf16(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    file.write(bytes);
}

// Runs script in the page and waits for its result.
QVariant RunJs(QWebEnginePage* page, const QString& script) {
    QVariant result;
    bool done = false;
    QEventLoop loop;
    page->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    return result;
}

// Report files written by the test; the start-up checks that stop before the web engine runs use it as it is.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        BrowserTestApp();
        ASSERT_TRUE(dir.isValid());
        // A folder and file names with blanks, as a document "Portal Frame.vmd" gives them.
        ASSERT_TRUE(QDir(dir.path()).mkpath("my reports"));
        folder = dir.filePath("my reports");
        // The head as the report writer gives it: CR LF line ends and the charset name "UNICODE-1-1", which
        // the engine does not know, so the byte-order mark alone tells the encoding.
        const QString head = "<html>\r\n<head>\r\n<meta http-equiv=\"content-type\" "
                             "content=\"text/html; charset=UNICODE-1-1\">\r\n";
        WriteUtf16(folder + "/Portal Frame.frm.htm",
                   head + "<title>Portal Frame</title></head>\r\n"
                          "<frameset cols=\"25%,75%\">\r\n"
                          "<frame name=\"menu\" src=\"Portal%20Frame.mnu.htm\">\r\n"
                          "<frame name=\"report\" src=\"Portal%20Frame.htm\">\r\n"
                          "</frameset></html>\r\n");
        WriteUtf16(folder + "/Portal Frame.mnu.htm",
                   head + QString::fromUtf8("</head><body><a href=\"Portal%20Frame.htm#reactions\" "
                                            "target=\"report\">Auflagerkräfte</a></body></html>\r\n"));
        WriteUtf16(folder + "/Portal Frame.htm",
                   QString::fromUtf8("<html><body style=\"background:#204080;color:#ffffff\">"
                                     "<h1>Calculation report</h1><a name=\"reactions\"></a>"
                                     "<p>Support reactions: Σ H = 0.00 kN, σ = 12.5 N/mm²</p>"
                                     "</body></html>"));
        frameset = folder + "/Portal Frame.frm.htm";
    }

    bool WaitForLoad(CBrowserView* view) {
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        return loaded.wait(kLoadTimeoutMs) && loaded.first().first().toBool();
    }

    QTemporaryDir dir;
    QString folder, frameset;
};

// The tests that run the web engine. Its Chromium trips AddressSanitizer inside the engine library
// (new-delete-type-mismatch in WebContentsAdapter), so they skip themselves in the sanitizer build.
class BrowserEngineTest : public BrowserTest {
protected:
    void SetUp() override {
#ifdef VELMORA_SANITIZE
        GTEST_SKIP() << "the web engine does not run under AddressSanitizer";
#endif
        BrowserTest::SetUp();
    }
};

TEST_F(BrowserEngineTest, ShowsTheFramesetNamedOnTheCommandLine) {
    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser", frameset}));
    EXPECT_EQ(app.FileName(), frameset);
    ASSERT_TRUE(WaitForLoad(app.View()));
    EXPECT_EQ(app.View()->url(), QUrl::fromLocalFile(frameset));
    EXPECT_EQ(app.MainFrame()->windowTitle(), " ");

    QWebEnginePage* page = app.View()->page();
    EXPECT_EQ(RunJs(page, "window.frames.length").toInt(), 2);
    // The frames are read once they have loaded; UTF-16 text must arrive as written.
    QString report, menu;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            report =
                RunJs(page, "window.frames[1].document.body ? window.frames[1].document.body.innerText : ''")
                    .toString();
            menu =
                RunJs(page, "window.frames[0].document.body ? window.frames[0].document.body.innerText : ''")
                    .toString();
            return !report.isEmpty() && !menu.isEmpty();
        },
        kLoadTimeoutMs));
    EXPECT_TRUE(report.contains(QString::fromUtf8("Support reactions: Σ H = 0.00 kN, σ = 12.5 N/mm²")))
        << report.toStdString();
    EXPECT_TRUE(menu.contains(QString::fromUtf8("Auflagerkräfte"))) << menu.toStdString();

    // The window shows the page: its picture holds the report's background colour.
    bool painted = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QImage image = app.MainFrame()->grab().toImage();
            int blue = 0;
            for (int y = 0; y < image.height(); y += 4)
                for (int x = 0; x < image.width(); x += 4)
                    blue += image.pixelColor(x, y) == QColor(0x20, 0x40, 0x80);
            painted = blue > 100;
            return painted;
        },
        20000));
    EXPECT_TRUE(painted);
}

TEST_F(BrowserEngineTest, PrintsThePageToPdf) {
    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser", folder + "/Portal Frame.htm"}));
    ASSERT_TRUE(WaitForLoad(app.View()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath("report.pdf");
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(app.View()->PrintTo(printer, 30000));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1)
        << "no page object";
}

TEST_F(BrowserEngineTest, PrintPreviewShowsThePages) {
    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser", folder + "/Portal Frame.htm"}));
    ASSERT_TRUE(WaitForLoad(app.View()));
    int pages = -1;
    // The preview window renders the page before it shows; read it once it is up, then close it.
    WhenModal<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog* preview) {
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                pages = widget->pageCount();
            preview->reject();
        },
        [&] { app.Router().Execute(57609); });
    EXPECT_GE(pages, 1);
}

TEST_F(BrowserEngineTest, StartsEmptyWithToolbarLogoAndHiddenMenu) {
    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser"}));
    EXPECT_TRUE(app.FileName().isEmpty());
    EXPECT_TRUE(app.Document()->PathName().isEmpty());
    CMainFrame* frame = app.MainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame, 10000));
    EXPECT_TRUE(frame->menuBar()->isHidden());
    const QList<QAction*> popups = frame->menuBar()->actions();
    ASSERT_EQ(popups.size(), 1);
    EXPECT_FALSE(popups[0]->isEnabled());
    EXPECT_EQ(popups[0]->menu()->actions().size(), 6);
    ASSERT_NE(frame->ToolBar(), nullptr);
    ASSERT_EQ(frame->ToolBar()->actions().size(), 2);
    EXPECT_EQ(frame->ToolBar()->actions()[0]->data().toInt(), 57607);
    EXPECT_EQ(frame->ToolBar()->actions()[1]->data().toInt(), 57609);
    EXPECT_TRUE(frame->LogoBar()->isVisible());
    ASSERT_NE(frame->LogoControl(), nullptr);
    EXPECT_FALSE(qobject_cast<QLabel*>(frame->LogoControl())->pixmap().isNull());
    EXPECT_TRUE(frame->ToolBar()->actions()[0]->isEnabled());
}

TEST_F(BrowserTest, AMissingFileGivesAMessageAndEndsTheStart) {
    ScriptedPrompt script;
    CBrowserApp app;
    const QString missing = folder + "/No Such Report.htm";
    EXPECT_FALSE(app.InitInstance({"browser", missing}));
    ASSERT_EQ(script.Records().size(), 1u);
    EXPECT_NE(script.Records()[0].text.find(missing.toStdWString()), std::wstring::npos);
    EXPECT_EQ(app.MainFrame(), nullptr);
    // A folder is no report either.
    CBrowserApp second;
    EXPECT_FALSE(second.InitInstance({"browser", folder}));
    EXPECT_EQ(script.Records().size(), 2u);
}

TEST_F(BrowserEngineTest, LogoClickOpensTheAboutBox) {
    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser"}));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.MainFrame(), 10000));
    for (int command : {0, 57664}) {
        int shownTemplate = 0;
        WhenModal<QDialog>(
            [&](QDialog* about) {
                shownTemplate = TemplateNumber(about);
                FindControlAs<QAbstractButton>(about, 1)->click();
            },
            [&] {
                if (command == 0)
                    QTest::mouseClick(app.MainFrame()->LogoControl(), Qt::LeftButton);
                else
                    app.Router().Execute(command);
            });
        EXPECT_EQ(shownTemplate, 100) << "command " << command;
    }
}

TEST_F(BrowserEngineTest, OpenAndNewChangeWhatTheViewShows) {
    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser", frameset}));
    ASSERT_TRUE(WaitForLoad(app.View()));
    const QString report = folder + "/Portal Frame.htm";
    ASSERT_TRUE(app.OpenDocumentFile(report));
    ASSERT_TRUE(WaitForLoad(app.View()));
    EXPECT_EQ(app.View()->url(), QUrl::fromLocalFile(report));
    // New by its key (Ctrl+N) while the page has the focus: the menu bar is hidden, its keys still work.
    app.MainFrame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.MainFrame(), 10000));
    app.View()->setFocus();
    QWidget* target = app.View()->focusProxy() ? app.View()->focusProxy() : app.View();
    QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(app.Document()->PathName().isEmpty());
    ScriptedPrompt script;
    EXPECT_FALSE(app.OpenDocumentFile(folder + "/gone.htm"));
    EXPECT_EQ(script.Records().size(), 1u);
}

// "file://" glued to the path would cut a name at '#' or '?' and misread '%': the address is built from the
// path as a local file, so such names are shown whole.
TEST_F(BrowserEngineTest, NamesWithUrlCharactersAreShownWhole) {
    const QString odd = folder + "/Frame #2 ?100% [x].htm";
    WriteUtf16(odd, "<html><body><p>odd name</p></body></html>");
    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser", odd}));
    ASSERT_TRUE(WaitForLoad(app.View()));
    EXPECT_EQ(app.View()->url().toLocalFile(), odd);
    EXPECT_EQ(RunJs(app.View()->page(), "document.body.innerText").toString(), "odd name");
}

TEST(BrowserCommandLineTest, FileArgumentSkipsSwitches) {
    const struct {
        QStringList arguments;
        const char* file;
    } cases[] = {
        {{"browser"}, ""},
        {{"browser", "/tmp/my report.frm.htm"}, "/tmp/my report.frm.htm"},
        {{"browser", "--no-sandbox", "a.htm", "b.htm"}, "a.htm"},
        {{"browser", "--", "-odd.htm"}, "-odd.htm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBrowserApp::FileArgument(c.arguments).toStdString(), c.file);
}

// The console messages of the page and its frames, errors apart.
class RecordingPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override {
        if (level == ErrorMessageLevel)
            errors << QString("%1:%2: %3").arg(source).arg(line).arg(message);
    }
};

// A report written by the report writer for a document in a folder with blanks and '#': the frameset shows
// the navigation tree and the report, the tree's script opens and closes paragraphs, and its links move the
// report frame to their anchors, all without a script error.
TEST_F(BrowserEngineTest, WrittenReportShowsItsTreeAndFollowsItsLinks) {
    ProgramPaths& paths = GetProgramPaths();
    const std::wstring savedFolder = paths.GetProgramFolder(), savedDocument = paths.GetDocumentPath();
    paths.SetProgramFolder(QString(VELMORA_PROGRAM_DIR).toStdWString());
    ASSERT_TRUE(QDir(dir.path()).mkpath("job #7"));
    const QString document = dir.filePath("job #7/Portal Frame.vmd");
    paths.SetDocumentPath(document.toStdWString());
    FrameModel model;
    ASSERT_TRUE(model.ReadLanguageFile(0));
    for (const double x : {0.0, 6.0}) {
        Node* node = model.AddNode(std::make_unique<Node>(x, 0.0));
        node->Name = model.MakeNodeName();
        auto support = std::make_unique<Support>(&model);
        support->StiffnessX = support->StiffnessZ = -1.0;
        node->SetSupport(std::move(support));
    }
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = L"FE01";
    beam->StartNodeName = L"N01";
    beam->EndNodeName = L"N02";
    model.AddBeam(std::move(beam));
    model.Report.SetLoadCaseResponses(false);
    Protocol report(model);
    report.BuildReport(false);
    ASSERT_TRUE(report.WriteReport());
    const QString frameset = QString::fromStdWString(paths.GetReportFramesetFile());
    paths.SetProgramFolder(savedFolder);
    paths.SetDocumentPath(savedDocument);

    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser"}));
    app.MainFrame()->resize(900, 500);
    auto* page = new RecordingPage(app.View());
    app.View()->setPage(page);
    ASSERT_TRUE(app.OpenDocumentFile(frameset));
    ASSERT_TRUE(WaitForLoad(app.View()));
    const QString menuText = "window.frames[0].document.body ? window.frames[0].document.body.innerText : ''";
    const QString reportText =
        "window.frames[1].document.body ? window.frames[1].document.body.innerText : ''";
    QString menu, shown;
    // Init has given the closed paragraphs their texts: the structural model (text 9) and the static loads.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            menu = RunJs(page, menuText).toString();
            shown = RunJs(page, reportText).toString();
            return menu.contains("Structural model") && shown.contains("FE01");
        },
        kLoadTimeoutMs))
        << menu.toStdString() << "\n---\n"
        << shown.toStdString();
    EXPECT_TRUE(menu.contains("Portal Frame")) << menu.toStdString();
    EXPECT_TRUE(menu.contains("Static loads")) << menu.toStdString();
    EXPECT_FALSE(menu.contains("Nodes")) << "paragraphs start closed";
    EXPECT_TRUE(shown.contains("Velmora R")) << shown.toStdString();

    // A click on the first image opens the structural model: its four entries follow it.
    RunJs(page, "window.frames[0].document.images[0].click()");
    EXPECT_EQ(RunJs(page, "window.frames[0].document.links[1].innerText").toString(), "Nodes");
    EXPECT_EQ(RunJs(page, "window.frames[0].document.links[5].innerText").toString().left(12),
              "Static loads");
    EXPECT_TRUE(
        RunJs(page, "window.frames[0].document.images[0].src").toString().endsWith("/jpg/treeopen.jpg"));
    EXPECT_TRUE(
        RunJs(page, "window.frames[0].document.images[9].src").toString().endsWith("/jpg/treelast.jpg"));

    // Its last entry, the materials, shows the report at the materials table.
    RunJs(page, "window.frames[0].document.links[4].click()");
    QString hash;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            hash = RunJs(page, "window.frames[1].location.hash").toString();
            return hash == "#materials";
        },
        kLoadTimeoutMs))
        << hash.toStdString();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return RunJs(page, "Math.abs(window.frames[1].document.getElementsByName('materials')[0]"
                               ".getBoundingClientRect().top) < 2 || window.frames[1].scrollY > 0")
                .toBool();
        },
        10000));
    EXPECT_GT(RunJs(page, "window.frames[1].scrollY").toDouble(), 0.0);
    EXPECT_TRUE(RunJs(page, "window.frames[1].location.pathname")
                    .toString()
                    .endsWith("/job%20%237/Portal%20Frame.htm"));

    // A second click closes the paragraph again.
    RunJs(page, "window.frames[0].document.images[0].click()");
    EXPECT_EQ(RunJs(page, "window.frames[0].document.links[1].innerText").toString().left(12),
              "Static loads");
    EXPECT_TRUE(page->errors.isEmpty()) << page->errors.join("\n").toStdString();
}

// The report of an analysed beam with every result chapter: the browser shows the result tables, and every
// link of the navigation tree names exactly one anchor of the report frame.
TEST_F(BrowserEngineTest, AnalysedReportShowsItsResultChaptersAndEveryLinkHasOneTarget) {
    ProgramPaths& paths = GetProgramPaths();
    const std::wstring savedFolder = paths.GetProgramFolder(), savedDocument = paths.GetDocumentPath();
    paths.SetProgramFolder(QString(VELMORA_PROGRAM_DIR).toStdWString());
    const QString document = dir.filePath("Beam.vmd");
    paths.SetDocumentPath(document.toStdWString());
    FrameModel model;
    ASSERT_TRUE(model.ReadLanguageFile(0));
    for (const double x : {0.0, 6.0}) {
        Node* node = model.AddNode(std::make_unique<Node>(x, 0.0));
        node->Name = x == 0.0 ? L"N01" : L"N02";
        auto support = std::make_unique<Support>(&model);
        support->Name = node->Name;
        support->StiffnessX = x == 0.0 ? -1.0 : 0.0;
        support->StiffnessZ = -1.0;
        node->SetSupport(std::move(support));
    }
    auto material = std::make_unique<Material>();
    material->Name = L"S235";
    material->Type = Material::TypeSteel;
    material->E = 2.1e8;
    material->G = 8.1e7;
    material->Rho = 7850.0;
    model.AddMaterial(std::move(material));
    auto section = std::make_unique<Section>();
    section->Series = L"SE";
    section->Name = L"R1";
    section->h = 0.3;
    section->A = 0.01;
    section->Avz = 0.005;
    section->Iy = 0.0001;
    model.AddSection(std::move(section));
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = L"FE01";
    beam->StartNodeName = L"N01";
    beam->EndNodeName = L"N02";
    beam->MaterialName = L"S235";
    beam->SetSection(L"SE", L"R1");
    auto load = std::make_unique<DistributedLoad>();
    load->LoadCaseName = L"LC01";
    load->distl = 6.0;
    load->lleft = load->lright = -10.0;
    model.AddBeam(std::move(beam))->AddDistributedLoad(std::move(load));
    auto combination = std::make_unique<LoadCombination>(&model);
    combination->Name = L"LCB01";
    combination->Add(L"LC01", 1.35);
    model.AddLoadCombination(std::move(combination));
    ASSERT_TRUE(model.Analyse(true));
    ReportSettings& s = model.Report;
    s.SetLoadCaseResponses(true);
    s.SetCombinationResponses(true);
    s.SetEnvelopes(true);
    s.LCaseReac = s.LCaseMom = s.LCaseBdisp = s.LCaseNdisp = true;
    s.LCombReac = s.LCombMom = s.LCombBdisp = s.LCombNdisp = true;
    s.MinMaxReac = s.MinMaxMom = s.MinMaxBdisp = s.MinMaxNdisp = s.MinMaxAs = s.MinMaxStress = true;
    s.MDMmat = s.BeamMatrices = s.BillOfMaterials = true;
    Protocol report(model);
    report.BuildReport(true);
    ASSERT_TRUE(report.WriteReport());
    const QString frameset = QString::fromStdWString(paths.GetReportFramesetFile());
    paths.SetProgramFolder(savedFolder);
    paths.SetDocumentPath(savedDocument);

    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser"}));
    auto* page = new RecordingPage(app.View());
    app.View()->setPage(page);
    ASSERT_TRUE(app.OpenDocumentFile(frameset));
    ASSERT_TRUE(WaitForLoad(app.View()));
    QString shown;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shown =
                RunJs(page, "window.frames[1].document.body ? window.frames[1].document.body.innerText : ''")
                    .toString();
            return shown.contains("Support reactions") && shown.contains("Matrix displacement method");
        },
        kLoadTimeoutMs))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains("Element displacements")) << shown.toStdString();
    // Every link's fragment names one element of the report frame; the answer lists those that do not,
    // then the number of links.
    const QString check =
        "(function() { var menu = window.frames[0], doc = window.frames[1].document, bad = [];"
        "  for (var i = 0; i < menu.linksource.length; i++) {"
        "    var name = decodeURIComponent(menu.linksource[i].split('#')[1] || '');"
        "    if (doc.getElementsByName(name).length != 1) bad.push(name);"
        "  }"
        "  return bad.join(',') + '|' + menu.linksource.length; })()";
    const QString answer = RunJs(page, check).toString();
    EXPECT_TRUE(answer.startsWith("|")) << answer.toStdString();
    EXPECT_GT(answer.mid(1).toInt(), 20) << answer.toStdString();
    EXPECT_TRUE(page->errors.isEmpty()) << page->errors.join("\n").toStdString();
}

// The pages of a PDF file as poppler's pdfinfo counts them; 0 when it cannot read the file.
int PdfPageCount(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000))
        return 0;
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The pages of a PDF file as poppler's pdftoppm rasterises them, coarse and grey; empty when it cannot.
QList<QByteArray> PdfPageImages(const QString& pdf) {
    const QString stem = pdf + QStringLiteral(".page");
    QList<QByteArray> pages;
    if (QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "24", "-gray", pdf, stem}) != 0)
        return pages;
    const QFileInfo info(stem);
    for (const QFileInfo& page :
         QDir(info.path()).entryInfoList({info.fileName() + "*.pgm"}, QDir::Files, QDir::Name)) {
        QFile file(page.filePath());
        if (file.open(QIODevice::ReadOnly))
            pages << file.readAll();
    }
    return pages;
}

// Prints what app shows as the user does: the Print button of the toolbar, then in the print dialog the
// file pdf and OK. False when no print dialog comes, which also fails the test at the caller's line.
bool PrintThroughTheDialog(CBrowserApp& app, const QString& pdf, const char* callerFile = __builtin_FILE(),
                           int callerLine = __builtin_LINE()) {
    QToolBar* toolBar = app.MainFrame()->ToolBar();
    if (!QTest::qWaitFor([&] { return toolBar->actions()[0]->isEnabled(); }, 10000))
        return false;
    bool dialog = false;
    WhenModal<QPrintDialog>(
        [&](QPrintDialog* print) {
            dialog = true;
            auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = print->findChild<QDialogButtonBox*>();
            if (!printers || !file || !buttons) {
                ADD_FAILURE() << "the print dialog has no printer list, file field or buttons";
                print->reject();
                return;
            }
            // Qt's own printer that writes PDF files, the last entry of the list.
            printers->setCurrentIndex(printers->count() - 1);
            file->setText(pdf);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        },
        [&] { QTest::mouseClick(toolBar->widgetForAction(toolBar->actions()[0]), Qt::LeftButton); },
        callerFile, callerLine);
    return dialog;
}

// The bundled example's report as the Report command writes it, shown by its frameset: Print prints the
// report frame with all its pages, the same pages as the report page alone, not one page of both frames.
TEST_F(BrowserEngineTest, PrintOfTheFramesetPrintsTheWholeReportFrame) {
    ProgramPaths& paths = GetProgramPaths();
    const std::wstring savedFolder = paths.GetProgramFolder(), savedDocument = paths.GetDocumentPath();
    paths.SetProgramFolder(QString(VELMORA_PROGRAM_DIR).toStdWString());
    ScriptedPrompt prompt;
    CDravDoc doc;
    const bool written = WriteExampleReport(doc, (folder + "/portal.vmd").toStdWString(), 0, false);
    paths.SetProgramFolder(savedFolder);
    paths.SetDocumentPath(savedDocument);
    ASSERT_TRUE(written);
    ASSERT_TRUE(prompt.Texts().empty()) << prompt.Texts().front();

    const QString alone = dir.filePath("alone.pdf"), framed = dir.filePath("framed.pdf");
    {
        CBrowserApp app;
        ASSERT_TRUE(app.InitInstance({"browser", folder + "/portal.htm"}));
        ASSERT_TRUE(WaitForLoad(app.View()));
        ASSERT_TRUE(PrintThroughTheDialog(app, alone)) << "no print dialog";
    }
    CBrowserApp app;
    ASSERT_TRUE(app.InitInstance({"browser", folder + "/portal.frm.htm"}));
    ASSERT_TRUE(WaitForLoad(app.View()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return RunJs(app.View()->page(), "window.frames.length == 2 && window.frames[1].document.body && "
                                             "window.frames[1].document.readyState == 'complete'")
                .toBool();
        },
        kLoadTimeoutMs));
    ASSERT_TRUE(PrintThroughTheDialog(app, framed)) << "no print dialog";

    const int pages = PdfPageCount(alone);
    EXPECT_GT(pages, 1);
    EXPECT_EQ(PdfPageCount(framed), pages);
    // Page by page the same picture as the report page printed alone.
    const QList<QByteArray> alonePages = PdfPageImages(alone);
    EXPECT_EQ(alonePages.size(), pages);
    EXPECT_TRUE(PdfPageImages(framed) == alonePages);

    // The print preview, from its toolbar button, shows what Print prints.
    int previewed = -1;
    QToolBar* toolBar = app.MainFrame()->ToolBar();
    // The buttons are enabled again once the printing is over and the window is idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return toolBar->actions()[1]->isEnabled(); }, 10000));
    WhenModal<QPrintPreviewDialog>(
        [&](QPrintPreviewDialog* preview) {
            if (auto* widget = preview->findChild<QPrintPreviewWidget*>())
                previewed = widget->pageCount();
            preview->reject();
        },
        [&] { QTest::mouseClick(toolBar->widgetForAction(toolBar->actions()[1]), Qt::LeftButton); });
    EXPECT_EQ(previewed, pages);
}

} // namespace
