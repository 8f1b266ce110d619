// DrawBeam: the element as a solid bar for the shaded view. At every render pass the section's rings at both
// ends are built from the model, turned into the world and joined into faces, which are listed with the axis
// line; the faces and the line are members, the render list only borrows them.
#include "graphics/DrawBeam.h"

#include "core/DocDrawOptions.h"
#include "drafting/Attribute.h"
#include "core/Pi.h"
#include "drafting/DrawDocument.h"
#include "model/FrameModel.h"
#include "sections/ConcreteSectionT.h"
#include "sections/SteelSectionI.h"
#include "sections/SteelSectionT.h"

#include <cmath>
#include <vector>

namespace {
// Ring point i at the start is i, at the end E + i.
constexpr int E = 100;
using Face = std::array<int, 4>;

const std::vector<Face> BoxFaces = {{0, 1, E + 1, E + 0}, {3, 2, E + 2, E + 3}, {2, 1, E + 1, E + 2},
                                    {3, 0, E + 0, E + 3}, {0, 1, 2, 3},         {E + 0, E + 1, E + 2, E + 3}};
const std::vector<Face> TFaces = {
    {0, 1, E + 1, E + 0}, {3, 2, E + 2, E + 3}, {4, 1, E + 1, E + 4},         {2, 5, E + 5, E + 2},
    {4, 5, E + 5, E + 4}, {6, 0, E + 0, E + 6}, {3, 7, E + 7, E + 3},         {7, 6, E + 6, E + 7},
    {7, 5, 2, 3},         {0, 1, 4, 6},         {E + 7, E + 5, E + 2, E + 3}, {E + 0, E + 1, E + 4, E + 6}};
const std::vector<Face> ChannelFaces = {{0, 1, E + 1, E + 0}, {3, 2, E + 2, E + 3}, {4, 0, E + 0, E + 4},
                                        {3, 7, E + 7, E + 3}, {4, 5, E + 5, E + 4}, {7, 6, E + 6, E + 7},
                                        {2, 1, E + 1, E + 2}, {6, 5, E + 5, E + 6}};
const std::vector<Face> IFaces = {
    {0, 1, E + 1, E + 0}, {3, 2, E + 2, E + 3},          {5, E + 5, E + 6, 6}, {10, E + 10, E + 9, 9},
    {4, E + 4, E + 5, 5}, {7, E + 7, E + 6, 6},          {9, E + 9, E + 8, 8}, {10, E + 10, E + 11, 11},
    {1, E + 1, E + 4, 4}, {7, E + 7, E + 2, 2},          {8, E + 8, E + 3, 3}, {0, E + 0, E + 11, 11},
    {0, 1, 4, 11},        {E + 0, E + 1, E + 4, E + 11}, {2, 3, 8, 7},         {E + 2, E + 3, E + 8, E + 7},
    {5, 6, 9, 10},        {E + 5, E + 6, E + 9, E + 10}};
const std::vector<Face> OuterFaces = {{0, 1, E + 1, E + 0}, {3, 2, E + 2, E + 3}};

std::vector<Face> CircleFaces() {
    std::vector<Face> faces;
    for (int i = 0; i < 12; ++i)
        faces.push_back({i, E + i, E + (i + 1) % 12, (i + 1) % 12});
    return faces;
}

gfx::Colour FillColourOf(int type) {
    switch (type) {
    case Section::TypeGeneric:
        return gfx::RGB(0, 255, 255);
    case Section::TypeTimberRect:
        return gfx::RGB(255, 255, 0);
    case Section::TypeConcreteRect:
        return gfx::RGB(225, 225, 225);
    case Section::TypeConcreteT:
        return gfx::RGB(240, 240, 240);
    default:
        return gfx::RGB(128, 192, 255);
    }
}
} // namespace

