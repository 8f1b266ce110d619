// CDravApp: the application's commands (New, Open and the recent files, Save, Save As, Print Setup, About,
// Exit, File Settings, the GUI languages), the printer orientation kept in step with the document, and the
// restart in another GUI language.
#include "app/CDravApp.h"

#include "document/CDravDoc.h"
#include "app/VLMSettingsDlg.h"
#include "app/Welcome.h"
#include "core/MessageDlg.h"
#include "core/ProgramPaths.h"
#include "platform/sys/Process.h"
#include "platform/ui/Choosers.h"
#include "view/CDravView.h"
#include "view/CMainFrame.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSetupDialog>

namespace {
// Shows the wait cursor for the life of the object.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

constexpr int FirstRecentFile = 57616;
} // namespace

void CDravApp::RegisterCommands() {
    OnCommand(57664, [this] { OnAppAbout(); });
    OnCommand(57606, [this] { OnFilePrintSetup(); });
    OnCommand(57601, [this] { OnFileOpen(); });
    OnCommand(57600, [this] { OnFileNew(); });
    OnCommand(57603, [this] { OnFileSave(); });
    OnCommand(57604, [this] { OnFileSaveAs(); });
    OnCommand(57665, [this] { OnAppExit(); });
    OnCommand(32868, [this] { OnFileSettings(); });
    for (const LanguageCommand& language : LanguageCommands)
        OnCommand(language.id, [this, language] { RestartInLanguage(language.languageSwitch); });

    // Not while a zoom is picked or a tool window is open.
    const auto idle = [this](CommandUpdate& u) {
        u.Enable(!view || (!view->IsZoomWindow() && !view->IsDynamicZoom() && !view->IsToolWindowOpen()));
    };
    for (int id : {57600, 57601, 57603, 57604, 57606, 32868})
        OnUpdateCommand(id, idle);
    OnUpdateCommand(57664, [this](CommandUpdate& u) {
        u.Enable(!view || (!view->IsZoomWindow() && !view->IsDynamicZoom()));
    });

    OnCommandRange(FirstRecentFile, FirstRecentFile + RecentFileCount - 1, [this](int id) {
        const int i = id - FirstRecentFile;
        if (i < recentFiles.size())
            OpenDocumentFile(recentFiles[i].toStdWString());
    });
    OnUpdateCommandRange(FirstRecentFile, FirstRecentFile + RecentFileCount - 1, [this](CommandUpdate& u) {
        const int i = u.id - FirstRecentFile;
        const bool exists = i < recentFiles.size();
        u.Enable(exists && (!view || (!view->IsZoomWindow() && !view->IsDynamicZoom())));
        // The first entry stands for the empty list; the others show only while they name a file.
        u.SetVisible(exists || i == 0);
        if (exists)
            u.SetText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(recentFiles[i]).fileName()));
    });
}

bool CDravApp::SaveModified() {
    if (!document->IsModified())
        return true;
    const QString name = document->GetPathName().empty()
                             ? QCoreApplication::translate("Strings", "Untitled")
                             : QFileInfo(QString::fromStdWString(document->GetPathName())).fileName();
    const QString question = QCoreApplication::translate("Strings", "Save changes to %1?").arg(name);
    switch (AskUser(question.toStdWString(), kProductName, PromptButtons::YesNoCancel)) {
    case PromptAnswer::Yes:
        OnFileSave();
        return !document->IsModified();
    case PromptAnswer::No:
        return true;
    default:
        return false;
    }
}

void CDravApp::UpdateTitle() {
    if (!frame)
        return;
    const std::wstring path = document->GetPathName();
    const QString name = path.empty() ? QCoreApplication::translate("Strings", "Untitled")
                                      : QFileInfo(QString::fromStdWString(path)).completeBaseName();
    frame->setWindowTitle(name + QStringLiteral(" - Velmora"));
}

void CDravApp::OnFileNew() {
    if (!SaveModified())
        return;
    document->OnNewDocument();
    if (view)
        view->OnInitialUpdate();
    UpdateTitle();
    SetPrinterOrientation(landscape);
    ApplyPrinterSettings();
}

bool CDravApp::OpenDocumentFile(const std::wstring& path) {
    if (!SaveModified())
        return false;
    if (!document->OnOpenDocument(path))
        return false;
    AddRecentFile(QString::fromStdWString(document->GetPathName()));
    if (view)
        view->OnInitialUpdate();
    UpdateTitle();
    ApplyPrinterSettings();
    return true;
}

void CDravApp::OnFileOpen() {
    std::wstring path;
    {
        const WaitCursor wait;
        path = chooseOpenFile
                   ? chooseOpenFile()
                   : ChooseOpenFile(frame.get(), QString(), QStringLiteral("*.vmd | *.vmd||"), QString())
                         .toStdWString();
    }
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, L".vmd") == 0)
        OpenDocumentFile(path);
}

void CDravApp::OnFileSave() {
    document->OnFileSave();
}

std::wstring CDravApp::ChooseDocumentName() {
    // The chooser shows the normal cursor also when it opens inside a command that waits.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const QString chosen =
        ChooseSaveFile(frame.get(), QString(), QStringLiteral("*.vmd | *.vmd||"),
                       QString::fromStdWString(document->GetPathName()), QStringLiteral("vmd"));
    QApplication::restoreOverrideCursor();
    return chosen.toStdWString();
}

void CDravApp::OnFileSaveAs() {
    const std::wstring path = ChooseDocumentName();
    if (path.empty())
        return;
    if (document->OnSaveDocument(path))
        AddRecentFile(QString::fromStdWString(path));
    UpdateTitle();
}

void CDravApp::OnFilePrintSetup() {
    QPageSetupDialog dialog(&printer, frame.get());
    dialog.exec();
    ApplyPrinterSettings();
}

void CDravApp::OnAppAbout() {
    ShowWelcome();
}

void CDravApp::OnAppExit() {
    if (frame)
        frame->close();
}

void CDravApp::OnFileSettings() {
    CDravDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    VLMSettingsDlg dialog(frame.get());
    if (prepareFileSettings)
        prepareFileSettings(dialog);
    RunFileSettings(paths, *doc, dialog);
}

void CDravApp::SetPrinterOrientation(bool isLandscape) {
    printer.setPageOrientation(isLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void CDravApp::ReadPrinterDefaults() {
    landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
}

void CDravApp::ApplyPrinterSettings() {
    CDravDoc* doc = GetActiveDocument();
    if (!mainFrame || !doc)
        return;
    doc->pageSettings.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    doc->UpdatePrinterMetrics();
}

void CDravApp::RestartInLanguage(const std::wstring& languageSwitch) {
    if (!mainFrame)
        return;
    std::wstring path;
    if (GetActiveDocument()) {
        // The new program opens the saved document; changes left unsaved (the name cancelled, the save
        // failed) keep this program, so that nothing is lost.
        OnFileSave();
        if (document->IsModified())
            return;
        if (!document->GetPathName().empty())
            path = paths.GetDocumentPath();
    }
    const std::wstring program = paths.GetProgramFolder() + L"velmo";
    std::vector<std::wstring> arguments = {languageSwitch};
    if (!path.empty())
        arguments.push_back(path);
    const int error = StartProgram(program, arguments);
    if (error != 0) {
        MessageDlg(CannotStartProgramMessage(error), 0).DoModal();
        return;
    }
    OnAppExit();
}
