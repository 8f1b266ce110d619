// VLMSettingsDlg: the modal file-settings dialog (template 204) in which the user sets the six configurable
// paths: the material library, the steel-section library, the reinforced-concrete design tables, the report
// (HTML) browser, the help browser and the VRML browser. A library file is taken only when its first word is
// the word of its kind. RunFileSettings fills it from the program paths and takes changed paths back.
#pragma once

#include "platform/ui/Dialog.h"

#include <functional>
#include <string>

class CDravDoc;
class ProgramPaths;

class VLMSettingsDlg : public Dialog {
    Q_OBJECT
public:
    explicit VLMSettingsDlg(QWidget* parent = nullptr);

    // The chosen file of a file-open dialog for the filter ("*.txt | *.txt||") and default extension; empty
    // when cancelled. The system's dialog unless replaced.
    std::function<QString(const QString& filter, const QString& defaultExtension)> chooseFile;

    void OnBrowseMaterialFile();
    void OnBrowseSectionFile();
    void OnBrowseRCDesignFile();
    void OnBrowseHtmlBrowser();
    void OnBrowseHelpBrowser();
    void OnBrowseVrmlBrowser();
    void OnBrowseImageFile();
    void OnDefault();

    std::wstring materialFile;
    std::wstring sectionFile;
    std::wstring vrmlBrowser;
    std::wstring rcDesignFile;
    std::wstring htmlBrowser;
    std::wstring helpBrowser;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    // A library file whose first word must be firstWord; false when the chosen file could not be read.
    bool BrowseLibrary(std::wstring& member, const std::wstring& firstWord, int guiText);
    void BrowseProgram(std::wstring& member, const QString& filter, const QString& extension);
};

// The file-settings command: the dialog filled with the effective paths; after OK every changed path is
// stored and a changed library is read again by the document's model. False after Cancel.
bool RunFileSettings(ProgramPaths& paths, CDravDoc& doc, VLMSettingsDlg& dialog);
