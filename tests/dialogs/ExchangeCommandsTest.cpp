// The exchange commands with their real file choosers and the options dialog, answered offscreen as a user
// would: the chosen file imported, the export written under the chosen name, the VRML scene and its viewer.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "core/ProgramPaths.h"
#include "core/TextStream.h"
#include "dialogs/drafting/ExchangeCommands.h"
#include "drafting/DrawLine.h"
#include "exchange/DxfExport.h"
#include "platform/sys/Process.h"
#include "platform/ui/Forms.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"
#include "tests/platform/ui/UiTestApp.h"

namespace fs = std::filesystem;

namespace {

// Answers the modal dialogs as they open, one step for each, in order; a modal dialog that comes when no step
// is left is cancelled.
class ModalDriver {
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalDriver(std::vector<Step> steps) : pending(steps.begin(), steps.end()) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start();
    }
    std::size_t Left() const { return pending.size(); }
    std::vector<int> seen; // template numbers of the dialogs answered (0 for the choosers)

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last)
            return;
        last = modal;
        seen.push_back(TemplateNumber(modal));
        if (pending.empty()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        Step step = pending.front();
        pending.pop_front();
        step(modal);
    }
    std::deque<Step> pending;
    QTimer timer;
    QWidget* last = nullptr;
};

ModalDriver::Step ChooseFile(const std::string& path) {
    return [path](QWidget* modal) {
        auto* chooser = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(chooser) << "a file chooser";
        chooser->selectFile(QString::fromStdString(path));
        static_cast<QDialog*>(chooser)->accept(); // as its Open or Save button does
    };
}

ModalDriver::Step Cancel() {
    return [](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); };
}

ModalDriver::Step ImportOptions(const QString& scale, const QString& textScale) {
    return [scale, textScale](QWidget* modal) {
        ASSERT_EQ(TemplateNumber(modal), 265);
        FindControlAs<QLineEdit>(modal, 1011)->setText(scale);
        FindControlAs<QLineEdit>(modal, 1012)->setText(textScale);
        QTest::mouseClick(FindControlAs<QPushButton>(modal, 1), Qt::LeftButton);
    };
}

class ExchangeCommandsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        UiTestApp();
        folder = TempPath("commands");
        fs::create_directories(folder);
        doc = NewDocument();
        doc->SetFirstView(&view);
    }
    void TearDown() override {
        doc->SetFirstView(nullptr);
        fs::remove_all(folder);
        GetProgramPaths().SetVrmlBrowserPath(L"");
        DocumentTest::TearDown();
    }
    std::string File(const std::string& name) const { return (folder / name).string(); }

    std::unique_ptr<CDravDoc> doc;
    TestView view{nullptr};
    fs::path folder;
};

TEST_F(ExchangeCommandsTest, DxfInImportsTheChosenFileWithTheChosenOptions) {
    WriteBytes(File("plan.DXF"),
               "0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nTABLES\r\n0\r\n"
               "ENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n100\r\nAcDbEntity\r\n8\r\n"
               "Wall\r\n100\r\nAcDbLine\r\n10\r\n1000\r\n20\r\n0\r\n11\r\n3000\r\n21\r\n500\r\n0\r\n"
               "ENDSEC\r\n0\r\nEOF\r\n");
    ModalDriver driver({ChooseFile(File("plan.DXF")), ImportOptions("1000", "50")});
    EXPECT_TRUE(RunDxfInCommand(nullptr, *doc));
    EXPECT_EQ(driver.seen, (std::vector<int>{0, 265}));
    ASSERT_EQ(doc->GetObjectCount(), 1);
    const auto& line = dynamic_cast<const DrawLine&>(*doc->GetObject(0));
    EXPECT_DOUBLE_EQ(line.endPoint.x, 3.0);
    EXPECT_DOUBLE_EQ(line.endPoint.y, 0.5);
    EXPECT_EQ(doc->pageSettings.GetPrintScale(), 50.0);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ExchangeCommandsTest, DxfInCancelledOrWithoutViewDoesNothing) {
    {
        ModalDriver driver({Cancel()});
        EXPECT_FALSE(RunDxfInCommand(nullptr, *doc));
        EXPECT_EQ(driver.seen, std::vector<int>{0});
    }
    doc->SetFirstView(nullptr);
    ModalDriver driver({});
    EXPECT_FALSE(RunDxfInCommand(nullptr, *doc));
    EXPECT_TRUE(driver.seen.empty()); // no chooser without a view
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ExchangeCommandsTest, DxfOutWritesTheChosenFileWithItsEnding) {
    auto line = std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(2, 1, 0));
    line->SetLayerName(doc->GetLayer(0)->name);
    doc->AddObject(std::move(line));
    ModalDriver driver({ChooseFile(File("plan"))});
    EXPECT_TRUE(RunDxfOutCommand(nullptr, *doc));
    EXPECT_EQ(ReadBytes(File("plan.dxf")), WideToAnsi(DxfExportText(*doc)));
    EXPECT_TRUE(prompt.Records().empty());
}

TEST_F(ExchangeCommandsTest, VrmlNeedsAFrameElementAndStartsTheViewer) {
    EXPECT_FALSE(IsVrmlCommandEnabled(*doc));
    EXPECT_FALSE(RunVrmlCommand(*doc));
    auto section = std::make_unique<Section>();
    section->Series = L"S", section->Name = L"G", section->b = 0.2, section->h = 0.4;
    doc->model.AddSection(std::move(section));
    for (double x : {0.0, 5.0}) {
        auto node = std::make_unique<Node>(x, 0.0);
        node->Name = x == 0 ? L"N1" : L"N2";
        doc->model.AddNode(std::move(node));
    }
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = L"FE01", beam->StartNodeName = L"N1", beam->EndNodeName = L"N2";
    beam->SetSection(L"S", L"G");
    doc->model.AddBeam(std::move(beam));
    EXPECT_TRUE(IsVrmlCommandEnabled(*doc));

    struct Starter : ProcessStarter {
        int StartDetached(const std::wstring& program, const std::vector<std::wstring>& arguments) override {
            started.push_back(program);
            started.insert(started.end(), arguments.begin(), arguments.end());
            return 0;
        }
        std::vector<std::wstring> started;
    } starter;
    ProcessStarter* previous = InstallProcessStarter(&starter);
    GetProgramPaths().SetDocumentPath(PathOf(folder / "frame.vmd"));
    GetProgramPaths().SetVrmlBrowserPath(L"/usr/bin/view3dscene");
    EXPECT_TRUE(RunVrmlCommand(*doc));
    InstallProcessStarter(previous);
    EXPECT_EQ(starter.started,
              (std::vector<std::wstring>{L"/usr/bin/view3dscene", PathOf(folder / "frame.wrl")}));
    EXPECT_EQ(ReadBytes(File("frame.wrl")).substr(0, 15), "#VRML V2.0 utf8");
}

} // namespace
