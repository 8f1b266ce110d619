// The layer and text-style page of texts.
#include "dialogs/drafting/TextPropDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingLists.h"
#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "ui_TextPropDlg.h"

#include <QListWidget>

TextPropDlg::TextPropDlg() : ui(std::make_unique<Ui::TextPropDlg>()) {
    ui->setupUi(this);
    for (int id : {1118, 1111})
        connect(Control<QListWidget>(id), &QListWidget::itemSelectionChanged, this, [this] {
            UpdateData(true);
            if (newTextMode == 1)
                StoreCurrentEntries();
        });
}

TextPropDlg::~TextPropDlg() = default;

void TextPropDlg::DoDataExchange(DataExchange& dx) {
    dx.ListString(1118, layerName);
    dx.ListString(1111, textStyleName);
    if (dx.Saving()) {
        layerChosen = Control<QListWidget>(1118)->currentRow() >= 0;
        textStyleChosen = Control<QListWidget>(1111)->currentRow() >= 0;
    }
}

void TextPropDlg::OnInitDialog() {
    FillTableLists();
}

void TextPropDlg::FillTableLists() {
    auto* styles = Control<QListWidget>(1111);
    auto* layers = Control<QListWidget>(1118);
    const QSignalBlocker blockStyles(styles);
    const QSignalBlocker blockLayers(layers);
    if (CDravDoc* doc = GetDocument()) {
        FillList(styles, UserTextStyleNames(*doc));
        FillList(layers, UserLayerNames(*doc));
        if (newTextMode == 1) {
            if (const TextStyle* style = doc->GetTextStyle(doc->currentTextStyle))
                textStyleName = style->name;
            layerName = doc->GetCurrentLayerName();
        }
    }
    UpdateData(false);
}

// A list without a selection leaves its current entry as it is.
void TextPropDlg::StoreCurrentEntries() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    if (textStyleChosen)
        doc->currentTextStyle = doc->FindTextStyleIndex(textStyleName);
    if (layerChosen)
        doc->currentLayer = doc->FindLayerIndex(layerName);
}

bool TextPropDlg::OnKillActive() {
    if (!UpdateData(true))
        return false;
    if (newTextMode == 1)
        StoreCurrentEntries();
    return DraftingPage::OnKillActive();
}

void TextPropDlg::Edit(TextPropPage& values) {
    edited = &values;
    layerName = values.layerName;
    textStyleName = values.textStyleName;
}

void TextPropDlg::OnOK() {
    if (!edited)
        return;
    edited->layerName = layerName;
    edited->textStyleName = textStyleName;
}
