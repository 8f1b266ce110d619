/*
 * Fills a document with drafting objects covering the cases the view's paint distinguishes, then
 * changes and renders it in named steps. PaintScene's constructor runs first: Builder puts
 * attributes, layers, styles and objects into the document before the client gets its fixed size
 * and the first Zoom All. PaintSteps then yields functions that act on that one scene in sequence,
 * so a step inherits the zoom, pan, colours and tables left by those before it. The result is
 * taken either through the widget, clipped to a region, or straight into an image context, and a
 * step's name leads to its reference file.
 */
#include "PaintScene.h"

#include "drafting/Attribute.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "drafting/Layer.h"
#include "drafting/TextStyle.h"
#include "platform/qt/QtDeviceContext.h"

#include <QPixmap>

#include <memory>

namespace {

// Keeps a reference to the scene's document, so a Builder serves only while that document lives.
// The first layer's name is copied and stands in wherever a caller passes an empty layer name.
struct Builder {
    CDravDoc& doc;
    std::wstring firstLayer;

    // Returns an index into the document's attribute table, not an attribute. Scale comes last
    // here so it can default to 1.0, while the Attribute constructor takes it third, before the
    // thickness.
    int AttributeOf(int colour, int lineType, int thickness, double scale = 1.0) {
        return doc.FindOrAddAttribute(Attribute(colour, lineType, scale, thickness));
    }

    // Layer and attribute are set before the document takes ownership. The raw pointer is fetched
    // before the move because the unique_ptr is empty afterwards; callers use it to change an
    // object that is already in the document.
    template <class T> T* Add(std::unique_ptr<T> object, int attribute, const std::wstring& layer) {
        object->SetLayerName(layer.empty() ? firstLayer : layer);
        object->attributeIndex = attribute;
        T* raw = object.get();
        doc.AddObject(std::move(object));
        return raw;
    }

    // Gives each text attribute 1 and the first layer. Anything else, such as selection, opaque
    // background or another layer, is changed by the caller through the returned pointer.
    DrawTxt* Text(const Pt& at, const std::wstring& text, const std::wstring& style, double angle,
                  int horizontal, int vertical) {
        auto t = std::make_unique<DrawTxt>(&doc, at, text);
        t->SetTextStyleName(style);
        t->angle = angle;
        t->horizontalAlignment = horizontal;
        t->verticalAlignment = vertical;
        return Add(std::move(t), 1, L"");
    }
};

TextStyle Style(const std::wstring& name, double height, double width, double angle) {
    TextStyle style;
    style.name = name;
    style.height = height;
    style.width = width;
    style.angle = angle;
    return style;
}

} // namespace

