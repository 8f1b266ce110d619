// CDravDoc: inserting the drawing of another document file — its tables merged into the document's, its
// objects appended and placed in the view's user coordinate system.
#include "app/CDravDoc.h"

#include "core/ProgramPaths.h"
#include "core/FileAccessError.h"
#include "core/TextStream.h"
#include "drafting/DrawView.h"

#include <cmath>
#include <fstream>
#include <sstream>

void CDravDoc::InsertDrawing(const std::wstring& path) {
    std::wifstream file;
    if (!OpenUtf16File(file, path)) {
        ReportFileAccessError(path);
        return;
    }
    std::wostringstream whole;
    whole << file.rdbuf();
    file.close();
    std::wistringstream in(whole.str());
    in.imbue(std::locale::classic());
    SetFileNumericLocale();

    double version = 1.0;
    double value = 0.0;
    if (SeekSection(in, L"[VERSION]") && in >> value)
        version = ProgramPaths::WholeHundredths(value / 100.0);
    GetProgramPaths().SetFileVersion(version);

    const int offset = attributes.GetCount();
    if (in.good() && SeekSection(in, L"[ATTRIBUTES]"))
        ReadAttributes(in, attributes);
    auto readCount = [&in](unsigned long& count) {
        long long n = -1;
        if (!(in >> n) || n < 0) {
            in.setstate(std::ios::failbit);
            return false;
        }
        count = static_cast<unsigned long>(n);
        return true;
    };
    unsigned long count = 0;
    if (in.good() && SeekSection(in, L"[LAYERS]") && readCount(count)) {
        int k = GetFirstApplicationLayerIndex();
        Layer record;
        record.document = this;
        for (unsigned long i = 0; i < count && in.good(); ++i) {
            record.Read(in);
            if (in.fail() || HasLayer(record.name))
                continue;
            Layer copy = record;
            copy.attributeIndex += offset;
            if (k < layers.GetCount() ? layers.InsertAt(copy, k) : layers.Add(copy))
                ++k;
        }
    }
    if (in.good() && SeekSection(in, L"[TEXTSTYLES]") && readCount(count)) {
        int k = GetFirstApplicationTextStyleIndex();
        TextStyle record;
        for (unsigned long i = 0; i < count && in.good(); ++i) {
            ReadTextStyleRecord(in, record, version);
            if (in.fail() || HasTextStyle(record.name))
                continue;
            if (k < textStyles.GetCount() ? textStyles.InsertAt(record, k) : textStyles.Add(record))
                ++k;
        }
    }
    if (in.good() && SeekSection(in, L"[DIMENSIONSTYLES]") && readCount(count)) {
        DimensionStyle record;
        for (unsigned long i = 0; i < count && in.good(); ++i) {
            record.Read(in);
            if (!in.fail() && !HasDimensionStyle(record.GetName()))
                dimensionStyles.Add(record);
        }
    }
    const int first = objects.GetCount();
    if (in.good())
        ReadDrawingObjects(in);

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
        object->attributeIndex += offset;
    }
    SetNumericLocale();
}
