// The common object page.
#include "dialogs/drafting/Properties.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingLists.h"
#include "drafting/EditSheet.h"
#include "dialogs/drafting/ColorDlg.h"
#include "platform/ui/Choosers.h"
#include "platform/ui/DataExchange.h"
#include "ui_Properties.h"

#include <QAbstractButton>
#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QSlider>

namespace {
bool ColourDialog(QWidget* parent, const CDravDoc* doc, int& colour) {
    ColorDlg dialog(parent, doc);
    dialog.colour = colour;
    if (dialog.DoModal() != 1)
        return false;
    colour = dialog.GetColor();
    return true;
}

ColourChooser& InstalledChooser() {
    static ColourChooser chooser = ColourDialog;
    return chooser;
}
} // namespace

void SetPropertiesColourChooser(ColourChooser chooser) {
    InstalledChooser() = chooser ? std::move(chooser) : ColourChooser(ColourDialog);
}

Properties::Properties() : ui(std::make_unique<Ui::Properties>()) {
    ui->setupUi(this);
    connect(Control<QAbstractButton>(1063), &QAbstractButton::clicked, this, [this] { OnColourByLayer(); });
    connect(Control<QAbstractButton>(1051), &QAbstractButton::clicked, this, [this] { OnColour(); });
    connect(Control<QListWidget>(1062), &QListWidget::itemSelectionChanged, this, [this] {
        if (loading)
            return;
        UpdateData(true);
        if (currentEntries)
            if (CDravDoc* doc = GetDocument(); doc && layerChosen)
                doc->currentLayer = doc->FindLayerIndex(layerName);
        DisableSheetCancel();
    });
    connect(Control<QListWidget>(1030), &QListWidget::currentRowChanged, this, [this](int row) {
        if (loading)
            return;
        lineTypeIndex = row;
        DisableSheetCancel();
        UpdateData(false);
    });
    connect(Control<QSlider>(1018), &QSlider::valueChanged, this, [this](int position) {
        if (loading)
            return;
        thicknessPosition = position;
        DisableSheetCancel();
        UpdateData(false);
    });
    Control<QWidget>(1061)->installEventFilter(this);
}

Properties::~Properties() = default;

void Properties::DoDataExchange(DataExchange& dx) {
    const bool wasLoading = loading;
    loading = !dx.Saving();
    dx.ComboIndex(1030, lineTypeIndex);
    dx.Slider(1018, thicknessPosition);
    dx.ListString(1062, layerName);
    if (dx.Saving())
        layerChosen = Control<QListWidget>(1062)->currentRow() >= 0;
    loading = wasLoading;
}

void Properties::OnInitDialog() {
    CDravDoc* doc = GetDocument();
    if (doc && currentEntries) {
        const Attribute* attribute = doc->GetAttribute(doc->GetCurrentAttributeIndex());
        const Attribute current = attribute ? *attribute : Attribute();
        colour = current.Color;
        lineTypeIndex = current.LType == -1 ? 5 : current.LType;
        thicknessPosition = current.Thickness == -1 ? 6 : current.Thickness;
    }
    loading = true;
    FillList(Control<QListWidget>(1030), GuiTexts(doc, {33, 34, 69, 35, 36, 32}));
    Control<QSlider>(1018)->setRange(1, 6);
    loading = false;
    FillLayerList();
}

void Properties::FillLayerList() {
    CDravDoc* doc = GetDocument();
    if (doc && currentEntries)
        layerName = doc->GetCurrentLayerName();
    loading = true;
    if (doc)
        FillList(Control<QListWidget>(1062), UserLayerNames(*doc));
    loading = false;
    UpdateData(false);
    // A colour by layer shows the layer's colour, which may have changed.
    Control<QWidget>(1061)->update();
}

void Properties::OnColourByLayer() {
    colour = -1;
    UpdateData(false);
    Control<QWidget>(1061)->update();
    DisableSheetCancel();
}

void Properties::OnColour() {
    int chosen = colour == -1 ? 0 : colour;
    if (!InstalledChooser()(this, GetDocument(), chosen))
        return;
    colour = chosen;
    UpdateData(false);
    Control<QWidget>(1061)->update();
    DisableSheetCancel();
}

int Properties::SwatchColour() const {
    if (colour != -1)
        return colour;
    CDravDoc* doc = GetDocument();
    const Layer* layer = doc ? doc->FindLayer(layerName) : nullptr;
    const Attribute* attribute = layer ? layer->GetAttribute() : nullptr;
    return attribute ? attribute->Color : 0;
}

bool Properties::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Control<QWidget>(1061) && event->type() == QEvent::Paint) {
        PaintSwatch();
        return true;
    }
    return DraftingPage::eventFilter(watched, event);
}

void Properties::PaintSwatch() {
    QWidget* swatch = Control<QWidget>(1061);
    QPainter painter(swatch);
    painter.fillRect(swatch->rect(), ColorFromRgbValue(static_cast<std::uint32_t>(SwatchColour())));
    if (colour == -1)
        painter.drawText(swatch->rect(), Qt::AlignLeft | Qt::AlignTop, QString::fromStdWString(GuiText(32)));
}

// The current attribute is one with the page's colour, line type and thickness at line-type scale 1, reused
// when the document has it; the current layer the chosen one.
void Properties::StoreCurrentEntries() {
    CDravDoc* doc = GetDocument();
    if (!doc)
        return;
    const int thickness = thicknessPosition >= 1 && thicknessPosition <= 5 ? thicknessPosition : -1;
    const int lineType = lineTypeIndex >= 0 && lineTypeIndex <= 4 ? lineTypeIndex : -1;
    doc->currentAttribute = doc->FindOrAddAttribute(Attribute(colour, lineType, 1.0, thickness));
    if (layerChosen)
        doc->currentLayer = doc->FindLayerIndex(layerName);
}

bool Properties::OnKillActive() {
    if (!UpdateData(true))
        return false;
    if (currentEntries)
        StoreCurrentEntries();
    return true;
}

void Properties::Edit(PropertiesPage& values) {
    edited = &values;
    colour = values.colour;
    lineTypeIndex = values.lineType;
    thicknessPosition = values.thickness;
    layerName = values.layerName;
}

void Properties::OnOK() {
    if (!edited)
        return;
    edited->colour = colour;
    edited->lineType = lineTypeIndex;
    edited->thickness = thicknessPosition;
    edited->layerName = layerName;
}
