// CPropSheet: every sheet takes its caption and button texts from the document's GUI texts and hides Apply.
#include "dialogs/drafting/CPropSheet.h"
#include "tests/document/DocumentTestSupport.h"

#include <QApplication>
#include <QPushButton>

namespace {
// The offscreen application, torn down with the test environment (before Qt's own statics go).
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app.reset(); }

private:
    int argc = 1;
    char name[16] = "app_ui_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);
} // namespace

class CPropSheetTest : public DocumentTest {};

TEST_F(CPropSheetTest, CaptionAndButtonsSpeakTheGuiLanguage) {
    auto doc = NewDocument();
    CPropSheet sheet(QStringLiteral("Edit"), doc.get());
    ASSERT_TRUE(sheet.OnInitDialog());
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("T42"));
    EXPECT_EQ(sheet.OkButton()->text(), QStringLiteral("T215"));
    EXPECT_EQ(sheet.CancelButton()->text(), QStringLiteral("T216"));
    EXPECT_TRUE(sheet.ApplyButton()->isHidden());
    SetTextLanguage(5);
    CPropSheet spanish(QStringLiteral("Edit"), doc.get());
    spanish.OnInitDialog();
    EXPECT_EQ(spanish.windowTitle(), QString());
    SetTextLanguage(0);
}

TEST_F(CPropSheetTest, WithoutADocumentTheSheetKeepsItsOwnTexts) {
    CPropSheet sheet(QStringLiteral("Edit"), nullptr);
    EXPECT_FALSE(sheet.OnInitDialog());
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Edit"));
}
