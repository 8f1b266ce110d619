// The page setup dialog.
#include "view/PrintSettingsDlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "core/TextStream.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "ui_PrintSettingsDlg.h"

namespace {
// The number edits written into the layout as soon as they lose the focus.
constexpr int MarginIds[] = {LeftMarginId,  TopMarginId,      BottomMarginId,
                             RightMarginId, HeaderDistanceId, FooterDistanceId};
constexpr int OriginXId = 1092;
constexpr int OriginZId = 1094;

float* MarginOf(PageSetupValues& v, int id) {
    switch (id) {
    case LeftMarginId:
        return &v.leftMargin;
    case TopMarginId:
        return &v.topMargin;
    case BottomMarginId:
        return &v.bottomMargin;
    case RightMarginId:
        return &v.rightMargin;
    case HeaderDistanceId:
        return &v.headerDistance;
    case FooterDistanceId:
        return &v.footerDistance;
    default:
        return nullptr;
    }
}

// The GDI rectangle: right and bottom edges excluded.
void Outline(QPainter& painter, const PixelRect& r) {
    painter.drawRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1);
}
} // namespace

PrintSettingsDlg::PrintSettingsDlg(PageSettings& layout, QWidget* parent)
    : Dialog(parent), layout_(layout), ui_(std::make_unique<Ui::PrintSettingsDlg>()) {
    ui_->setupUi(this);
}

PrintSettingsDlg::~PrintSettingsDlg() = default;

void PrintSettingsDlg::DoDataExchange(DataExchange& dx) {
    dx.Int(1071, values.printScale);
    dx.MinMax(1071, values.printScale, MinPrintScale, MaxPrintScale);
    dx.Check(1075, values.border);
    dx.Check(1081, values.footer);
    dx.Check(1080, values.header);
    dx.Radio(1078, values.titleBlock);
    // The document file keeps each text on a line of its own.
    dx.Text(1091, values.footerText);
    dx.MaxChars(1091, values.footerText, static_cast<int>(MaxLineTextUnits));
    dx.Text(1090, values.headerText);
    dx.MaxChars(1090, values.headerText, static_cast<int>(MaxLineTextUnits));
    dx.Int(OriginXId, values.originX);
    dx.Int(OriginZId, values.originZ);
    dx.Check(1097, values.pageNumberInFooter);
    dx.Check(1102, values.pageNumberInHeader);
    dx.Float(BottomMarginId, values.bottomMargin);
    dx.Float(FooterDistanceId, values.footerDistance);
    dx.Float(HeaderDistanceId, values.headerDistance);
    dx.Float(LeftMarginId, values.leftMargin);
    dx.Float(RightMarginId, values.rightMargin);
    dx.Float(TopMarginId, values.topMargin);
    dx.Int(1074, values.pageNumber);
    dx.Check(1419, values.plotBlackAndWhite);
    dx.Check(1420, values.psCompatible);
}

bool PrintSettingsDlg::OnInitDialog() {
    if (!Dialog::OnInitDialog())
        return false;
    SetTextEditsReadOnly();
    for (int id : MarginIds)
        FindControl(this, id)->installEventFilter(this);
    for (int id : {OriginXId, OriginZId})
        FindControl(this, id)->installEventFilter(this);
    ui_->pagePicture->installEventFilter(this);
    connect(ui_->header, &QCheckBox::clicked, this, [this] { OnHeaderOrFooter(); });
    connect(ui_->footer, &QCheckBox::clicked, this, [this] { OnHeaderOrFooter(); });
    for (QRadioButton* radio : {ui_->bigTitleBlock, ui_->smallTitleBlock, ui_->noTitleBlock})
        connect(radio, &QRadioButton::clicked, this, [this] { OnTitleBlock(); });
    connect(ui_->border, &QCheckBox::clicked, this, [this] {
        ReadFlags();
        ui_->pagePicture->update();
    });
    connect(ui_->scaleSpin, &SpinButton::stepped, this, [this](int delta) { OnScaleSpin(delta); });
    connect(ui_->originXSpin, &SpinButton::stepped, this,
            [this](int delta) { OnOriginSpin(OriginXId, delta); });
    connect(ui_->originZSpin, &SpinButton::stepped, this,
            [this](int delta) { OnOriginSpin(OriginZId, delta); });
    connect(ui_->fit, &QPushButton::clicked, this, [this] { OnFit(); });
    connect(ui_->center, &QPushButton::clicked, this, [this] { OnCenter(); });
    connect(ui_->defaults, &QPushButton::clicked, this, [this] { OnDefault(); });
    return true;
}

