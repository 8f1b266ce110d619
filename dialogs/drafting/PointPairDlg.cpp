// The From and To points of the two-point tool windows.
#include "dialogs/drafting/PointPairDlg.h"

#include "platform/ui/DataExchange.h"

void PointPairDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1000, fromX);
    dx.Float(1001, fromZ);
    dx.Float(1002, toX);
    dx.Float(1003, toZ);
}
