// PageSettings: the fitted and fixed print scale, the printable area and the [PAGESETTINGS] record with its
// version gates.
#include "document/PageSettings.h"

#include "core/ProgramPaths.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
// A drawing given by its corners.
class BoxDocument : public PageDocument {
public:
    BoxDocument(Pt min, Pt max) : min(min), max(max) {}
    Pt GetExtentsMax() override { return max; }
    Pt GetExtentsMin() override { return min; }
    std::pair<double, double> GetDrawingExtents(bool) override { return {max.x - min.x, max.y - min.y}; }
    Pt min, max;
};

// Switches the program-wide file version for the enclosing block and puts the previous one back in
// the destructor, so a test that ends early cannot leave its version to the tests after it.
class VersionScope {
public:
    // The old version is taken in the initializer list, before the body overwrites it.
    explicit VersionScope(double v) : saved(GetProgramPaths().GetFileVersion()) {
        GetProgramPaths().SetFileVersion(v);
    }
    ~VersionScope() { GetProgramPaths().SetFileVersion(saved); }

private:
    double saved;
};
} // namespace

TEST(PageSettingsTest, FittedScaleIsTheFirstStandardScaleThatHoldsTheDrawing) {
    struct Case {
        double w, h;
        int orientation;
        double scale; // hand calculation with r = 1.4142857
    } cases[] = {
        {3.0, 2.0, 1, 25}, // d = 3 < 0.15 x 25 = 3.75 (and not < 3 for 1:20)
        {3.0, 2.0, 2, 20}, // r x 2 < 3: d = 3 / r = 2.12 < 0.15 x 20 = 3
        {0.15, 0.1, 1, 2}, // d = 0.15 is not < 0.15: 1:2
        {1000.0, 10.0, 1, 2500},
    };
    // In the last row even 0.15 x 2500 = 375 is below 1000, so no standard scale holds the drawing
    // and the largest, 2500, is the answer.
    for (const Case& c : cases) {
        BoxDocument doc(Pt(0, 0, 0), Pt(c.w, c.h, 0));
        PageSettings page;
        // The settings hold only a pointer to the drawing, so doc is declared before page and
        // outlives it.
        page.document = &doc;
        page.orientation = c.orientation;
        EXPECT_EQ(page.GetPrintScale(), c.scale) << c.w << " x " << c.h;
    }
    // SetScale turns fitting off, so no document is needed here; 0 comes back as 1 and 9000 as
    // 2500, the ends of the range.
    PageSettings fixed;
    fixed.SetScale(0);
    EXPECT_EQ(fixed.GetPrintScale(), 1.0);
    fixed.SetScale(9000);
    EXPECT_EQ(fixed.GetPrintScale(), 2500.0);
}

TEST(PageSettingsTest, PrintableAreaOfTheDefaultA4Page) {
    PageSettings page;
    // Each product is cut to whole dots before the subtraction. Cutting the difference instead
    // would give 177.17 - 35.43 = 141.73, so 141 for the left edge and not 142.
    const PrintableRect r = page.GetPrintableRect();
    // 300 dpi: trunc(0.015 x 11811.02) - trunc(0.003 x 11811.02) = 177 - 35 = 142;
    // trunc((0.21 - 0.01) x 11811.02) - 35 = 2362 - 35 = 2327.
    EXPECT_EQ(r.left, 142);
    EXPECT_EQ(r.right, 2327);
    EXPECT_EQ(r.top, 142);
    EXPECT_EQ(r.bottom, 3295); // trunc((0.297 - 0.015) x 11811.02) = trunc(3330.7) = 3330, less 35
}