PaintScene::PaintScene() {
    // The fallback layer name is read here, before further layers are added, so objects with an
    // empty layer name go to the layer the document started with.
    Builder b{doc, doc.GetLayer(0)->GetName()};
    view->Settings().grid = 0;

    const int walls = b.AttributeOf(0xC00000, 1, 4);
    doc.AddLayer(Layer(L"Walls", walls, true));
    doc.AddLayer(Layer(L"Notes", b.AttributeOf(0x008000, 3, 2), true));
    doc.AddLayer(Layer(L"Hidden", 0, false));
    // Holds -1 for colour, line type and thickness alike. It is used mostly on Walls and Notes,
    // the layers the last step alters, so those changes have objects to show up on.
    const int byLayer = b.AttributeOf(-1, -1, -1);

    TextStyle big = Style(L"Big", 0.005, 0.00175, 0.0);
    big.italic = true;
    big.weight = 700;
    big.logFont.faceName = L"Times New Roman";
    doc.AddTextStyle(big);
    TextStyle underlined = Style(L"Underlined", 0.0035, 0.0012, 0.0);
    underlined.underline = true;
    underlined.colour = 0x0000C0;
    doc.AddTextStyle(underlined);
    TextStyle fixed = Style(L"Fixed", 0.003, 0.001, 0.0);
    fixed.modelSpace = false;
    fixed.logFont.faceName = L"Courier New";
    doc.AddTextStyle(fixed);
    doc.AddTextStyle(Style(L"Tiny", 0.0004, 0.00014, 0.0));
    doc.AddTextStyle(Style(L"Turned", 0.003, 0.00105, 20.0));

    // Lines of every line type in four thickness classes and four colours (white is drawn black).
    const int colours[] = {0x000000, 0x0000FF, 0x008000, 0xFFFFFF};
    // Thickness is k * 3 + type, from 0 (k = 0, type = 0) to 13 (k = 3, type = 4). Neighbouring
    // rows overlap in thickness, so the same width is also painted with another colour and line
    // type.
    for (int type = 0; type <= 4; ++type) {
        for (int k = 0; k < 4; ++k) {
            const double x = 0.5 + type * 2.4;
            const double y = 0.5 + k * 0.7;
            const int thickness = (k * 3 + type) % 14;
            b.Add(std::make_unique<DrawLine>(&doc, Pt(x, y, 0), Pt(x + 2.0, y + 0.45, 0)),
                  b.AttributeOf(colours[k], type, thickness), L"");
        }
    }
    // A line-type scale of 2.7 doubles the dashes.
    b.Add(std::make_unique<DrawLine>(&doc, Pt(0.5, 3.6, 0), Pt(11.5, 3.6, 0)),
          b.AttributeOf(0x800080, 3, 1, 2.7), L"");
    // Diagonals across the drawing, cut by the pan and the partial update.
    b.Add(std::make_unique<DrawLine>(&doc, Pt(0, 0, 0), Pt(24, 15, 0)), b.AttributeOf(0x404040, 2, 0), L"");
    b.Add(std::make_unique<DrawLine>(&doc, Pt(0, 15, 0), Pt(24, 0, 0)), byLayer, L"Walls");
    // The two remainders combine freely: i = 0 gives attribute 1 on the first layer, 1 gives
    // byLayer on Notes, 2 gives attribute 1 on Notes and 3 gives byLayer on the first layer.
    for (int i = 0; i < 12; ++i)
        b.Add(std::make_unique<DrawLine>(&doc, Pt(12.5 + i * 0.35, 0.4, 0), Pt(12.9 + i * 0.2, 3.4, 0)),
              i % 2 ? byLayer : 1, i % 3 ? L"Notes" : L"");
    auto selectedLine = std::make_unique<DrawLine>(&doc, Pt(1, 4.2, 0), Pt(6, 5.4, 0));
    selectedLine->selected = true;
    b.Add(std::move(selectedLine), 1, L"");

    // Polylines: open and dashed, filled, hatched, closed on a layer that does not exist.
    auto open = std::make_unique<DrawPolyLine>(&doc, Pt(13, 4, 0), Pt(14.5, 5.5, 0));
    // The constructor supplies the first two vertices and the loop three more, so this line has
    // five. SetClosed is not called, which leaves it open.
    for (const Pt& p : {Pt(16, 4.2, 0), Pt(17.2, 5.8, 0), Pt(19, 4.1, 0)})
        open->AddVertex(p);
    b.Add(std::move(open), b.AttributeOf(0x00A0A0, 4, 3), L"");
    auto filled = std::make_unique<DrawPolyLine>(&doc, Pt(19.5, 0.5, 0), Pt(23.5, 0.8, 0));
    filled->AddVertex(Pt(22.8, 3.2, 0));
    filled->AddVertex(Pt(20.1, 2.6, 0));
    filled->SetClosed(true);
    filled->SetFilled(true);
    b.Add(std::move(filled), b.AttributeOf(0x80C0FF, 0, 1), L"");
    // The loop yields hatch patterns 2, 4 and 6 at x = 19.5, 21 and 22.5. The third sits on
    // "Nowhere", a name never added to the layer table, so the paint must cope with a failed layer
    // lookup.
    for (int pattern = 1; pattern <= 3; ++pattern) {
        const double x = 19.5 + (pattern - 1) * 1.5;
        auto hatched = std::make_unique<DrawPolyLine>(&doc, Pt(x, 4, 0), Pt(x + 1.2, 4, 0));
        hatched->AddVertex(Pt(x + 1.2, 5.6, 0));
        hatched->AddVertex(Pt(x, 5.6, 0));
        hatched->SetClosed(true);
        hatched->SetHatchPattern(pattern * 2);
        b.Add(std::move(hatched), b.AttributeOf(0x0060C0, 0, 0), pattern == 3 ? L"Nowhere" : L"");
    }

    // Rectangles, one turned, one selected.
    for (int i = 0; i < 4; ++i) {
        auto rect = std::make_unique<DrawRect>(&doc);
        rect->midPt = Pt(2 + i * 3.2, 7.2, 0);
        rect->SetWidth(2.4 - i * 0.3);
        rect->SetHeight(1.2 + i * 0.2);
        rect->SetAngle(i == 2 ? 30.0 : 0.0);
        // Called once the midpoint, width, height and angle are in place; a change to any of them
        // belongs before this line.
        rect->UpdateCorners();
        rect->selected = i == 3;
        b.Add(std::move(rect), i % 2 ? byLayer : b.AttributeOf(0x202080, i, 2 + i), i % 2 ? L"Walls" : L"");
    }

    // Circles and arcs, one of each selected, an arc through 0 degrees.
    const double radii[] = {0.15, 0.6, 1.4, 2.6};
    for (int i = 0; i < 4; ++i) {
        auto circle = std::make_unique<DrawCircle>(&doc, Pt(15 + i * 2.1, 8.4, 0), radii[i]);
        circle->selected = i == 2;
        b.Add(std::move(circle), b.AttributeOf(colours[i], i, 1 + i * 2), L"");
    }
    // Each row holds two angles and then the radius, while the constructor wants the radius first.
    // The pairs 350 to 10 and 90 to 0 have a second angle below the first, and 0 to 360 is a whole
    // turn.
    const double arcs[][3] = {{30, 210, 1.0}, {350, 10, 1.8}, {90, 0, 0.7}, {0, 360, 0.4}, {200, 340, 2.2}};
    for (int i = 0; i < 5; ++i) {
        auto arc =
            std::make_unique<DrawArc>(&doc, Pt(2 + i * 2.6, 10.2, 0), arcs[i][2], arcs[i][0], arcs[i][1]);
        arc->selected = i == 4;
        b.Add(std::move(arc), b.AttributeOf(0x0080FF, i, 3), i == 1 ? L"Notes" : L"");
    }

    // Texts: seven angles, every alignment, several lines, an opaque background, the other styles.
    const double angles[] = {0, 30, 90, 135, 180, 270, -45};
    // With h from 0 to 2 and (i + h) % 4 over seven angles, each of the twelve pairs of horizontal
    // and vertical alignment occurs at least once.
    for (int i = 0; i < 7; ++i)
        for (int h = 0; h < 3; ++h)
            b.Text(Pt(1.5 + i * 3.1, 12.2 + h * 0.9, 0), L"Angle " + std::to_wstring(int(angles[i])), L"",
                   angles[i], h, (i + h) % 4);
    // The string holds a backslash followed by the letter n, not a newline character; that pair is
    // what separates the lines of a drafting text.
    DrawTxt* lines = b.Text(Pt(14.5, 6.5, 0), L"First line\\nSecond line\\nThird", L"Big", 0, 0, 0);
    lines->perpendicularOffset = 0.002;
    DrawTxt* opaque =
        b.Text(Pt(9.5, 5.0, 0), L"Opaque \u00C4\u00D6\u00DC \u00DF \u00B5\u00B0\u00B1", L"", 0, 1, 1);
    opaque->transparentBackground = false;
    b.Text(Pt(0.8, 9.0, 0), L"Underlined 12.50 m", L"Underlined", 10, 0, 2);
    b.Text(Pt(7.2, 8.8, 0), L"Fixed size", L"Fixed", 0, 2, 3);
    b.Text(Pt(9.0, 9.3, 0), L"tiny\\ntext", L"Tiny", 0, 0, 2);
    b.Text(Pt(20.0, 10.8, 0), L"\u0402\u0443\u0440\u0452\u0435\u0432\u0434\u0430\u043D \u4E2D\u6587",
           L"Turned", 0, 1, 2);
    DrawTxt* picked = b.Text(Pt(17.0, 6.6, 0), L"Selected text", L"", 15, 0, 2);
    picked->selected = true;
    // Text has already put the object on the first layer, so the name is replaced afterwards. This
    // text and the circle below first appear in the tables_changed step, which makes their layer
    // visible.
    b.Text(Pt(5.0, 5.6, 0), L"Hidden", L"", 0, 0, 2)->SetLayerName(L"Hidden");
    b.Add(std::make_unique<DrawCircle>(&doc, Pt(5, 5, 0), 1.0), 1, L"Hidden");

    // Dimensions and points.
    const Pt ends[][3] = {{Pt(1, 2.9, 0), Pt(9, 2.9, 0), Pt(4, 3.3, 0)},
                          {Pt(20, 6.4, 0), Pt(23, 8.8, 0), Pt(22, 6, 0)}};
    for (int i = 0; i < 2; ++i) {
        auto d = std::make_unique<DrawLinearDimension>(&doc);
        d->orientation = i == 0 ? 0 : 2;
        d->SetFirstPoint(ends[i][0]);
        d->SetSecondPoint(ends[i][1]);
        d->SetDimensionLinePosition(ends[i][2]);
        d->ResetTextPosition();
        b.Add(std::move(d), 1, L"");
    }
    for (int i = 0; i < 6; ++i)
        b.Add(std::make_unique<DrawPoint>(&doc, 12.6 + i * 0.4, 5.9, 1), 1, L"");

    // The client size is fixed because the zoom window, the scroll distance and the partial region
    // are given in client pixels. Zoom All follows once both the objects and that size are known.
    ShowClient(640, 400);
    view->OnZoomAll();
}

