// LoadCombGenerator: the settings of the generation of default load combinations (template 339, "Load
// Combinations - Generator Settings"): which families are built and how many combinations at most (8 to 128).
// The simplified box cannot be changed, and one of the two unfavourable boxes always stays ticked.
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>

class LoadCombGeneratorSettings;

namespace Ui {
class LoadCombGenerator;
}

class LoadCombGenerator : public Dialog {
    Q_OBJECT
public:
    explicit LoadCombGenerator(QWidget* parent = nullptr);
    ~LoadCombGenerator() override;

    void CopyFrom(const LoadCombGeneratorSettings& settings);
    void CopyTo(LoadCombGeneratorSettings& settings) const;

    int simplified = 1;
    int mostUnfavourable = 1;
    int allUnfavourable = 1;
    int favourablePermanent = 0;
    int accidental = 0;
    int maximumNumber = 32;

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    // After a click in one of the two unfavourable boxes: when it is clear now, the other one is ticked.
    void KeepOneUnfavourable(int clicked);

    std::unique_ptr<Ui::LoadCombGenerator> ui;
};
