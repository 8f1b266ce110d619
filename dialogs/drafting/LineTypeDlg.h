// LineTypeDlg: the line type chooser (template 142): the line types 0 to 4 by their GUI texts and, when
// offered, "by layer" as entry 5. A double click acts as OK.
#pragma once

#include "platform/ui/Dialog.h"

class CDravDoc;

class LineTypeDlg : public Dialog {
    Q_OBJECT
public:
    // doc gives the entries' texts; not owned, may be null.
    explicit LineTypeDlg(const CDravDoc* doc, QWidget* parent = nullptr);

    int index = -1;      // the selected entry, -1 for none
    bool byLayer = true; // entry 5 "by layer" is offered

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    const CDravDoc* document;
};
