// Fuzz target: the section library file.
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceMessages();
    GetProgramPaths().SetSectionPath(WriteInput(data, size, "section.txt"));
    FrameModel model;
    model.ReadSectionLibrary();
    return 0;
}
