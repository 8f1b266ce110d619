// The platform's image writer as the document sees it: saves the image of a device context made by
// DeviceContext::CreateImageContext to a file, the encoder chosen by the file's extension (JPEG for ".jpg").
// The GUI installs the Qt writer; without one nothing is saved.
#pragma once
#include <functional>
#include <string>

namespace gfx {
class DeviceContext;
}

using ImageWriter = std::function<bool(const gfx::DeviceContext& image, const std::wstring& path)>;

// Makes writer the one SaveImage uses; an empty writer removes it. Returns the previous one.
ImageWriter InstallImageWriter(ImageWriter writer);
// False when no writer is installed or the writer failed.
bool SaveImage(const gfx::DeviceContext& image, const std::wstring& path);
