// libFuzzer target of the DXF import: any bytes as a DXF file, imported into a document with a plane view at
// the unit scales and at the default ones. The import must end, report damage and never touch memory it
// does not own.
#include "document/CDravDoc.h"
#include "exchange/DxfImport.h"
#include "tests/drafting/DraftingFixtures.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceMessages();
    static CDravDoc doc;
    static TestView view(nullptr);
    static const bool ready = [] {
        doc.OnNewDocument();
        doc.SetFirstView(&view);
        return true;
    }();
    (void)ready;
    const std::wstring path = WriteInput(data, size, "drawing.dxf");
    for (const DxfImportOptions& options : {DxfImportOptions{1, 1, true}, DxfImportOptions{}})
        ImportDxf(doc, path, [&options] { return std::optional(options); });
    // Keep the document from growing over the run.
    while (doc.GetObjectCount() > 0)
        doc.DeleteObjectAt(doc.GetObjectCount() - 1);
    return 0;
}
