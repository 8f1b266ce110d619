// The general section dialog and its rectangle and circle.
#include "dialogs/structural/SectionEditDlg.h"

#include "dialogs/structural/FormControls.h"
#include "platform/ui/DataExchange.h"
#include "ui_CircleDlg.h"
#include "ui_RectDlg.h"
#include "ui_SectionEditDlg.h"

#include <cfloat>

SectionEditDlg::SectionEditDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::SectionEditDlg>()) {
    ui->setupUi(this);
    OnClicked(this, this, 1459, [this] { OnRectangle(); });
    OnClicked(this, this, 1456, [this] { OnCircle(); });
}

SectionEditDlg::~SectionEditDlg() = default;

void SectionEditDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1182, values.Ax);
    dx.MinMax(1182, values.Ax, 0.001, FLT_MAX);
    dx.Float(1177, values.Avz);
    dx.MinMax(1177, values.Avz, 0.001, FLT_MAX);
    dx.Float(1178, values.Iyy);
    dx.MinMax(1178, values.Iyy, 1e-6, FLT_MAX);
    dx.Float(1179, values.h);
    dx.MinMax(1179, values.h, 0.001, FLT_MAX);
    dx.Float(1129, values.zs);
    dx.MinMax(1129, values.zs, 0.0005, FLT_MAX);
}

// Cancel leaves the fields as they stand, typed values included.
void SectionEditDlg::OnRectangle() {
    RectDlg dialog(document, this);
    if (dialog.DoModal() == 1)
        TakeSolid(dialog.solid, dialog.h);
}

void SectionEditDlg::OnCircle() {
    CircleDlg dialog(document, this);
    if (dialog.DoModal() == 1)
        TakeSolid(dialog.solid, dialog.d);
}

void SectionEditDlg::TakeSolid(const SolidValues& solid, float height) {
    values.Ax = solid.Ax;
    values.Avz = solid.Avz;
    values.Iyy = solid.Iyy;
    values.h = height;
    values.zs = height / 2;
    UpdateData(false);
}

RectDlg::RectDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::RectDlg>()) {
    ui->setupUi(this);
    for (int id : {1179, 1372})
        OnFocusLeft(this, this, id, [this] { Compute(); });
}

RectDlg::~RectDlg() = default;

void RectDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1179, h);
    dx.Float(1372, b);
    dx.Float(1182, solid.Ax);
    dx.Float(1177, solid.Avz);
    dx.Float(1178, solid.Iyy);
}

void RectDlg::Compute() {
    if (!UpdateData(true))
        return;
    solid = RectangleValues(h, b);
    UpdateData(false);
}

// OK by Enter leaves no field: the values follow the dimensions as they stand.
void RectDlg::OnOK() {
    if (!UpdateData(true))
        return;
    solid = RectangleValues(h, b);
    done(1);
}

CircleDlg::CircleDlg(CDravDoc* doc, QWidget* parent)
    : StructuralDialog(doc, parent), ui(std::make_unique<Ui::CircleDlg>()) {
    ui->setupUi(this);
    OnFocusLeft(this, this, 1179, [this] { Compute(); });
}

CircleDlg::~CircleDlg() = default;

void CircleDlg::DoDataExchange(DataExchange& dx) {
    dx.Float(1179, d);
    dx.Float(1182, solid.Ax);
    dx.Float(1177, solid.Avz);
    dx.Float(1178, solid.Iyy);
}

void CircleDlg::Compute() {
    if (!UpdateData(true))
        return;
    solid = CircleValues(d);
    UpdateData(false);
}

void CircleDlg::OnOK() {
    if (!UpdateData(true))
        return;
    solid = CircleValues(d);
    done(1);
}
