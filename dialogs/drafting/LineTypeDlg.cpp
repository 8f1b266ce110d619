// The line type chooser.
#include "dialogs/drafting/LineTypeDlg.h"

#include "document/CDravDoc.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"
#include "ui_LineTypeDlg.h"

#include <QListWidget>

LineTypeDlg::LineTypeDlg(const CDravDoc* doc, QWidget* parent) : Dialog(parent), document(doc) {
    Ui::LineTypeDlg().setupUi(this);
}

bool LineTypeDlg::OnInitDialog() {
    auto* list = FindControlAs<QListWidget>(this, 1030);
    if (list && list->count() == 0) {
        std::vector<int> texts = {33, 34, 69, 35, 36};
        if (byLayer)
            texts.push_back(32);
        for (int text : texts)
            list->addItem(ToQString(document ? document->GetGuiText(text) : std::wstring()));
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) { index = row; });
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
    }
    return Dialog::OnInitDialog();
}

void LineTypeDlg::DoDataExchange(DataExchange& dx) {
    dx.ComboIndex(1030, index);
}