bool PrintSettingsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui_->pagePicture && event->type() == QEvent::Paint) {
        QPainter painter(ui_->pagePicture);
        DrawPagePreview(painter);
        return true;
    }
    // The focus moving to another control of the dialog; not the dialog closing or another window coming up.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            OnEditLeft(ControlId(edit));
    }
    return Dialog::eventFilter(watched, event);
}

void PrintSettingsDlg::ReadFlags() {
    auto checked = [](QCheckBox* box) { return box->isChecked() ? 1 : 0; };
    values.border = checked(ui_->border);
    values.footer = checked(ui_->footer);
    values.header = checked(ui_->header);
    values.pageNumberInFooter = checked(ui_->pageNumberInFooter);
    values.pageNumberInHeader = checked(ui_->pageNumberInHeader);
    values.plotBlackAndWhite = checked(ui_->plotBlackAndWhite);
    values.psCompatible = checked(ui_->psCompatible);
    values.titleBlock = ui_->bigTitleBlock->isChecked()     ? 0
                        : ui_->smallTitleBlock->isChecked() ? 1
                        : ui_->noTitleBlock->isChecked()    ? 2
                                                            : -1;
}

void PrintSettingsDlg::OnEditLeft(int id) {
    // A text that is no number waits for OK, which refuses it with the standard message.
    auto* edit = FindControlAs<QLineEdit>(this, id);
    if (!edit)
        return;
    if (float* margin = MarginOf(values, id)) {
        double mm = 0.0;
        if (!ParseDouble(edit->text(), mm))
            return;
        *margin = static_cast<float>(mm);
        WriteMargin(id, values, layout_);
    } else {
        int mm = 0;
        if (!ParseInt(edit->text(), mm))
            return;
        (id == OriginXId ? values.originX : values.originZ) = mm;
        WriteOrigin(values, layout_);
    }
    ui_->pagePicture->update();
}

void PrintSettingsDlg::SetTextEditsReadOnly() {
    ui_->headerText->setReadOnly(!ui_->header->isChecked());
    ui_->footerText->setReadOnly(!ui_->footer->isChecked());
}

void PrintSettingsDlg::OnHeaderOrFooter() {
    SetTextEditsReadOnly();
    ReadFlags();
    ui_->pagePicture->update();
}

void PrintSettingsDlg::OnTitleBlock() {
    ReadFlags();
    WriteTitleBlock(values, layout_);
    ui_->pagePicture->update();
}

void PrintSettingsDlg::OnScaleSpin(int delta) {
    int scale = values.printScale;
    ParseInt(ui_->printScale->text(), scale);
    values.printScale = StepStandardScale(scale, delta > 0);
    ui_->printScale->setText(QString::number(values.printScale));
    ui_->pagePicture->update();
}

void PrintSettingsDlg::OnOriginSpin(int id, int delta) {
    auto* edit = FindControlAs<QLineEdit>(this, id);
    int& value = id == OriginXId ? values.originX : values.originZ;
    ParseInt(edit->text(), value);
    value += delta;
    edit->setText(QString::number(value));
    ui_->pagePicture->update();
}

void PrintSettingsDlg::ShowAndRedraw() {
    UpdateData(false);
    SetTextEditsReadOnly();
    ui_->pagePicture->update();
}

void PrintSettingsDlg::OnFit() {
    if (!UpdateData(true))
        return;
    FitPageSetup(values, layout_);
    ShowAndRedraw();
}

void PrintSettingsDlg::OnCenter() {
    if (!UpdateData(true))
        return;
    CenterPageSetup(values, layout_);
    ShowAndRedraw();
}

void PrintSettingsDlg::OnDefault() {
    DefaultPageSetup(values, layout_);
    ShowAndRedraw();
    UpdateData(true);
}

void PrintSettingsDlg::DrawPagePreview(QPainter& painter) {
    QWidget* control = ui_->pagePicture;
    painter.fillRect(control->rect(), control->palette().window());
    if (!layout_.document)
        return;
    const PagePicture picture = ComputePagePicture(layout_, values, control->width(), control->height());
    if (!picture.drawn)
        return;
    const QPen black(Qt::black, 0, Qt::SolidLine);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(black);
    painter.setBrush(Qt::white);
    Outline(painter, picture.page);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(picture.border ? black : QPen(QColor(0x64, 0x64, 0x64), 0, Qt::DotLine));
    Outline(painter, picture.printable);
    painter.setPen(black);
    if (picture.hasTitleBlock)
        Outline(painter, picture.titleBlock);
    if (picture.header)
        Outline(painter, picture.headerBand);
    if (picture.footer)
        Outline(painter, picture.footerBand);
}
