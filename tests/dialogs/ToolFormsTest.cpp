// Every form of the tool windows, the table managers, the choosers and the settings dialogs carries its
// template number, its title and the control ids that its dialog refers to.
#include "tests/dialogs/ToolTestSupport.h"

#include "dialogs/drafting/ArrayDlg.h"
#include "dialogs/drafting/BreakDlg.h"
#include "dialogs/drafting/ChamferDlg.h"
#include "dialogs/drafting/CopyDlg.h"
#include "dialogs/drafting/ExtendDlg.h"
#include "dialogs/drafting/FilletDlg.h"
#include "dialogs/drafting/MeasureDlg.h"
#include "dialogs/drafting/MirrorDlg.h"
#include "dialogs/drafting/MoveDlg.h"
#include "dialogs/drafting/OffsetDlg.h"
#include "dialogs/drafting/OriginDlg.h"
#include "dialogs/drafting/RotationDlg.h"
#include "dialogs/drafting/ScaleDlg.h"
#include "dialogs/drafting/DimStyleDlg.h"
#include "dialogs/drafting/DispOptionDlg.h"
#include "dialogs/drafting/DrawSettingPage.h"
#include "dialogs/drafting/EditScaleDlg.h"
#include "dialogs/drafting/SizeDlg.h"
#include "dialogs/drafting/LayerDlg.h"
#include "dialogs/drafting/LineTypeDlg.h"
#include "dialogs/drafting/ThickDlg.h"
#include "dialogs/drafting/TxtStyleDlg.h"

#include <QPushButton>

#include <functional>
#include <vector>

