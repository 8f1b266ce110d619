// The program in one GUI language (VELMORA_TEST_LANGUAGE: 1 German, 2 Serbian, 3 Chinese, 4 Italian,
// 5 Spanish), one test program per language, since a run loads one module: started with the switch, every
// command of the table run and every window it opens looked at (every form the build found, every control
// id, no visible text left English outside the reviewed list, every label fitting its form at the size it
// opens at), Qt's own dialogs, the numeric locale, the program without its module, a document saved and
// read back, and the report in each output language.
#include "tests/modules/ModuleTestSupport.h"

#include "core/LanguageText.h"
#include "core/ProgramPaths.h"
#include "model/ReportSettings.h"
#include "platform/ui/CommandTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LanguageModule.h"
#include "report/Protocol.h"

#include <QColorDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUiLoader>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>

namespace {

using namespace translations;

// Commands the test does not run: they end the program (Exit, the language restarts) or print without a
// dialog (Quick Print).
const std::set<int> kNotRun = {57665, 32968, 32969, 32970, 32971, 32972, 57608};
// Commands that empty the drawing or the document; run last.
const std::set<int> kRunLast = {57635, 32807, 32930, 312, 57600};

// Runs every command of the table in the program, in id order with kRunLast at the end, inspecting every
// window each one opens and every form that appears in the main window.
void RunEveryCommand(ModuleProgram& program, GuiInspector& inspector) {
    std::vector<int> ids = program.app->Commands().CommandIds();
    std::stable_partition(ids.begin(), ids.end(), [](int id) { return !kRunLast.count(id); });
    for (int id : ids) {
        if (kNotRun.count(id))
            continue;
        SCOPED_TRACE(id);
        // Every object selected, so that the commands on a selection open their windows.
        program.app->Router().Execute(32822);
        inspector.RunAndInspect(QStringLiteral("command %1").arg(id),
                                [&] { program.app->Router().Execute(id); });
        inspector.InspectForms(program.app->GetMainFrame(), QStringLiteral("command %1").arg(id));
    }
}

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        ClearProfile();
    }
};

// The switch loads the language's module, sets the text language and the numeric locale: the menus, the
// status bar and the title speak the language, and spin boxes and edits show the same decimal separator.
TEST_F(ModuleTest, TheSwitchStartsTheProgramInTheLanguage) {
    ModuleProgram program({LanguageSwitch()});
    ASSERT_TRUE(program.started);
    EXPECT_EQ(LanguageModule::LoadedName(), ModuleNameOfLanguage(kLanguage));
    EXPECT_EQ(GetTextLanguage(), kLanguage);
    const auto ts = ReadTs(LanguageCode());
    auto translation = [&](const QString& context, const QString& source) {
        for (const TsMessage& m : ts)
            if (m.context == context && m.source == source)
                return m.translation;
        return QString();
    };
    QMenuBar* menus = program.app->GetMainFrame()->menuBar();
    ASSERT_FALSE(menus->actions().isEmpty());
    ASSERT_GE(menus->actions().size(), 2);
    EXPECT_EQ(menus->actions()[0]->text(), translation("Commands", "&File"));
    EXPECT_EQ(menus->actions()[1]->text(), translation("Commands", "&Edit"));
    EXPECT_NE(menus->actions()[1]->text(), "&Edit");
    EXPECT_EQ(program.app->GetMainFrame()->windowTitle(),
              translation("Strings", "Untitled") + QStringLiteral(" - Velmora"));

    // The decimal separator of the numeric locale: a comma in German, Serbian and Italian, else a point.
    const QChar separator = kLanguage == 1 || kLanguage == 2 || kLanguage == 4 ? QChar(',') : QChar('.');
    EXPECT_EQ(QLocale().decimalPoint(), QString(separator));
    QDoubleSpinBox spin;
    spin.setDecimals(2);
    spin.setValue(2.5);
    QWidget form;
    auto* edit = new QLineEdit(&form);
    edit->setProperty("ctrlId", 1000);
    double value = 2.5;
    DataExchange(&form, false).Double(1000, value);
    EXPECT_EQ(spin.text(), QStringLiteral("2") + separator + QStringLiteral("50"));
    EXPECT_EQ(edit->text(), QStringLiteral("2") + separator + QStringLiteral("5"));
    // Both read back what they show.
    DataExchange(&form, true).Double(1000, value);
    EXPECT_DOUBLE_EQ(value, 2.5);
    EXPECT_DOUBLE_EQ(spin.valueFromText(spin.text()), 2.5);

    GuiInspector inspector;
    inspector.Inspect(program.app->GetMainFrame(), QStringLiteral("main window"));
    EXPECT_TRUE(inspector.Failures().empty()) << inspector.Report();
}

