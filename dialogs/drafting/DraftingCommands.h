// The view's drafting commands that run a modal dialog over the selection or create an object: "Edit
// &Properties..." (32882) and "Create a graph" (32842).
#pragma once

class CDravDoc;
class DrawView;
class QWidget;

// "Edit Properties...": with nothing selected the notice GUI text 40. With a text first among the selected
// objects the text page of layer and style alone, else the common page alone, both filled from the first
// selected object; after OK every selected object that is not on an application layer takes the chosen
// layer (and, on the text page, the chosen style), a list left without a selection keeping each object's own
// name, and every one but texts the attribute of the page's colour, line type and thickness with the first
// selected object's line-type scale. Then all is deselected, the views redrawn, the document modified. True
// after OK.
bool RunEditPropertiesCommand(CDravDoc& doc, DrawView& view, QWidget* parent);

// "Create a graph": the graph dialog without a graph, positive values upwards; its OK adds the graph.
bool RunCreateGraphCommand(CDravDoc& doc, DrawView& view, QWidget* parent);
