// DXF export: the sections, the layer table, the entities of the drawing and of the render list, and writing
// the file.
#include "exchange/DxfExport.h"

#include <locale>
#include <sstream>
#include <typeinfo>

#include "document/CDravDoc.h"
#include "core/TextStream.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawFace.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "exchange/DxfCodes.h"
#include "exchange/DxfReader.h"
#include "exchange/ExchangeFile.h"
#include "element/VexaBeam.h"
#include "graphics/DrawBeam.h"
#include "model/Node.h"

namespace {

// Group code and value lines; reals in fixed notation with six decimals and a decimal point.
class DxfWriter {
public:
    DxfWriter() {
        out.imbue(std::locale::classic());
        out.setf(std::ios::fixed, std::ios::floatfield);
        out.precision(6);
    }
    void Pair(int code, const std::wstring& value) { out << code << L"\r\n" << value << L"\r\n"; }
    void Pair(int code, const wchar_t* value) { out << code << L"\r\n" << value << L"\r\n"; }
    void Pair(int code, int value) { out << code << L"\r\n" << value << L"\r\n"; }
    void Pair(int code, double value) { out << code << L"\r\n" << value << L"\r\n"; }
    std::wstring Text() const { return out.str(); }

private:
    std::wostringstream out;
};

// A value line for a name: never empty, which the format does not admit for names, and in the code page of
// the file.
std::wstring LayerValue(const std::wstring& name) {
    return name.empty() ? L"0" : EncodeDxfString(name);
}

// The colour number of the object's attribute record (attribute 0 for an index out of range).
int ObjectColour(CDravDoc& doc, const DrawObj& object) {
    const Attribute* attribute = doc.GetAttribute(object.attributeIndex);
    return RgbToDxfColor(attribute ? attribute->Color : -1);
}

void Head(DxfWriter& dxf, const wchar_t* entity, const std::wstring& layer, int colour) {
    dxf.Pair(0, entity);
    dxf.Pair(100, L"AcDbEntity");
    dxf.Pair(8, LayerValue(layer));
    dxf.Pair(6, L"BYLAYER");
    dxf.Pair(62, colour);
}

void Vertex(DxfWriter& dxf, const std::wstring& layer, const Pt& p) {
    dxf.Pair(0, L"VERTEX");
    dxf.Pair(100, L"AcDbEntity");
    dxf.Pair(8, LayerValue(layer));
    dxf.Pair(100, L"AcDbVertex");
    dxf.Pair(10, p.x);
    dxf.Pair(20, p.y);
    dxf.Pair(30, L"0.0");
}

void Polyline(DxfWriter& dxf, const std::wstring& layer, int colour, bool closed,
              const std::vector<Pt>& points) {
    Head(dxf, L"POLYLINE", layer, colour);
    dxf.Pair(100, L"AcDbPolyline");
    dxf.Pair(70, closed ? 1 : 0);
    dxf.Pair(66, 1);
    for (const Pt& p : points)
        Vertex(dxf, layer, p);
    dxf.Pair(0, L"SEQEND");
}

void WriteLayers(DxfWriter& dxf, CDravDoc& doc) {
    dxf.Pair(0, L"TABLE");
    dxf.Pair(2, L"LAYER");
    dxf.Pair(100, L"AcDbSymbolTable");
    dxf.Pair(70, L"    5");
    for (int i = 0; i < doc.GetFirstApplicationLayerIndex(); ++i) {
        const Layer* layer = doc.GetLayer(i);
        const Attribute* attribute = layer->GetAttribute();
        // A layer has a colour of its own: "by layer" and "by block" mean nothing for it.
        int colour = RgbToDxfColor(attribute ? attribute->Color : -1);
        if (colour < 1 || colour > 255)
            colour = 7;
        dxf.Pair(0, L"LAYER");
        dxf.Pair(100, L"AcDbSymbolTableRecord");
        dxf.Pair(100, L"AcDbLayerTableRecord");
        dxf.Pair(2, LayerValue(layer->name));
        dxf.Pair(70, (layer->visible ? 0 : 1) + (layer->locked ? 4 : 0));
        dxf.Pair(62, layer->visible ? colour : -colour);
        dxf.Pair(6, L"CONTINUOUS");
    }
    dxf.Pair(0, L"ENDTAB");
}

void WriteTables(DxfWriter& dxf, CDravDoc& doc) {
    dxf.Pair(0, L"SECTION");
    dxf.Pair(2, L"TABLES");
    dxf.Pair(0, L"TABLE");
    dxf.Pair(2, L"LTYPE");
    dxf.Pair(100, L"AcDbSymbolTable");
    dxf.Pair(70, 1);
    dxf.Pair(0, L"LTYPE");
    dxf.Pair(100, L"AcDbSymbolTableRecord");
    dxf.Pair(100, L"AcDbLinetypeTableRecord");
    dxf.Pair(2, L"CONTINUOUS");
    dxf.Pair(70, 0);
    dxf.Pair(3, L"Solid_line");
    dxf.Pair(72, L"    65");
    dxf.Pair(73, 0);
    dxf.Pair(40, L"0.0");
    dxf.Pair(0, L"ENDTAB");
    WriteLayers(dxf, doc);
    dxf.Pair(0, L"ENDSEC");
}

// The text as one value line: the stored line breaks as the format's "\P", in the code page of the file.
std::wstring TextValue(const DrawTxt& text) {
    std::wstring value = EscapeLineBreaks(text.GetText());
    for (std::size_t at = value.find(L"\\n"); at != std::wstring::npos; at = value.find(L"\\n", at + 2))
        value[at + 1] = L'P';
    return EncodeDxfString(value);
}

void WriteText(DxfWriter& dxf, CDravDoc& doc, const DrawTxt& text) {
    const TextStyle fallback;
    const TextStyle* found = text.GetTextStyle();
    const TextStyle& style = found ? *found : fallback;
    Head(dxf, L"TEXT", text.GetLayerName(), RgbToDxfColor(style.colour));
    dxf.Pair(100, L"AcDbText");
    dxf.Pair(10, text.insertionPoint.x);
    dxf.Pair(20, text.insertionPoint.y);
    dxf.Pair(30, L"0.0");
    dxf.Pair(40, style.height * doc.GetPrintScale());
    // A style without height has no proportion; 1 keeps the file readable.
    dxf.Pair(41, style.height != 0.0 ? style.width / style.height : 1.0);
    dxf.Pair(50, text.angle);
    dxf.Pair(1, TextValue(text));
}

// A LINE in the drawing plane from a to b.
void PlaneLine(DxfWriter& dxf, const std::wstring& layer, int colour, const Pt& a, const Pt& b) {
    Head(dxf, L"LINE", layer, colour);
    dxf.Pair(100, L"AcDbLine");
    dxf.Pair(10, a.x);
    dxf.Pair(20, a.y);
    dxf.Pair(30, L"0.0");
    dxf.Pair(11, b.x);
    dxf.Pair(21, b.y);
    dxf.Pair(31, L"0.0");
}

void WriteDrawingObject(DxfWriter& dxf, CDravDoc& doc, DrawObj& object) {
    const std::type_info& type = typeid(object);
    const std::wstring layer = object.GetLayerName();
    if (type == typeid(DrawLine)) {
        const auto& line = static_cast<const DrawLine&>(object);
        PlaneLine(dxf, layer, ObjectColour(doc, object), line.startPoint, line.endPoint);
    } else if (type == typeid(DrawBeam)) {
        // A frame element between its nodes as entered, on layer "0"; skipped when a lookup fails.
        const VexaBeam* beam = static_cast<const DrawBeam&>(object).GetBeam();
        const Node* start = beam ? beam->GetStartNode() : nullptr;
        const Node* end = beam ? beam->GetEndNode() : nullptr;
        if (!start || !end)
            return;
        PlaneLine(dxf, L"0", ObjectColour(doc, object), start->GetPosition(), end->GetPosition());
    } else if (type == typeid(DrawPoint)) {
        const auto& point = static_cast<const DrawPoint&>(object);
        Head(dxf, L"POINT", layer, ObjectColour(doc, object));
        dxf.Pair(100, L"AcDbPoint");
        dxf.Pair(10, point.x);
        dxf.Pair(20, point.y);
        dxf.Pair(30, L"0.0");
    } else if (type == typeid(DrawPolyLine)) {
        const auto& polyline = static_cast<const DrawPolyLine&>(object);
        Polyline(dxf, layer, ObjectColour(doc, object), polyline.IsClosed(), polyline.vertices);
    } else if (type == typeid(DrawRect)) {
        const auto& rect = static_cast<const DrawRect&>(object);
        Polyline(dxf, layer, ObjectColour(doc, object), true,
                 {rect.GetCorner(0), rect.GetCorner(1), rect.GetCorner(2), rect.GetCorner(3)});
    } else if (type == typeid(DrawCircle) || type == typeid(DrawArc)) {
        const auto& arc = static_cast<const DrawArc&>(object);
        const bool circle = type == typeid(DrawCircle);
        Head(dxf, circle ? L"CIRCLE" : L"ARC", layer, ObjectColour(doc, object));
        dxf.Pair(100, L"AcDbCircle");
        dxf.Pair(10, arc.center.x);
        dxf.Pair(20, arc.center.y);
        dxf.Pair(30, L"0.0");
        dxf.Pair(40, arc.radius);
        if (!circle) {
            dxf.Pair(100, L"AcDbArc");
            dxf.Pair(50, arc.startAngle);
            if (arc.endAngle > 359.9999)
                dxf.Pair(51, L"359.9999");
            else
                dxf.Pair(51, arc.endAngle);
        }
    } else if (type == typeid(DrawTxt)) {
        WriteText(dxf, doc, static_cast<const DrawTxt&>(object));
    }
    // Linear dimensions, graphs, faces and the structural symbols are not exported.
}

// A point of the shaded picture: x, then depth z as the file's y, then y as its z.
void RenderPoint(DxfWriter& dxf, int index, const Pt& p) {
    dxf.Pair(10 + index, p.x);
    dxf.Pair(20 + index, p.z);
    dxf.Pair(30 + index, p.y);
}

void WriteRenderObject(DxfWriter& dxf, CDravDoc& doc, DrawObj& object, const std::wstring& layer) {
    const std::type_info& type = typeid(object);
    if (type == typeid(DrawLine)) {
        const auto& line = static_cast<const DrawLine&>(object);
        Head(dxf, L"LINE", layer, ObjectColour(doc, object));
        dxf.Pair(100, L"AcDbLine");
        RenderPoint(dxf, 0, line.startPoint);
        RenderPoint(dxf, 1, line.endPoint);
    } else if (type == typeid(DrawFace) && !object.GetLayerName().empty()) {
        const auto& face = static_cast<const DrawFace&>(object);
        Head(dxf, L"3DFACE", layer, ObjectColour(doc, object));
        dxf.Pair(100, L"AcDbFace");
        for (int i = 0; i < 4; ++i)
            RenderPoint(dxf, i, face.GetCorner(i));
    }
}

void WriteEntities(DxfWriter& dxf, CDravDoc& doc) {
    dxf.Pair(0, L"SECTION");
    dxf.Pair(2, L"ENTITIES");
    if (doc.IsRenderMode()) {
        const Layer* first = doc.GetLayer(0);
        const std::wstring layer = first ? first->name : L"0";
        for (int i = 0; i < doc.GetRenderCount(); ++i)
            WriteRenderObject(dxf, doc, *doc.GetRenderObject(i), layer);
    } else {
        for (int i = 0; i < doc.GetObjectCount(); ++i)
            WriteDrawingObject(dxf, doc, *doc.GetObject(i));
    }
    dxf.Pair(0, L"ENDSEC");
}

} // namespace

std::wstring DxfExportText(CDravDoc& doc) {
    DxfWriter dxf;
    // The release and code page let other programs read the subclass markers and the 8-bit text.
    dxf.Pair(0, L"SECTION");
    dxf.Pair(2, L"HEADER");
    dxf.Pair(9, L"$ACADVER");
    dxf.Pair(1, L"AC1015");
    dxf.Pair(9, L"$DWGCODEPAGE");
    dxf.Pair(3, L"ANSI_1252");
    dxf.Pair(0, L"ENDSEC");
    WriteTables(dxf, doc);
    dxf.Pair(0, L"SECTION");
    dxf.Pair(2, L"BLOCKS");
    dxf.Pair(0, L"ENDSEC");
    WriteEntities(dxf, doc);
    dxf.Pair(0, L"EOF");
    return dxf.Text();
}

bool ExportDxf(CDravDoc& doc, const std::wstring& path) {
    return WriteExchangeFile(path, WideToAnsi(DxfExportText(doc)));
}
