// VLMSettingsDlg: exchange of the six paths, the browse buttons with the first-word test of library files,
// the default button and the file-settings command.
#include "app/VLMSettingsDlg.h"

#include "document/CDravDoc.h"
#include "app/CDravApp.h"
#include "core/FileAccessError.h"
#include "core/MessageDlg.h"
#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "platform/ui/Choosers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_VLMSettingsDlg.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <fstream>

namespace {
const QString TextFilter = QStringLiteral("*.txt | *.txt||");
const QString ProgramFilter = QStringLiteral("*.exe | *.exe||");
const QString ImageFilter = QStringLiteral("*.jpg | *.jpg||");
} // namespace

VLMSettingsDlg::VLMSettingsDlg(QWidget* parent) : Dialog(parent) {
    Ui::VLMSettingsDlg form;
    form.setupUi(this);
    chooseFile = [this](const QString& filter, const QString&) {
        return ChooseOpenFile(this, QString(), filter, QString());
    };
    const auto on = [this](int id, void (VLMSettingsDlg::*handler)()) {
        if (auto* button = FindControlAs<QAbstractButton>(this, id))
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    on(1194, &VLMSettingsDlg::OnBrowseMaterialFile);
    on(1195, &VLMSettingsDlg::OnBrowseSectionFile);
    on(1197, &VLMSettingsDlg::OnBrowseVrmlBrowser);
    on(1198, &VLMSettingsDlg::OnBrowseRCDesignFile);
    on(1199, &VLMSettingsDlg::OnBrowseImageFile);
    on(1200, &VLMSettingsDlg::OnBrowseHtmlBrowser);
    on(1201, &VLMSettingsDlg::OnBrowseHelpBrowser);
    on(1398, &VLMSettingsDlg::OnDefault);
}

void VLMSettingsDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(1196, materialFile);
    dx.Text(1177, sectionFile);
    dx.Text(1181, vrmlBrowser);
    dx.Text(1183, rcDesignFile);
    dx.Text(1185, htmlBrowser);
    dx.Text(1186, helpBrowser);
}

bool VLMSettingsDlg::BrowseLibrary(std::wstring& member, const std::wstring& firstWord, int guiText) {
    const QString path = chooseFile(TextFilter, QStringLiteral("txt"));
    if (path.isEmpty())
        return true;
    const std::wstring file = path.toStdWString();
    std::wifstream in;
    if (!OpenUtf16File(in, file)) {
        ReportFileAccessError(file);
        return false;
    }
    std::wstring word;
    in >> word;
    in.close();
    if (word == firstWord) {
        member = file;
        UpdateData(false);
    } else {
        const CDravDoc* doc = GetApp() ? GetApp()->GetActiveDocument() : nullptr;
        MessageDlg(doc ? doc->GetGuiText(guiText) : std::wstring(), 0).DoModal();
    }
    return true;
}

void VLMSettingsDlg::OnBrowseMaterialFile() {
    BrowseLibrary(materialFile, L"Material", 116);
}

void VLMSettingsDlg::OnBrowseSectionFile() {
    if (BrowseLibrary(sectionFile, L"Profilant(3D)", 117))
        UpdateData(false);
}

void VLMSettingsDlg::OnBrowseRCDesignFile() {
    if (BrowseLibrary(rcDesignFile, L"Eurocode2", 119))
        UpdateData(false);
}

void VLMSettingsDlg::BrowseProgram(std::wstring& member, const QString& filter, const QString& extension) {
    const QString path = chooseFile(filter, extension);
    if (path.isEmpty())
        return;
    member = path.toStdWString();
    UpdateData(false);
}

void VLMSettingsDlg::OnBrowseHtmlBrowser() {
    BrowseProgram(htmlBrowser, ProgramFilter, QStringLiteral("exe"));
}
void VLMSettingsDlg::OnBrowseHelpBrowser() {
    BrowseProgram(helpBrowser, ProgramFilter, QStringLiteral("exe"));
}
void VLMSettingsDlg::OnBrowseVrmlBrowser() {
    BrowseProgram(vrmlBrowser, ProgramFilter, QStringLiteral("exe"));
}

void VLMSettingsDlg::OnBrowseImageFile() {
    const QString path = chooseFile(ImageFilter, QStringLiteral("jpg"));
    if (path.isEmpty())
        return;
    if (auto* edit = FindControlAs<QLineEdit>(this, 1184))
        edit->setText(path);
    UpdateData(false);
}

void VLMSettingsDlg::OnDefault() {
    materialFile.clear();
    sectionFile.clear();
    rcDesignFile.clear();
    htmlBrowser.clear();
    helpBrowser.clear();
    vrmlBrowser.clear();
    UpdateData(false);
}

bool RunFileSettings(ProgramPaths& paths, CDravDoc& doc, VLMSettingsDlg& dialog) {
    const std::wstring material = paths.GetMaterialFile();
    const std::wstring section = paths.GetSectionFile();
    const std::wstring rcDesign = paths.GetRCDesignFile();
    const std::wstring html = paths.GetBrowserPath();
    const std::wstring help = paths.GetHelpBrowserPath();
    const std::wstring vrml = paths.GetVrmlBrowserPath();
    dialog.materialFile = material;
    dialog.sectionFile = section;
    dialog.rcDesignFile = rcDesign;
    dialog.htmlBrowser = html;
    dialog.helpBrowser = help;
    dialog.vrmlBrowser = vrml;
    if (dialog.DoModal() != 1)
        return false;
    if (dialog.materialFile != material) {
        paths.SetMaterialPath(dialog.materialFile);
        doc.model.ReadMaterialLibrary();
    }
    if (dialog.sectionFile != section) {
        paths.SetSectionPath(dialog.sectionFile);
        doc.model.ReadSectionLibrary();
    }
    if (dialog.rcDesignFile != rcDesign) {
        paths.SetRCDesignFile(dialog.rcDesignFile);
        doc.model.ReadDesignTables();
    }
    if (dialog.htmlBrowser != html)
        paths.SetBrowserPath(dialog.htmlBrowser);
    if (dialog.helpBrowser != help)
        paths.SetHelpBrowserPath(dialog.helpBrowser);
    if (dialog.vrmlBrowser != vrml)
        paths.SetVrmlBrowserPath(dialog.vrmlBrowser);
    return true;
}
