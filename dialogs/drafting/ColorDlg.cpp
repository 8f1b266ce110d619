// The colour chooser in the GUI language.
#include "dialogs/drafting/ColorDlg.h"

#include "document/CDravDoc.h"
#include "platform/ui/UiStrings.h"

#include <cstdint>

ColorDlg::ColorDlg(QWidget* parent, const CDravDoc* doc) : parent(parent), document(doc) {}

ColourChooserTexts ColorDlg::Texts(const CDravDoc* doc) {
    auto text = [doc](int n) { return doc ? ToQString(doc->GetGuiText(n)) : QString(); };
    ColourChooserTexts t;
    t.caption = text(222);
    t.ok = text(215);
    t.cancel = text(216);
    t.defineCustom = text(221);
    t.colour = text(222);
    t.solid = text(223);
    t.hue = text(224);
    t.saturation = text(225);
    t.luminance = text(226);
    t.red = text(227);
    t.green = text(228);
    t.blue = text(229);
    t.addToCustom = text(230);
    t.customColours = text(231);
    t.basicColours = text(232);
    return t;
}

int ColorDlg::DoModal() {
    std::uint32_t rgb = colour < 0 ? 0 : static_cast<std::uint32_t>(colour) & 0xFFFFFF;
    if (!ChooseColour(parent, rgb, Texts(document)))
        return 2;
    colour = static_cast<int>(rgb);
    return 1;
}
