// VRML export: the scene prelude, the element shapes by section type, writing the file and starting the
// viewer.
#include "exchange/VrmlExport.h"

#include <cmath>
#include <locale>
#include <sstream>
#include <utility>
#include <vector>

#include "core/MessageDlg.h"
#include "core/ProgramPaths.h"
#include "element/VexaBeam.h"
#include "exchange/ExchangeFile.h"
#include "model/FrameModel.h"
#include "model/Node.h"
#include "platform/sys/Process.h"
#include "platform/sys/Utf8.h"
#include "sections/ConcreteSectionT.h"
#include "sections/Section.h"
#include "sections/SteelSectionI.h"
#include "sections/SteelSectionT.h"
#include "sections/SteelSectionU.h"
#include "sections/SteelSectionUPE.h"

namespace {

// π as the outlines use it.
constexpr double kPi = 3.1415926535897;

// A point of a section outline: v across the frame plane (the section's width), w in it (its depth, positive
// towards the top).
struct OutlinePoint {
    double v;
    double w;
};

enum class Shape { Box, ConcreteT, Tube, I, Tee, Channel };

struct Outline {
    Shape shape = Shape::Box;
    const wchar_t* appearance = L"Gray";
    std::vector<OutlinePoint> points;
};

// The fixed face lines after the generated side faces, the last one ending the index list.
const std::vector<const wchar_t*>& FixedIndexLines(Shape shape) {
    static const std::vector<const wchar_t*> box{L"0,5,1,-1, 0,4,5,-1,", L"1,6,2,-1, 1,5,6,-1,",
                                                 L"0,7,4,-1, 0,3,7,-1,", L"3,2,6,-1, 3,6,7,-1,",
                                                 L"0,1,2,-1, 0,2,3,-1,", L"4,6,5,-1, 4,7,6,-1]"};
    static const std::vector<const wchar_t*> tee{L"7, 15, 8, -1, 0, 8, 7, -1,", L"0, 1, 2, -1, 2, 7, 0, -1",
                                                 L"3, 4, 6, -1, 6, 4, 5, -1", L"8, 9, 10, -1, 10, 15, 8, -1,",
                                                 L"11, 12, 14, -1, 14, 12, 13, -1]"};
    static const std::vector<const wchar_t*> channel{
        L"7, 15, 8, -1, 0, 8, 7, -1,",     L"0, 1, 2, -1, 2, 3, 0, -1",     L"3, 4, 7, -1, 3, 7, 0, -1",
        L"4, 5, 6, -1, 4, 6, 7, -1",       L"8, 9, 10, -1, 10, 11, 8, -1,", L"11, 12, 15, -1, 15, 11, 8, -1,",
        L"13, 14, 15, -1, 13, 15, 12, -1]"};
    static const std::vector<const wchar_t*> i{
        L"11, 23, 0, -1, 0, 23, 12, -1,",   L"0, 1, 2, -1, 2, 11, 0, -1,",
        L"5, 6, 8, -1, 8, 6, 7, -1,",       L"3, 4, 9, -1, 9, 10, 3, -1,",
        L"12, 13, 14, -1, 14, 23, 12, -1,", L"17, 18, 20, -1, 20, 18, 19, -1,",
        L"15, 16, 21, -1, 21, 22, 15, -1]"};
    switch (shape) {
    case Shape::Box:
        return box;
    case Shape::ConcreteT:
    case Shape::Tee:
        return tee;
    case Shape::Channel:
        return channel;
    default:
        return i;
    }
}

std::vector<OutlinePoint> BoxOutline(double b, double h) {
    return {{b / 2, -h / 2}, {-b / 2, -h / 2}, {-b / 2, h / 2}, {b / 2, h / 2}};
}

// A T with its flange at the top: stem width tw, flange width b and thickness tf, total depth depth, centroid
// t below the top.
std::vector<OutlinePoint> TeeOutline(double tw, double b, double tf, double depth, double t) {
    return {{-tw / 2, -(depth - t)},
            {tw / 2, -(depth - t)},
            {tw / 2, t - tf},
            {b / 2, t - tf},
            {b / 2, t},
            {-b / 2, t},
            {-b / 2, t - tf},
            {-tw / 2, t - tf}};
}

// The outline of the element's section; false for a section type without one.
bool SectionOutline(Section& section, Outline& outline) {
    const double h = section.h;
    const double b = section.b;
    switch (section.GetType()) {
    case Section::TypeGeneric:
    case Section::TypeConcreteRect:
        outline = {Shape::Box, L"Gray", BoxOutline(b, h)};
        return true;
    case Section::TypeSteelHollowSquare:
    case Section::TypeSteelHollowRect:
        outline = {Shape::Box, L"Blue", BoxOutline(b, h)};
        return true;
    case Section::TypeTimberRect:
        outline = {Shape::Box, L"Yellow", BoxOutline(b, h)};
        return true;
    case Section::TypeConcreteT: {
        auto* t = dynamic_cast<ConcreteSectionT*>(&section);
        if (!t)
            return false;
        outline = {Shape::ConcreteT, L"Gray", TeeOutline(t->bw, t->beff, t->hf, h, t->GetCentroidDepth())};
        return true;
    }
    case Section::TypeSteelO: {
        outline = {Shape::Tube, L"Blue", {}};
        const double r = h / 2;
        double alpha = 0.0;
        for (int k = 0; k < 12; ++k, alpha += kPi / 6.0)
            outline.points.push_back({r * std::cos(alpha), r * std::sin(alpha)});
        return true;
    }
    case Section::TypeSteelI:
    case Section::TypeSteelIPN: {
        auto* s = dynamic_cast<SteelSectionI*>(&section);
        if (!s)
            return false;
        const double tf = s->tf, tw = s->tw;
        if (section.GetType() == Section::TypeSteelI && s->IsHalfSection()) {
            outline = {Shape::Tee, L"Blue", TeeOutline(tw, b, tf, h / 2, s->GetCentroidDepth())};
            return true;
        }
        outline = {Shape::I,
                   L"Blue",
                   {{-b / 2, -h / 2},
                    {b / 2, -h / 2},
                    {b / 2, -h / 2 + tf},
                    {tw / 2, -h / 2 + tf},
                    {tw / 2, h / 2 - tf},
                    {b / 2, h / 2 - tf},
                    {b / 2, h / 2},
                    {-b / 2, h / 2},
                    {-b / 2, h / 2 - tf},
                    {-tw / 2, h / 2 - tf},
                    {-tw / 2, -h / 2 + tf},
                    {-b / 2, -h / 2 + tf}}};
        return true;
    }
    case Section::TypeSteelT: {
        auto* t = dynamic_cast<SteelSectionT*>(&section);
        if (!t)
            return false;
        outline = {Shape::Tee, L"Blue", TeeOutline(t->tw, b, t->tf, h, t->GetCentroidDepth())};
        return true;
    }
    case Section::TypeSteelU:
    case Section::TypeSteelUPE: {
        auto* s = dynamic_cast<SteelSectionI*>(&section);
        if (!s)
            return false;
        double e = 0.0;
        if (auto* u = dynamic_cast<SteelSectionU*>(&section))
            e = u->GetCentroidY();
        else if (auto* upe = dynamic_cast<SteelSectionUPE*>(&section))
            e = upe->GetCentroidY();
        else
            return false;
        const double tf = s->tf, tw = s->tw;
        outline = {Shape::Channel,
                   L"Blue",
                   {{-e, -h / 2},
                    {b - e, -h / 2},
                    {b - e, -h / 2 + tf},
                    {-e + tw, -h / 2 + tf},
                    {-e + tw, h / 2 - tf},
                    {b - e, h / 2 - tf},
                    {b - e, h / 2},
                    {-e, h / 2}}};
        return true;
    }
    default:
        return false;
    }
}

std::wstring Indent(int units) {
    return std::wstring(2 * static_cast<std::size_t>(units), L' ');
}

// Places outline points in the scene: turned about the element axis when the section is rotated, turned by
// the inclination and moved to the start node; written as x, model z, negated out-of-plane offset.
class Placement {
public:
    Placement(const Node& start, double inclination, bool rotated)
        : x1(start.OrgX), z1(start.OrgZ), c(std::cos(inclination)), s(std::sin(inclination)),
          rotated(rotated) {}

