// libFuzzer target of the document reader: any bytes as a document file, opened and inserted into a document.
// Reading must end, report damage and never touch memory it does not own.
#include "document/CDravDoc.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceMessages();
    static CDravDoc doc;
    const std::wstring path = WriteInput(data, size, "document.vmd");
    doc.OnOpenDocument(path);
    doc.InsertDrawing(path);
    return 0;
}
