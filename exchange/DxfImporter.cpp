// DxfImporter: scanning the pairs, the values, the plan and its commit into the document.
#include "exchange/DxfImporter.h"

#include <cwctype>
#include <sstream>

#include "document/CDravDoc.h"
#include "core/TextStream.h"
#include "drafting/DrawView.h"

// The importer keeps references to the document, the view and the pairs, so all three must outlive
// it. The pairs must also stay unchanged, because DxfDamage and the list of cut texts point into
// them. The whole-number options are stored as double, so later divisions by them keep their
// fractions.
DxfImporter::DxfImporter(CDravDoc& document, DrawView& drawView, const DxfImportOptions& options,
                         const std::vector<DxfPair>& filePairs)
    : doc(document), view(drawView), pairs(filePairs), scale(options.scale), textScale(options.textScale),
      colorAsThickness(options.colorAsThickness) {
    if (const Layer* first = doc.GetLayer(0))
        firstLayerName = first->name;
    entityLayer = firstLayerName;
}

// The range check comes first, so callers may pass an index at or past the last pair and get
// false.
bool DxfImporter::Is(std::size_t i, int code, const wchar_t* value) const {
    return i < pairs.size() && pairs[i].code == code && TrimDxfValue(pairs[i].value) == value;
}

std::size_t DxfImporter::NextCodeZero(std::size_t i, std::size_t end) const {
    while (i < end && pairs[i].code != 0)
        ++i;
    return i;
}

// Takes the first section of that name. begin skips the two pairs of its head; end stops at
// ENDSEC, at EOF or at the end of the pairs, so a section without ENDSEC is still read.
bool DxfImporter::FindSection(const wchar_t* name, std::size_t& begin, std::size_t& end) const {
    // Written as i + 1 < size rather than i < size - 1, which would wrap around for an empty list.
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
        if (!Is(i, 0, L"SECTION") || !Is(i + 1, 2, name))
            continue;
        begin = i + 2;
        end = begin;
        while (end < pairs.size() && !Is(end, 0, L"ENDSEC") && !Is(end, 0, L"EOF"))
            ++end;
        return true;
    }
    return false;
}

double DxfImporter::Real(const DxfPair& pair) const {
    double value = 0.0;
    if (!ParseDxfReal(pair.value, value))
        throw DxfDamage{&pair, L"a number"};
    return value;
}

int DxfImporter::Integer(const DxfPair& pair) const {
    int value = 0;
    if (!ParseDxfInteger(pair.value, value))
        throw DxfDamage{&pair, L"a whole number"};
    return value;
}

std::wstring DxfImporter::Name(const DxfPair& pair) {
    // Outer blanks are trimmed before the rest become underscores: " WALL 1 " gives "WALL_1", not
    // "_WALL_1_".
    std::wstring name = DecodeDxfString(TrimDxfValue(pair.value));
    for (wchar_t& c : name)
        if (std::iswspace(static_cast<wint_t>(c)))
            c = L'_';
    return name;
}

// Returns value unchanged or throws, so it can wrap an expression. The pair is needed only to tell
// the user which value of the file is at fault.
double DxfImporter::Kept(const DxfPair& pair, double value) const {
    if (!IsFileReal(value)) {
        std::wostringstream bound;
        bound << MaxFileReal;
        throw DxfDamage{&pair, L"a number that stays within -" + bound.str() + L" and " + bound.str() +
                                   L" once scaled"};
    }
    return value;
}

Pt DxfImporter::Point(const Coordinate& x, const Coordinate& y) const {
    // A file value of 5000 at scale 1000 becomes 5 before the view's coordinate system is applied.
    // That system may mix both axes, which is why the checks below fall back to the pair of the
    // other coordinate.
    const Pt world = view.UcsToWorld(Pt(x.value / scale, y.value / scale, 0.0));
    // Without a pair the coordinate is 0, which the view's coordinate system keeps within the file's range.
    if (const DxfPair* pair = x.pair ? x.pair : y.pair)
        Kept(*pair, world.x);
    if (const DxfPair* pair = y.pair ? y.pair : x.pair)
        Kept(*pair, world.y);
    return world;
}

// The tables are read before the entities whatever their order in the file. A missing section only
// leaves its part of the plan empty.
void DxfImporter::Interpret() {
    std::size_t begin = 0;
    std::size_t end = 0;
    if (FindSection(L"TABLES", begin, end))
        ReadTables(begin, end);
    if (FindSection(L"ENTITIES", begin, end))
        ReadEntities(begin, end);
}

// Layer and attribute are copied now, because the next entity header overwrites them. ReadText
// relies on the new entry being the last one in objects.
void DxfImporter::Plan(std::unique_ptr<DrawObj> object) {
    object->SetLayerName(entityLayer);
    PlannedObject planned;
    planned.object = std::move(object);
    planned.attribute = entityAttribute;
    objects.push_back(std::move(planned));
}

void DxfImporter::Commit() {
    doc.pageSettings.SetScale(textScale);
    for (PlannedLayer& planned : layers) {
        // Asked afresh for each record, so a layer that an earlier pass of this loop inserted
        // counts as well: of two records with one name, the first wins.
        if (doc.HasLayer(planned.layer.name))
            continue; // an existing layer keeps its own colour, line type and flags
        doc.currentAttribute = doc.FindOrAddAttribute(planned.attribute);
        planned.layer.attributeIndex = doc.currentAttribute;
        doc.InsertLayer(planned.layer, doc.GetFirstApplicationLayerIndex() - 1);
    }
    for (PlannedDimensionStyle& planned : dimensionStyles) {
        if (!doc.HasDimensionStyle(planned.style.Name))
            doc.AddDimensionStyle(planned.style);
        // The text style gets the name of its dimension style, because ReadDimension sets that one
        // name for both on the dimension.
        planned.textStyle.name = planned.style.Name;
        if (!doc.HasTextStyle(planned.textStyle.name))
            doc.AddTextStyle(planned.textStyle);
    }
    for (PlannedObject& planned : objects) {
        // Without an entity header of its own or before it, an object takes whatever attribute is
        // current at this point.
        if (planned.attribute)
            doc.currentAttribute = doc.FindOrAddAttribute(*planned.attribute);
        planned.object->SetAttributeIndex(doc.currentAttribute);
        if (planned.text) {
            // Looked up during the commit, not while reading, so that texts of equal height, width
            // and colour can share the style made for the first of them.
            const TextStyle* style =
                doc.FindTextStyleByMetrics(planned.height, planned.width, 0.0, planned.colour);
            if (!style) {
                TextStyle made;
                made.name = doc.MakeUniqueTextStyleName();
                made.SetAngle(0.0);
                made.SetApplicationFlag(false);
                made.SetHeight(planned.height);
                made.SetWidth(planned.width);
                made.SetColor(planned.colour);
                doc.AddTextStyle(made);
                // Fetched again by name, because the local made ends with this block while style
                // is used after it.
                style = doc.FindTextStyle(made.name);
            }
            if (style)
                planned.object->SetTextStyleName(style->name);
        }
        doc.AddObject(std::move(planned.object));
    }
    // Leaves the attribute of the last entity header as the current one, even if that entity gave
    // no object.
    if (entityAttribute)
        doc.currentAttribute = doc.FindOrAddAttribute(*entityAttribute);
}
