// The VRML export: the text of an element's shape, the file in UTF-8, the viewer start, and the scene read
// by VTK's VRML importer (a program no one here wrote) with every element's box measured.
#include <gtest/gtest.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <sstream>

#include "core/ProgramPaths.h"
#include "exchange/VrmlExport.h"
#include "model/FrameModel.h"
#include "platform/sys/Process.h"
#include "platform/sys/Utf8.h"
#include "sections/ConcreteSectionT.h"
#include "sections/SteelSectionHollowRect.h"
#include "sections/SteelSectionHollowSquare.h"
#include "sections/SteelSectionI.h"
#include "sections/SteelSectionIPN.h"
#include "sections/SteelSectionO.h"
#include "sections/SteelSectionT.h"
#include "sections/SteelSectionU.h"
#include "sections/SteelSectionUPE.h"
#include "sections/TimberSectionRect.h"
#include "tests/exchange/ExchangeTestSupport.h"

namespace {

// Records the programs started and answers with a set error number.
class RecordingStarter : public ProcessStarter {
public:
    RecordingStarter() : previous(InstallProcessStarter(this)) {}
    ~RecordingStarter() override { InstallProcessStarter(previous); }
    int StartDetached(const std::wstring& program, const std::vector<std::wstring>& arguments) override {
        starts.push_back({program, arguments});
        return error;
    }
    std::vector<std::pair<std::wstring, std::vector<std::wstring>>> starts;
    int error = 0;

private:
    ProcessStarter* previous;
};

class VrmlExportTest : public ExchangeTest {
protected:
    FrameModel& Model() { return doc->model; }

    // A section of the model named series/name; the caller sets its dimensions.
    template <class T> T& AddSection(const std::wstring& name) {
        auto section = std::make_unique<T>();
        section->Series = L"S";
        section->Name = name;
        T& added = *section;
        Model().AddSection(std::move(section));
        return added;
    }

    void AddNode(const std::wstring& name, double x, double z) {
        auto node = std::make_unique<Node>(x, z);
        node->Name = name;
        Model().AddNode(std::move(node));
    }

    void AddBeam(const std::wstring& name, const std::wstring& start, const std::wstring& end,
                 const std::wstring& section) {
        auto beam = std::make_unique<VexaBeam>();
        beam->Name = name;
        beam->StartNodeName = start;
        beam->EndNodeName = end;
        beam->SetSection(L"S", section);
        Model().AddBeam(std::move(beam));
    }

    // An element of the section from (x, 0) along the axis of the inclination, L = 4.
    void AddBeamAt(const std::wstring& name, const std::wstring& section, double x, bool vertical) {
        AddNode(name + L"a", x, 0);
        AddNode(name + L"b", vertical ? x : x + 4, vertical ? 4 : 0);
        AddBeam(name, name + L"a", name + L"b", section);
    }

    std::wstring Shape(const std::wstring& beam) {
        std::wostringstream out;
        out.imbue(std::locale::classic());
        WriteVrmlShape(*Model().FindBeam(beam), out);
        return out.str();
    }

