/*
 * Sets up what the view tests run on: one QApplication for the process, offscreen unless the
 * environment names a platform, with its own settings folder, and on top of it either a document
 * with a view or the whole running program. Both fixtures start the application first, install
 * their profile and put the previous one back when they end, so their lifetimes must nest. The
 * remaining helpers drive events, the file dialog and pixel checks.
 */
#include "ViewTestSupport.h"

#include "core/ProgramPaths.h"
#include "platform/sys/Profile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
std::unique_ptr<QApplication> application;

// Ends the application after the last test, while main still runs, rather than during static
// destruction.
class ApplicationEnd : public ::testing::Environment {
public:
    void TearDown() override { application.reset(); }
};

[[maybe_unused]] ::testing::Environment* const end = ::testing::AddGlobalTestEnvironment(new ApplicationEnd);
} // namespace

QApplication& ViewTestApp() {
    // Static because QApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "velmora_view_tests";
    static char* argv[] = {name, nullptr};
    if (!application) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // A profile of this process alone: the tests run side by side and each clears and writes it.
        static QTemporaryDir config;
        // Must precede the first QSettings access, as Qt reads the variable when it works out the
        // settings path.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        application = std::make_unique<QApplication>(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Velmora"));
        QApplication::setOrganizationName(QStringLiteral("OrvaneSoftware"));
        // Closing the main window of a test must not end the tests' event loops.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    return *application;
}

std::wstring TestProfile::ProgramFolder(const std::wstring&) {
    // Without the leading :: the name would find this member, which needs an argument.
    return ::ProgramFolder();
}

std::wstring ProgramFolder() {
    return QStringLiteral(VELMORA_PROGRAM_DIR).toStdWString();
}

std::wstring ExamplePath() {
    return QStringLiteral(VELMORA_SOURCE_DIR "/examples/portal.vmd").toStdWString();
}

void ClearProfile() {
    ViewTestApp();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("OrvaneSoftware"),
                       QStringLiteral("Velmora"));
    settings.remove(QStringLiteral("Settings"));
    settings.remove(QStringLiteral("Recent File List"));
    settings.sync();
}

DocumentWithView::DocumentWithView(bool clearProfile) {
    ViewTestApp();
    if (clearProfile)
        ClearProfile();
    // A static value, so a change made by an earlier test would otherwise carry over.
    CDravView::ArcVertices = CDravView::DefaultArcVertices;
    previousProfile = InstallProfile(&profile);
    GetProgramPaths().SetProgramFolder(::ProgramFolder());
    view = std::make_unique<CDravView>();
    view->SetDocument(&doc);
    doc.OnNewDocument();
}

DocumentWithView::~DocumentWithView() {
    // The view goes first, while the document and the installed profile still exist.
    view.reset();
    InstallProfile(previousProfile);
}

void DocumentWithView::ShowClient(int width, int height) {
    view->resize(width + 40, height + 40);
    view->show();
    ProcessEvents();
    const QSize client = view->viewport()->size();
    // Corrects by what frame and scroll bars took: for width 800 the view is first 840; if the
    // client measures 822, it becomes 840 + 800 - 822 = 818.
    view->resize(view->width() + width - client.width(), view->height() + height - client.height());
    ProcessEvents();
}

RunningProgram::RunningProgram(const QStringList& arguments) {
    ViewTestApp();
    previousProfile = InstallProfile(&profile);
    app = std::make_unique<CDravApp>();
    started = app->InitInstance(QStringList{QStringLiteral("velmo")} + arguments);
    ProcessEvents();
}

RunningProgram::~RunningProgram() {
    if (app && app->GetMainFrame())
        app->GetMainFrame()->hide();
    app.reset();
    InstallProfile(previousProfile);
}

std::function<void(QWidget*)> ChooseInFileDialog(const QString& path) {
    // The dialog reads its folder after it opens, which may reset a chosen file: the name is typed into its
    // field once that has settled.
    return [path](QWidget* w) {
        auto* chooser = static_cast<QFileDialog*>(w);
        chooser->setDirectory(QFileInfo(path).absolutePath());
        // With the chooser as context, the timer's call is dropped if the dialog is destroyed
        // first.
        QTimer::singleShot(300, chooser, [chooser, path] {
            chooser->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
            static_cast<QDialog*>(chooser)->done(QDialog::Accepted);
        });
    };
}

void ProcessEvents() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        QTest::qWait(5);
    }
}

unsigned PixelRgb(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    // Red sits in the lowest byte, so pure blue gives 0xFF0000, unlike QRgb.
    return static_cast<unsigned>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
}