TEST(PageSettingsTest, RecordRoundTripAndOldFiles) {
    PageSettings page;
    page.leftMargin = 0.02;
    page.origin = Pt(0.01, -0.02, 0);
    page.bigTitleBlock = 1;
    page.SetScale(75);
    page.orientation = 2;
    page.PSCompatible = true;
    page.company = L"Company";
    page.engineer = L"Engineer";
    page.project = L"Project";
    page.element = L"Element";
    page.footerText = L"Footer";
    page.headerText = L"Header";
    // A title other than the default, so that the check after reading shows that the record leaves
    // it out.
    page.SetContentTitle(L"Moments");
    std::wostringstream out;
    // The classic locale writes a decimal point and no digit grouping, whatever the global locale
    // is.
    out.imbue(std::locale::classic());
    out << std::fixed;
    page.WriteText(out);
    {
        // The version must be set before ReadText, which chooses the fields it expects by it.
        VersionScope version(2.18);
        PageSettings back;
        std::wistringstream in(out.str());
        back.ReadText(in);
        EXPECT_EQ(back.leftMargin, 0.02);
        EXPECT_EQ(back.origin.y, -0.02);
        EXPECT_EQ(back.bigTitleBlock, 1);
        EXPECT_EQ(back.printScale, 75);
        // New settings start with fitting on, so false here comes from the reading.
        EXPECT_FALSE(back.fitted);
        EXPECT_EQ(back.orientation, 2);
        EXPECT_TRUE(back.PSCompatible);
        EXPECT_EQ(back.headerText, L"Header");
        EXPECT_EQ(back.element, L"Element");
        EXPECT_EQ(back.GetContentTitle(), L"System"); // not stored
    }
    // Version 1.80 has no fitted flag (fitting off), version 1.20 no PS flag either.
    const std::wstring values = L"0.015  0.01  0.015  0.015  0.01  0.01  0  0  0  0  1  0  0  1  0  100  2  ";
    // The first line break ends the line of numbers; six texts follow, and checking the first and
    // the last shows that none was skipped or read twice.
    const std::wstring texts = L"\r\nC\r\nE\r\nP\r\nEl\r\nF\r\nH\r\n";
    for (double v : {1.80, 1.20}) {
        VersionScope version(v);
        PageSettings back;
        // The numbers end with the orientation, 2; only the 1.80 record has the PS flag, 0, after
        // it.
        std::wistringstream in(values + (v > 1.33 ? L"0" : L"") + texts);
        back.ReadText(in);
        EXPECT_FALSE(back.fitted);
        EXPECT_FALSE(back.PSCompatible);
        EXPECT_EQ(back.orientation, 2);
        EXPECT_EQ(back.company, L"C");
        EXPECT_EQ(back.headerText, L"H");
    }
}

// A title-block text typed with a line break stays one line of the record: the texts after it keep their
// places.
TEST(PageSettingsTest, LineBreakInsideATextKeepsTheRecordInStep) {
    PageSettings page;
    page.company = L"Orvane\r\nLtd";
    page.engineer = L"A\nB";
    page.headerText = L"Head";
    std::wostringstream out;
    out.imbue(std::locale::classic());
    page.WriteText(out);
    VersionScope version(2.18);
    PageSettings back;
    std::wistringstream in(out.str());
    back.ReadText(in);
    // Each break character becomes one space: CR LF leaves two, a lone LF one.
    EXPECT_EQ(back.company, L"Orvane  Ltd");
    EXPECT_EQ(back.engineer, L"A B");
    EXPECT_EQ(back.headerText, L"Head");
}

TEST(PageSettingsTest, ElementTextFallsBackToTheDocumentName) {
    PageSettings page;
    // DEFAULT stands for the document's file name without folder and extension; another text is
    // returned as it is.
    page.element = L"DEFAULT";
    GetProgramPaths().SetDocumentPath(L"/work/hall.vmd");
    EXPECT_EQ(page.GetElementText(), L"hall");
    page.element = L"Roof";
    EXPECT_EQ(page.GetElementText(), L"Roof");
    // The path is program-wide and no scope object restores it, so it is reset here; a failed
    // EXPECT does not return, so this line is still reached.
    GetProgramPaths().SetDocumentPath(L"");
}
