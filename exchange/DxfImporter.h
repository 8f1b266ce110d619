// DxfImporter: one DXF import. It interprets the pairs of a file into a plan (the layers, dimension styles
// and drawing objects to add, with their attributes) without touching the document, and commits the plan in
// one pass once the whole file has been interpreted. Split by concern: DxfImporter.cpp (scanning, plan,
// commit), DxfImporter_tables.cpp (layer and dimension-style records), DxfImporter_entities.cpp (entities).
// Coordinates and lengths of the file are divided by the unit scale; points go through the view's user
// coordinate system into world coordinates.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Pt.h"
#include "drafting/Attribute.h"
#include "drafting/DimensionStyle.h"
#include "drafting/DrawObj.h"
#include "drafting/Layer.h"
#include "drafting/TextStyle.h"
#include "exchange/DxfImport.h"

class CDravDoc;
class DrawView;

// A value the import uses that is not a number, or one that the document could not keep once scaled: the pair
// and what it should hold.
struct DxfDamage {
    const DxfPair* pair;
    std::wstring expected;
};

class DxfImporter {
public:
    DxfImporter(CDravDoc& doc, DrawView& view, const DxfImportOptions& options,
                const std::vector<DxfPair>& pairs);

    // Reads the TABLES and ENTITIES sections into the plan; throws DxfDamage.
    void Interpret();
    // Adds the plan to the document: the print scale, then layers, dimension and text styles, then objects.
    void Commit();
    // The value pairs of the texts that were longer than a text line of the document keeps, in file order.
    const std::vector<const DxfPair*>& CutTexts() const { return cutTexts; }

private:
    struct PlannedLayer {
        Layer layer;
        Attribute attribute;
    };
    struct PlannedDimensionStyle {
        DimensionStyle style;
        TextStyle textStyle;
    };
    struct PlannedObject {
        std::unique_ptr<DrawObj> object;
        std::optional<Attribute> attribute; // of the entity header in force; none: the document's current one
        bool text = false;                  // a text: its style is found or made when it is added
        double height = 0.0;                // of the text style, metres on paper
        double width = 0.0;
        int colour = -1;
    };

    // Scanning. Pair indices; an end index is one past the last pair of the range.
    const DxfPair& At(std::size_t i) const { return pairs[i]; }
    bool Is(std::size_t i, int code, const wchar_t* value) const;
    // The first pair at or after i with group code 0, or end.
    std::size_t NextCodeZero(std::size_t i, std::size_t end) const;
    // The pairs after (0, SECTION), (2, name) up to its (0, ENDSEC); false when there is no such section.
    bool FindSection(const wchar_t* name, std::size_t& begin, std::size_t& end) const;
    // Calls handle for each pair from i on up to the next subclass marker (group 100) or end; gives the index
    // where it stopped.
    template <class Handle> std::size_t Scan(std::size_t i, std::size_t end, Handle&& handle) const;

    // Values. A coordinate of the file with the pair it was read from (none: the start value 0).
    struct Coordinate {
        double value = 0.0;
        const DxfPair* pair = nullptr;
    };
    double Real(const DxfPair& pair) const;
    int Integer(const DxfPair& pair) const;
    Coordinate Read(const DxfPair& pair) const { return {Real(pair), &pair}; }
    // value, worked out from the value of pair, as the document keeps it: one that the document file cannot
    // hold (IsFileReal) is damage.
    double Kept(const DxfPair& pair, double value) const;
    double Length(const DxfPair& pair) const { return Kept(pair, Real(pair) / scale); }
    // A name as the document keeps names: one word, blanks inside it as "_".
    static std::wstring Name(const DxfPair& pair);
    // The point (x, y) of the file in world coordinates of the document; a world coordinate that the document
    // file cannot hold is damage of the file's value of that coordinate (else of the other one).
    Pt Point(const Coordinate& x, const Coordinate& y) const;

    // Tables.
    void ReadTables(std::size_t begin, std::size_t end);
    std::size_t ReadLayerRecord(std::size_t i, std::size_t end);
    std::size_t ReadDimensionStyleRecord(std::size_t i, std::size_t end);

    // Entities; each starts after its subclass marker and gives the index where the entity loop goes on.
    void ReadEntities(std::size_t begin, std::size_t end);
    std::size_t ReadHeader(std::size_t i, std::size_t end);
    std::size_t ReadLine(std::size_t i, std::size_t end);
    std::size_t ReadPoint(std::size_t i, std::size_t end);
    std::size_t ReadTrace(std::size_t i, std::size_t end);
    std::size_t ReadCircle(std::size_t i, std::size_t end);
    // A polyline may take the vertices of the VERTEX entities after its own up to SEQEND: next then moves
    // past them.
    std::size_t ReadPolyline(std::size_t i, std::size_t end, std::size_t& next, std::size_t sectionEnd);
    std::size_t ReadHatch(std::size_t i, std::size_t end);
    std::size_t ReadDimension(std::size_t i, std::size_t end);
    std::size_t ReadText(std::size_t i, std::size_t end);
    // Cuts text, the value of pair, to what a text line of the document keeps (MaxLineTextUnits), noting it.
    void KeepToLine(std::wstring& text, const DxfPair* pair);
    // Plans object with the entity's layer and the attribute of the entity header in force.
    void Plan(std::unique_ptr<DrawObj> object);

    CDravDoc& doc;
    DrawView& view;
    const std::vector<DxfPair>& pairs;
    double scale;
    double textScale;
    bool colorAsThickness;

    std::wstring firstLayerName; // the document's layer 0 when the import started
    // Of the last entity header.
    std::wstring entityLayer;
    std::optional<Attribute> entityAttribute;
    int entityColour = -1; // colour value; new text styles take it
    bool trace = false;    // the entity is a TRACE (an outline), not a SOLID

    std::vector<PlannedLayer> layers;
    std::vector<PlannedDimensionStyle> dimensionStyles;
    std::vector<PlannedObject> objects;
    std::vector<const DxfPair*> cutTexts;
};

template <class Handle> std::size_t DxfImporter::Scan(std::size_t i, std::size_t end, Handle&& handle) const {
    for (; i < end && pairs[i].code != 100; ++i)
        handle(pairs[i]);
    return i;
}
