// LoadForceSymbol: the text style and the refresh of the force-arrow load symbols.
#include "graphics/LoadForceSymbol.h"

LoadForceSymbol::LoadForceSymbol(DrawDocument* doc) : DrawForce(doc) {
    textStyleName = L"Loads";
}

bool LoadForceSymbol::Refresh() {
    UpdateFromModel();
    return HasLoad();
}
