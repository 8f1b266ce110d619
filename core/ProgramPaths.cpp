// ProgramPaths: default data files under the program folder, names derived from the document, the browser
// tests, the profile values and the process-wide instance.
#include "core/ProgramPaths.h"

#include "platform/sys/Profile.h"

#include <cmath>
#include <cwctype>

namespace {
std::wstring OrDefault(const std::wstring& configured, const std::wstring& folder, const wchar_t* file) {
    return configured.empty() ? folder + file : configured;
}

// The last n characters of text (all of it when shorter), lower-cased.
std::wstring LowerTail(const std::wstring& text, std::size_t n) {
    std::wstring tail = text.size() > n ? text.substr(text.size() - n) : text;
    for (wchar_t& c : tail)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return tail;
}

const wchar_t* const SettingsSection = L"Settings";
} // namespace

void ProgramPaths::SetProgramFolder(const std::wstring& folder) {
    programFolder = folder;
    if (!programFolder.empty() && programFolder.back() != L'/')
        programFolder += L'/';
}

std::wstring ProgramPaths::GetMaterialFile() const {
    return OrDefault(MaterialPath, programFolder, L"material/material.txt");
}

std::wstring ProgramPaths::GetSectionFile() const {
    return OrDefault(SectionPath, programFolder, L"section/section.txt");
}

std::wstring ProgramPaths::GetRCDesignFile() const {
    return OrDefault(RCDesignPath, programFolder, L"section/rconcrt.txt");
}

std::wstring ProgramPaths::GetDesignFile() const {
    return OrDefault(designFile, programFolder, L"design/design.txt");
}

std::wstring ProgramPaths::GetLogoFile() const {
    return OrDefault(ORVLogoPath, programFolder, L"bmp/orvlogo.bmp");
}

std::wstring ProgramPaths::GetBrowserPath() const {
    return OrDefault(BrowserPath, programFolder, L"browser");
}

std::wstring ProgramPaths::GetLanguageSuffix(int language) {
    switch (language) {
    case 1:
        return L".de";
    case 2:
        return L".sr";
    case 3:
        return L".cn";
    case 4:
        return L".it";
    case 5:
        return L".es";
    default:
        return L".en";
    }
}

std::wstring ProgramPaths::GetReportLanguageFile(int language) const {
    return programFolder + L"language/language" + GetLanguageSuffix(language) + L".txt";
}

std::wstring ProgramPaths::GetGuiLanguageFile(int language) const {
    return programFolder + L"language/guilang" + GetLanguageSuffix(language) + L".txt";
}

std::wstring ProgramPaths::GetSpecialCharacterFile() const {
    return programFolder + L"language/char.txt";
}

std::wstring ProgramPaths::GetPictureFolder() const {
    return programFolder + L"jpg/";
}

std::wstring ProgramPaths::GetHelpFile(int language) const {
    switch (language) {
    case 1:
        return programFolder + L"helpger/Velmora.chm";
    case 2:
        return programFolder + L"helpsr/Velmora.chm";
    case 4:
        return programFolder + L"help/Velmora.it.chm";
    default:
        return programFolder + L"help/Velmora.chm";
    }
}

bool VersionAbove(double version, double threshold) {
    return std::round(version * 100.0) > std::round(threshold * 100.0);
}

bool VersionBelow(double version, double threshold) {
    return std::round(version * 100.0) < std::round(threshold * 100.0);
}

bool FileVersionAbove(double threshold) {
    return VersionAbove(GetProgramPaths().GetFileVersion(), threshold);
}

bool FileVersionBelow(double threshold) {
    return VersionBelow(GetProgramPaths().GetFileVersion(), threshold);
}

ScopedFileVersion::ScopedFileVersion(double version) : previous(GetProgramPaths().GetFileVersion()) {
    GetProgramPaths().SetFileVersion(version);
}

ScopedFileVersion::~ScopedFileVersion() {
    GetProgramPaths().SetFileVersion(previous);
}

double ProgramPaths::WholeHundredths(double version) {
    if (!std::isfinite(version))
        return version;
    return std::round(version * 100.0) / 100.0;
}

std::wstring ProgramPaths::DocumentStem(const std::wstring& path) {
    return LowerTail(path, 4) == L".vmd" && path.size() > 4 ? path.substr(0, path.size() - 4) : path;
}

std::wstring ProgramPaths::DerivedName(const wchar_t* ending) const {
    if (documentPath.empty())
        return {};
    return DocumentStem(documentPath) + L"." + ending;
}

std::wstring ProgramPaths::GetReportFile() const {
    return DerivedName(L"htm");
}
std::wstring ProgramPaths::GetReportNavigationFile() const {
    return DerivedName(L"mnu.htm");
}
std::wstring ProgramPaths::GetReportFramesetFile() const {
    return DerivedName(L"frm.htm");
}
std::wstring ProgramPaths::GetVrmlFile() const {
    return DerivedName(L"wrl");
}
std::wstring ProgramPaths::GetReportPictureFile() const {
    return documentPath.size() > 4 ? DerivedName(L"1.jpg") : std::wstring();
}

bool ProgramPaths::IsBrowserWord() const {
    const std::wstring tail = LowerTail(GetBrowserPath(), 11);
    return tail == L"winword.exe" || tail == L"ordview.exe";
}

bool ProgramPaths::IsBrowserOpenOfficeWriter() const {
    const std::wstring tail = LowerTail(GetBrowserPath(), 11);
    return tail == L"swriter.exe" || LowerTail(tail, 8) == L"sweb.exe";
}

bool ProgramPaths::IsBrowserInternetExplorer() const {
    return LowerTail(GetBrowserPath(), 12) == L"iexplore.exe";
}

bool ProgramPaths::IsBrowserHtmlHelp() const {
    return LowerTail(GetBrowserPath(), 6) == L"hh.exe";
}

void ProgramPaths::SaveSettings(Profile& profile) const {
    profile.WriteProfileString(SettingsSection, L"MaterialPath", MaterialPath);
    profile.WriteProfileString(SettingsSection, L"SectionPath", SectionPath);
    profile.WriteProfileString(SettingsSection, L"RCDesignPath", RCDesignPath);
    profile.WriteProfileString(SettingsSection, L"BrowserPath", BrowserPath);
    profile.WriteProfileString(SettingsSection, L"HelpBrowserPath", HelpBrowserPath);
    profile.WriteProfileString(SettingsSection, L"VrmlBrowserPath", VrmlBrowserPath);
    profile.WriteProfileString(SettingsSection, L"ORVLogoPath", ORVLogoPath);
}

void ProgramPaths::LoadSettings(Profile& profile) {
    MaterialPath = profile.GetProfileString(SettingsSection, L"MaterialPath", L"");
    SectionPath = profile.GetProfileString(SettingsSection, L"SectionPath", L"");
    BrowserPath = profile.GetProfileString(SettingsSection, L"BrowserPath", L"");
    HelpBrowserPath = profile.GetProfileString(SettingsSection, L"HelpBrowserPath", L"");
    VrmlBrowserPath = profile.GetProfileString(SettingsSection, L"VrmlBrowserPath", L"");
    ORVLogoPath = profile.GetProfileString(SettingsSection, L"ORVLogoPath", L"");
    RCDesignPath = profile.GetProfileString(SettingsSection, L"RCDesignPath", L"");
}

ProgramPaths& GetProgramPaths() {
    static ProgramPaths paths;
    return paths;
}
