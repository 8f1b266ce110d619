// DxfImporter: the entities of the ENTITIES section, each kind by its subclass marker, as drawing objects.
#include "exchange/DxfImporter.h"

#include <array>
#include <utility>

#include "document/CDravDoc.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "core/TextStream.h"
#include "exchange/DxfCodes.h"

namespace {

// The longest text taken from a TEXT entity.
constexpr std::size_t kMaxTextLength = 511;

// The control codes of TEXT values that the drawing's texts do not show (underline, degree, overline,
// plus-minus, diameter), removed in this order.
void RemoveControlCodes(std::wstring& text) {
    // The search goes on at the place of the removal, so codes that follow each other directly are
    // all found: "%%u%%oTitle" becomes "Title".
    for (const wchar_t* code : {L"%%u", L"%%d", L"%%o", L"%%p", L"%%c"})
        for (std::size_t at = text.find(code); at != std::wstring::npos; at = text.find(code, at))
            text.erase(at, 3);
}

} // namespace

// Goes from one group 0 pair to the next, and inside each entity from one subclass marker to the
// next. A reader gets the index after its marker and returns where it stopped; an entity without a
// known marker adds nothing.
void DxfImporter::ReadEntities(std::size_t begin, std::size_t end) {
    trace = false;
    entityColour = -1;
    std::size_t i = NextCodeZero(begin, end);
    while (i < end) {
        const std::wstring type = TrimDxfValue(pairs[i].value);
        // SOLID and TRACE share the marker AcDbTrace, so the difference has to be noted here, from
        // the entity type, for ReadTrace.
        if (type == L"TRACE")
            trace = true;
        else if (type == L"SOLID")
            trace = false;
        const std::size_t entityEnd = NextCodeZero(i + 1, end);
        // Normally the next entity. ReadPolyline gets it by reference and moves it on when it has
        // used up the VERTEX entities that follow.
        std::size_t next = entityEnd;
        for (std::size_t k = i + 1; k < entityEnd;) {
            // Readers may stop in the middle of their part, as ReadHatch does after one boundary
            // path; the pairs left over are skipped here up to the next marker.
            if (pairs[k].code != 100) {
                ++k;
                continue;
            }
            const std::wstring marker = TrimDxfValue(pairs[k].value);
            ++k;
            if (marker == L"AcDbEntity")
                k = ReadHeader(k, entityEnd);
            else if (marker == L"AcDbLine")
                k = ReadLine(k, entityEnd);
            else if (marker == L"AcDbPoint")
                k = ReadPoint(k, entityEnd);
            else if (marker == L"AcDbTrace")
                k = ReadTrace(k, entityEnd);
            else if (marker == L"AcDbCircle")
                k = ReadCircle(k, entityEnd);
            else if (marker == L"AcDbPolyline")
                k = ReadPolyline(k, entityEnd, next, end);
            else if (marker == L"AcDbHatch")
                k = ReadHatch(k, entityEnd);
            else if (marker == L"AcDbDimension")
                k = ReadDimension(k, entityEnd);
            else if (marker == L"AcDbText")
                k = ReadText(k, entityEnd);
        }
        i = next;
    }
}

std::size_t DxfImporter::ReadHeader(std::size_t i, std::size_t end) {
    // Layer, colour, line type and thickness start afresh for each header, so nothing carries over
    // from the entity before. A value of -1 stays where the header gives none.
    entityLayer = firstLayerName;
    int lineType = -1;
    int colour = -1;
    int thickness = -1;
    i = Scan(i, end, [&](const DxfPair& pair) {
        switch (pair.code) {
        case 8: {
            const std::wstring name = Name(pair);
            entityLayer = name.empty() ? firstLayerName : name;
            break;
        }
        case 6:
            lineType = DxfLineTypeFromName(Name(pair));
            break;
        case 62: {
            const int number = Integer(pair);
            colour = DxfColorToRgb(number);
            // Without the option the thickness stays -1, whatever colour number the entity has.
            if (colorAsThickness)
                thickness = DxfColorToThickness(number);
            break;
        }
        default:
            break;
        }
    });
    // Set only after the scan, as the groups may come in any order. It stays in force for
    // following entities until another header replaces it.
    entityAttribute = Attribute(colour, lineType, 1.0, thickness);
    entityColour = colour;
    return i;
}

