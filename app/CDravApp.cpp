// CDravApp: construction, the start-up in its order, the document's hooks, the exit, the lookups of other
// parts (active document, report and GUI texts, colour names, special characters), the program folder, the
// bar states and the special-character file.
#include "app/CDravApp.h"

#include "document/CDravDoc.h"
#include "document/ImageWriter.h"
#include "app/Welcome.h"
#include "core/FileAccessError.h"
#include "core/Format.h"
#include "core/LanguageText.h"
#include "core/MessageDlg.h"
#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "dialogs/drafting/DraftingLists.h"
#include "platform/qt/QtDeviceContext.h"
#include "platform/sys/Profile.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/LanguageModule.h"
#include "platform/ui/StandardBox.h"
#include "view/CDravView.h"
#include "view/CMainFrame.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {
CDravApp* theApp = nullptr;
const std::wstring kSettings = L"Settings";
const std::wstring kRecentFiles = L"Recent File List";

// The version of the installation key: two decimals with a point, whatever the GUI language.
std::wstring VersionText(double version) {
    SetFileNumericLocale();
    wchar_t text[32];
    std::swprintf(text, 32, L"%.2f", version);
    SetNumericLocale();
    return text;
}

// The Qt locale of the C library's numeric locale, so that spin boxes and the other Qt number controls show
// and read numbers with the decimal separator of the edits; no group separators, as printf writes none.
QLocale NumericQtLocale() {
    const char* name = std::setlocale(LC_NUMERIC, nullptr);
    const char decimal = *std::localeconv()->decimal_point;
    QLocale locale = QLocale::c();
    if (name && std::strcmp(name, "C") != 0 && std::strcmp(name, "POSIX") != 0) {
        // Serbian in Latin script, as the GUI is.
        locale = std::strncmp(name, "sr", 2) == 0 ? QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia)
                                                   : QLocale(QString::fromLatin1(name));
        if (locale.decimalPoint() != QChar::fromLatin1(decimal))
            locale = QLocale::c();
    }
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}
} // namespace

CDravApp* GetApp() {
    return theApp;
}

CDravApp::CDravApp()
    : paths(GetProgramPaths()), printer(QPrinter::HighResolution), document(std::make_unique<CDravDoc>()) {
    theApp = this;
    RegisterCommands();
}

CDravApp::~CDravApp() {
    welcome.reset();
    mainFrame = nullptr;
    frame.reset();
    commands.reset();
    SetReportTextLookup({});
    SetSpecialCharacterSource({});
    InstallImageWriter({});
    document.reset();
    theApp = nullptr;
}

int CDravApp::LanguageOfCommandLine(const std::wstring& commandLine) {
    const std::wstring three = commandLine.substr(0, 3);
    const std::wstring two = commandLine.substr(0, 2);
    if (three == L"-de" || two == L"-g")
        return 1;
    if (three == L"-sr")
        return 2;
    if (three == L"-cn")
        return 3;
    if (three == L"-it")
        return 4;
    if (three == L"-es")
        return 5;
    return -1;
}

std::wstring CDravApp::DocumentOfCommandLine(const QStringList& arguments) {
    // On this system a path may begin with "/": only "-" starts a switch.
    for (int i = 1; i < arguments.size(); ++i)
        if (!arguments[i].isEmpty() && !arguments[i].startsWith(QChar('-')))
            return arguments[i].toStdWString();
    return {};
}

