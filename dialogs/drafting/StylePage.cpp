// The style page of linear dimensions.
#include "dialogs/drafting/StylePage.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingLists.h"
#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "ui_StylePage.h"

#include <QListWidget>

StylePage::StylePage() : ui(std::make_unique<Ui::StylePage>()) {
    ui->setupUi(this);
    for (int id : {1111, 1431})
        connect(Control<QListWidget>(id), &QListWidget::itemSelectionChanged, this, [this] {
            if (loading)
                return;
            UpdateData(true);
            if (view)
                StoreCurrentStyles();
            UpdateData(false);
        });
}

StylePage::~StylePage() = default;

void StylePage::DoDataExchange(DataExchange& dx) {
    const bool wasLoading = loading;
    loading = !dx.Saving();
    dx.ListString(1111, textStyleName);
    dx.ListString(1431, dimensionStyleName);
    if (dx.Saving()) {
        textStyleChosen = Control<QListWidget>(1111)->currentRow() >= 0;
        dimensionStyleChosen = Control<QListWidget>(1431)->currentRow() >= 0;
    }
    loading = wasLoading;
}

void StylePage::TakeCurrentStyles() {
    CDravDoc* doc = GetDocument();
    if (!doc || !view)
        return;
    if (const TextStyle* style = doc->GetTextStyle(doc->currentTextStyle))
        textStyleName = style->name;
    if (const DimensionStyle* style = doc->GetDimensionStyle(doc->currentDimensionStyle))
        dimensionStyleName = style->GetName();
}

void StylePage::StoreCurrentStyles() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    if (textStyleChosen)
        doc->currentTextStyle = doc->FindTextStyleIndex(textStyleName);
    if (dimensionStyleChosen)
        doc->currentDimensionStyle = doc->FindDimensionStyleIndex(dimensionStyleName);
}

void StylePage::OnInitDialog() {
    FillTableLists();
}

void StylePage::FillTableLists() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    loading = true;
    FillList(Control<QListWidget>(1111), UserTextStyleNames(*doc));
    FillList(Control<QListWidget>(1431), DimensionStyleNames(*doc));
    loading = false;
    TakeCurrentStyles();
    UpdateData(false);
}

bool StylePage::OnSetActive() {
    const bool first = !WasActivated();
    if (!DraftingPage::OnSetActive())
        return false;
    if (!first && view) {
        UpdateData(true);
        TakeCurrentStyles();
        UpdateData(false);
    }
    return true;
}

bool StylePage::OnKillActive() {
    if (!UpdateData(true))
        return false;
    if (view)
        StoreCurrentStyles();
    return true;
}

void StylePage::Edit(StylePageValues& values) {
    edited = &values;
    textStyleName = values.textStyleName;
    dimensionStyleName = values.dimensionStyleName;
}

void StylePage::OnOK() {
    if (!edited)
        return;
    edited->textStyleName = textStyleName;
    edited->dimensionStyleName = dimensionStyleName;
}
