// The exchange commands: file choice, options and wait cursor around the import and the exports.
#include "dialogs/drafting/ExchangeCommands.h"

#include <QString>
#include <optional>

#include "document/CDravDoc.h"
#include "core/ProgramPaths.h"
#include "dialogs/drafting/DxfInDlg.h"
#include "exchange/DxfExport.h"
#include "exchange/DxfImport.h"
#include "exchange/VrmlExport.h"
#include "platform/ui/Choosers.h"
#include "platform/ui/Cursors.h"

namespace {
const QString kDxfFilter = QStringLiteral("*.dxf | *.dxf||");
}

bool RunDxfInCommand(QWidget* parent, CDravDoc& doc) {
    if (!doc.GetFirstView())
        return false;
    const QString path = ChooseOpenFile(parent, QString(), kDxfFilter, QString());
    if (path.isEmpty())
        return false;
    // The wait cursor from the options' OK to the end of the import.
    std::optional<WaitCursor> wait;
    return ImportDxf(doc, path.toStdWString(), [parent, &wait]() -> std::optional<DxfImportOptions> {
        std::optional<DxfImportOptions> options = AskDxfImportOptions(parent);
        if (options)
            wait.emplace();
        return options;
    });
}

bool RunDxfOutCommand(QWidget* parent, CDravDoc& doc) {
    if (!doc.GetFirstView())
        return false;
    const QString path = ChooseSaveFile(parent, QString(), kDxfFilter, QString(), QStringLiteral("dxf"));
    if (path.isEmpty())
        return false;
    WaitCursor wait;
    return ExportDxf(doc, path.toStdWString());
}

bool RunVrmlCommand(CDravDoc& doc) {
    if (!IsVrmlCommandEnabled(doc))
        return false;
    WaitCursor wait;
    return ExportVrml(doc.model, GetProgramPaths());
}

bool IsVrmlCommandEnabled(const CDravDoc& doc) {
    return doc.model.GetBeamCount() > 0;
}
