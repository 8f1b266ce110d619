// CMainFrame: the report with its settings, the help, the XML export, and the start of the external programs
// that show their files (the report browser, the help viewer).
#include "view/CMainFrame.h"

#include "document/CDravDoc.h"
#include "core/LanguageText.h"
#include "core/MessageDlg.h"
#include "core/ProgramPaths.h"
#include "platform/sys/Process.h"
#include "platform/ui/Choosers.h"
#include "platform/ui/Cursors.h"
#include "report/Protocol.h"
#include "view/CDravView.h"

#include <QCoreApplication>

bool CMainFrame::StartProgram(const std::wstring& file, const std::wstring& program,
                              const std::wstring& extra) {
    if (program.empty()) {
        const QString message = QCoreApplication::translate(
            "Strings", "No program is set to show %1: choose one in the file settings (Files...).");
        ShowMessage(message.arg(QString::fromStdWString(file)).toStdWString());
        return false;
    }
    // An argument vector, no command line: paths with blanks or quotes reach the program as they are.
    std::vector<std::wstring> arguments;
    if (!extra.empty())
        arguments.push_back(extra);
    if (!file.empty())
        arguments.push_back(file);
    if (const int error = ::StartProgram(program, arguments)) {
        ShowMessage(CannotStartProgramMessage(error));
        return false;
    }
    return true;
}

void CMainFrame::OnReportSettings() {
    CDravDoc* doc = GetActiveDocument();
    if (!doc || !reportSettingsSheet)
        return;
    if (reportSettingsSheet(*doc))
        doc->SetModifiedFlag(true);
}

void CMainFrame::OnReport() {
    CDravDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    OnReportSettings();
    const WaitCursor wait;
    FrameModel& m = doc->model;
    // A declined confirmation or a kinematic frame still gives a report, without the result chapters.
    bool analyse = ConfirmModelSize(m) == 1;
    // The report files lie beside the document: without a name there is no report.
    if (!doc->OnFileSave())
        return;
    if (m.CheckDiagonal && m.CheckDeterminacy() < 0) {
        ShowKinematicSystemMessage();
        analyse = false;
    }
    if (m.Report.Image) {
        DrawView* first = doc->GetFirstView();
        if (!first)
            return;
        doc->SavePicture(*first);
    }
    bool analysed = false;
    if (analyse) {
        // Every element keeps its own places; a failed analysis leaves tables that no chapter may read.
        analysed = m.Analyse(false);
        if (!analysed)
            ShowKinematicSystemMessage();
        else if (m.ExceedsDisplacementLimits())
            ShowMessage(doc->GetGuiText(208));
    }
    // The next display or calculation analyses again, with the places of the diagrams.
    m.SetResultsValid(false);
    Protocol report(m);
    report.BuildReport(analysed);
    if (!report.WriteReport())
        return;
    const ProgramPaths& paths = GetProgramPaths();
    StartProgram(m.Report.HasNavigationTree() ? paths.GetReportFramesetFile() : paths.GetReportFile(),
                 paths.GetBrowserPath(), {});
}

void CMainFrame::OnHelpContents() {
    if (!GetActiveDocument())
        return;
    const ProgramPaths& paths = GetProgramPaths();
    StartProgram(paths.GetHelpFile(GetTextLanguage()), paths.GetHelpBrowserPath(), {});
}

void CMainFrame::OnSaveAsXml() {
    const QString chosen =
        ChooseSaveFile(this, QString(), QCoreApplication::translate("Strings", "XML Files (*.xml)|*.xml||"),
                       QString(), QStringLiteral("xml"));
    CDravDoc* doc = GetActiveDocument();
    if (chosen.isEmpty() || !doc)
        return;
    const WaitCursor wait;
    std::wstring path = chosen.toStdWString();
    if (path.size() < 3 || path.compare(path.size() - 3, 3, L"xml") != 0)
        path += L".xml";
    doc->model.SaveXml(path);
}

void CMainFrame::RegisterReportCommands() {
    OnCommand(32880, [this] { OnReport(); });
    OnCommand(32878, [this] { OnReportSettings(); });
    OnUpdateCommand(32878, [this](CommandUpdate& u) { u.Enable(static_cast<bool>(reportSettingsSheet)); });
    OnCommand(32886, [this] { OnHelpContents(); });
    OnCommand(32903, [this] { OnSaveAsXml(); });
}
