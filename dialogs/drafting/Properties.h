// Properties: the common object page (template 158, "Properties"): colour, line type, line thickness and
// layer. In the drawing sheet (current-entries mode) it edits the document's current attribute and layer for
// the objects about to be drawn; in an edit sheet and in "Edit Properties..." its caller fills the fields and
// reads them after OK. The list and slider positions map to the attribute record: line types 0 to 4 at
// positions 0 to 4 and "by layer" (-1) at 5; thickness classes 1 to 5 at slider positions 1 to 5 and "by
// layer" at 6. Any change disables the sheet's Cancel.
#pragma once

#include "dialogs/drafting/DraftingPage.h"

#include <functional>
#include <memory>
#include <string>

struct PropertiesPage;

namespace Ui {
class Properties;
}

// The colour chooser of "Color...": starts at colour (a Windows RGB value; black for a colour by layer),
// false when cancelled. By default the program's ColorDlg in the document's GUI language, which an empty
// chooser puts back.
using ColourChooser = std::function<bool(QWidget* parent, const CDravDoc* doc, int& colour)>;
void SetPropertiesColourChooser(ColourChooser chooser);

class Properties : public DraftingPage {
public:
    Properties();
    ~Properties() override;

    void OnInitDialog() override;
    // Fills the layer list from the document and selects the layer name, in current-entries mode the name of
    // the document's current layer; the other fields stay.
    void FillLayerList();
    bool OnKillActive() override;
    void OnOK() override;
    void Edit(PropertiesPage& values);

    void OnColourByLayer();
    void OnColour();
    // The colour the swatch shows: the colour, or for -1 the colour of the layer's attribute.
    int SwatchColour() const;
    bool IsLayerChosen() const { return layerChosen; }

    int colour = 0; // -1 by layer
    int lineTypeIndex = -1;
    int thicknessPosition = 0;
    std::wstring layerName;
    // Set by the drawing sheet: the page edits the document's current attribute and layer.
    bool currentEntries = false;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintSwatch();
    void StoreCurrentEntries();

    std::unique_ptr<Ui::Properties> ui;
    PropertiesPage* edited = nullptr; // not owned
    bool layerChosen = false;
    bool loading = false;
};
