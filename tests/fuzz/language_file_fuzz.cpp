// Fuzz target: a report language file, read as the English file (which sizes the table) and as the German.
#include "core/ProgramPaths.h"
#include "model/FrameModel.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceMessages();
    GetProgramPaths().SetProgramFolder(FuzzFolder().wstring());
    WriteInput(data, size, "language/language.en.txt");
    WriteInput(data, size, "language/language.de.txt");
    FrameModel model;
    model.ReadLanguageFile(0);
    model.ReadLanguageFile(1);
    return 0;
}
