// Fuzz target: the material library file.
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceMessages();
    GetProgramPaths().SetMaterialPath(WriteInput(data, size, "material.txt"));
    FrameModel model;
    model.ReadMaterialLibrary();
    return 0;
}
