// CDravApp: the program's one application object. It runs the start-up (the GUI language and its resource
// module, the numeric locale, the profile, the document, frame and view, the program folder, the image list,
// the command line, the bar states and paths, the printer defaults, the special characters, the main window
// and the welcome window), handles the application's commands (New, Open, Save, Print Setup, About, Exit, the
// file settings and the five GUI languages, which restart the program), keeps the printer orientation in step
// with the document, and answers the lookups made without a document at hand. Split: CDravApp.cpp (start-up,
// exit, lookups), CDravApp_commands.cpp (the commands, printer settings and the language restart).
#pragma once

#include "platform/ui/CommandTable.h"
#include "platform/ui/CommandTarget.h"

#include <QIcon>
#include <QList>
#include <QPrinter>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDravDoc;
class CDravView;
class CMainFrame;
class CommandUi;
class ProgramPaths;
class VLMSettingsDlg;
class Welcome;

class CDravApp : public CommandTarget {
public:
    // The numbers of the language commands of the "GUI Language" menu and their switches.
    struct LanguageCommand {
        int id;
        const wchar_t* languageSwitch;
    };
    static constexpr LanguageCommand LanguageCommands[] = {
        {32968, L"-de"}, {32969, L"-en"}, {32970, L"-sr"}, {32971, L"-cn"}, {32972, L"-it"}};
    // The eight icons of the layer list, by resource number, in the order of their index.
    static constexpr int ImageListIcons[] = {399, 400, 397, 396, 394, 395, 398, 401};
    static constexpr int RecentFileCount = 6;

    CDravApp();
    ~CDravApp() override;
    CDravApp(const CDravApp&) = delete;
    CDravApp& operator=(const CDravApp&) = delete;

    // The start-up with the program's arguments (arguments[0] is the program). False when the window or the
    // first document could not be made: the program then ends.
    bool InitInstance(const QStringList& arguments);
    // The end of the program: the bar states and the configured paths are written to the profile.
    void ExitInstance();

    // The text language and the resource module of a language switch at the start of the command line (the
    // part after the program name); -1 when the line selects no language.
    static int LanguageOfCommandLine(const std::wstring& commandLine);
    // The document named on the command line: the first word that is not a switch ("-" at its start).
    static std::wstring DocumentOfCommandLine(const QStringList& arguments);

    CDravDoc* GetActiveDocument() const;
    CDravView* GetView() const { return view; }
    CMainFrame* GetMainFrame() const { return mainFrame; }
    std::wstring GetReportText(int number) const;
    std::wstring GetGuiText(int number) const;
    std::wstring GetColorName(int colour) const;
    std::wstring GetSpecialCharacter(int index) const;
    int GetSpecialCharacterCount() const { return static_cast<int>(specialCharacters.size()); }
    const QList<QIcon>& ImageList() const { return imageList; }
    Welcome* GetWelcome() const { return welcome.get(); }
    QPrinter& Printer() { return printer; }
    const CommandTable& Commands() const { return table; }
    CommandRouter& Router() { return router; }
    CommandUi* Ui() const { return commands.get(); }
    const QStringList& RecentFiles() const { return recentFiles; }
    bool IsLandscape() const { return landscape; }

    // Printer settings.
    void SetPrinterOrientation(bool landscape);
    void ReadPrinterDefaults();
    void ApplyPrinterSettings();

    // Commands.
    void OnFileNew();
    void OnFileOpen();
    bool OpenDocumentFile(const std::wstring& path);
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrintSetup();
    void OnAppAbout();
    void OnAppExit();
    void OnFileSettings();
    void RestartInLanguage(const std::wstring& languageSwitch);

    // Start-up steps.
    void ReadInstallFolder();
    void LoadBarStates();
    void SaveBarStates();
    void LoadSpecialCharacters();

    // The file-open chooser of Open and the file chooser of the file settings; the file dialogs unless
    // replaced.
    std::function<std::wstring()> chooseOpenFile;
    std::function<void(VLMSettingsDlg&)> prepareFileSettings;

    std::vector<std::wstring> specialCharacters;
    bool landscape = false;
    ProgramPaths& paths;

private:
    void RegisterCommands();
    void InstallDocumentHooks();
    // The path chosen for the document in the file dialog, for Save As and for a save without a name; empty
    // when cancelled.
    std::wstring ChooseDocumentName();
    void AddRecentFile(const QString& path);
    void LoadRecentFiles();
    void SaveRecentFiles() const;
    void ShowWelcome();
    // Asks to save a modified document: false when the user cancelled (or the save failed).
    bool SaveModified();
    void UpdateTitle();

    CommandTable table;
    CommandRouter router;
    QPrinter printer;
    std::unique_ptr<CDravDoc> document;
    std::unique_ptr<CommandUi> commands;
    std::unique_ptr<CMainFrame> frame;
    CDravView* view = nullptr;       // owned by the frame
    CMainFrame* mainFrame = nullptr; // the frame once the first document is up
    std::unique_ptr<Welcome> welcome;
    QList<QIcon> imageList;
    QStringList recentFiles;
};

// The application object while it exists, else nullptr.
CDravApp* GetApp();
