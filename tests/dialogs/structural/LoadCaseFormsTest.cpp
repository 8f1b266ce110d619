// The forms of the load cases and load combinations carry their template numbers, captions and the control
// ids the code relies on.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/EditTextDlg.h"
#include "dialogs/structural/LoadCaseDlg.h"
#include "dialogs/structural/LoadCombEditDlg.h"
#include "dialogs/structural/LoadCombGenerator.h"
#include "dialogs/structural/LoadCombinationDlg.h"

#include <QListWidget>
#include <QTreeWidget>

namespace {

// Adds nothing to the base fixture, but gives these tests a suite name of their own.
class LoadCaseFormsTest : public StructuralDialogTest {};

TEST_F(LoadCaseFormsTest, EveryTemplateCarriesItsCaptionAndControls) {
    // The form comes from a function and not as a finished widget, so it is built in its own round
    // and destroyed at the end of it.
    struct FormCase {
        int templateId;
        const char* caption;
        std::function<std::unique_ptr<QWidget>()> make;
        std::vector<int> controls;
    };
    // The two combination dialogs need the document. The lambdas copy this raw pointer, so the
    // document must outlive the forms.
    CDravDoc* d = doc.get();
    const std::vector<FormCase> forms = {
        {212, "Load Case", [] { return std::make_unique<LoadCaseDlg>(); }, {1222, 1032, 1033, 1223, 1157}},
        {213, "Edit", [] { return std::make_unique<EditTextDlg>(); }, {1224, 1, 2}},
        {223,
         "Load Combination",
         [d] { return std::make_unique<LoadCombinationDlg>(d); },
         {1250, 1222, 1252, 1257, 1253, 1258, 1398, 1254, 1256, 1255, 1}},
        {224, "Load Combination", [d] { return std::make_unique<LoadCombEditDlg>(d); }, {1176, 1222, 1, 2}},
        {339,
         "Load Combinations - Generator Settings",
         [] { return std::make_unique<LoadCombGenerator>(); },
         {1462, 1463, 1464, 1465, 1466, 1176, 1, 2}},
    };
    for (const FormCase& form : forms) {
        SCOPED_TRACE(form.templateId);
        const std::unique_ptr<QWidget> widget = form.make();
        EXPECT_EQ(TemplateNumber(widget.get()), form.templateId);
        EXPECT_EQ(widget->windowTitle(), form.caption);
        // Checks that the ids exist, not what kind of control they are. EXPECT lets the loop go
        // on, so one run reports all missing ids of a form.
        for (int id : form.controls)
            EXPECT_NE(FindControl(widget.get(), id), nullptr) << id;
    }
    // The report views and the entry list of the combination dialog, not sorted.
    LoadCombinationDlg combinations(d);
    EXPECT_NE(FindControlAs<QTreeWidget>(&combinations, 1250), nullptr);
    ASSERT_NE(FindControlAs<QListWidget>(&combinations, 1222), nullptr);
    // A line's position leads back to its entry in the combination, so sorting the lines would
    // make Edit and Delete act on the wrong entry.
    EXPECT_FALSE(FindControlAs<QListWidget>(&combinations, 1222)->isSortingEnabled());
    // There is an OK button (1) but no Cancel (2): the dialog's changes go into the model at once,
    // so there is nothing to take back.
    EXPECT_EQ(FindControl(&combinations, 2), nullptr);
}

} // namespace
