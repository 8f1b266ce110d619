// The installed image writer.
#include "document/ImageWriter.h"

#include <utility>

namespace {
// A static inside a function is built on first use, so a writer can be installed even during
// static initialization.
ImageWriter& Installed() {
    static ImageWriter writer;
    return writer;
}
} // namespace

ImageWriter InstallImageWriter(ImageWriter writer) {
    return std::exchange(Installed(), std::move(writer));
}

bool SaveImage(const gfx::DeviceContext& image, const std::wstring& path) {
    // Calling an empty std::function throws, hence the test.
    return Installed() && Installed()(image, path);
}
