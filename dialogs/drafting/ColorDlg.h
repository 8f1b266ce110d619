// ColorDlg: the colour chooser of the layer and text-style managers, the object pages, the view settings and
// the view's colour commands: the platform's chooser, its texts in the GUI language (GUI texts 215, 216 and
// 221 to 232). Colours are Windows RGB values.
#pragma once

#include "platform/ui/Choosers.h"

class CDravDoc;
class QWidget;

class ColorDlg {
public:
    // doc gives the texts; neither is owned, either may be null.
    explicit ColorDlg(QWidget* parent, const CDravDoc* doc = nullptr);

    // 1 after OK with the chosen colour in colour, 2 after Cancel (colour unchanged). A negative colour
    // starts as black.
    int DoModal();
    int GetColor() const { return colour; }

    // The texts of the chooser from the document's GUI texts.
    static ColourChooserTexts Texts(const CDravDoc* doc);

    int colour = 153; // 0x000099

private:
    QWidget* parent;
    const CDravDoc* document;
};
