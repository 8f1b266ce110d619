// The view's page setup and project information commands: each runs its dialog modally over the document.
#pragma once

class CDravDoc;
class QWidget;

// Page setup of the document's page layout. On OK the layout takes the dialog's values, plotBlackAndWhite
// the view's black-and-white flag, and all views are redrawn; true after OK. Values written while the dialog
// was open stay after Cancel.
bool RunPageSetupDialog(CDravDoc& doc, bool& plotBlackAndWhite, QWidget* parent);

// Project information. On OK the title-block texts go into the page layout, the element and the description
// into the model's project texts; the document is marked modified and the results are no longer valid, so
// the next report is computed again. True after OK.
bool RunProjectInformationDialog(CDravDoc& doc, QWidget* parent);
