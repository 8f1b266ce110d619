// The device context on any QPaintDevice (widget, QImage, QPrinter, PDF writer), painting with QPainter in
// GDI's manner: aliased, in device pixels, lines through pixel centres, dash patterns in device units, text
// placed by GDI's alignment about its reference point and turned by the escapement. Image contexts made by
// CreateImageContext own a QImage that DrawImage copies and Image() hands out (clipboard, picture files), and
// can paint a drawing in horizontal bands at once (PaintInBands).
#pragma once

#include "platform/gfx/DeviceContext.h"

#include <QImage>
#include <QPen>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

namespace QtFonts {
class Face;
}

class QtDeviceContext : public gfx::DeviceContext {
public:
    // Paints on the device with a painter of its own, for the lifetime of this object.
    explicit QtDeviceContext(QPaintDevice* device);
    // Paints with an active painter of the caller (a widget's paint event), which must outlive this object;
    // the context sets the painter's transform, clip and pens for each call. A paint event's update rectangle
    // becomes the clip box through IntersectClipRect.
    explicit QtDeviceContext(QPainter& painter);
    ~QtDeviceContext() override;

    // Paged devices (printers, PDF writers) report printing; a print preview drawing on an image says so
    // here.
    void SetPrinting(bool printing) { printingOverride = printing; }
    // The image of an image context, null for other contexts.
    const QImage* Image() const { return image.get(); }

    // Paints what draw paints on this image context in horizontal bands of the image, the bands at once on
    // the worker pool: draw's primitives are kept with the state they were made in, then each band paints
    // those that reach its rows, in their order and with their own clip, on a surface of the image's size,
    // and gives back its rows; so every pixel is the one that painting the primitives one after the other
    // gives. Other contexts, and one band, paint as draw goes; a call inside draw joins the one around it.
    void PaintInBands(int bands, const std::function<void()>& draw);
    // The bands for an image of that many rows: enough for the threads that the machine's load leaves a
    // core, each tall enough to be worth one.
    static int BandCount(int rows);

    gfx::TextMetrics GetTextMetrics() const override;
    int GetDeviceCaps(int index) const override;
    bool IsPrinting() const override;

protected:
    gfx::Rect DeviceBounds() const override;
    void PaintLine(gfx::Point from, gfx::Point to) override;
    void PaintPolyline(std::span<const gfx::Point> points) override;
    void PaintPolygon(std::span<const gfx::Point> points) override;
    void PaintRectangle(const gfx::Rect& box) override;
    void PaintEllipse(const gfx::Rect& box) override;
    void PaintArc(const gfx::Rect& box, gfx::Point start, gfx::Point end) override;
    void PaintBezier(std::span<const gfx::Point> points) override;
    void PaintGradient(std::span<const gfx::TriVertex> vertices,
                       std::span<const gfx::GradientTriangle> triangles) override;
    void PaintSolidRect(const gfx::Rect& box, gfx::Colour colour) override;
    void PaintText(gfx::Point reference, const std::wstring& text) override;
    gfx::Size MeasureText(const std::wstring& text) const override;
    std::unique_ptr<gfx::DeviceContext> MakeImageContext(int width, int height) const override;
    bool PaintImage(const gfx::DeviceContext& source, const gfx::Rect& rect, gfx::Point destination) override;
    void PaintRubberBand(const gfx::Rect& box) override;

private:
    struct PaintState;
    struct Primitive;
    struct PreparedText;
    struct Recording;
    struct Bands;
    struct BandFonts;

