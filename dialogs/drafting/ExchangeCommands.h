// The exchange commands as the view runs them: "DxfIn..." (32898) and "DxfOut..." (285) of the File menu's
// "Import / Export" group and the view's "&VRML" (322). Each brings its file choice and wait cursor around
// the Qt-free import and exports of exchange/; the view only calls them and zooms after an import.
#pragma once

class CDravDoc;
class QWidget;

inline constexpr int kDxfInCommand = 32898;
inline constexpr int kDxfOutCommand = 285;
inline constexpr int kVrmlCommand = 322;

// "DxfIn...": without a view nothing; the open chooser ("*.dxf"), then the file test and the options
// dialog, then the import under a wait cursor. True when the drawing was imported: the view then zooms to the
// whole drawing.
bool RunDxfInCommand(QWidget* parent, CDravDoc& doc);

// "DxfOut...": without a view nothing; the save chooser ("*.dxf", the ending added when missing), then the
// export under a wait cursor. True when the file was written.
bool RunDxfOutCommand(QWidget* parent, CDravDoc& doc);

// "&VRML": under a wait cursor, the scene beside the document and the configured viewer on it (nothing when
// the model has no frame element). True when the file was written.
bool RunVrmlCommand(CDravDoc& doc);
// The update rule of "&VRML": a model with at least one frame element.
bool IsVrmlCommandEnabled(const CDravDoc& doc);
