// Helpers of the module tests: the language of the test program, the program started with its switch
// (optionally on a program folder of its own), the language files read as the tests read them, and the
// inspector that looks at every window the program shows.
#pragma once

#include "tests/support/Translations.h"
#include "tests/view/ViewTestSupport.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

inline constexpr int kLanguage = VELMORA_TEST_LANGUAGE;

// "de", "sr", "cn", "it" or "es" for a text language 1 to 5.
QString LanguageCode(int language = kLanguage);
// The switch of the test program's language: "-de" ...
QString LanguageSwitch();

// Text n of a language file ("guilang" or "language") of resources/language/, as the file holds it.
QString LanguageFileText(const QString& kind, const QString& code, int n);
// How many texts of report file language (1 to 5) stand in report as whole words, of those that no other
// language file holds as whole words; texts gets them.
int CountOwnReportTexts(const QString& report, int language, QStringList* texts = nullptr);

// A copy of the example document in folder; its path.
QString CopyExample(QTemporaryDir& folder);
// The text of a UTF-16LE file.
QString ReadUtf16(const QString& path);

// The profile of the module tests: the build's program folder unless another is given.
class FolderProfile : public TestProfile {
public:
    explicit FolderProfile(std::wstring folder = {}) : folder(std::move(folder)) {}
    std::wstring ProgramFolder(const std::wstring& version) override {
        return folder.empty() ? TestProfile::ProgramFolder(version) : folder;
    }

private:
    std::wstring folder;
};

// The program started with these arguments (after the program's name) on a program folder.
struct ModuleProgram {
    explicit ModuleProgram(const QStringList& arguments, const std::wstring& programFolder = {});
    ~ModuleProgram();

    ApplicationFirst application;
    FolderProfile profile;
    Profile* previousProfile = nullptr;
    ScriptedPrompt prompt;
    std::unique_ptr<CDravApp> app;
    bool started = false;
};

// The check of the module-less start, run in a process of its own: the program folder without the module,
// the module planted in the current folder; exits 0 when everything holds, else 1 with the reasons on
// stderr.
[[noreturn]] void RunWithoutModule();

// Looks at windows as a user of the language sees them and gathers what is wrong: a visible text (label,
// button, group title, tab, combo entry, header, menu entry, window title, prompt) that is an English text of
// the program or of Qt's dialogs, is none of the language's own texts and not on the reviewed list; a control
// of a form's file missing from the live form; a label, button or group title of a form that does not fit its
// place at the size the form opens at.
class GuiInspector {
public:
    GuiInspector();

    // Inspects window and everything in it (each tab of its tab bars in turn).
    void Inspect(QWidget* window, const QString& via);
    // Shows a window that is not shown yet, inspects it and hides it again.
    void InspectShown(QWidget* window, const QString& via);
    // Runs action, inspecting and then closing every modal window and every new top-level window it opens.
    void RunAndInspect(const QString& via, const std::function<void()>& action);
    // Inspects the visible forms inside window not inspected yet.
    void InspectForms(QWidget* window, const QString& via);
    // The messages the prompt recorded.
    void InspectPrompts(const ScriptedPrompt& prompt);
    // A form no command opened, built from its file with QUiLoader under the installed translators.
    void InspectLoadedForm(const translations::Form& form);

    bool Seen(const translations::Form& form) const;
    bool Loaded(const translations::Form& form) const;
    QStringList SeenNames() const;
    int CheckedTexts() const { return checked; }
    const std::vector<std::string>& Failures() const { return failures; }
    std::string Report() const;

private:
    void Fail(const QString& failure);
    void CheckText(const QString& text, const QString& where);
    void CheckWidget(QWidget* widget, QWidget* window, const QString& where);
    void CheckForm(QWidget* form, const QString& where);
    void InspectVisible(QWidget* window, const QString& via);
    const translations::Form* FormOf(const QWidget* form) const;

    std::vector<translations::Form> forms;
    std::set<QString> english; // the English texts, without mnemonics
    std::set<QString> allowed; // those the language may show as they are
    std::set<QString> own;     // the language's own texts: its module's translations, its GUI file
    bool loading = false;      // inspecting a form built from its file
    std::set<QString> seen, loaded;
    std::vector<QPointer<QWidget>> handled;
    std::vector<std::string> failures;
    int checked = 0;
    bool busy = false;
};