namespace {

struct FormCase {
    const char* name;
    int templateId;
    const char* title;
    std::vector<int> ids;
};

// The tool windows: made over the view, their window opened.
struct ToolCase {
    FormCase form;
    std::function<std::unique_ptr<ToolDialog>(DrawView&)> make;
    int applyId;
};

template <class T> std::function<std::unique_ptr<ToolDialog>(DrawView&)> Tool() {
    return [](DrawView& view) { return std::make_unique<T>(view, nullptr); };
}

// The ids are those of the tool windows' tables and of the points the view writes into them.
const std::vector<ToolCase>& Tools() {
    static const std::vector<ToolCase> tools = {
        {{"MoveDlg", 135, "Move", {1000, 1001, 1002, 1003}}, Tool<MoveDlg>(), 1166},
        {{"CopyDlg", 189, "Copy", {1000, 1001, 1002, 1003}}, Tool<CopyDlg>(), 1166},
        {{"RotationDlg", 132, "Rotate", {1006, 1009, 1010}}, Tool<RotationDlg>(), 1166},
        {{"ScaleDlg", 134, "Scale", {1011, 1009, 1010}}, Tool<ScaleDlg>(), 1157},
        {{"MirrorDlg", 191, "Mirror", {1000, 1001, 1002, 1003, 1438, 1462}}, Tool<MirrorDlg>(), 1166},
        {{"OffsetDlg", 277, "Offset", {1159, 1004, 1005}}, Tool<OffsetDlg>(), 1166},
        {{"BreakDlg", 278, "Break", {1000, 1001, 1002, 1003}}, Tool<BreakDlg>(), 1166},
        {{"ChamferDlg", 280, "Chamfer", {1176, 1177}}, Tool<ChamferDlg>(), 1166},
        {{"FilletDlg", 281, "Fillet", {1176}}, Tool<FilletDlg>(), 1166},
        {{"ArrayDlg",
          276,
          "Array",
          {1440, 1444, 1177, 1176, 1441, 1442, 1002, 1443, 1004, 1005, 1007, 1179, 1445}},
         Tool<ArrayDlg>(),
         1166},
        {{"ExtendDlg", 279, "Extend / Trim", {1007, 1129}}, Tool<ExtendDlg>(), 1166},
        {{"MeasureDlg",
          200,
          "Measure Distance [m]",
          {1000, 1001, 1002, 1003, 1159, 1160, 1161, 1006, 1163, 1164, 1165}},
         Tool<MeasureDlg>(),
         1157},
        {{"OriginDlg", 133, "User Coordinate System (UCS)", {1006, 1007, 1008, 1020}},
         [](DrawView& view) { return std::make_unique<OriginDlg>(view, nullptr, UcsAccess{}); },
         1157},
    };
    return tools;
}

// The modal dialogs, made over the document as their commands make them.
struct DialogCase {
    FormCase form;
    std::function<std::unique_ptr<QWidget>(CDravDoc&)> make;
};

const std::vector<DialogCase>& Dialogs() {
    static const std::vector<DialogCase> dialogs = {
        {{"LayerDlg", 147, "Layer", {1045, 1032, 1033, 1, 2, 1048}},
         [](CDravDoc& doc) { return std::make_unique<LayerDlg>(&doc); }},
        {{"DimStyleDlg", 272, "Dimension Style", {1432, 1032, 1033, 1, 2, 1433}},
         [](CDravDoc& doc) { return std::make_unique<DimStyleDlg>(&doc); }},
        {{"TxtStyleDlg", 162, "Text Style", {1107, 1032, 1033, 1063, 1, 2, 1011, 1108}},
         [](CDravDoc& doc) { return std::make_unique<TxtStyleDlg>(&doc); }},
        {{"LineTypeDlg", 142, "Line Type", {1030, 1, 2}},
         [](CDravDoc& doc) { return std::make_unique<LineTypeDlg>(&doc); }},
        {{"ThickDlg2", 152, "Line Thickness", {1018, 1, 2}},
         [](CDravDoc&) { return std::make_unique<ThickDlg2>(); }},
        {{"ThickDlg", 136, "Current Line Thickness", {1018, 1, 2}},
         [](CDravDoc&) { return std::make_unique<ThickDlg>(); }},
        {{"DrawSettingPage", 208, "Extents", {1176, 1204, 1205, 1206, 1166}},
         [](CDravDoc&) { return std::make_unique<DrawSettingPage>(); }},
        {{"SizeDlg", 196, "Sizes [mm]", {1066, 1158, 1176, 1, 2, 1028}},
         [](CDravDoc&) { return std::make_unique<SizeDlg>(); }},
        {{"EditScaleDlg", 182, "Scale", {1121, 1122, 1, 2}},
         [](CDravDoc&) { return std::make_unique<EditScaleDlg>(); }},
        {{"DispOptionDlg", 140, "View Settings", {1021, 1022, 1023,  1193, 1025, 1026, 1067, 1068, 1024,
                                                  1027, 1029, 32857, 1066, 1065, 1162, 1071, 1072, 1176,
                                                  1069, 1070, 1185,  1189, 1183, 1187, 1184, 1188, 1186,
                                                  1190, 1191, 1192,  1028, 1,    2}},
         [](CDravDoc& doc) { return std::make_unique<DispOptionDlg>(&doc); }},
    };
    return dialogs;
}

void ExpectForm(const FormCase& form, QWidget* widget) {
    SCOPED_TRACE(form.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(TemplateNumber(widget), form.templateId);
    EXPECT_EQ(widget->windowTitle(), QString(form.title));
    for (int id : form.ids)
        EXPECT_NE(FindControl(widget, id), nullptr) << "control " << id;
}

class ToolFormsTest : public ToolTest {};

TEST_F(ToolFormsTest, EveryToolWindowCarriesItsTemplateAndControlsAndAppliesByDefault) {
    for (const ToolCase& tool : Tools()) {
        SCOPED_TRACE(tool.form.name);
        std::unique_ptr<ToolDialog> dialog = tool.make(*view);
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_EQ(dialog->Form(), nullptr);
        dialog->Show();
        EXPECT_TRUE(dialog->IsOpen());
        ExpectForm(tool.form, dialog->Form());
        auto* apply = FindControlAs<QPushButton>(dialog->Form(), tool.applyId);
        ASSERT_NE(apply, nullptr);
        EXPECT_EQ(apply->text(), QString("&Apply"));
        EXPECT_TRUE(apply->isDefault());
    }
}

TEST_F(ToolFormsTest, EveryDialogCarriesItsTemplateAndControls) {
    for (const DialogCase& dialog : Dialogs()) {
        const std::unique_ptr<QWidget> widget = dialog.make(*doc);
        ExpectForm(dialog.form, widget.get());
    }
}

} // namespace
