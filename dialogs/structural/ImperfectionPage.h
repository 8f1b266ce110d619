// ImperfectionPage: the page "Imperfection" (template 194): the frame element (list 1237, sorted) and the
// denominators n of the inclination 1/n and of the eccentricity L/n (0: none); the read-only field shows L/n
// in millimetres while the eccentricity is typed.
#pragma once

#include "dialogs/structural/LoadPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

namespace Ui {
class ImperfectionPage;
}

class ImperfectionPage : public LoadPage {
    Q_OBJECT
public:
    ImperfectionPage();
    ~ImperfectionPage() override;

    void Edit(ImperfectionValues& values);
    void OnOK() override;
    void OnInitDialog() override;
    // The load sheet's Apply and the page's own handler exchange through this.
    virtual bool ExchangeData(bool saving) { return UpdateData(saving); }
    // L/n of the named element in mm, unless the field is empty or "-", n is 0 or there is no such element.
    void UpdateEccentricityLength();
    void SelectElement(const std::wstring& name);

    ImperfectionValues values;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::ImperfectionPage> ui;
    ImperfectionValues* edited = nullptr; // not owned
};
