// The run of a modal dialog in the GUI tests: it drives the dialog its command opens, cancels one the step
// left open, and fails the calling test when the command opens no dialog of its own.
#include "UiTestApp.h"
#include "tests/platform/ui/FormDriving.h"

#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A modal dialog with the Cancel button 2.
class CancelDialog : public QDialog {
public:
    CancelDialog() {
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setProperty("ctrlId", 2);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        (new QVBoxLayout(this))->addWidget(cancel);
    }
};

void RunWithoutADialog() {
    WhileModal([] { QTest::qWait(20); }, [](QWidget*) { ADD_FAILURE() << "driven without a dialog"; });
}

// The inner run's command spins the event loop under the outer dialog, which is not its dialog.
void RunWithoutADialogUnderAnother() {
    CancelDialog outer;
    WhileModal([&] { return outer.exec(); },
               [](QWidget* dialog) {
                   WhileModal([] { QTest::qWait(20); },
                              [](QWidget*) { ADD_FAILURE() << "the outer dialog driven by the inner run"; });
                   static_cast<QDialog*>(dialog)->done(5);
               });
}

TEST(WhileModal, DrivesTheDialogOfTheCommand) {
    UiTestApp();
    CancelDialog dialog;
    QWidget* driven = nullptr;
    const int result = WhileModal([&] { return dialog.exec(); },
                                  [&](QWidget* w) {
                                      driven = w;
                                      static_cast<QDialog*>(w)->done(7);
                                  });
    EXPECT_EQ(driven, &dialog);
    EXPECT_EQ(result, 7);
}

TEST(WhileModal, ADialogLeftOpenIsCancelled) {
    UiTestApp();
    CancelDialog dialog;
    EXPECT_EQ(WhileModal([&] { return dialog.exec(); }, [](QWidget*) {}), QDialog::Rejected);
}

TEST(WhileModal, ACommandWithoutADialogFailsTheTest) {
    UiTestApp();
    EXPECT_NONFATAL_FAILURE(RunWithoutADialog(), "no dialog opened");
    // A dialog opened later is not taken for the run that ended.
    CancelDialog later;
    QTimer::singleShot(0, &later, [&] { later.done(3); });
    EXPECT_EQ(later.exec(), 3);
    EXPECT_NONFATAL_FAILURE(RunWithoutADialogUnderAnother(), "no dialog opened");
}

} // namespace
