// DxfImporter: the layer and dimension-style records of the TABLES section.
#include "exchange/DxfImporter.h"

#include <cstdlib>

#include "document/CDravDoc.h"
#include "exchange/DxfCodes.h"

// Finds the records by their markers alone, whichever table they stand in. Each reader is limited
// to the next group 0, so it cannot run into the following record.
void DxfImporter::ReadTables(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end;) {
        if (Is(i, 100, L"AcDbLayerTableRecord"))
            i = ReadLayerRecord(i + 1, NextCodeZero(i + 1, end));
        else if (Is(i, 100, L"AcDbDimStyleTableRecord"))
            i = ReadDimensionStyleRecord(i + 1, NextCodeZero(i + 1, end));
        else
            ++i;
    }
}

std::size_t DxfImporter::ReadLayerRecord(std::size_t i, std::size_t end) {
    std::wstring name;
    std::wstring lineTypeName;
    int flags = 0;
    int colour = 0;
    bool off = false;
    i = Scan(i, end, [&](const DxfPair& pair) {
        switch (pair.code) {
        case 2:
            name = Name(pair);
            break;
        case 70:
            flags = Integer(pair);
            break;
        case 62:
            colour = Integer(pair);
            // The sign must be taken before the next line drops it: -7 means colour 7 on a layer
            // that is off.
            off = colour < 0; // a layer that is off has a negative colour number
            colour = std::abs(colour);
            break;
        case 6:
            lineTypeName = Name(pair);
            break;
        default:
            break;
        }
    });
    if (name.empty())
        return i; // a layer the document could not name
    int lineType = DxfLineTypeFromName(lineTypeName);
    // A layer needs a definite line type, so an unknown name becomes 0, whereas an entity header
    // keeps the -1. Colour and thickness are treated the same way below.
    if (lineType == -1)
        lineType = 0;
    const Attribute* first = doc.GetAttribute(0);
    PlannedLayer planned;
    // Attribute 0 of the document supplies the fields that are not set below.
    planned.attribute = first ? *first : Attribute();
    planned.attribute.Color = DxfColorToRgb(colour);
    if (planned.attribute.Color == -1)
        planned.attribute.Color = 0;
    planned.attribute.LType = lineType;
    planned.attribute.Thickness = colorAsThickness ? DxfColorToThickness(colour) : 0;
    if (planned.attribute.Thickness == -1)
        planned.attribute.Thickness = 0;
    Layer& layer = planned.layer;
    layer.name = name;
    layer.visible = true;
    // Group 70 is bit-coded: 1 frozen, 4 locked (16, 32 and 64 tell about references).
    if ((flags & 1) || off)
        layer.visible = false;
    // The bits are tested separately, so flags of 5 (4 + 1) give a layer that is both locked and
    // invisible.
    if (flags & 4)
        layer.locked = true;
    // These two layers end up locked and hidden whatever their flags and colour say, so this has
    // to come after the flags.
    if (name == L"DEFPOINTS" || name == L"DUMMY") {
        layer.locked = true;
        layer.visible = false;
    }
    layers.push_back(std::move(planned));
    return i;
}

std::size_t DxfImporter::ReadDimensionStyleRecord(std::size_t i, std::size_t end) {
    PlannedDimensionStyle planned;
    DimensionStyle& style = planned.style;
    TextStyle& text = planned.textStyle;
    style.TxtVertPos = 0.0;
    bool named = false;
    i = Scan(i, end, [&](const DxfPair& pair) {
        switch (pair.code) {
        case 2:
            // Only the first group 2 names the style; a later one in the same record is ignored.
            if (!named)
                style.Name = Name(pair);
            named = true;
            break;
        case 41:  // DIMASZ
        case 142: // DIMTSZ; the later of the two decides
            style.TickSize = Length(pair);
            break;
        case 42:
            style.ExtLineOffset = Length(pair);
            break;
        case 44:
            style.ExtLineExt = Length(pair);
            break;
        case 46:
            style.DimLineExt = Length(pair);
            break;
        case 77:
            // Exactly 1 gives 0, and any other number gives 1. It is read as a real, so a value
            // written as "1.0" is accepted too.
            style.TxtPos = Real(pair) == 1.0 ? 0 : 1;
            break;
        case 140:
            text.SetHeight(Length(pair));
            break;
        case 144:
            // Multiplied by the scale, where the lengths above are divided: 0.002 at scale 1000
            // gives 2. The product is what gets checked, because a large factor may exceed the
            // range only after scaling.
            style.AutoTextScale = Kept(pair, Real(pair) * scale);
            break;
        case 145:
            style.TxtVertPos = Kept(pair, Real(pair) * scale);
            break;
        case 178: {
            const double number = Real(pair); // written as a real by some programs
            // Checked before the cast, because converting a double that does not fit into an int
            // is undefined. The cast then drops any fraction.
            if (number <= -1e6 || number >= 1e6)
                throw DxfDamage{&pair, L"a colour number"};
            text.SetColor(DxfColorToRgb(static_cast<int>(number)));
            break;
        }
        default:
            break;
        }
    });
    // A record without a name is dropped, as neither a dimension nor Commit could refer to it.
    if (!style.Name.empty())
        dimensionStyles.push_back(std::move(planned));
    return i;
}
