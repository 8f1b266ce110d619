// The general section dialogs: SectionEditDlg (template 206, "Section") takes the height, centroid depth,
// area, shear area and second moment of area of a general section in cm, cm² and cm⁴, refusing values below
// their ranges; "Rectangle..." and "Circle..." fill them from a solid rectangle (RectDlg, template 315) or
// circle (CircleDlg, template 316), whose values follow each input when it leaves the focus.
#pragma once

#include "dialogs/structural/SectionRules.h"
#include "dialogs/structural/StructuralDialog.h"

#include <memory>
#include <string>

namespace Ui {
class SectionEditDlg;
class RectDlg;
class CircleDlg;
} // namespace Ui

class SectionEditDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit SectionEditDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~SectionEditDlg() override;

    GeneralSectionValues values;
    std::wstring series, name;

    // "Rectangle..." and "Circle...": after OK the solid's values and its height, zs at half of it.
    void OnRectangle();
    void OnCircle();

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    void TakeSolid(const SolidValues& solid, float height);

    std::unique_ptr<Ui::SectionEditDlg> ui;
};

class RectDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit RectDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~RectDlg() override;

    float h = 0, b = 0;
    SolidValues solid;

    void Compute();

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::RectDlg> ui;
};

class CircleDlg : public StructuralDialog {
    Q_OBJECT
public:
    explicit CircleDlg(CDravDoc* doc, QWidget* parent = nullptr);
    ~CircleDlg() override;

    float d = 0;
    SolidValues solid;

    void Compute();

protected:
    void DoDataExchange(DataExchange& dx) override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::CircleDlg> ui;
};
