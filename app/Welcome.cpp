// Welcome: the texts of the window, the first-time zoom and the logo.
#include "app/Welcome.h"

#include "app/CDravApp.h"
#include "document/CDravDoc.h"
#include "core/LanguageText.h"
#include "core/ProgramPaths.h"
#include "platform/ui/Forms.h"
#include "ui_Welcome.h"
#include "view/CDravView.h"
#include "view/CMainFrame.h"

#include <QLabel>
#include <QMouseEvent>

#include <cwchar>

Welcome::Welcome(CMainFrame* frame, QWidget* parent) : Dialog(parent), frame(frame) {
    Ui::Welcome form;
    form.setupUi(this);
}

bool Welcome::OnInitDialog() {
    Dialog::OnInitDialog();
    CDravApp* app = GetApp();
    CDravDoc* doc = frame ? frame->GetActiveDocument() : nullptr;
    if (!frame || !doc || !app)
        return false;
    SetFileNumericLocale();
    wchar_t title[256];
    std::swprintf(title, 256, L"Velmora %ls %.2f", app->GetReportText(377).c_str(),
                  GetProgramPaths().GetProgramVersion());
    SetNumericLocale();
    if (auto* label = FindControlAs<QLabel>(this, 1248))
        label->setText(QString::fromWCharArray(title));
    if (auto* label = FindControlAs<QLabel>(this, 1400))
        label->setText(QString::fromStdWString(app->GetReportText(376) + doc->model.GetRightsNotice()));
    if (!initialised) {
        if (CDravView* view = frame->GetActiveView())
            view->OnZoomAll();
        initialised = true;
    }
    auto* picture = FindControlAs<QLabel>(this, 1477);
    if (logo.isNull())
        logo.load(QString::fromStdWString(GetProgramPaths().GetLogoFile()));
    if (picture) {
        if (!logo.isNull()) {
            picture->setPixmap(QPixmap::fromImage(logo));
            picture->show();
        } else {
            picture->hide();
        }
    }
    return true;
}

void Welcome::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
