// DXF import: the layers and dimension styles of a DXF file's TABLES section and the entities of its ENTITIES
// section added to the document as drawing tables and drawing objects. The file is decoded in memory and
// interpreted completely before the document changes, so a damaged file changes nothing; nothing is written
// beside the user's file.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "exchange/DxfReader.h"

class CDravDoc;

// The options of the import dialog, each the n of a ratio 1 : n.
struct DxfImportOptions {
    int scale = 1000;              // DXF drawing units per document metre (1000 reads millimetres)
    int textScale = 100;           // the drawing's print scale; text heights are divided by scale and by it
    bool colorAsThickness = false; // the DXF colour number also chooses the thickness class
};

// The smallest and largest scale and text scale.
inline constexpr int kDxfMinScale = 1;
inline constexpr int kDxfMaxScale = 1000000;

// A file read for the import: its pairs and its path.
struct DxfFile {
    std::wstring path;
    std::vector<DxfPair> pairs;
};

// Reads the file at path for the import. The name must end in ".dxf" in any case; one ending in ".uni.dxf" is
// a UTF-16 copy of an 8-bit file. Shows the file-access message when the file cannot be read, GUI text 145
// when it is no DXF file (another name, or one of "HEADER", "TABLES", "ENTITIES", "EOF" missing) and a
// message naming the damaged line when it cannot be paired; nothing then.
std::optional<DxfFile> LoadDxfFile(CDravDoc& doc, const std::wstring& path);

// Adds the tables and entities of file to the document, sets the page's print scale to the text scale, marks
// the document modified and updates the views. False, with the document unchanged, when the document has no
// view, an option lies outside kDxfMinScale..kDxfMaxScale, or a value the import uses is damaged (a message
// names its line and group code). A text longer than a text line of the document keeps is cut to it, and a
// message says so once the drawing is imported.
bool ImportDxf(CDravDoc& doc, const DxfFile& file, const DxfImportOptions& options);

// The command after the file choice: without a view nothing; then LoadDxfFile, then the options from
// askOptions (nothing on cancel), then ImportDxf. True when the drawing was imported; the view then zooms to
// the whole drawing.
bool ImportDxf(CDravDoc& doc, const std::wstring& path,
               const std::function<std::optional<DxfImportOptions>()>& askOptions);