// Built once and shared by all callers. The lambdas capture nothing, which lets them convert to
// the plain function pointer in PaintStep. Inserting or reordering steps changes the images of the
// later ones; "partial", for example, changes nothing and repaints part of the panned view.
const std::vector<PaintStep>& PaintSteps() {
    static const std::vector<PaintStep> steps = {
        {"zoom_all", [](PaintScene& s) { s.view->OnZoomAll(); }, {}},
        {"enlarged",
         [](PaintScene& s) {
             s.view->OnZoomEnlarge();
             s.view->OnZoomEnlarge();
         },
         {}},
        {"zoom_window",
         [](PaintScene& s) {
             // About three times larger: wide pens, dashes in millimetres on paper, large letters.
             s.view->OnZoomWindow();
             // The band runs from (200, 140) to (420, 290), that is 220 by 150 pixels of a 640 by
             // 400 client: 640 / 220 is about 2.9 and 400 / 150 about 2.7.
             s.view->bandStart = {200, 140};
             s.view->FinishZoomWindow({420, 290});
         },
         {}},
        {"panned", [](PaintScene& s) { s.view->OnScrollBy(170, 110); }, {}},
        {"partial", [](PaintScene&) {}, QRect(120, 70, 250, 190)},
        {"black_grid",
         [](PaintScene& s) {
             s.view->OnZoomAll();
             s.view->GetDisplay().background = 0x000000;
             s.view->Settings().grid = 1;
         },
         {}},
        {"tables_changed",
         [](PaintScene& s) {
             // Background and grid go back to their earlier values, so this picture differs from
             // the zoom_all one through the tables alone.
             s.view->GetDisplay().background = 0xFFFFFF;
             s.view->Settings().grid = 0;
             // Layers change attribute, name, place and visibility, an attribute its colour and a text style
             // its angle and height between two paints.
             s.doc.FindLayer(L"Notes")->attributeIndex =
                 s.doc.FindOrAddAttribute(Attribute(0xFF00FF, 1, 1.0, 5));
             s.doc.RenameLayer(L"Walls", L"Outer");
             s.doc.DeleteLayer(L"Outer");
             s.doc.InsertLayer(
                 Layer(L"Front", s.doc.FindOrAddAttribute(Attribute(0x0000FF, 0, 1.0, 3)), true), 0);
             s.doc.FindLayer(L"Hidden")->visible = true;
             // The colour changes in place while the objects keep index 0, so anything cached by
             // index alone would still paint the old colour. The text style below is likewise
             // altered through its pointer under an unchanged name.
             s.doc.GetAttribute(0)->Color = 0x008080;
             TextStyle* big = s.doc.FindTextStyle(L"Big");
             big->angle = 45;
             big->height = 0.004;
         },
         {}},
    };
    return steps;
}