// A coordinate missing from the file stays 0 and has no pair, so a line with only its end point
// given starts at the origin of the view's coordinate system.
std::size_t DxfImporter::ReadLine(std::size_t i, std::size_t end) {
    Coordinate x1, y1, x2, y2;
    i = Scan(i, end, [&](const DxfPair& pair) {
        switch (pair.code) {
        case 10:
            x1 = Read(pair);
            break;
        case 20:
            y1 = Read(pair);
            break;
        case 11:
            x2 = Read(pair);
            break;
        case 21:
            y2 = Read(pair);
            break;
        case 30:
        case 31:
            // Reading z still has an effect: a value that is no number throws and stops the
            // import.
            Real(pair); // z is read, not used
            break;
        default:
            break;
        }
    });
    // The attribute index passed here is provisional; Commit sets the final one on every planned
    // object.
    Plan(std::make_unique<DrawLine>(&doc, Point(x1, y1), Point(x2, y2), doc.GetCurrentAttributeIndex()));
    return i;
}

std::size_t DxfImporter::ReadPoint(std::size_t i, std::size_t end) {
    Coordinate x, y;
    i = Scan(i, end, [&](const DxfPair& pair) {
        if (pair.code == 10)
            x = Read(pair);
        else if (pair.code == 20)
            y = Read(pair);
        else if (pair.code == 30)
            Real(pair);
    });
    const Pt p = Point(x, y);
    Plan(std::make_unique<DrawPoint>(&doc, p.x, p.y, doc.GetCurrentAttributeIndex()));
    return i;
}

std::size_t DxfImporter::ReadTrace(std::size_t i, std::size_t end) {
    std::array<Coordinate, 4> x{}, y{};
    bool fourth = false;
    i = Scan(i, end, [&](const DxfPair& pair) {
        // The last digit of the group code is the corner: 10 and 20 fill index 0, 13 and 23 fill
        // index 3.
        if (pair.code >= 10 && pair.code <= 13)
            x[pair.code - 10] = Read(pair);
        else if (pair.code >= 20 && pair.code <= 23)
            y[pair.code - 20] = Read(pair);
        else if (pair.code >= 30 && pair.code <= 33)
            Real(pair);
        // Either coordinate of the fourth corner is enough to count it as given; the other then
        // stays 0.
        fourth = fourth || pair.code == 13 || pair.code == 23;
    });
    // A three-cornered solid repeats its third corner as the fourth.
    if (!fourth) {
        x[3] = x[2];
        y[3] = y[2];
    }
    // Solids and traces list their corners in zigzag order: the outline runs 1, 2, 4, 3.
    auto outline = std::make_unique<DrawPolyLine>(&doc, Point(x[0], y[0]), Point(x[1], y[1]));
    // For a square listed as (0,0), (1,0), (0,1), (1,1) the outline runs (0,0), (1,0), (1,1),
    // (0,1). Taken in file order, its sides would cross.
    outline->AddVertex(Point(x[3], y[3]));
    outline->AddVertex(Point(x[2], y[2]));
    outline->SetClosed(true);
    outline->SetFilled(!trace);
    Plan(std::move(outline));
    return i;
}

