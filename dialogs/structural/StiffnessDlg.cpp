// The element matrices page.
#include "dialogs/structural/StiffnessDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "dialogs/structural/MatrixListing.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"
#include "ui_StiffnessDlg.h"

#include <QHeaderView>
#include <QTableWidget>

namespace {
constexpr int ListControl = 1216;
constexpr int ModeButtons[] = {1217, 1218, 1219, 1220};
} // namespace

StiffnessDlg::StiffnessDlg() : ui(std::make_unique<Ui::StiffnessDlg>()) {
    ui->setupUi(this);
    for (int m = 0; m < 4; ++m)
        OnClicked(this, this, ModeButtons[m], [this, m] {
            mode = m;
            FillList();
        });
    connect(List(), &QTableWidget::cellClicked, this, [this] { List()->clearSelection(); });
}

StiffnessDlg::~StiffnessDlg() = default;

QTableWidget* StiffnessDlg::List() const {
    return FindControlAs<QTableWidget>(this, ListControl);
}

void StiffnessDlg::Edit(MatricesPage& values) {
    elementName = values.elementName;
}

VexaBeam* StiffnessDlg::FindElement() const {
    const CDravDoc* doc = GetDocument();
    return doc ? doc->model.FindBeam(elementName) : nullptr;
}

void StiffnessDlg::DoDataExchange(DataExchange& dx) {
    if (mode >= 0)
        dx.Radio(ModeButtons[0], mode);
}

void StiffnessDlg::OnInitDialog() {
    VexaBeam* beam = FindElement();
    if (!beam)
        return;
    QTableWidget* list = List();
    const MatrixListing listing = ListElementMatrix(*beam, LocalStiffnessMode);
    list->setColumnCount(static_cast<int>(listing.headers.size()));
    QStringList headers;
    for (const std::wstring& h : listing.headers)
        headers << ToQString(h);
    list->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < list->columnCount(); ++c) {
        list->setColumnWidth(c, 80);
        list->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    mode = LocalStiffnessMode;
    FillList();
    StructuralPage::OnInitDialog();
}

bool StiffnessDlg::OnSetActive() {
    StructuralPage::OnSetActive();
    FillList();
    return true;
}

void StiffnessDlg::FillList() {
    VexaBeam* beam = FindElement();
    if (!beam || mode < 0)
        return;
    QTableWidget* list = List();
    list->setRowCount(0);
    const MatrixListing listing = ListElementMatrix(*beam, mode);
    list->setRowCount(static_cast<int>(listing.rows.size()));
    for (int r = 0; r < list->rowCount(); ++r)
        for (int c = 0; c < list->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(
                ToQString(listing.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            list->setItem(r, c, item);
        }
}
