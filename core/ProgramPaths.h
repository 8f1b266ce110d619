// ProgramPaths: the application's record of the program folder, the configured catalogue and viewer paths,
// the current document path with the file names derived from it, the program version and the version of the
// file being read. Catalogue, logo and browser getters put the default file under the program folder in place
// of an empty setting. No GUI; one instance per process.
#pragma once
#include <string>

class Profile;

class ProgramPaths {
public:
    // The folder always ends in "/" once set; an empty folder leaves the data paths relative.
    void SetProgramFolder(const std::wstring& folder);
    std::wstring GetProgramFolder() const { return programFolder; }

    void SetMaterialPath(const std::wstring& path) { MaterialPath = path; }
    void SetSectionPath(const std::wstring& path) { SectionPath = path; }
    void SetRCDesignFile(const std::wstring& path) { RCDesignPath = path; }
    void SetBrowserPath(const std::wstring& path) { BrowserPath = path; }
    void SetHelpBrowserPath(const std::wstring& path) { HelpBrowserPath = path; }
    void SetVrmlBrowserPath(const std::wstring& path) { VrmlBrowserPath = path; }
    void SetLogoPath(const std::wstring& path) { ORVLogoPath = path; }
    void SetRegistryKey(const std::wstring& key) { registryKey = key; }
    void SetDocumentPath(const std::wstring& path) { documentPath = path; }
    std::wstring GetDocumentPath() const { return documentPath; }

    double GetProgramVersion() const { return programVersion; }
    // The version of the file being read: its [VERSION] value divided by 100, kept in whole hundredths so
    // that the readers' strict comparisons with thresholds such as 1.43 never flip on rounding noise.
    void SetFileVersion(double version) { fileVersion = WholeHundredths(version); }
    double GetFileVersion() const { return fileVersion; }
    std::wstring GetRegistryKey() const { return registryKey; }
    std::wstring GetCompanyName() const { return companyName; }

    std::wstring GetMaterialFile() const;
    std::wstring GetSectionFile() const;
    std::wstring GetRCDesignFile() const;
    std::wstring GetDesignFile() const;
    std::wstring GetLogoFile() const;
    std::wstring GetBrowserPath() const;
    std::wstring GetHelpBrowserPath() const { return HelpBrowserPath; }
    std::wstring GetVrmlBrowserPath() const { return VrmlBrowserPath; }
    // Report texts of language n: 0 ".en", 1 ".de", 2 ".sr", 3 ".cn", 4 ".it", 5 ".es", any other ".en".
    std::wstring GetReportLanguageFile(int language) const;
    std::wstring GetGuiLanguageFile(int language) const;
    std::wstring GetSpecialCharacterFile() const;
    std::wstring GetPictureFolder() const;
    std::wstring GetHelpFile(int language) const;

    // Files named after the document: its path without a final ".vmd" (any case) and a new ending, so that a
    // document of another extension never loses characters of its name; empty without a document path.
    std::wstring GetReportFile() const;
    std::wstring GetReportNavigationFile() const;
    std::wstring GetReportFramesetFile() const;
    std::wstring GetVrmlFile() const;
    std::wstring GetReportPictureFile() const;

    // Tests of the configured report browser by the lower-cased end of its path.
    bool IsBrowserWord() const;
    bool IsBrowserOpenOfficeWriter() const;
    bool IsBrowserInternetExplorer() const;
    bool IsBrowserHtmlHelp() const;

    // The seven configured paths in the profile section "Settings", under their field names; a value missing
    // from the profile empties its field.
    void SaveSettings(Profile& profile) const;
    void LoadSettings(Profile& profile);

    static std::wstring GetLanguageSuffix(int language);
    // version rounded to the nearest hundredth (1.4299999 and 1.4300001 both become 1.43).
    static double WholeHundredths(double version);
    // path without a final ".vmd" in any case; the path itself when it has none.
    static std::wstring DocumentStem(const std::wstring& path);

private:
    std::wstring DerivedName(const wchar_t* ending) const;

    std::wstring programFolder;
    std::wstring MaterialPath;
    std::wstring SectionPath;
    std::wstring RCDesignPath;
    std::wstring designFile; // no setter: always the default file
    std::wstring BrowserPath;
    std::wstring HelpBrowserPath;
    std::wstring VrmlBrowserPath;
    std::wstring ORVLogoPath;
    std::wstring companyName = L"OrvaneSoftware";
    double programVersion = 2.18;
    double fileVersion = 2.18;
    std::wstring documentPath;
    std::wstring registryKey;
};

// The application's ProgramPaths, shared by the whole process.
ProgramPaths& GetProgramPaths();

// Strict comparisons of a file version with a threshold, both taken in whole hundredths as versions are
// numbered (1.01, 1.3 = 1.30), so that a version carrying rounding noise compares like its number.
bool VersionAbove(double version, double threshold);
bool VersionBelow(double version, double threshold);
// The same for the version of the file being read (`ProgramPaths::GetFileVersion`).
bool FileVersionAbove(double threshold);
bool FileVersionBelow(double threshold);

// The file version in effect while it lives; the one before is restored afterwards, so that the version of
// a file read is state of that read only.
class ScopedFileVersion {
public:
    explicit ScopedFileVersion(double version);
    ~ScopedFileVersion();
    ScopedFileVersion(const ScopedFileVersion&) = delete;
    ScopedFileVersion& operator=(const ScopedFileVersion&) = delete;

private:
    double previous;
};
