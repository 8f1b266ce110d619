// TLoadPage: the page "Temperature Load" (template 193): the frame element (list 1237, sorted) and the
// temperature changes of its top and bottom fibres (K).
#pragma once

#include "dialogs/structural/LoadPage.h"
#include "drafting/StructuralPages.h"

#include <memory>

namespace Ui {
class TLoadPage;
}

class TLoadPage : public LoadPage {
    Q_OBJECT
public:
    TLoadPage();
    ~TLoadPage() override;

    void Edit(TemperatureLoadPage& values);
    void OnOK() override;
    void OnInitDialog() override;
    void SelectElement(const std::wstring& name);

    TemperatureLoadPage values;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::TLoadPage> ui;
    TemperatureLoadPage* edited = nullptr; // not owned
};
