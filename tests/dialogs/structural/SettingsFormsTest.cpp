// The forms of the settings, development, result, object selection and report settings dialogs carry their
// template number, caption and the control ids their code exchanges.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/AnalysisSettingsDlg.h"
#include "dialogs/structural/CResultPropertySheet.h"
#include "dialogs/structural/DesignSettings.h"
#include "dialogs/structural/DevelopmentDlg.h"
#include "dialogs/structural/LoadCaseResultPage.h"
#include "dialogs/structural/ObjectSelectionDlg.h"
#include "dialogs/structural/ReportSettingsPages.h"

namespace {

// Builds each settings form from a table and checks its template number, its caption and the
// presence of the listed control ids. The forms are constructed but not run, so neither user input
// nor data exchange is involved. The document, the view and the result sheet that some
// constructors need come from the fixture or are created ahead of the table.
class SettingsFormsTest : public StructuralDialogTest {};

TEST_F(SettingsFormsTest, EveryTemplateCarriesItsCaptionAndControls) {
    // Declared before the table because the result page's factory captures it by reference, and it
    // has to outlive the page built from it.
    CResultPropertySheet sheet("Structural Response", view.get(), nullptr);
    struct FormCase {
        int templateId;
        const char* caption;
        // A factory rather than a finished form, so that each form is built in its own pass of the
        // loop and destroyed at the end of it.
        std::function<std::unique_ptr<QWidget>()> make;
        // The ids that must be present; further controls on the form go unnoticed.
        std::vector<int> controls;
    };
    const std::vector<FormCase> forms = {
        {240,
         "Analysis Settings",
         [] { return std::make_unique<AnalysisSettingsDlg>(); },
         {1370, 1312, 1358, 1359, 1368, 1228, 1217, 1465, 1466, 1462, 1028, 1, 2}},
        {332,
         "Design Settings",
         [] { return std::make_unique<DesignSettings>(); },
         {1474, 1475, 1462, 1426, 1439, 1428, 1429, 1427, 1438, 1431, 1351, 1352, 1353, 1432, 1433, 1436,
          1437, 1440, 1435, 1472, 1473, 1470, 1471, 1434, 1430, 1476, 1463, 1464, 1398, 1399, 1,    2}},
        {287,
         "Development",
         [this] { return std::make_unique<DevelopmentDlg>(doc.get()); },
         {1449, 1451, 1222, 1452, 1453, 1454, 1456, 1458, 1459, 1455, 1457,
          1177, 1073, 1273, 1272, 1176, 1178, 1051, 1450, 1028, 1,    2}},
        {218,
         "Structural Response",
         [&sheet] { return std::make_unique<LoadCaseResultPage>(&sheet); },
         {1222, 1236, 1237, 1235, 1229, 1230, 1231, 1232, 1233, 1238, 1240, 1243, 1241, 1244, 1239, 1253,
          1254, 1247, 1248}},
        {222,
         "Select Object",
         [this] { return std::make_unique<ObjectSelectionDlg>(doc.get()); },
         {1249, 1, 2}},
        {226,
         "Components",
         [] { return std::make_unique<ProtocolSettings>(); },
         {1250, 1252, 1240, 1249, 1241, 1260, 1261, 1262, 1244, 1242, 1266, 1267, 1268, 1248, 1359,
          1360, 1243, 1263, 1264, 1269, 1270, 1265, 1247, 1246, 1245, 1416, 1251, 1479, 1028, 1271}},
        {225,
         "Text Format",
         [] { return std::make_unique<TextFormat>(); },
         {1177, 1273, 1178, 1274, 1112, 1278, 1179, 1275, 1180, 1276, 1181, 1277, 1182, 1279, 1183,
          1280, 1176, 1272, 1486, 1329, 1289, 1290, 1293, 1330, 1291, 1292, 1294, 1453, 1454, 1028}},
    };
    for (const FormCase& f : forms) {
        // All rows fail at the same source lines, so the trace adds the template number to tell
        // them apart.
        SCOPED_TRACE(f.templateId);
        const std::unique_ptr<QWidget> form = f.make();
        EXPECT_EQ(TemplateNumber(form.get()), f.templateId);
        EXPECT_EQ(form->windowTitle().toStdString(), f.caption);
        // The check does not stop at the first missing id, so one run names all that are missing
        // from a form.
        for (int id : f.controls)
            EXPECT_NE(FindControl(form.get(), id), nullptr) << id;
    }
}

} // namespace