// Every command of the table run in the language; every window it opens, every form in the main window
// and every other form of the build (loaded from its .ui file where no command opens it): each control of
// its form found by id, no visible text left English outside the reviewed list, every label fitting.
TEST_F(ModuleTest, EveryDialogOfEveryCommandSpeaksTheLanguage) {
    QTemporaryDir folder;
    const QString document = CopyExample(folder);
    ModuleProgram program({LanguageSwitch(), document});
    ASSERT_TRUE(program.started);
    GuiInspector inspector;
    inspector.Inspect(program.app->GetMainFrame(), QStringLiteral("main window"));
    if (program.app->GetWelcome())
        inspector.Inspect(program.app->GetWelcome(), QStringLiteral("welcome window"));
    RunEveryCommand(program, inspector);
    inspector.InspectPrompts(program.prompt);

    const auto forms = ReadForms();
    ASSERT_GE(forms.size(), 30u);
    QStringList loaded;
    for (const Form& form : forms) {
        if (inspector.Seen(form))
            continue;
        loaded.append(form.className);
        inspector.InspectLoadedForm(form);
    }
    std::cout << "Forms opened by their commands or shown by the program: "
              << inspector.SeenNames().join(' ').toStdString()
              << "\nForms loaded from their files: " << loaded.join(' ').toStdString() << std::endl;
    for (const Form& form : forms)
        EXPECT_TRUE(inspector.Seen(form) || inspector.Loaded(form)) << form.path.toStdString();
    EXPECT_GE(inspector.SeenNames().size(), 10);
    EXPECT_TRUE(inspector.Failures().empty()) << inspector.Report();
}

// The texts among texts that share their mnemonic letter (letter case aside) with another, one line each.
QString SharedMnemonics(const QStringList& texts) {
    std::map<QString, QStringList> byLetter;
    for (const QString& text : texts)
        for (const QChar letter : Mnemonics(text))
            byLetter[QString(letter).toCaseFolded()].append(text);
    QString shared;
    for (const auto& [letter, holders] : byLetter)
        if (holders.size() > 1)
            shared += letter + QStringLiteral(": ") + holders.join(QStringLiteral(" | ")) + QChar('\n');
    return shared;
}

// Alt and a letter reaches one group of the grid dialog (32801) and of the view settings dialog (32799), in
// every language; and one entry of the structure menu in German, whose menu was reviewed for it.
TEST_F(ModuleTest, NoMnemonicStandsTwiceInTheGridDialogsAndTheStructureMenu) {
    ModuleProgram program({LanguageSwitch()});
    ASSERT_TRUE(program.started);
    for (const int command : {32801, 32799}) {
        SCOPED_TRACE(command);
        QStringList texts;
        WhenModalWidget(
            "QDialog",
            [&texts](QWidget* dialog) {
                for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
                    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                        texts.append(button->text());
                    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
                        texts.append(group->title());
                    else if (const auto* label = qobject_cast<const QLabel*>(widget))
                        texts.append(label->text());
                }
                static_cast<QDialog*>(dialog)->reject();
            },
            [&] { program.app->Router().Execute(command); });
        EXPECT_GE(texts.size(), 6);
        EXPECT_EQ(SharedMnemonics(texts).toStdString(), "");
    }
    if (kLanguage != 1)
        return;
    QString structure;
    for (const TsMessage& m : ReadTs(LanguageCode()))
        if (m.context == "Commands" && m.source == "&Structure")
            structure = m.translation;
    QMenu* menu = nullptr;
    for (QAction* action : program.app->GetMainFrame()->menuBar()->actions())
        if (action->text() == structure)
            menu = action->menu();
    ASSERT_NE(menu, nullptr) << structure.toStdString();
    emit menu->aboutToShow();
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries.append(action->text());
    EXPECT_GE(entries.size(), 15);
    EXPECT_EQ(SharedMnemonics(entries).toStdString(), "");
}

