// Paints the steps of the paint comparison's drawing (tests/view/PaintScene.h) and writes each as
// paint_<step>.png into a folder, a step of the whole client also as paint_<step>_unclipped.png (painted into
// an image context without a clip): the reference images of velmora_view_tests. Usage: make_paint_reference
// <folder>    (QT_QPA_PLATFORM=offscreen)
#include "PaintScene.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_paint_reference <folder>\n");
        return 2;
    }
    auto scene = std::make_unique<PaintScene>();
    for (const PaintStep& step : PaintSteps()) {
        step.apply(*scene);
        for (const bool unclipped : {false, true}) {
            if (unclipped && !step.region.isEmpty())
                continue;
            const QString path = PaintReferencePath(QString::fromLocal8Bit(argv[1]), step, unclipped);
            const QImage image = unclipped ? PaintClientUnclipped(*scene) : PaintStepImage(*scene, step);
            if (!image.save(path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("%s\n", qPrintable(path));
        }
    }
    scene.reset();
    // The test support's application is ended by the test environment, which this tool does not run.
    std::fflush(stdout);
    std::_Exit(0);
}
