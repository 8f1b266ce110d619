// EPointDlg: the two-number entry dialog (template 144, "Edit Node"): x and z under the caller's label and
// caption. A node edit gives it an acceptance check that refuses a point at which another node lies; graph
// rows and polyline vertices have none, so any point is taken. The caller reads x and z after OK.
#pragma once

#include "platform/ui/Dialog.h"

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class EPointDlg;
}

// Asked on OK with the entered point; false keeps the dialog open (the check shows its reason itself).
using PointCheck = std::function<bool(float x, float z)>;

class EPointDlg : public Dialog {
    Q_OBJECT
public:
    explicit EPointDlg(QWidget* parent = nullptr);
    ~EPointDlg() override;

    std::wstring label;
    std::wstring caption;
    float x = 0;
    float z = 0;
    PointCheck accept;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::unique_ptr<Ui::EPointDlg> ui;
};
