// CPropSheet: the modal property sheet of the drawing objects and the report settings. It is the platform's
// sheet whose caption and OK and Cancel buttons speak the GUI language (GUI texts 42, 215 and 216 of the
// document) and whose Apply button is hidden, whatever its pages' resources say.
#pragma once
#include "platform/ui/PropertySheet.h"

class CDravDoc;

class CPropSheet : public PropertySheet {
public:
    // The caption is replaced when the sheet opens; firstPage is the page shown first.
    CPropSheet(const QString& caption, CDravDoc* document, QWidget* parent = nullptr, int firstPage = 0);

    // Caption and button texts from the document, the Apply button hidden; false, changing nothing, without
    // a document.
    bool OnInitDialog();
    // Initialises, shows the first page and runs the sheet: 1 for OK.
    int DoModal();
    // The document whose texts the sheet shows; its pages work on it.
    CDravDoc* GetDocument() const { return document; }

private:
    CDravDoc* document; // not owned
    int firstPage;
};
