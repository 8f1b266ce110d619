// CDravDoc: inserting the drawing of another document file — its tables merged into the document's, its
// objects appended and placed in the view's user coordinate system.
#include "document/CDravDoc.h"

#include "document/CDravDoc_sections.h"
#include "core/FileAccessError.h"
#include "core/MessageDlg.h"
#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "drafting/DrawView.h"

#include <cmath>
#include <sstream>
#include <tuple>

namespace {
// An attribute index of an inserted layer or object: the other file's attributes follow the document's
// (offset) and there are inserted of them. An index that names none of them looks like the other file's
// first attribute there, and so it does here; the sum never leaves the table's range.
int InsertedAttributeIndex(int index, int offset, int inserted) {
    return index >= 0 && index < inserted ? offset + index : offset;
}
} // namespace

bool CDravDoc::InsertDrawing(const std::wstring& path) {
    std::wstring text;
    if (!ReadUtf16FileReporting(path, text))
        return false;
    std::wistringstream in(std::move(text));
    in.imbue(std::locale::classic());
    SetFileNumericLocale();
    // The other file's version rules hold for its records only; the open document keeps its own.
    const DocumentVersionSection fileVersion = DocumentVersion(in);
    const ScopedFileVersion otherVersion(fileVersion.version);
    const double version = GetProgramPaths().GetFileVersion();

    // The tables as they were, for a drawing that the file could not keep where it is placed.
    const auto tables = std::tuple(attributes, layers, textStyles, dimensionStyles);
    const int offset = attributes.GetCount();
    int inserted = 0;
    int layerAt = 0;
    int styleAt = 0;
    // A complete file is walked through its sections in order up to the tables (their values pass as the
    // lines before the next header); an older one is searched from the start.
    DocumentSections sections(in, fileVersion);
    in.clear();
    in.seekg(0);
    if (sections.IsComplete())
        for (const wchar_t* name : DocumentSections::LeadingSections)
            sections.Find(name);
    ReadTables(sections, version,
               {{[] {},
                 [this, &inserted](const Attribute& a) {
                     if (attributes.Add(a))
                         ++inserted;
                 }},
                {[this, &layerAt] { layerAt = GetFirstApplicationLayerIndex(); },
                 [&](Layer layer) {
                     if (HasLayer(layer.name))
                         return;
                     layer.attributeIndex = InsertedAttributeIndex(layer.attributeIndex, offset, inserted);
                     if (layerAt < layers.GetCount() ? layers.InsertAt(layer, layerAt) : layers.Add(layer))
                         ++layerAt;
                 }},
                {[this, &styleAt] { styleAt = GetFirstApplicationTextStyleIndex(); },
                 [this, &styleAt](const TextStyle& style) {
                     if (HasTextStyle(style.name))
                         return;
                     if (styleAt < textStyles.GetCount() ? textStyles.InsertAt(style, styleAt)
                                                         : textStyles.Add(style))
                         ++styleAt;
                 }},
                {[] {},
                 [this](const DimensionStyle& style) {
                     if (!HasDimensionStyle(style.GetName()))
                         dimensionStyles.Add(style);
                 }}});
    const int first = objects.GetCount();
    ReadDrawingObjects(sections);
    // The layout follows the drawing sections: records left after the count of the last one stand before it.
    if (sections.IsComplete())
        sections.Find(L"[PAGESETTINGS]");

    Pt origin;
    double angle = 0.0;
    if (DrawView* view = GetFirstView()) {
        origin = view->UcsToWorld(Pt());
        const Pt axis = view->UcsToWorld(Pt(1.0, 0.0, 0.0));
        angle = std::atan2(axis.y - origin.y, axis.x - origin.x);
    }
    for (int i = first; i < objects.GetCount(); ++i) {
        DrawObj* object = objects.GetAt(i);
        object->Move(origin);
        object->Rotate(origin, -angle);
        object->attributeIndex = InsertedAttributeIndex(object->attributeIndex, offset, inserted);
    }
    // A drawing within the file's bound may be turned or shifted beyond it.
    if (!ObjectsKeptFrom(first)) {
        DeleteObjectsFrom(first);
        std::tie(attributes, layers, textStyles, dimensionStyles) = tables;
        SetNumericLocale();
        ReportResultNotKept(L"Insert");
        return false;
    }
    if (sections.IsDamaged())
        ShowMessage(L"The file " + path + L" is damaged: " + sections.Failure() + L".\r\n" +
                    (sections.HasFailed() ? L"What was read before the damage is inserted ("
                                          : L"What is damaged was passed over; the rest is inserted (") +
                    std::to_wstring(objects.GetCount() - first) + L" drawing objects).");
    SetNumericLocale();
    return true;
}
