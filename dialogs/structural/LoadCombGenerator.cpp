// The generator settings dialog.
#include "dialogs/structural/LoadCombGenerator.h"

#include "dialogs/structural/FormControls.h"
#include "model/LoadCombGeneratorSettings.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "ui_LoadCombGenerator.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
constexpr int SimplifiedBox = 1462;
constexpr int MostBox = 1463;
constexpr int AllBox = 1464;
constexpr int MaximumField = 1176;
} // namespace

LoadCombGenerator::LoadCombGenerator(QWidget* parent)
    : Dialog(parent), ui(std::make_unique<Ui::LoadCombGenerator>()) {
    ui->setupUi(this);
    // The pattern admits digits or an empty field, so no sign or decimal point can be typed. The
    // range is not checked here but in the data exchange.
    if (auto* field = FindControlAs<QLineEdit>(this, MaximumField))
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    OnClicked(this, this, MostBox, [this] { KeepOneUnfavourable(MostBox); });
    OnClicked(this, this, AllBox, [this] { KeepOneUnfavourable(AllBox); });
    // Reading the form as the field loses focus applies the range rule then, not only when the
    // dialog is closed.
    OnFocusLeft(this, this, MaximumField, [this] { UpdateData(true); });
}

LoadCombGenerator::~LoadCombGenerator() {
    // Runs before the form and the base class are destroyed, so the watch set up for the number
    // field ends while the dialog still exists.
    StopFocusWatching(this);
}

void LoadCombGenerator::DoDataExchange(DataExchange& dx) {
    dx.Check(SimplifiedBox, simplified);
    dx.Check(MostBox, mostUnfavourable);
    dx.Check(AllBox, allUnfavourable);
    dx.Check(1465, favourablePermanent);
    dx.Check(1466, accidental);
    dx.Int(MaximumField, maximumNumber);
    // Follows the reading of the same field because it checks the value just read; 8 and 128 are
    // the limits.
    dx.MinMax(MaximumField, maximumNumber, 8, 128);
}

bool LoadCombGenerator::OnInitDialog() {
    const bool shown = Dialog::OnInitDialog();
    EnableControl(this, SimplifiedBox, false);
    return shown;
}

// Clicking the only ticked box moves the tick to the other one: with "most" ticked and "all"
// clear, a click on "most" leaves both at 0, and then "all" becomes 1. With both ticked, a click
// simply clears one.
void LoadCombGenerator::KeepOneUnfavourable(int clicked) {
    // The boxes alone are read, so a number being typed cannot stop the rule.
    DataExchange in(this, true);
    in.Check(MostBox, mostUnfavourable);
    in.Check(AllBox, allUnfavourable);
    if (clicked == MostBox && !mostUnfavourable)
        allUnfavourable = 1;
    if (clicked == AllBox && !allUnfavourable)
        mostUnfavourable = 1;
    DataExchange out(this, false);
    out.Check(MostBox, mostUnfavourable);
    out.Check(AllBox, allUnfavourable);
}

void LoadCombGenerator::CopyFrom(const LoadCombGeneratorSettings& settings) {
    simplified = settings.Simplified;
    mostUnfavourable = settings.MostUnfavourable;
    allUnfavourable = settings.AllUnfavourable;
    favourablePermanent = settings.FavourablePermanent;
    accidental = settings.Accidental;
    maximumNumber = settings.MaxCombinations;
}

// The dialog keeps its boxes as int for the data exchange; any nonzero value counts as ticked.
void LoadCombGenerator::CopyTo(LoadCombGeneratorSettings& settings) const {
    settings.Simplified = simplified != 0;
    settings.MostUnfavourable = mostUnfavourable != 0;
    settings.AllUnfavourable = allUnfavourable != 0;
    settings.FavourablePermanent = favourablePermanent != 0;
    settings.Accidental = accidental != 0;
    settings.MaxCombinations = maximumNumber;
}
