// The drawing of the pixel comparison of the view's paint: every kind of drafting object the view paints
// (lines of the five line types in several widths and colours, polylines open, filled and hatched,
// rectangles, circles, arcs across 0 degrees, texts at seven angles with every alignment, several lines, an
// opaque background, underlined, fixed-size and tiny styles, Cyrillic and Chinese letters, dimensions,
// points), some selected, some on a hidden layer or a layer that does not exist, and the steps it is painted
// in: Zoom All, enlarged, a zoom window, after a pan, a partial update, on black with the grid, after changes
// of the drawing tables. The reference image of each step is painted by make_paint_reference
// (tests/view/tools) and kept in tests/view/data; it is made anew only when a drawing rule changes on
// purpose.
#pragma once

#include "ViewTestSupport.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

struct PaintScene : DocumentWithView {
    PaintScene();
};

struct PaintStep {
    const char* name;           // the image is data/paint_<name>.png
    void (*apply)(PaintScene&); // applied after the steps before it
    QRect region;               // the part of the client painted; empty: all of it
};

// The steps in their order.
const std::vector<PaintStep>& PaintSteps();

// The client (or the step's part of it) as the view's paint event draws it.
QImage PaintStepImage(PaintScene& scene, const PaintStep& step);
// The whole client drawn into an image context without a clip, as the view's benchmark paints it.
QImage PaintClientUnclipped(PaintScene& scene);

// The path of a step's reference image under a data folder; with unclipped, of the paint without a clip.
QString PaintReferencePath(const QString& dataFolder, const PaintStep& step, bool unclipped = false);