    void SetUp() override {
        ExchangeTest::SetUp();
        savedPaths = GetProgramPaths();
    }
    void TearDown() override {
        GetProgramPaths() = savedPaths;
        ExchangeTest::TearDown();
    }
    ProgramPaths savedPaths;
};

TEST_F(VrmlExportTest, ATimberBeamIsABoxOfItsSection) {
    auto& timber = AddSection<TimberSectionRect>(L"T");
    timber.b = 0.1;
    timber.h = 0.2;
    AddNode(L"N1", 0, 0);
    AddNode(L"N2", 4, 0);
    AddBeam(L"FE01", L"N1", L"N2", L"T");
    // Start outline (b/2, -h/2), (-b/2, -h/2), (-b/2, h/2), (b/2, h/2) as x, z, -y; the end at x = 4.
    EXPECT_EQ(Shape(L"FE01"), L"# FE01\r\n"
                              L"Shape\r\n"
                              L"{\r\n"
                              L"  appearance USE Yellow\r\n"
                              L"  geometry IndexedFaceSet\r\n"
                              L"  {\r\n"
                              L"    coord Coordinate\r\n"
                              L"    {\r\n"
                              L"      point [\r\n"
                              L"        0 -0.1 -0.05,\r\n"
                              L"        0 -0.1 0.05,\r\n"
                              L"        0 0.1 0.05,\r\n"
                              L"        0 0.1 -0.05,\r\n"
                              L"        4 -0.1 -0.05,\r\n"
                              L"        4 -0.1 0.05,\r\n"
                              L"        4 0.1 0.05,\r\n"
                              L"        4 0.1 -0.05]\r\n"
                              L"    }\r\n"
                              L"    coordIndex[\r\n"
                              L"      0,5,1,-1, 0,4,5,-1,\r\n"
                              L"      1,6,2,-1, 1,5,6,-1,\r\n"
                              L"      0,7,4,-1, 0,3,7,-1,\r\n"
                              L"      3,2,6,-1, 3,6,7,-1,\r\n"
                              L"      0,1,2,-1, 0,2,3,-1,\r\n"
                              L"      4,6,5,-1, 4,7,6,-1]\r\n"
                              L"  }\r\n"
                              L"}\r\n"
                              L"\r\n");
}

TEST_F(VrmlExportTest, TubesShapesWithoutSectionAndTheLineOfAnUnknownSection) {
    AddSection<SteelSectionO>(L"O").h = 0.2;
    auto& unknown = AddSection<Section>(L"X");
    unknown.Type = 1;
    AddNode(L"N1", 0, 0);
    AddNode(L"N2", 0, 3);
    AddNode(L"N3", 3, 0);
    AddBeam(L"Tube", L"N1", L"N3", L"O");
    AddBeam(L"NoSection", L"N1", L"N2", L"missing");
    AddBeam(L"NoNode", L"N1", L"N9", L"O");
    AddBeam(L"Line", L"N1", L"N2", L"X");
    const std::wstring tube = Shape(L"Tube");
    // 12 ring points at each end and the two centres; the side faces and the caps as fans.
    EXPECT_NE(tube.find(L"    solid FALSE\r\n"), std::wstring::npos);
    EXPECT_NE(tube.find(L"        0 0 -0,\r\n        3 0 -0]\r\n"), std::wstring::npos); // the centres
    EXPECT_NE(tube.find(L"      10, 22, 11, -1, 11, 22, 23, -1,\r\n"), std::wstring::npos);
    EXPECT_NE(tube.find(L"      11, 23, 0, -1, 0, 23, 12, -1, \r\n"), std::wstring::npos);
    EXPECT_NE(tube.find(L"      10, 11, 24, -1,\r\n      11, 0, 24, -1,\r\n      12, 13, 25, -1,\r\n"),
              std::wstring::npos);
    EXPECT_NE(tube.find(L"      23, 12, 25, -1]\r\n"), std::wstring::npos);
    EXPECT_EQ(Shape(L"NoSection"), L"");
    EXPECT_EQ(Shape(L"NoNode"), L"");
    EXPECT_EQ(Shape(L"Line"), L"# Line\r\n"
                              L"Shape\r\n"
                              L"{\r\n"
                              L"  geometry IndexedLineSet\r\n"
                              L"  {\r\n"
                              L"    color Color\r\n"
                              L"    {\r\n"
                              L"      color [0.5 0.5 0.5, 0.5 0.5 0.5]\r\n"
                              L"    }\r\n"
                              L"    coord Coordinate\r\n"
                              L"    {\r\n"
                              L"      point [0 0 -0, 0 3 -0]\r\n"
                              L"    }\r\n"
                              L"    coordIndex [0, 1]\r\n"
                              L"  }\r\n"
                              L"}\r\n"
                              L"\r\n");
    // The file: the prelude, one empty line after each element's shape (or in its place) and one more.
    const std::wstring text = VrmlText(Model());
    EXPECT_EQ(text.substr(0, 17), L"#VRML V2.0 utf8\r\n");
    const std::size_t elements = text.find(L"# Frame Elements:\r\n");
    ASSERT_NE(elements, std::wstring::npos);
    EXPECT_EQ(text.substr(elements), L"# Frame Elements:\r\n" + tube + L"\r\n" + L"\r\n" + L"\r\n" +
                                         Shape(L"Line") + L"\r\n" + L"\r\n");
}

TEST_F(VrmlExportTest, TheFileIsUtf8AsDeclaredWithDecimalPoints) {
    auto& timber = AddSection<TimberSectionRect>(L"T");
    timber.b = 0.25;
    timber.h = 0.5;
    AddNode(L"N1", 0, 0);
    AddNode(L"N2", 1.5, 0);
    AddBeam(L"Träger", L"N1", L"N2", L"T");
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    ASSERT_TRUE(WriteVrml(Model(), PathOf(File("frame.wrl"))));
    if (comma) {
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8"); // the export leaves it alone
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    const std::string bytes = ReadBytes(File("frame.wrl"));
    EXPECT_EQ(bytes.substr(0, 17), "#VRML V2.0 utf8\r\n");
    EXPECT_NE(bytes.find("# Tr\xC3\xA4ger\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("        1.5 -0.25 -0.125,\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("0,25"), std::string::npos);
}

TEST_F(VrmlExportTest, TheViewerStartsOnlyOnAWrittenFileAndWhenOneIsSet) {
    AddSection<SteelSectionO>(L"O").h = 0.2;
    AddNode(L"N1", 0, 0);
    AddNode(L"N2", 4, 0);
    AddBeam(L"FE01", L"N1", L"N2", L"O");
    RecordingStarter starter;
    ProgramPaths& paths = GetProgramPaths();
    const std::wstring wrl = PathOf(File("frame.wrl"));

    paths.SetDocumentPath(L"");
    paths.SetVrmlBrowserPath(L"/usr/bin/view3dscene");
    EXPECT_FALSE(ExportVrml(Model(), paths));
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"The VRML file is written beside the document: save "
                                                        L"the document first."});

    prompt.Clear();
    paths.SetDocumentPath(PathOf(File("missing/frame.vmd")));
    EXPECT_FALSE(ExportVrml(Model(), paths));
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::wstring>{PathOf(File("missing/frame.wrl")) + L": No such file or directory"});