// An arc carries the centre and radius in an AcDbCircle part, followed by its angles in an AcDbArc
// part. Whether a circle or an arc is planned is therefore decided only after the first scan.
std::size_t DxfImporter::ReadCircle(std::size_t i, std::size_t end) {
    Coordinate x, y;
    double radius = 0;
    i = Scan(i, end, [&](const DxfPair& pair) {
        if (pair.code == 10)
            x = Read(pair);
        else if (pair.code == 20)
            y = Read(pair);
        else if (pair.code == 30)
            Real(pair);
        else if (pair.code == 40)
            radius = Length(pair);
    });
    const Pt centre = Point(x, y);
    // Scan stopped at a marker or at the end of the entity. Only a directly following AcDbArc
    // makes an arc; another marker is left for ReadEntities.
    if (i >= end || !Is(i, 100, L"AcDbArc")) {
        Plan(std::make_unique<DrawCircle>(&doc, centre, radius));
        return i;
    }
    double start = 0.0, stop = 360.0;
    i = Scan(i + 1, end, [&](const DxfPair& pair) {
        // Angles are not lengths: they are checked against the file's range but not divided by the
        // scale.
        if (pair.code == 50)
            start = Kept(pair, Real(pair));
        else if (pair.code == 51)
            stop = Kept(pair, Real(pair));
    });
    // An arc from 270 to 0 is stored as 270 to 360, so that its end does not lie below its start.
    if (stop == 0.0)
        stop = 360.0;
    Plan(std::make_unique<DrawArc>(&doc, centre, radius, start, stop));
    return i;
}

// Works for both forms: vertices inside the entity, and vertices in VERTEX entities behind it.
// Group 70 creates the polyline, so without that group nothing is planned, and vertices before it
// are passed over.
std::size_t DxfImporter::ReadPolyline(std::size_t i, std::size_t end, std::size_t& next,
                                      std::size_t sectionEnd) {
    std::unique_ptr<DrawPolyLine> polyline;
    bool vertexRun = false;
    Coordinate x;
    auto vertex = [&](const DxfPair& pair) {
        // x is held until its group 20 arrives, and only that pair adds the vertex. The variable
        // is shared by the loop over the entity and the one over the VERTEX entities.
        if (pair.code == 10)
            x = Read(pair);
        else if (pair.code == 20 && polyline)
            polyline->AddVertex(Point(x, Read(pair)));
    };
    for (; i < end && pairs[i].code != 100; ++i) {
        const DxfPair& pair = pairs[i];
        switch (pair.code) {
        case 90:
            Integer(pair); // the vertex count, not used
            break;
        case 70: {
            const int flags = Integer(pair);
            // Only 0 (open) and 1 (closed) go on. A value of 129, closed plus 128, ends the
            // reading here with nothing planned and next unmoved, so ReadEntities then walks the
            // VERTEX entities one by one.
            if (flags > 1)
                return i + 1; // plinegen and the other flags are not imported
            polyline = std::make_unique<DrawPolyLine>(&doc);
            polyline->SetClosed(flags == 1);
            break;
        }
        case 66:
            vertexRun = true;
            break;
        default:
            vertex(pair);
            break;
        }
    }
    // The vertices of a heavy polyline follow as VERTEX entities up to SEQEND.
    if (vertexRun) {
        // Ends by itself at the section's end, where the pair is ENDSEC or EOF, or where there is
        // no pair and Is gives false.
        while (Is(next, 0, L"VERTEX")) {
            // Bounded by the section, not by end, because the vertices lie outside the polyline's
            // own entity.
            const std::size_t vertexEnd = NextCodeZero(next + 1, sectionEnd);
            for (std::size_t k = next + 1; k < vertexEnd; ++k)
                vertex(pairs[k]);
            next = vertexEnd;
        }
        // Without a SEQEND, next already stands on the entity after the last vertex, which is then
        // read normally.
        if (Is(next, 0, L"SEQEND"))
            next = NextCodeZero(next + 1, sectionEnd);
    }
    if (polyline && polyline->GetVertexCount() >= 1)
        Plan(std::move(polyline));
    // Gives the position inside the polyline's own entity; the jump past the vertices goes back
    // through next alone.
    return i;
}

