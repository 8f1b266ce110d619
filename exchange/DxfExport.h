// DXF export: the document's drawing as an ASCII DXF file of release 2000 form that other drafting programs
// read: a header naming the release and code page, a fixed table section with one line type and the
// document's layers, and one entity per exportable drawing object (or, while the drawing is shown rendered,
// per face and line of the render list). Coordinates are drawing metres as stored.
#pragma once

#include <string>

class CDravDoc;

// The text of the file, lines ended by CR LF, before its conversion to Windows-1252.
std::wstring DxfExportText(CDravDoc& doc);

// Writes the DXF file of the document to path. False after the file-access message when the file cannot be
// opened, or after a message when it could not be written completely.
bool ExportDxf(CDravDoc& doc, const std::wstring& path);
