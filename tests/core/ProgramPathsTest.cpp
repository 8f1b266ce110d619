// ProgramPaths: default files under the program folder, names derived from the document, browser tests and
// the profile values.
#include "core/ProgramPaths.h"
#include "platform/sys/Profile.h"

#include <gtest/gtest.h>

TEST(ProgramPathsTest, DerivedNamesComeOnlyFromAVmdStem) {
    ProgramPaths paths;
    paths.SetDocumentPath(L"/work/frame.vmd");
    EXPECT_EQ(paths.GetReportFile(), L"/work/frame.htm");
    EXPECT_EQ(paths.GetReportNavigationFile(), L"/work/frame.mnu.htm");
    EXPECT_EQ(paths.GetReportFramesetFile(), L"/work/frame.frm.htm");
    EXPECT_EQ(paths.GetVrmlFile(), L"/work/frame.wrl");
    EXPECT_EQ(paths.GetReportPictureFile(), L"/work/frame.1.jpg");
    // Another extension keeps every character of the name.
    paths.SetDocumentPath(L"/work/frame.cadx");
    EXPECT_EQ(paths.GetReportFile(), L"/work/frame.cadx.htm");
    paths.SetDocumentPath(L"");
    EXPECT_EQ(paths.GetVrmlFile(), L"");
    EXPECT_EQ(paths.GetReportPictureFile(), L"");
    paths.SetDocumentPath(L"a.vm");
    EXPECT_EQ(paths.GetReportPictureFile(), L"");
    EXPECT_EQ(paths.GetReportFile(), L"a.vm.htm");
}

TEST(ProgramPathsTest, DefaultsUnderTheProgramFolder) {
    ProgramPaths paths;
    paths.SetProgramFolder(L"/opt/frame");
    EXPECT_EQ(paths.GetMaterialFile(), L"/opt/frame/material/material.txt");
    EXPECT_EQ(paths.GetLogoFile(), L"/opt/frame/bmp/orvlogo.bmp");
    EXPECT_EQ(paths.GetGuiLanguageFile(3), L"/opt/frame/language/guilang.cn.txt");
    EXPECT_EQ(paths.GetHelpFile(1), L"/opt/frame/helpger/Velmora.chm");
    EXPECT_EQ(paths.GetHelpFile(4), L"/opt/frame/help/Velmora.it.chm");
    EXPECT_EQ(paths.GetHelpFile(0), L"/opt/frame/help/Velmora.chm");
    EXPECT_EQ(paths.GetHelpBrowserPath(), L"");
}

TEST(ProgramPathsTest, BrowserTestsByLowerCasedEnding) {
    struct Case {
        const wchar_t* path;
        bool word, writer, explorer, htmlHelp;
    } cases[] = {
        {L"C:/Office/WINWORD.EXE", true, false, false, false},
        {L"C:/x/wordview.exe", true, false, false, false},
        {L"/opt/oo/Sweb.exe", false, true, false, false},
        {L"/opt/oo/swriter.exe", false, true, false, false},
        {L"/x/IExplore.exe", false, false, true, false},
        {L"hh.exe", false, false, false, true},
    };
    for (const Case& c : cases) {
        ProgramPaths paths;
        paths.SetBrowserPath(c.path);
        EXPECT_EQ(paths.IsBrowserWord(), c.word) << c.path;
        EXPECT_EQ(paths.IsBrowserOpenOfficeWriter(), c.writer) << c.path;
        EXPECT_EQ(paths.IsBrowserInternetExplorer(), c.explorer) << c.path;
        EXPECT_EQ(paths.IsBrowserHtmlHelp(), c.htmlHelp) << c.path;
    }
}

TEST(ProgramPathsTest, ProfileRoundTripAndMissingValuesEmpty) {
    MemoryProfile profile;
    ProgramPaths paths;
    paths.SetProgramFolder(L"/p");
    paths.SetMaterialPath(L"/m.txt");
    paths.SetVrmlBrowserPath(L"/bin/view3d");
    paths.SaveSettings(profile);
    ProgramPaths other;
    other.SetProgramFolder(L"/p");
    other.SetSectionPath(L"/old.txt");
    other.LoadSettings(profile);
    EXPECT_EQ(other.GetMaterialFile(), L"/m.txt");
    EXPECT_EQ(other.GetVrmlBrowserPath(), L"/bin/view3d");
    EXPECT_EQ(other.GetSectionFile(), L"/p/section/section.txt"); // empty profile value empties the field
}