// Looks for the first group 93, the count of the boundary path, reads the vertices directly behind
// it and stops. Further boundary paths, such as islands, are not read.
std::size_t DxfImporter::ReadHatch(std::size_t i, std::size_t end) {
    std::unique_ptr<DrawPolyLine> outline;
    for (; i < end && pairs[i].code != 100; ++i) {
        if (pairs[i].code != 93)
            continue;
        // The first boundary path; only one of polyline form gives a shape.
        outline = std::make_unique<DrawPolyLine>(&doc);
        outline->SetClosed(true);
        outline->SetHatchPattern(1);
        outline->SetHideOutline(true);
        const int count = Integer(pairs[i++]);
        // The count is only an upper limit. The checks inside end the loop when the pairs run out
        // or change, so a count that is too large reads nothing beyond the entity, and a negative
        // one reads no vertex.
        for (int n = 0; n < count; ++n) {
            // In a path made of edges an edge type follows the count instead of group 10. The
            // outline then stays empty and is not planned.
            if (i >= end || pairs[i].code != 10)
                break;
            const Coordinate x = Read(pairs[i++]);
            if (i >= end || pairs[i].code != 20)
                break;
            const Coordinate y = Read(pairs[i++]);
            outline->AddVertex(Point(x, y));
            if (i < end && pairs[i].code == 42)
                Real(pairs[i++]); // a bulge: the segment stays straight
        }
        break;
    }
    if (outline && outline->GetVertexCount() >= 1)
        Plan(std::move(outline));
    return i;
}

// Reads on across the subclass markers in between, because the measured points 13/23 and 14/24
// stand in a later part than the text and the line position. It stops at AcDbRotatedDimension or
// at the end of the entity.
std::size_t DxfImporter::ReadDimension(std::size_t i, std::size_t end) {
    // As in the file: 10/20, 11/21, 13/23, 14/24.
    Coordinate lineX, lineY, textX, textY, firstX, firstY, secondX, secondY;
    double angle = 0.0;
    const DxfPair* anglePair = nullptr;
    int kind = 0;
    std::wstring text;
    const DxfPair* textPair = nullptr;
    std::wstring style;
    for (; i < end && !Is(i, 100, L"AcDbRotatedDimension"); ++i) {
        const DxfPair& pair = pairs[i];
        switch (pair.code) {
        case 1:
            text = TrimDxfValue(DecodeDxfString(pair.value));
            textPair = &pair;
            break;
        case 10:
            lineX = Read(pair);
            break;
        case 20:
            lineY = Read(pair);
            break;
        case 11:
            textX = Read(pair);
            break;
        case 21:
            textY = Read(pair);
            break;
        case 13:
            firstX = Read(pair);
            break;
        case 23:
            firstY = Read(pair);
            break;
        case 14:
            secondX = Read(pair);
            break;
        case 24:
            secondY = Read(pair);
            break;
        case 50:
            angle = Kept(pair, Real(pair));
            anglePair = &pair;
            // Exactly 90 gives kind 1, exactly 0 kind 0 and any other angle, such as 45, kind 3.
            // Without group 50 the kind stays 0.
            kind = angle == 90.0 ? 1 : angle == 0.0 ? 0 : 3;
            break;
        case 3:
            // Name replaces blanks just as it does for the style records, so the reference matches
            // the name under which the style was planned.
            style = Name(pair);
            break;
        default:
            break;
        }
    }
    const Pt line = Point(lineX, lineY);
    const Pt textPoint = Point(textX, textY);
    Pt first = Point(firstX, firstY);
    Pt second = Point(secondX, secondY);
    if (kind == 1)
        std::swap(first, second);
    // "<>" stands for the measured value, which the drawing's dimension shows without an override.
    if (text == L"<>")
        text.clear();
    // textPair may be null here, but only when there was no group 1. The text is then empty,
    // nothing is cut and the null is not recorded.
    KeepToLine(text, textPair);
    auto dimension = std::make_unique<DrawLinearDimension>(&doc);
    dimension->SetTextPosition(textPoint);
    dimension->SetFirstPoint(first);
    dimension->SetSecondPoint(second);
    dimension->SetKind(kind);
    // Only kind 3 needs the angle; the other two kinds already tell the direction.
    if (kind == 3)
        dimension->rotationAngle = angle;
    dimension->SortDefinitionPoints();
    dimension->SetDimensionLinePosition(line);
    // A turned dimension line starts at the foot of the first point on it, which may lie beyond the points:
    // damage of the line's position (without one, of the angle).
    const auto blamed = [&](const Coordinate& own, const Coordinate& other) {
        // Takes the coordinate's own pair first, then the other one, then the angle. With group 20
        // but no group 10, a foot too far out in x is reported at group 20. If all are missing the
        // result is null and the check is left out.
        return own.pair ? own.pair : other.pair ? other.pair : anglePair;
    };
    const Pt foot = dimension->GetLineStart();
    if (const DxfPair* pair = blamed(lineX, lineY))
        Kept(*pair, foot.x);
    if (const DxfPair* pair = blamed(lineY, lineX))
        Kept(*pair, foot.y);
    dimension->SetDimensionStyleName(style);
    dimension->SetText(text);
    dimension->SetTextStyleName(style);
    Plan(std::move(dimension));
    return i;
}