    explicit QtDeviceContext(std::unique_ptr<QImage> ownImage);
    // Sets the painter's clip, background and transform from the context's state before a primitive; false
    // when the painter is not active (a device that cannot be painted on), and nothing is drawn.
    bool Prepare();
    // Takes up the selected pen and its dash sequence when it differs from the pen of the last primitive;
    // true when it is the same.
    bool TrackPen();
    // The tracked pen as the painter's QPen, its dash sequence started dashStart device units in.
    void ApplyPen(double dashStart);
    void ApplyBrush();
    // The primitives in device units with the context's state, as painted at once or by a band.
    void StrokeLine(gfx::Point a, gfx::Point b, double dashStart);
    void StrokePolyline(std::span<const gfx::Point> points);
    void FillPolygon(std::span<const gfx::Point> points);
    // Fills a rectangle or the ellipse inside it with the brush, then strokes its outline with the pen.
    void PaintBoxShape(const gfx::Rect& box, bool ellipse);
    void FillBoxShape(const gfx::Rect& box, bool ellipse);
    // Records a shape whose device points hold it, its rows widened by the pen.
    void RecordPoints(Primitive primitive, std::span<const gfx::Point> device);
    void StrokeArc(const gfx::Rect& box, gfx::Point start, gfx::Point end);
    void StrokeBezier(std::span<const gfx::Point> points);
    void FillRect(const gfx::Rect& box, gfx::Colour colour);
    void DrawText(const PreparedText& text);

    // The logical points in device units, in a buffer reused from call to call.
    std::span<const gfx::Point> DevicePoints(std::span<const gfx::Point> points);
    // Keeps a primitive that may mark the rows [top, bottom) (with its points or its text) for the bands;
    // one that the clip leaves out is dropped.
    void Record(Primitive primitive, long long top, long long bottom, std::span<const gfx::Point> points = {},
                PreparedText* text = nullptr);
    // Starts the bands on the primitives kept so far, for the rows of the primitives and the clip.
    void StartBands(const gfx::Rect& clip);
    // Paints every primitive kept (with the bands, or here when there were too few for them) and drops them.
    void FinishBands();
    // Paints the k-th band of the bands and gives back its rows; on a band thread, with that thread's fonts.
    static void PaintBand(Bands& bands, int k, bool poolThread);
    // A band's context: paints the primitives that reach the rows [top, bottom) as they are published.
    void PaintRows(Bands& bands, int top, int bottom);
    void PaintPrimitive(const Primitive& primitive);
    // The face of the selected font on this device.
    QtFonts::Face& CurrentFace() const;

    std::unique_ptr<QImage> image;        // image contexts only; outlives the painter
    std::unique_ptr<Recording> recording; // inside PaintInBands
    std::unique_ptr<BandFonts> bandFonts; // a band's context: the fonts of the thread painting it
    std::vector<gfx::Point> devicePoints;
    std::unique_ptr<QPainter> ownPainter; // when the context made its painter
    QPainter* painter = nullptr;
    std::optional<bool> printingOverride;
    mutable std::optional<bool> paged; // the device is a printer or PDF writer
    mutable std::optional<gfx::Rect> bounds;
    std::optional<bool> raster; // the painter's engine is the raster engine

    // The painter's state as the last primitive left it, so that an unchanged clip, background or pen is not
    // given to the painter again; a paint that changes more of it resets the mark.
    bool painterReady = false;
    std::optional<std::optional<gfx::Rect>> appliedClip;
    std::optional<std::pair<int, gfx::Colour>> appliedBackground;
    // The pens of the last primitives with their dash sequences and QPens; the tracked pen is
    // pens[currentPen].
    struct PenSlot {
        std::optional<gfx::Pen> pen;
        gfx::DashSequence dashes;
        double period = 0.0; // of the dash sequence
        std::optional<QPen> painterPen;
        double painterDashStart = 0.0;
    };
    std::array<PenSlot, 2> pens;
    int currentPen = 0;
    bool penApplied = false; // the painter holds the tracked pen
    double appliedDashStart = 0.0;

    // The dash sequence runs on across LineTo calls that continue where the last one ended with the same pen.
    std::optional<gfx::Point> dashEnd;
    double dashRun = 0.0;

    // The faces of the last two fonts selected: a drawing switches between a text's font and the one before.
    struct FaceSlot {
        gfx::LogFont request;
        std::shared_ptr<QtFonts::Face> face;
    };
    mutable std::array<FaceSlot, 2> faces;
    mutable int currentFace = 0;
};