    void Write(std::wostream& out, double u, OutlinePoint p) const {
        double v = p.v, w = p.w;
        if (rotated) {
            const double phi = 0.5 * kPi;
            const double turnedV = v * std::cos(phi) + w * std::sin(phi);
            w = -v * std::sin(phi) + w * std::cos(phi);
            v = turnedV;
        }
        const double x = x1 + u * c - w * s;
        const double y = v;
        const double z = z1 + u * s + w * c;
        out << x << L' ' << z << L' ' << -y;
    }

private:
    double x1, z1, c, s;
    bool rotated;
};

void WriteSolid(std::wostream& out, const Outline& outline, const Placement& place, double length) {
    const int n = static_cast<int>(outline.points.size());
    out << Indent(1) << L"appearance USE " << outline.appearance << L"\r\n";
    out << Indent(1) << L"geometry IndexedFaceSet\r\n" << Indent(1) << L"{\r\n";
    if (outline.shape != Shape::Box)
        out << Indent(2) << L"solid FALSE\r\n";
    out << Indent(2) << L"coord Coordinate\r\n" << Indent(2) << L"{\r\n" << Indent(3) << L"point [\r\n";
    std::vector<std::pair<double, OutlinePoint>> points;
    for (double u : {0.0, length})
        for (const OutlinePoint& p : outline.points)
            points.push_back({u, p});
    if (outline.shape == Shape::Tube) {
        points.push_back({0.0, {0.0, 0.0}});
        points.push_back({length, {0.0, 0.0}});
    }
    for (std::size_t k = 0; k < points.size(); ++k) {
        out << Indent(4);
        place.Write(out, points[k].first, points[k].second);
        out << (k + 1 < points.size() ? L",\r\n" : L"]\r\n");
    }
    out << Indent(2) << L"}\r\n";
    out << Indent(2) << (outline.shape == Shape::Box ? L"coordIndex[" : L"coordIndex [") << L"\r\n";
    if (outline.shape != Shape::Box)
        for (int i = 0; i <= n - 2; ++i)
            out << Indent(3) << i << L", " << i + n << L", " << i + 1 << L", -1, " << i + 1 << L", " << i + n
                << L", " << i + n + 1 << L", -1,\r\n";
    if (outline.shape == Shape::Tube) {
        out << Indent(3) << L"11, 23, 0, -1, 0, 23, 12, -1, \r\n";
        for (int i = 0; i <= 10; ++i)
            out << Indent(3) << i << L", " << i + 1 << L", 24, -1,\r\n";
        out << Indent(3) << L"11, 0, 24, -1,\r\n";
        for (int i = 0; i <= 10; ++i)
            out << Indent(3) << i + 12 << L", " << i + 13 << L", 25, -1,\r\n";
        out << Indent(3) << L"23, 12, 25, -1]\r\n";
    } else {
        for (const wchar_t* line : FixedIndexLines(outline.shape))
            out << Indent(3) << line << L"\r\n";
    }
    out << Indent(1) << L"}\r\n";
}

// The grey line of an element whose section has no outline. Its colours are per vertex, indexed like the
// points: one grey for each of the two.
void WriteLine(std::wostream& out, const Node& start, const Node& end) {
    out << Indent(1) << L"geometry IndexedLineSet\r\n" << Indent(1) << L"{\r\n";
    out << Indent(2) << L"color Color\r\n" << Indent(2) << L"{\r\n";
    out << Indent(3) << L"color [0.5 0.5 0.5, 0.5 0.5 0.5]\r\n" << Indent(2) << L"}\r\n";
    out << Indent(2) << L"coord Coordinate\r\n" << Indent(2) << L"{\r\n" << Indent(3) << L"point [";
    Placement(start, 0.0, false).Write(out, 0.0, {0.0, 0.0});
    out << L", ";
    Placement(end, 0.0, false).Write(out, 0.0, {0.0, 0.0});
    out << L"]\r\n" << Indent(2) << L"}\r\n";
    out << Indent(2) << L"coordIndex [0, 1]\r\n" << Indent(1) << L"}\r\n";
}

void WriteShapePrelude(std::wostream& out, const wchar_t* name, const wchar_t* diffuse, bool sphere) {
    out << L"Shape\r\n{\r\n";
    out << Indent(1) << L"appearance DEF " << name << L" Appearance\r\n" << Indent(1) << L"{\r\n";
    out << Indent(2) << L"material Material\r\n" << Indent(2) << L"{\r\n";
    if (sphere)
        out << Indent(3) << L"shininess 1\r\n";
    out << Indent(3) << L"diffuseColor " << diffuse << L"\r\n";
    if (sphere)
        out << Indent(3) << L"specularColor 0.1 0.1 1\r\n";
    out << Indent(2) << L"}\r\n" << Indent(1) << L"}\r\n";
    if (sphere)
        out << Indent(1) << L"geometry DEF Node Sphere\r\n"
            << Indent(1) << L"{\r\n"
            << Indent(2) << L"radius 0.01\r\n"
            << Indent(1) << L"}\r\n";
    else
        out << Indent(1) << L"geometry USE Node\r\n";
    out << L"}\r\n";
}

} // namespace