bool DrawBeam::AddToRenderList() {
    if (!document)
        return false;
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return false;
    Section* section = beam->GetSection();
    if (!section)
        return false;
    const double L = beam->GetLength();
    const DocDrawOptions defaults;
    const DocDrawOptions* options = document->GetDrawOptions();
    if (!options)
        options = &defaults;

    if (options->axisLines) {
        const Attribute* own = document->GetAttribute(attributeIndex);
        if (!own)
            return false;
        Attribute fine = *own;
        fine.Thickness = 0;
        axisLine.CopyAttributes(*this);
        axisLine.attributeIndex = document->FindOrAddAttribute(fine);
        axisLine.SetStartPoint(start->GetPosition());
        axisLine.SetEndPoint(end->GetPosition());
        document->AppendToRenderList(&axisLine);
    }

    const int type = section->GetType();
    const double h = section->h;
    const double b = section->b;
    double x0 = 0.0, x1 = L;
    if (options->trimAtJoints) {
        if (start->CountBeams() > 2)
            x0 = h / 2;
        if (end->CountBeams() > 2)
            x1 = L - h / 2;
    }

    const auto* steelI = dynamic_cast<const SteelSectionI*>(section);
    const bool halfI = type == Section::TypeSteelI && steelI && steelI->IsHalfSection();
    const double ys = section->GetYs();
    const double zs = section->GetZs();
    const double H = halfI ? h / 2 : h;
    const double yb = -(H - zs);
    const double yt = zs;
    // Ring points as (z, y): across the width and up the height.
    std::vector<std::pair<double, double>> ring;
    std::vector<Face> faceList;
    if (type == Section::TypeSteelO) {
        for (int i = 0; i < 12; ++i) {
            const double phi = i * (Pi13 / 6.0);
            ring.emplace_back(std::cos(phi) * h / 2, std::sin(phi) * h / 2);
        }
        faceList = CircleFaces();
    } else {
        double z0 = -ys, z1 = b - ys, z2 = b - ys, z3 = -ys;
        const auto* steelT = dynamic_cast<const SteelSectionT*>(section);
        const auto* concreteT = dynamic_cast<const ConcreteSectionT*>(section);
        const bool tShape =
            (type == Section::TypeSteelT && steelT) || halfI || (type == Section::TypeConcreteT && concreteT);
        const bool channel = (type == Section::TypeSteelU || type == Section::TypeSteelUPE) && steelI;
        const bool wholeI =
            (type == Section::TypeSteelI || type == Section::TypeSteelIPN) && steelI && !halfI;
        double tf = 0.0, tw = 0.0;
        if (steelI) {
            tf = steelI->tf;
            tw = steelI->tw;
        }
        if (type == Section::TypeSteelT && steelT) {
            tf = steelT->tf;
            tw = steelT->tw;
        }
        if (tShape) {
            if (type == Section::TypeConcreteT) {
                z0 = -concreteT->bw / 2, z1 = concreteT->bw / 2;
                z2 = concreteT->beff / 2, z3 = -concreteT->beff / 2;
                tf = concreteT->hf;
            } else {
                z0 = -tw / 2, z1 = tw / 2, z2 = b / 2, z3 = -b / 2;
            }
        }
        ring = {{z0, yb}, {z1, yb}, {z2, yt}, {z3, yt}};
        if (tShape) {
            ring.insert(ring.end(), {{z1, yt - tf}, {z2, yt - tf}, {z0, yt - tf}, {z3, yt - tf}});
            faceList = TFaces;
        } else if (channel) {
            ring.insert(ring.end(), {{z0, yb + tf}, {z1 - tw, yb + tf}, {z1 - tw, yt - tf}, {z0, yt - tf}});
            faceList = ChannelFaces;
        } else if (wholeI) {
            ring.insert(ring.end(), {{z1, yb + tf},
                                     {tw / 2, yb + tf},
                                     {tw / 2, h / 2 - tf},
                                     {z1, h / 2 - tf},
                                     {z0, h / 2 - tf},
                                     {-tw / 2, h / 2 - tf},
                                     {-tw / 2, yb + tf},
                                     {z0, yb + tf}});
            faceList = IFaces;
        } else if (type == Section::TypeGeneric || type == Section::TypeSteelHollowSquare ||
                   type == Section::TypeSteelHollowRect || type == Section::TypeTimberRect ||
                   type == Section::TypeConcreteRect) {
            faceList = BoxFaces;
        } else {
            faceList = OuterFaces;
        }
    }

    // Local (x along, y across in the drawing plane, z out of it) into the world: turned about the element
    // axis by rho for a rotated section, then about the world z axis by the element's angle.
    const double alpha = beam->GetAngle();
    const double rho = section->IsRotated() ? Pi13 * 0.5 : 0.0;
    const Pt origin = start->GetPosition();
    auto toWorld = [&](double x, double y, double z) {
        const double y1 = y * std::cos(rho) - z * std::sin(rho);
        const double z1 = y * std::sin(rho) + z * std::cos(rho);
        return Pt(origin.x + x * std::cos(alpha) - y1 * std::sin(alpha),
                  origin.y + x * std::sin(alpha) + y1 * std::cos(alpha), origin.z + z1);
    };
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        outline[i] = toWorld(x0, ring[i].second, ring[i].first);
        outline[12 + i] = toWorld(x1, ring[i].second, ring[i].first);
    }
    auto point = [&](int index) { return index >= E ? outline[12 + (index - E)] : outline[index]; };

    const gfx::Colour colour = FillColourOf(type);
    for (std::size_t k = 0; k < faceList.size(); ++k) {
        DrawFace& face = faces[k];
        face.CopyAttributes(*this);
        for (int c = 0; c < 4; ++c)
            face.SetCorner(c, point(faceList[k][c]));
        face.SetFillColor(colour);
        document->AppendToRenderList(&face);
    }
    return true;
}
