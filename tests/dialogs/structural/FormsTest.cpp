// Every form of the structural dialogs carries its template number, its caption and the control ids that
// the code and the view rely on; every picture is drawn from the resources.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/BeamPropDlg.h"
#include "dialogs/structural/ConcreteDesignTDlg.h"
#include "dialogs/structural/ConcreteSectionDlg.h"
#include "dialogs/structural/ConcreteSectionRectDlg.h"
#include "dialogs/structural/ConcreteSectionTBeam.h"
#include "dialogs/structural/DistributedLoadPage.h"
#include "dialogs/structural/DrawForceSettingPage.h"
#include "dialogs/structural/ImperfectionPage.h"
#include "dialogs/structural/MaterialDlg.h"
#include "dialogs/structural/MaterialEditDlg.h"
#include "dialogs/structural/NodeLoadDlg.h"
#include "dialogs/structural/PointLoadPage.h"
#include "dialogs/structural/SectionDlg.h"
#include "dialogs/structural/SectionEditDlg.h"
#include "dialogs/structural/StabilityPage.h"
#include "dialogs/structural/StandardMaterialDlg.h"
#include "dialogs/structural/StandardSectionDlg.h"
#include "dialogs/structural/SteelSectionDlg.h"
#include "dialogs/structural/StiffnessDlg.h"
#include "dialogs/structural/SupportDlg.h"
#include "dialogs/structural/TLoadPage.h"
#include "dialogs/structural/TimberSectionDlg.h"
#include "dialogs/structural/VelmoraDrawSetting.h"

#include <QLabel>
#include <QPushButton>