    prompt.Clear();
    paths.SetDocumentPath(PathOf(File("frame.vmd")));
    paths.SetVrmlBrowserPath(L"");
    EXPECT_TRUE(ExportVrml(Model(), paths));
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::wstring>{L"The VRML file " + wrl +
                                        L" was written. No VRML viewer is set: choose one in the "
                                        L"file settings (Files...)."});
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_EQ(ReadBytes(File("frame.wrl")), ToUtf8(VrmlText(Model())));

    prompt.Clear();
    paths.SetVrmlBrowserPath(L"/usr/bin/view3dscene");
    EXPECT_TRUE(ExportVrml(Model(), paths));
    EXPECT_TRUE(prompt.Records().empty());
    ASSERT_EQ(starter.starts.size(), 1u);
    EXPECT_EQ(starter.starts[0].first, L"/usr/bin/view3dscene");
    EXPECT_EQ(starter.starts[0].second, std::vector<std::wstring>{wrl});

    starter.error = ENOENT;
    EXPECT_TRUE(ExportVrml(Model(), paths));
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Error 2, cannot start program"});
    EXPECT_EQ(starter.starts.size(), 2u);
}

TEST_F(VrmlExportTest, VtkReadsTheSceneAndEveryBoxIsLengthByWidthByDepth) {
    std::string why;
    if (!HasPythonModule("vtk", why))
        GTEST_SKIP() << why;
    struct Element {
        const wchar_t* name;
        double width, depth; // across the frame plane and in it
        bool vertical;
    };
    std::vector<Element> elements;
    // Every element starts at the origin, where the single-precision points of VTK are finest.
    auto add = [&](const wchar_t* name, Section& section, double width, double depth) {
        AddBeamAt(name, section.Name, 0, false);
        elements.push_back({name, width, depth, false});
        AddBeamAt(std::wstring(name) + L"v", section.Name, 0, true);
        elements.push_back({name, width, depth, true});
    };
    auto& generic = AddSection<Section>(L"G");
    generic.b = 0.3, generic.h = 0.5;
    auto& timber = AddSection<TimberSectionRect>(L"Timber");
    timber.b = 0.1, timber.h = 0.2;
    auto& rotated = AddSection<TimberSectionRect>(L"Rotated");
    rotated.b = 0.1, rotated.h = 0.24, rotated.Rotated = true;
    auto& square = AddSection<SteelSectionHollowSquare>(L"SHS");
    square.b = square.h = 0.2;
    auto& rect = AddSection<SteelSectionHollowRect>(L"RHS");
    rect.b = 0.1, rect.h = 0.2;
    auto& tube = AddSection<SteelSectionO>(L"CHS");
    tube.b = tube.h = 0.1683;
    tube.t = 0.008;
    auto& ipe = AddSection<SteelSectionI>(L"IPE300");
    ipe.h = 0.3, ipe.b = 0.15, ipe.tf = 0.0107, ipe.tw = 0.0071, ipe.r = 0.015;
    auto& half = AddSection<SteelSectionI>(L"IPE300/2");
    half.h = 0.3, half.b = 0.15, half.tf = 0.0107, half.tw = 0.0071, half.r = 0.015, half.HalfSection = true;
    auto& ipn = AddSection<SteelSectionIPN>(L"IPN200");
    ipn.h = 0.2, ipn.b = 0.09, ipn.tf = 0.0113, ipn.tw = 0.0075, ipn.r = 0.0075, ipn.r2 = 0.0045;
    auto& upn = AddSection<SteelSectionU>(L"UPN200");
    upn.h = 0.2, upn.b = 0.075, upn.tf = 0.0115, upn.tw = 0.0085, upn.r = 0.0115, upn.r2 = 0.006,
    upn.Slope = 0.08;
    auto& upe = AddSection<SteelSectionUPE>(L"UPE200");
    upe.h = 0.2, upe.b = 0.08, upe.tf = 0.011, upe.tw = 0.006, upe.r = 0.013;
    auto& tee = AddSection<SteelSectionT>(L"T100");
    tee.h = 0.1, tee.b = 0.1, tee.tf = 0.011, tee.tw = 0.011, tee.r1 = 0.011, tee.r2 = 0.0055, tee.r3 = 0.003;
    auto& concreteRect = AddSection<Section>(L"C2");
    concreteRect.Type = Section::TypeConcreteRect, concreteRect.b = 0.3, concreteRect.h = 0.6;
    auto& plate = AddSection<ConcreteSectionT>(L"CT");
    plate.h = 0.7, plate.bw = 0.3, plate.beff = 1.2, plate.hf = 0.15, plate.b = 1.2;
    add(L"Generic", generic, 0.3, 0.5);
    add(L"Timber", timber, 0.1, 0.2);
    add(L"Rotated", rotated, 0.24, 0.1); // turned by a quarter: b and h exchange their roles
    add(L"SHS", square, 0.2, 0.2);
    add(L"RHS", rect, 0.1, 0.2);
    add(L"CHS", tube, 0.1683, 0.1683);
    add(L"IPE", ipe, 0.15, 0.3);
    add(L"Half", half, 0.15, 0.15); // the upper half of the I as a tee
    add(L"IPN", ipn, 0.09, 0.2);
    add(L"UPN", upn, 0.075, 0.2);
    add(L"UPE", upe, 0.08, 0.2);
    add(L"Tee", tee, 0.1, 0.1);
    add(L"Concrete", concreteRect, 0.3, 0.6);
    add(L"Plate", plate, 1.2, 0.7);
    auto& unknown = AddSection<Section>(L"X");
    unknown.Type = 30;
    AddBeamAt(L"Line", L"X", 300, false);
    ASSERT_TRUE(WriteVrml(Model(), PathOf(File("frame.wrl"))));
    std::string output;
    ASSERT_TRUE(RunPython("read_vrml.py", {File("frame.wrl").string()}, output)) << output;
    const std::vector<std::string> shapes = Lines(output);
    // The origin spheres come first (the importer makes one actor of geometry for each that defines its
    // sphere), then one shape per element, the line last.
    ASSERT_GT(shapes.size(), elements.size() + 1) << output;
    const std::size_t first = shapes.size() - elements.size() - 1;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& e = elements[i];
        const std::vector<std::string> f = Fields(shapes[first + i]);
        ASSERT_EQ(f.size(), 11u);
        const int points = std::stoi(f[0]);
        EXPECT_GT(std::stoi(f[1]), 0) << f[0];
        EXPECT_GE(std::stoi(f[3]), 0);
        EXPECT_LT(std::stoi(f[4]), points);
        EXPECT_EQ(std::stoi(f[4]), points - 1) << "every point is used";
        const double dx = std::stod(f[6]) - std::stod(f[5]);
        const double dy = std::stod(f[8]) - std::stod(f[7]);
        const double dz = std::stod(f[10]) - std::stod(f[9]);
        // Scene x is the model's x, y its z, z across the frame. VTK keeps points in single precision and
        // the file has six significant digits: 1e-6 m.
        const double along = 4.0;
        EXPECT_NEAR(dx, e.vertical ? e.depth : along, 1e-6)
            << ToUtf8(e.name) << (e.vertical ? " vertical" : "");
        EXPECT_NEAR(dy, e.vertical ? along : e.depth, 1e-6)
            << ToUtf8(e.name) << (e.vertical ? " vertical" : "");
        EXPECT_NEAR(dz, e.width, 1e-6) << ToUtf8(e.name) << (e.vertical ? " vertical" : "");
    }
    // The line of the unknown section: two points, one line cell, from (300, 0) to (304, 0).
    const std::vector<std::string> line = Fields(shapes.back());
    EXPECT_EQ(std::vector<std::string>(line.begin(), line.begin() + 5),
              (std::vector<std::string>{"2", "0", "1", "0", "1"}));
    EXPECT_DOUBLE_EQ(std::stod(line[5]), 300.0);
    EXPECT_DOUBLE_EQ(std::stod(line[6]), 304.0);
}

} // namespace
