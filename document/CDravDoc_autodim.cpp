// CDravDoc: automatic dimensioning of the structural frame on the layer "AutoDim" — overall dimensions of the
// frame's extent and chains between the distinct node and load positions.
#include "document/CDravDoc.h"

#include "drafting/DrawLinearDimension.h"

#include <algorithm>
#include <cmath>

namespace {
// Builds the dimension chains in two passes over the model, then swaps them for the previous set.
// Node positions alone fix the extents; load positions along the beams are added afterwards and
// only subdivide the chains. Old objects on the layer are deleted before new ones are added, so a
// repeated run replaces its own result.
const wchar_t* const AutoDimLayer = L"AutoDim";
}

void CDravDoc::AutoDimension() {
    // The reads of entry 0 further down rely on these three counts. Returning here also leaves
    // dimensions from an earlier run in place.
    if (model.GetNodeCount() == 0 || dimensionStyles.GetCount() == 0 || textStyles.GetCount() == 0)
        return;
    // Offsets grow with the print scale: a value of 50 gives u = 0.5, so chains lie 1.5 and
    // overall dimensions 2.0 beyond the frame.
    const double u = pageSettings.GetPrintScale() / 100.0;
    ObjectVector<double> xs;
    ObjectVector<double> zs;
    for (int i = 0; i < model.GetNodeCount(); ++i) {
        const Pt p = model.GetNode(i)->GetPosition();
        xs.Add(p.x);
        zs.Add(p.y);
    }
    xs.SortAndRemoveDuplicates();
    zs.SortAndRemoveDuplicates();
    // Taken before the loads join the lists, so the extents stay those of the nodes.
    double xmin = *xs.GetAt(0), xmax = *xs.GetAt(xs.GetCount() - 1);
    double zmin = *zs.GetAt(0), zmax = *zs.GetAt(zs.GetCount() - 1);

    for (int b = 0; b < model.GetBeamCount(); ++b) {
        const VexaBeam* beam = model.GetBeam(b);
        const Node* start = beam->GetStartNode();
        if (!start)
            break;
        const Pt p0 = start->GetPosition();
        const double L = beam->GetLength();
        const double A = beam->GetAngle();
        auto take = [&](double a) {
            // Positions within 0.2 of either beam end are dropped: with L = 5 only 0.2 < a < 4.8
            // passes. The negated test rejects NaN too.
            if (!(0.2 < a && a < L - 0.2))
                return;
            // A nearly vertical beam adds no x and a nearly horizontal one no z, which avoids
            // slivers beside the node positions.
            if (std::fabs(std::cos(A)) > 0.1)
                xs.Add(p0.x + a * std::cos(A));
            if (std::fabs(std::sin(A)) > 0.1)
                zs.Add(p0.y + a * std::sin(A));
        };
        for (const PointLoad* load : beam->PointLoads)
            take(load->dist);
        for (const DistributedLoad* load : beam->DistributedLoads) {
            take(load->distleft);
            take(load->distleft + load->distl);
        }
    }
    // The chains below pair neighbours, so the appended load positions must be sorted in first.
    xs.SortAndRemoveDuplicates();
    zs.SortAndRemoveDuplicates();

    // Counting down keeps the indexes still to be visited valid after a deletion.
    for (int i = objects.GetCount() - 1; i >= 0; --i)
        if (objects.GetAt(i)->GetLayerName() == AutoDimLayer)
            DeleteObjectAt(i);

    // The layer exists before the dimensions name it: a dimension on a missing layer moves to layer 0 at its
    // next layer lookup and would outlive the next run.
    if (!HasLayer(AutoDimLayer))
        CreateStandardLayers();
    const std::wstring dimStyle = dimensionStyles.GetAt(0)->GetName();
    const std::wstring textStyle = textStyles.GetAt(0)->name;
    auto add = [&](int orientation, Pt first, Pt second, Pt line) {
        auto dim = std::make_unique<DrawLinearDimension>();
        dim->SetDocument(this);
        dim->SetLayerName(AutoDimLayer);
        dim->SetDimensionStyleName(dimStyle);
        dim->SetTextStyleName(textStyle);
        if (orientation != 0)
            dim->SetKind(orientation);
        dim->SetFirstPoint(first);
        dim->SetSecondPoint(second);
        dim->SetDimensionLinePosition(line);
        dim->ResetTextPosition();
        AddObject(std::move(dim));
    };
    if (std::fabs(xmax - xmin) > 0.01) {
        add(0, Pt(xmin, zmax + 1.5 * u, 0), Pt(xmax, zmax + 1.5 * u, 0), Pt(xmin, zmax + 4 * u, 0));
        // With two positions the chain would only repeat the overall dimension.
        if (xs.GetCount() >= 3)
            for (int i = 0; i + 1 < xs.GetCount(); ++i) {
                const double a = *xs.GetAt(i), b = *xs.GetAt(i + 1);
                if (b - a >= 0.01)
                    add(0, Pt(a, zmax + 1.5 * u, 0), Pt(b, zmax + 1.5 * u, 0), Pt(a, zmax + 3 * u, 0));
            }
    }
    if (std::fabs(zmax - zmin) > 0.01) {
        add(1, Pt(xmax + 1.5 * u, zmin, 0), Pt(xmax + 1.5 * u, zmax, 0), Pt(xmax + 4 * u, zmax, 0));
        if (zs.GetCount() >= 3)
            for (int i = 0; i + 1 < zs.GetCount(); ++i) {
                const double a = *zs.GetAt(i), b = *zs.GetAt(i + 1);
                if (b - a >= 0.01)
                    add(1, Pt(xmax + 1.5 * u, a, 0), Pt(xmax + 1.5 * u, b, 0), Pt(xmax + 3 * u, a, 0));
            }
    }
    UpdateAllViews(nullptr);
}
