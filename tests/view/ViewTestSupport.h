// Helpers of the window tests: the offscreen application with a profile of its own, a program folder in the
// build tree, the program started on a document, a view of known size on a document of known objects, and
// the answer of a file chooser.
#pragma once

#include "app/CDravApp.h"
#include "document/CDravDoc.h"
#include "platform/sys/Prompt.h"
#include "platform/ui/SettingsProfile.h"
#include "view/CDravView.h"
#include "view/CMainFrame.h"
#include "app/Welcome.h"
#include "tests/platform/ui/FormDriving.h"

#include <QApplication>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>

// The application of the tests: offscreen, with a profile file of the test process.
QApplication& ViewTestApp();

// Makes the application (and with it the profile's folder) before the members that follow it.
struct ApplicationFirst {
    ApplicationFirst() { ViewTestApp(); }
};

// The profile of the tests: the user's settings of the test process, the program folder of the build tree.
class TestProfile : public SettingsProfile {
public:
    std::wstring ProgramFolder(const std::wstring&) override;
};

std::wstring ProgramFolder();
std::wstring ExamplePath();
// Every value of the profile section "Settings" removed.
void ClearProfile();

// A document set up as New sets it up (with the GUI texts of the program folder), with the view's profile
// and prompts answered.
struct DocumentWithView {
    // Without clearProfile the view reads what the profile holds.
    explicit DocumentWithView(bool clearProfile = true);
    ~DocumentWithView();
    // Sizes the view so that its client area is width x height pixels, and shows it.
    void ShowClient(int width, int height);

    ApplicationFirst application;
    TestProfile profile;
    Profile* previousProfile = nullptr;
    ScriptedPrompt prompt;
    CDravDoc doc;
    std::unique_ptr<CDravView> view;
};

// The program started with these arguments (after the program's name) on the test profile.
struct RunningProgram {
    explicit RunningProgram(const QStringList& arguments);
    ~RunningProgram();

    ApplicationFirst application;
    TestProfile profile;
    Profile* previousProfile = nullptr;
    ScriptedPrompt prompt;
    std::unique_ptr<CDravApp> app;
    bool started = false;
};

// The answer of a file chooser (for WhenModalWidget("QFileDialog", ...)): path typed into its name field once
// the chooser has read the folder, then the chooser ended as accepted.
std::function<void(QWidget*)> ChooseInFileDialog(const QString& path);

// Lets posted events and pending paints run.
void ProcessEvents();

// The colour of an image pixel as a Windows RGB value.
unsigned PixelRgb(const QImage& image, int x, int y);