namespace {

// One row for each form: its template number, its exact caption, how to build it, and the control
// ids and pictures that have to be found on it.
struct FormCase {
    int templateId;
    const char* caption;
    // Builds the form on demand, so each one is created only when its row is checked.
    std::function<std::unique_ptr<QWidget>(CDravDoc*)> make;
    std::vector<int> controls;
    // With id 0 the picture is looked up by its bitmap number alone, wherever it sits on the form.
    std::vector<std::pair<int, int>> pictures; // control (0: no id), bitmap
};

// Sheet pages are built without arguments. The document is accepted but ignored, so that pages and
// modal dialogs fit the same factory type.
template <class T> std::function<std::unique_ptr<QWidget>(CDravDoc*)> Page() {
    return [](CDravDoc*) { return std::make_unique<T>(); };
}
// Modal dialogs take the document in their constructor. They are only built here and never run, so
// no row waits for a user.
template <class T> std::function<std::unique_ptr<QWidget>(CDravDoc*)> Modal() {
    return [](CDravDoc* doc) { return std::make_unique<T>(doc); };
}

// Adds nothing to the base fixture; it only gives these tests a suite name of their own.
class StructuralFormsTest : public StructuralDialogTest {};

TEST_F(StructuralFormsTest, EveryTemplateCarriesItsCaptionControlsAndPictures) {
    // The control lists hold the ids that must exist and do not claim to be complete, so a further
    // control on a form does not fail the test. Captions are compared exactly, including the runs
    // of spaces in the two concrete section titles. Some captions occur twice, such as "Material"
    // for 202 and 205, which is why the template number identifies a row.
    const std::vector<FormCase> forms = {
        {187,
         "Frame Element",
         Page<BeamPropDlg>(),
         {1000, 1001, 1002, 1003, 1467, 1176, 1200, 1201, 1320, 1321, 1316, 1317, 1318, 1319, 1358,
          1357, 1359, 1362, 1363, 1364, 1417, 1421, 1422, 1423, 1418, 1360, 1365, 1166, 1167},
         {{0, 242}, {0, 243}, {0, 244}}},
        {340, "Stability", Page<StabilityPage>(), {1488, 1492, 1176, 1462, 1166, 1167}, {}},
        {202,
         "Material",
         Page<MaterialDlg>(),
         {1174, 1172, 1170, 1173, 1175, 1171, 1318, 1032, 1050, 1033, 1328, 1166, 1167},
         {}},
        {205,
         "Material",
         Modal<MaterialEditDlg>(),
         {1174, 1172, 1173, 1175, 1171, 1170, 1395, 1354, 1391, 1355, 1392,
          1356, 1393, 1357, 1394, 1319, 1366, 1367, 1320, 1,    2},
         {}},
        {255,
         "Standard Materials",
         Modal<StandardMaterialDlg>(),
         {1174, 1172, 1170, 1171, 1173, 1175, 1318, 1, 2},
         {}},
        {203,
         "Section",
         Page<SectionDlg>(),
         {1175, 1179, 1306, 1300, 1305, 1182, 1177, 1178, 1276, 1283, 1278, 1287, 1289,
          1285, 1286, 1288, 1460, 1032, 1050, 1033, 1197, 1277, 1279, 1166, 1167},
         {}},
        {206, "Section", Modal<SectionEditDlg>(), {1179, 1129, 1182, 1177, 1178, 1459, 1456, 1, 2}, {}},
        {315, "Rectangle", Modal<RectDlg>(), {1179, 1372, 1182, 1177, 1178, 1, 2}, {}},
        {316, "Circle", Modal<CircleDlg>(), {1179, 1182, 1177, 1178, 1, 2}, {}},
        {207,
         "Standard Steel Sections",
         Modal<StandardSectionDlg>(),
         {1315, 1175, 1179, 1372, 1180, 1275, 1182, 1183, 1184, 1177,
          1185, 1187, 1186, 1188, 1077, 1461, 1458, 1460, 1,    2},
         {{1069, 267},
          {1075, 292},
          {1068, 291},
          {1071, 294},
          {1070, 295},
          {1078, 317},
          {1072, 293},
          {1074, 320},
          {1079, 321}}},
        {301,
         "Steel Section",
         Modal<SteelSectionDlg>(),
         {1074, 1075, 1179, 1372, 1308, 1180, 1073, 1275, 1076, 1182, 1309, 1183, 1310, 1184, 1311, 1077,
          1462, 1, 2},
         {{1069, 267},
          {1082, 292},
          {1068, 291},
          {1071, 294},
          {1070, 295},
          {1078, 317},
          {1080, 293},
          {1081, 320},
          {1079, 321},
          {1072, 293}}},
        {229,
         "Rectangular Timber Section",
         Modal<TimberSectionDlg>(),
         {1291, 1292, 1295, 1296, 1297, 1298, 1293, 1, 2},
         {}},
        {233,
         "Concrete Section    Rectangle",
         Modal<ConcreteSectionRectDlg>(),
         {1299, 1300, 1178, 1176, 1355, 1388, 1462, 1463, 1182, 1177, 1301, 1276, 1371, 1, 2},
         {}},
        {234,
         "Concrete Section   T-Beam",
         Modal<ConcreteSectionTBeam>(),
         {1300, 1179, 1302, 1299, 1178, 1176, 1180, 1182, 1177, 1301, 1276, 1371, 1, 2},
         {}},
        {236, "Concrete Section", Modal<ConcreteSectionDlg>(), {1302, 1303, 2}, {}},
        {261,
         "Capacity of Rectangular Concrete Section",
         Modal<ConcreteDesignDlg>(),
         {1372, 1179, 1176, 1178, 1177, 1379, 1380, 1174, 1387, 1388, 1389, 1166, 2},
         {}},
        {263,
         "Capacity of Concrete T-Section",
         Modal<ConcreteDesignTDlg>(),
         {1299, 1300, 1372, 1302, 1179, 1176, 1178, 1177, 1379, 1380, 1174, 1387, 1388, 1389, 1166, 2},
         {}},
        {210, "Matrices", Page<StiffnessDlg>(), {1217, 1218, 1219, 1220, 1216}, {}},
        {211,
         "Node Load",
         Page<NodeLoadDlg>(),
         {1202, 1007, 1134, 1129, 1008, 1135, 1130, 1462, 1157},
         {{0, 252}}},
        {220,
         "Concentrated Load",
         Page<PointLoadPage>(),
         {1159, 1007, 1134, 1129, 1237, 1008, 1135, 1130, 1462, 1157},
         {{0, 251}}},
        {193, "Temperature Load", Page<TLoadPage>(), {1237, 1135, 1134, 1157}, {{0, 254}}},
        {194, "Imperfection", Page<ImperfectionPage>(), {1237, 1137, 1139, 1136, 1157}, {{0, 257}}},
        {217, "Drawing", Page<DrawForceSettingPage>(), {1227, 1225, 1210, 1226, 1211, 1166}, {}},
        {219,
         "Distributed Load",
         Page<DistributedLoadPage>(),
         {1009, 1403, 1132, 1011, 1404, 1133, 1238, 1239, 1237, 1402, 1462, 1463, 1157},
         {{0, 253}, {0, 329}, {0, 330}}},
        {209,
         "Drawing",
         Page<VelmoraDrawSetting>(),
         {1207, 1208, 1215, 1216, 1209, 1227, 1176, 1210, 1225, 1213, 1226, 1214, 1462,
          1463, 1288, 1289, 1290, 1485, 1178, 1212, 1177, 1211, 1273, 1272, 1166, 1167},
         {}},
        {188,
         "Support",
         Modal<SupportDlg>(),
         {1202, 1007, 1129, 1134, 1130, 1157, 1328, 1326, 1330, 1332, 2},
         {{1328, 250}, {1326, 248}, {1330, 249}, {1332, 331}}},
    };
    // Guards the table itself: a row dropped by mistake would otherwise just reduce what is
    // tested. A new form needs its row and a new number here.
    EXPECT_EQ(forms.size(), 26u);
    for (const FormCase& form : forms) {
        // Adds the template number to each failure below, since the checks themselves are the same
        // for all forms.
        SCOPED_TRACE(form.templateId);
        // The form lives for one pass of the loop and is destroyed before the next one is built,
        // so forms cannot affect each other.
        const std::unique_ptr<QWidget> widget = form.make(doc.get());
        EXPECT_EQ(TemplateNumber(widget.get()), form.templateId);
        EXPECT_EQ(widget->windowTitle().toStdString(), form.caption);
        // A missing control does not stop the loop, so one run reports all the missing ids of a
        // form.
        for (int id : form.controls)
            EXPECT_NE(FindControl(widget.get(), id), nullptr) << "control " << id;
        for (const auto& [id, bitmap] : form.pictures) {
            QWidget* picture = nullptr;
            // The search covers nested children too. A widget without the bitmapId property yields
            // 0, which no row uses as a bitmap, so plain widgets cannot match. Where an id is
            // given both must fit: on form 207 bitmap 293 has to sit on control 1072, while form
            // 301 expects it on 1072 and on 1080. If several widgets match, the last one found is
            // used.
            for (QWidget* w : widget->findChildren<QWidget*>())
                if (w->property("bitmapId").toInt() == bitmap && (id == 0 || ControlId(w) == id))
                    picture = w;
            // This check ends the test at once, because the steps below need a real widget.
            ASSERT_NE(picture, nullptr) << "picture " << bitmap << " at " << id;
            // Pictures sit on labels or on buttons, as on the support form, and each kind keeps
            // its image differently. For another kind of widget only its presence is checked.
            if (auto* label = qobject_cast<QLabel*>(picture)) {
                EXPECT_FALSE(label->pixmap().isNull()) << bitmap;
                // A width above 20 pixels rules out an image that loaded but is only a tiny blank.
                EXPECT_GT(label->pixmap().width(), 20) << bitmap;
            } else if (auto* button = qobject_cast<QPushButton*>(picture)) {
                // An icon that failed to load returns a null pixmap at whatever size is asked for.
                EXPECT_FALSE(button->icon().pixmap(40, 40).isNull()) << bitmap;
            }
        }
    }
}

} // namespace
