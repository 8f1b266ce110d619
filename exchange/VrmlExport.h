// VRML export: the structural model as a VRML 2.0 scene in which every frame element is a solid, the outline
// of its cross-section at the start and at the end of the element joined by triangles; an element whose
// section has no outline is a grey line between its nodes. The scene's x is the model's x, its y the model's
// z and its z the negated offset out of the frame plane; lengths in metres. The file is UTF-8, as its first
// line declares.
#pragma once

#include <iosfwd>
#include <string>

class FrameModel;
class ProgramPaths;
class VexaBeam;

// Appends the comment line and the shape of the element; nothing when its section or a node is missing.
void WriteVrmlShape(const VexaBeam& beam, std::wostream& out);

// The text of the scene: the prelude with the origin marks and the three appearances, then every element.
std::wstring VrmlText(const FrameModel& model);

// Writes the scene of the model to path; false after the file-access message when the file cannot be
// opened, or after a message when it could not be written completely.
bool WriteVrml(const FrameModel& model, const std::wstring& path);

// The command: writes the scene beside the document (ProgramPaths::GetVrmlFile) and starts the configured
// VRML viewer on it. No viewer when the file was not written; a message instead of a viewer when none is
// configured, and "Error %d, cannot start program" when it does not start. True when the file was written.
bool ExportVrml(const FrameModel& model, const ProgramPaths& paths);
