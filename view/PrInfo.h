// The project information dialog (template 161 "Project Information"): company, engineer, project,
// structural element and the report's description, each limited in length.
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <string>

namespace Ui {
class PrInfo;
}

class PrInfo : public Dialog {
    Q_OBJECT
public:
    explicit PrInfo(QWidget* parent = nullptr);
    ~PrInfo() override;

    std::wstring company;
    std::wstring engineer;
    std::wstring project;
    std::wstring element;
    std::wstring description;

protected:
    void DoDataExchange(DataExchange& dx) override;

private:
    std::unique_ptr<Ui::PrInfo> ui_;
};