void WriteVrmlShape(const VexaBeam& beam, std::wostream& out) {
    Section* section = beam.GetSection();
    const Node* start = beam.GetStartNode();
    const Node* end = beam.GetEndNode();
    if (!section || !start || !end)
        return;
    out << L"# " << beam.GetName() << L"\r\n" << L"Shape\r\n{\r\n";
    Outline outline;
    if (SectionOutline(*section, outline))
        WriteSolid(out, outline, Placement(*start, beam.GetAngle(), section->IsRotated()), beam.GetLength());
    else
        WriteLine(out, *start, *end);
    out << L"}\r\n\r\n";
}

std::wstring VrmlText(const FrameModel& model) {
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << L"#VRML V2.0 utf8\r\n# BackGround Color\r\nBackground {\r\n"
        << Indent(1) << L"skyColor[0.5 0.5 0.5]\r\n}\r\n\r\n"
        << L"# GCS Origin (defines the colors or the model):\r\n";
    WriteShapePrelude(out, L"Blue", L"0.1 0.1 1", true);
    out << L"\r\n\r\n";
    WriteShapePrelude(out, L"Yellow", L"1 1 0.1", false);
    out << L"\r\n\r\n";
    WriteShapePrelude(out, L"Gray", L"0.7 0.7 0.7", false);
    out << L"\r\n\r\n# Frame Elements:\r\n";
    for (int i = 0; i < model.GetBeamCount(); ++i) {
        WriteVrmlShape(*model.GetBeam(i), out);
        out << L"\r\n";
    }
    out << L"\r\n";
    return out.str();
}

bool WriteVrml(const FrameModel& model, const std::wstring& path) {
    return WriteExchangeFile(path, ToUtf8(VrmlText(model)));
}

bool ExportVrml(const FrameModel& model, const ProgramPaths& paths) {
    const std::wstring path = paths.GetVrmlFile();
    if (path.empty()) {
        ShowMessage(L"The VRML file is written beside the document: save the document first.");
        return false;
    }
    if (!WriteVrml(model, path))
        return false;
    const std::wstring viewer = paths.GetVrmlBrowserPath();
    if (viewer.empty()) {
        ShowMessage(L"The VRML file " + path +
                    L" was written. No VRML viewer is set: choose one in the file settings (Files...).");
        return true;
    }
    if (const int error = StartProgram(viewer, {path}))
        ShowMessage(CannotStartProgramMessage(error));
    return true;
}