void DxfImporter::KeepToLine(std::wstring& text, const DxfPair* pair) {
    std::wstring kept = FitToUtf16Units(text);
    // Fitting only shortens a text, so equal lengths mean that nothing was cut.
    if (kept.size() == text.size())
        return;
    text = std::move(kept);
    cutTexts.push_back(pair);
}

std::size_t DxfImporter::ReadText(std::size_t i, std::size_t end) {
    bool placed = false;
    Coordinate x, y;
    // With scale 1000 and text scale 100 this is 100000, which the divisions after the scan turn
    // back into 1.
    double height = scale * textScale; // 1 m on paper without group 40
    double widthFactor = 0.5;
    double rotation = 0.0;
    const DxfPair* heightPair = nullptr;
    const DxfPair* widthPair = nullptr;
    std::wstring text;
    const DxfPair* textPair = nullptr;
    i = Scan(i, end, [&](const DxfPair& pair) {
        switch (pair.code) {
        case 10:
            x = Read(pair);
            placed = true;
            break;
        case 20:
            y = Read(pair);
            break;
        case 30:
        case 51: // the oblique angle is read, not used
            Real(pair);
            break;
        case 40:
            // Kept as read: the height is scaled and the width worked out after the scan, so
            // groups 40 and 41 may come in either order.
            height = Real(pair);
            heightPair = &pair;
            break;
        case 41:
            widthFactor = Real(pair);
            widthPair = &pair;
            break;
        case 50: // less its whole turns, the angle at which the text is drawn
            rotation = WithinTurn(Kept(pair, Real(pair)));
            break;
        case 1:
            // Decoded before it is shortened, so the limit counts characters of the text and
            // cannot split an escape sequence. Unlike a dimension's text it is not trimmed, so its
            // outer blanks stay.
            text = DecodeDxfString(pair.value).substr(0, kMaxTextLength);
            textPair = &pair;
            break;
        case 71:
        case 72:
        case 73:
            Integer(pair); // the alignment, not used
            break;
        default:
            break;
        }
    });
    // The second AcDbText part of a TEXT holds only its vertical alignment.
    if (!placed)
        return i;
    // Removed before the text is cut to a line, so that codes which are not shown do not use up
    // its length.
    RemoveControlCodes(text);
    KeepToLine(text, textPair);
    // A height of 2500 at scale 1000 and text scale 100 gives 2500 / 1000 / 100 = 0.025 m on
    // paper, and with the default factor 0.5 a width of 0.0125 m.
    height = height / scale / textScale;
    double width = height * widthFactor;
    if (heightPair)
        height = Kept(*heightPair, height);
    // The width depends on both values; the factor is blamed if the file gives one, else the
    // height. With neither, the defaults 1 and 0.5 need no check.
    if (const DxfPair* pair = widthPair ? widthPair : heightPair)
        width = Kept(*pair, width);
    auto drawText = std::make_unique<DrawTxt>(&doc, Point(x, y), text);
    drawText->SetAngle(rotation);
    Plan(std::move(drawText));
    // Valid only directly after Plan, which has just appended this text. The style is left to
    // Commit, since making one here would change the document during reading.
    PlannedObject& planned = objects.back();
    planned.text = true;
    planned.height = height;
    planned.width = width;
    planned.colour = entityColour;
    return i;
}
