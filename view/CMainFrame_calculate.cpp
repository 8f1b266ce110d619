// CMainFrame: the calculate command of the result bar and the menu. The analysis with its confirmation, the
// result diagrams and the reaction symbols come with the view's calculate commands; until then nothing is
// calculated and the result bar stays at the model view.
#include "view/CMainFrame.h"

int CMainFrame::OnCalculate() {
    return 0;
}