bool CDravApp::InitInstance(const QStringList& arguments) {
    // The GUI language: the module supplies every form, menu and string from now on; without it the English
    // resources stay, and the language number still selects the texts of the language files.
    std::wstring commandLine;
    for (int i = 1; i < arguments.size(); ++i)
        commandLine += (i > 1 ? L" " : L"") + arguments[i].toStdWString();
    const int language = LanguageOfCommandLine(commandLine);
    SetTextLanguage(language > 0 ? language : 0);
    if (language > 0) {
        ReadInstallFolder();
        LanguageModule::Load(QString::fromStdWString(paths.GetProgramFolder()),
                             ModuleNameOfLanguage(language));
    }
    SetNumericLocale();
    QLocale::setDefault(NumericQtLocale());
    LoadRecentFiles();

    QString error;
    if (!table.Load(LanguageModule::ResourcePath(QStringLiteral("commands.json")), &error)) {
        ShowError(nullptr, error);
        return false;
    }
    const std::wstring path = DocumentOfCommandLine(arguments);
    ReadInstallFolder();
    imageList.clear();
    for (int icon : ImageListIcons)
        imageList.append(QIcon(QStringLiteral(":/images/icon%1.svg").arg(icon)));

    // The single document with its frame and view; the first document is set up before the configured paths
    // are read, so it reads the catalogues of the program folder.
    commands = std::make_unique<CommandUi>(table, router);
    frame = std::make_unique<CMainFrame>(*commands);
    if (!frame->OnCreate())
        return false;
    view = new CDravView;
    view->SetPrinter(&printer);
    frame->SetView(view);
    view->SetDocument(document.get());
    router.SetRoute({view, frame.get(), this});
    InstallDocumentHooks();
    frame->fileDropped = [this](const QString& dropped) { OpenDocumentFile(dropped.toStdWString()); };
    frame->canClose = [this] { return SaveModified(); };
    if (path.empty())
        OnFileNew();
    else if (!OpenDocumentFile(path))
        return false;
    mainFrame = frame.get();

    LoadBarStates();
    ReadPrinterDefaults();
    LoadSpecialCharacters();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame->resize(screen->availableSize() * 0.8);
    frame->show();
    frame->ApplyBarVisibility();
    ShowWelcome();
    return true;
}

void CDravApp::InstallDocumentHooks() {
    CDravDoc& doc = *document;
    doc.onPrinterOrientation = [this](bool isLandscape) { SetPrinterOrientation(isLandscape); };
    doc.printerSource = [this]() -> std::optional<PrinterCaps> {
        const int dpi = printer.resolution();
        if (dpi <= 0)
            return std::nullopt;
        const QPageLayout layout = printer.pageLayout();
        const QRect full = layout.fullRectPixels(dpi);
        const QRect paint = layout.paintRectPixels(dpi);
        PrinterCaps caps;
        caps.physicalWidth = full.width();
        caps.physicalHeight = full.height();
        caps.physicalOffsetX = paint.left() - full.left();
        caps.physicalOffsetY = paint.top() - full.top();
        caps.logPixelsX = caps.logPixelsY = dpi;
        return caps;
    };
    InstallImageWriter([](const gfx::DeviceContext& image, const std::wstring& file) {
        const auto* qt = dynamic_cast<const QtDeviceContext*>(&image);
        return qt && qt->Image() && qt->Image()->save(QString::fromStdWString(file));
    });
    doc.onUpdateAllViews = [this](DrawObj* hint) {
        if (view)
            view->OnUpdate(hint);
    };
    doc.saveAsChooser = [this] { return ChooseDocumentName(); };
    doc.onFileSaved = [this] {
        AddRecentFile(QString::fromStdWString(document->GetPathName()));
        UpdateTitle();
    };
    doc.onResultViewReset = [this] {
        if (view)
            view->development = false;
        if (frame)
            frame->FillResultKindCombo();
    };
    SetReportTextLookup([this](int n) { return GetReportText(n); });
    SetSpecialCharacterSource([this] {
        std::vector<std::wstring> characters;
        for (int i = 0; i < GetSpecialCharacterCount(); ++i)
            characters.push_back(GetSpecialCharacter(i));
        return characters;
    });
}

void CDravApp::ExitInstance() {
    SaveBarStates();
    SaveRecentFiles();
}

CDravDoc* CDravApp::GetActiveDocument() const {
    return mainFrame ? mainFrame->GetActiveDocument() : nullptr;
}

