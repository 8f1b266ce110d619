// The view's commands that run the table managers and the attribute choosers over the document: Layer
// (32810), Line Type (32803), Line Thickness (32778), Color (32779), Text Style (32826) and Dimension Style
// (32907). Each runs its dialog modally and returns true after OK.
#pragma once

#include <QIcon>

class CDravDoc;
class DrawView;
class QWidget;

// The layer manager; after OK the selection is cleared and the views redrawn. layerImage: the application's
// image 7.
bool RunLayerCommand(CDravDoc& doc, DrawView& view, QWidget* parent, const QIcon& layerImage = {});
// The choosers of the current attribute: the changed copy is found or added in the attribute table and
// becomes current. Line type and thickness offer "by layer" (-1) as entry 5 and position 6; the colour has no
// by-layer choice and shows a by-layer colour as black.
bool RunLineTypeCommand(CDravDoc& doc, QWidget* parent);
bool RunLineThicknessCommand(CDravDoc& doc, QWidget* parent);
bool RunColorCommand(CDravDoc& doc, QWidget* parent);
// The text style manager; after OK the scale becomes the document's text-style scale and the views redraw.
bool RunTextStyleCommand(CDravDoc& doc, QWidget* parent);
// The dimension style manager; after OK the views redraw.
bool RunDimensionStyleCommand(CDravDoc& doc, QWidget* parent);
