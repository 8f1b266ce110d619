// The device context on any QPaintDevice (widget, QImage, QPrinter, PDF writer), painting with QPainter in
// GDI's manner: aliased, in device pixels, lines through pixel centres, dash patterns in device units, text
// placed by GDI's alignment about its reference point and turned by the escapement. Image contexts made by
// CreateImageContext own a QImage that DrawImage copies and Image() hands out (clipboard, picture files).
#pragma once

#include "platform/gfx/DeviceContext.h"

#include <QImage>
#include <QPen>

#include <array>
#include <memory>
#include <optional>
#include <utility>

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
    // Fills a rectangle or the ellipse inside it with the brush, then strokes its outline with the pen.
    void PaintBoxShape(const gfx::Rect& box, bool ellipse);
    // The face of the selected font on this device.
    QtFonts::Face& CurrentFace() const;

    std::unique_ptr<QImage> image;        // image contexts only; outlives the painter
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