std::wstring CDravApp::GetReportText(int number) const {
    const CDravDoc* doc = GetActiveDocument();
    return doc ? doc->model.Report.GetText(number) : std::wstring();
}

std::wstring CDravApp::GetGuiText(int number) const {
    const CDravDoc* doc = GetActiveDocument();
    return doc ? doc->GetGuiText(number) : std::wstring();
}

std::wstring CDravApp::GetColorName(int colour) const {
    const int text = CDravDoc::ColorTextNumber(colour);
    return text != 0 ? GetGuiText(text) : ColorText(colour);
}

std::wstring CDravApp::GetSpecialCharacter(int index) const {
    return static_cast<unsigned>(index) < specialCharacters.size() ? specialCharacters[index]
                                                                   : std::wstring();
}

void CDravApp::ReadInstallFolder() {
    const std::wstring version = VersionText(paths.GetProgramVersion());
    paths.SetRegistryKey(L"SOFTWARE\\OrvaneSoftware\\Velmora\\" + version + L"\\");
    paths.SetProgramFolder(ActiveProfile().ProgramFolder(version));
}

void CDravApp::LoadBarStates() {
    if (!mainFrame)
        return;
    for (const CMainFrame::BarProfileValue& value : CMainFrame::BarProfileValues) {
        std::uint8_t byte = 0;
        if (ActiveProfile().GetProfileBinary(kSettings, value.name, &byte, 1))
            mainFrame->barFlags[value.flag] = byte != 0;
    }
    paths.LoadSettings(ActiveProfile());
}

void CDravApp::SaveBarStates() {
    if (!mainFrame)
        return;
    for (const CMainFrame::BarProfileValue& value : CMainFrame::BarProfileValues) {
        const std::uint8_t byte = mainFrame->barFlags[value.flag] ? 1 : 0;
        ActiveProfile().WriteProfileBinary(kSettings, value.name, &byte, 1);
    }
    paths.SaveSettings(ActiveProfile());
}

void CDravApp::LoadSpecialCharacters() {
    specialCharacters.clear();
    const std::wstring file = paths.GetSpecialCharacterFile();
    std::wifstream in;
    if (!OpenUtf16File(in, file)) {
        ReportFileAccessError(file);
        return;
    }
    std::wstring word;
    if (!(in >> word) || word != L"Characters")
        return;
    ReadLine(in);
    while (in.good()) {
        std::wstring line = ReadLine(in);
        if (in.fail() && !in.eof())
            break;
        if (in.eof() && line.empty())
            break;
        std::erase(line, L'\r');
        specialCharacters.push_back(line);
    }
}

void CDravApp::LoadRecentFiles() {
    recentFiles.clear();
    for (int i = 1; i <= RecentFileCount; ++i) {
        const std::wstring file =
            ActiveProfile().GetProfileString(kRecentFiles, L"File" + std::to_wstring(i), std::wstring());
        if (!file.empty())
            recentFiles.append(QString::fromStdWString(file));
    }
}

void CDravApp::SaveRecentFiles() const {
    for (int i = 0; i < RecentFileCount; ++i)
        ActiveProfile().WriteProfileString(kRecentFiles, L"File" + std::to_wstring(i + 1),
                                           i < recentFiles.size() ? recentFiles[i].toStdWString()
                                                                  : std::wstring());
}

void CDravApp::AddRecentFile(const QString& file) {
    recentFiles.removeAll(file);
    recentFiles.prepend(file);
    while (recentFiles.size() > RecentFileCount)
        recentFiles.removeLast();
}

void CDravApp::ShowWelcome() {
    if (!welcome) {
        welcome = std::make_unique<Welcome>(mainFrame);
        welcome->setAttribute(Qt::WA_QuitOnClose, false);
        if (!welcome->CreateModeless())
            return;
    } else if (mainFrame) {
        welcome->move(mainFrame->geometry().center() - welcome->rect().center());
    }
    welcome->show();
    welcome->raise();
    welcome->activateWindow();
}
