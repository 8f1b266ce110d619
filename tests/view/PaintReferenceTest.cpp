// The view's paint, pixel for pixel, against the reference images in tests/view/data, which the per-object
// drawing painted before the paint kept shaped texts, resolved attributes and pen state from one object to
// the next (make_paint_reference). Every step is painted twice, the second time from what the first one left
// in the caches, and the steps follow each other on one view: zoom and pan changes, a partial update, another
// background and changed drawing tables must all reach the caches.
#include "PaintScene.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct Difference {
    long count = 0;
    QPoint first;
    QRgb expected = 0, actual = 0;
};

Difference Compare(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size())
        return {expected.width() * expected.height(), {}, 0, 0};
    Difference d;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y) & 0xFFFFFF, a = actual.pixel(x, y) & 0xFFFFFF;
            if (e == a)
                continue;
            if (d.count++ == 0) {
                d.first = {x, y};
                d.expected = e;
                d.actual = a;
            }
        }
    }
    return d;
}

TEST(PaintReferenceTest, EveryStepPaintsTheReferencePixelsTwice) {
    PaintScene scene;
    for (const PaintStep& step : PaintSteps()) {
        SCOPED_TRACE(step.name);
        step.apply(scene);
        const QString data = QStringLiteral(VELMORA_SOURCE_DIR "/tests/view/data");
        for (int paint = 1; paint <= 3; ++paint) {
            if (paint == 3 && !step.region.isEmpty())
                break;
            // Lines are clipped to the image before they are stroked, so pixels at the client's edge depend
            // on the image's size: the unclipped paint has a reference of its own.
            const QImage reference(PaintReferencePath(data, step, paint == 3));
            ASSERT_FALSE(reference.isNull()) << "paint " << paint;
            const QImage image = paint < 3 ? PaintStepImage(scene, step) : PaintClientUnclipped(scene);
            const Difference d = Compare(reference, image);
            if (d.count > 0) {
                const QString kept = QDir::temp().filePath(
                    QStringLiteral("velmora_paint_%1_%2.png").arg(QString::fromLatin1(step.name)).arg(paint));
                image.save(kept);
                ADD_FAILURE() << "paint " << paint << ": " << d.count << " pixels differ, the first at ("
                              << d.first.x() << ", " << d.first.y() << "): " << std::hex << d.actual
                              << " instead of " << d.expected << "; the paint is in " << qPrintable(kept);
            }
        }
    }
}

} // namespace