// grab renders the widget through its paint event, so the view's own clipping is part of the
// result. An empty region stands for the whole client, and RGB32 gives the image the same pixel
// format as the reference comparison expects from both paint paths.
QImage PaintStepImage(PaintScene& scene, const PaintStep& step) {
    QWidget* client = scene.view->viewport();
    const QRect region = step.region.isEmpty() ? client->rect() : step.region;
    return client->grab(region).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PaintClientUnclipped(PaintScene& scene) {
    CDravView& view = *scene.view;
    const std::unique_ptr<gfx::DeviceContext> window = view.CreateWindowDC();
    const QSize client = view.viewport()->size();
    const std::unique_ptr<gfx::DeviceContext> image =
        window->CreateImageContext(client.width(), client.height());
    // The context is prepared before anything is painted, and the background is filled before the
    // objects because OnDraw paints over it. The window context serves to create an image context
    // of the client's size.
    view.OnPrepareDC(*image);
    image->FillSolidRect(image->GetClipBox(), view.GetBackgroundColor());
    view.OnDraw(*image);
    // The cast is to a reference, so a context of another class would throw std::bad_cast instead
    // of yielding a null pointer.
    return dynamic_cast<QtDeviceContext&>(*image).Image()->convertToFormat(QImage::Format_RGB32);
}

// For the step "zoom_all" and the folder "data" this gives data/paint_zoom_all.png, or
// data/paint_zoom_all_unclipped.png. Renaming a step therefore means renaming its images.
QString PaintReferencePath(const QString& dataFolder, const PaintStep& step, bool unclipped) {
    return dataFolder + QStringLiteral("/paint_") + QString::fromLatin1(step.name) +
           (unclipped ? QStringLiteral("_unclipped.png") : QStringLiteral(".png"));
}