// Qt's own colour, font, file, print and page-setup dialogs speak the language: Qt's translation where Qt
// has one, the module's texts under Qt's contexts otherwise.
TEST_F(ModuleTest, QtsOwnDialogsSpeakTheLanguage) {
    ModuleProgram program({LanguageSwitch()});
    ASSERT_TRUE(program.started);
    GuiInspector inspector;
    {
        QColorDialog colour;
        colour.setOption(QColorDialog::DontUseNativeDialog);
        inspector.InspectShown(&colour, QStringLiteral("QColorDialog"));
    }
    {
        QFontDialog font;
        font.setOption(QFontDialog::DontUseNativeDialog);
        inspector.InspectShown(&font, QStringLiteral("QFontDialog"));
    }
    {
        QFileDialog file(nullptr, QString(), QDir::tempPath());
        file.setOption(QFileDialog::DontUseNativeDialog);
        inspector.InspectShown(&file, QStringLiteral("QFileDialog"));
        file.setAcceptMode(QFileDialog::AcceptSave);
        inspector.InspectShown(&file, QStringLiteral("QFileDialog (save)"));
    }
    QPrinter printer;
    {
        QPrintDialog print(&printer);
        inspector.InspectShown(&print, QStringLiteral("QPrintDialog"));
    }
    {
        QPageSetupDialog setup(&printer);
        inspector.InspectShown(&setup, QStringLiteral("QPageSetupDialog"));
    }
    EXPECT_GT(inspector.CheckedTexts(), 60);
    EXPECT_TRUE(inspector.Failures().empty()) << inspector.Report();
}

// Without the module in the program folder (and with one planted in the current folder, which is never
// searched): English resources with the language's texts by number and its numeric locale.
TEST_F(ModuleTest, WithoutTheModuleTheProgramKeepsEnglishResourcesAndTheLanguagesTexts) {
    EXPECT_EXIT(RunWithoutModule(), ::testing::ExitedWithCode(0), "");
}

// A document saved in the language writes its numbers with a decimal point, whatever the GUI's numeric
// locale, and reads back to the same file.
TEST_F(ModuleTest, ADocumentSavedInTheLanguageReadsBackIdentically) {
    QTemporaryDir folder;
    const QString document = CopyExample(folder);
    ModuleProgram program({LanguageSwitch(), document});
    ASSERT_TRUE(program.started);
    CDravDoc* doc = program.app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    const QString first = folder.filePath("first.vmd"), second = folder.filePath("second.vmd");
    ASSERT_TRUE(doc->OnSaveDocument(first.toStdWString()));
    const QString text = ReadUtf16(first);
    ASSERT_FALSE(text.isEmpty());
    // The drawing's minimum size 10 m x 6.5 m and the first attribute's line-type scale, as the example
    // holds them; no number with a decimal comma anywhere.
    EXPECT_TRUE(text.contains(QStringLiteral("10.000000  6.500000")));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\d,\\d{6}"))));
    ASSERT_TRUE(program.app->OpenDocumentFile(first.toStdWString()));
    doc = program.app->GetActiveDocument();
    ASSERT_TRUE(doc->OnSaveDocument(second.toStdWString()));
    EXPECT_EQ(ReadUtf16(second), text);
    // The GUI's numeric locale is back after the file work.
    EXPECT_EQ(QString::fromLatin1(std::localeconv()->decimal_point),
              kLanguage == 1 || kLanguage == 2 || kLanguage == 4 ? QStringLiteral(",") : QStringLiteral("."));
}

// A report built with each output language 1 to 5 takes its words from that language's file; afterwards
// the GUI is in its own language again.
TEST_F(ModuleTest, AReportInEachOutputLanguageTakesItsWordsFromThatFile) {
    QTemporaryDir folder;
    const QString document = CopyExample(folder);
    ModuleProgram program({LanguageSwitch(), document});
    ASSERT_TRUE(program.started);
    CDravDoc* doc = program.app->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    const std::wstring guiText = doc->GetGuiText(128);
    ASSERT_EQ(QString::fromStdWString(guiText), LanguageFileText("guilang", LanguageCode(), 128));
    const int saved = OutputLanguage;
    for (int output = 1; output <= 5; ++output) {
        SCOPED_TRACE(output);
        OutputLanguage = output;
        Protocol(doc->model).BuildReport(false);
        const QString report = QString::fromStdWString(doc->model.Report.DocumentText);
        // The texts of the report file that no other language shares: many from this file, none of another.
        for (int language = 1; language <= 5; ++language) {
            QStringList texts;
            const int found = CountOwnReportTexts(report, language, &texts);
            if (language == output)
                EXPECT_GE(found, 10);
            else
                EXPECT_EQ(found, 0) << "texts of language " << language << ": "
                                    << texts.join(" | ").toStdString();
        }
        EXPECT_EQ(GetTextLanguage(), kLanguage);
        EXPECT_EQ(doc->GetGuiText(128), guiText);
    }
    OutputLanguage = saved;
    EXPECT_EQ(program.app->GetMainFrame()->menuBar()->actions()[1]->text(),
              TranslatedCommandText(QStringLiteral("&Edit")));
    EXPECT_NE(TranslatedCommandText(QStringLiteral("&Edit")), QStringLiteral("&Edit"));
}

} // namespace
