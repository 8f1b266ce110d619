// The edits of the texts that the document file keeps on a line of their own, in the running program: each
// takes at most what such a line keeps, or its own smaller limit, when 600 characters are typed into it, and
// the document saved and opened again holds every text whole as the edit took it.
#include "CalculationTestSupport.h"

#include "dialogs/structural/LoadCaseDlg.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawTxt.h"
#include "platform/ui/Forms.h"
#include "tests/platform/ui/FormDriving.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>
#include <typeinfo>

namespace {

// A line of the document file holds 510 UTF-16 units up to its line feed, the carriage return included.
constexpr int LineKeeps = 509;

const QString Typed(int letter) {
    return QString(600, QChar(static_cast<char16_t>(u'a' + letter)));
}

// Types 600 characters into the line edit id of form; what the edit took.
QString TypeLong(QWidget* form, int id, int letter) {
    Type(form, id, Typed(letter));
    return Control<QLineEdit>(form, id)->text();
}

// The one drawing object of the class T; null when there is none or more than one.
template <class T> T* TheObject(CDravDoc& doc) {
    T* found = nullptr;
    for (int i = 0; i < doc.GetObjectCount(); ++i) {
        DrawObj& object = *doc.GetObject(i);
        if (typeid(object) == typeid(T)) {
            if (found)
                return nullptr;
            found = static_cast<T*>(&object);
        }
    }
    return found;
}

TEST(LineTextEditsTest, EachTakesAtMostWhatALineKeepsAndTheSavedDocumentKeepsItWhole) {
    ClearProfile();
    CantileverProgram c(10.0, QStringLiteral("texts"), false);
    ASSERT_TRUE(c.program.started && c.doc);
    CDravDoc& doc = *c.doc;
    CommandRouter& router = c.program.app->Router();
    // What each edit took, by the control's place; the limit it must keep to.
    std::map<std::string, QString> taken;
    const std::map<std::string, int> limits = {
        {"header", LineKeeps},    {"footer", LineKeeps},
        {"company", 40},          {"engineer", 12},
        {"project", 30},          {"element", 12},
        {"description", 254},     {"text", 245},
        {"dimension", LineKeeps}, {"comment edit", LineKeeps},
        {"comment", 127},
    };

    WhenModalWidget(
        "QDialog",
        [&](QWidget* dialog) {
            ASSERT_EQ(TemplateNumber(dialog), 160);
            Click(dialog, 1080); // the header and footer texts can be typed once they are on
            Click(dialog, 1081);
            taken["header"] = TypeLong(dialog, 1090, 0);
            taken["footer"] = TypeLong(dialog, 1091, 1);
            Click(dialog, 1);
        },
        [&] { router.Execute(324); });
    WhenModalWidget(
        "QDialog",
        [&](QWidget* dialog) {
            ASSERT_EQ(TemplateNumber(dialog), 161);
            int letter = 2;
            for (const auto& [place, id] : {std::pair{"company", 1086},
                                            {"engineer", 1087},
                                            {"project", 1088},
                                            {"element", 1089},
                                            {"description", 1090}})
                taken[place] = TypeLong(dialog, id, letter++);
            Click(dialog, 1);
        },
        [&] { router.Execute(32824); });

    // The drawing sheet's text and dimension pages, applied as the right click applies them.
    ToolWindow* draw = c.view->GetToolWindow(ToolSlot::Draw);
    router.Execute(32828);
    ASSERT_TRUE(draw->IsOpen());
    auto* edit = Control<QPlainTextEdit>(draw->Form(), 1112);
    edit->setFocus();
    QTest::keyClicks(edit, Typed(7));
    taken["text"] = edit->toPlainText();
    Type(draw->Form(), 1007, "1");
    Type(draw->Form(), 1008, "2");
    draw->Apply();
    ASSERT_NE(TheObject<DrawTxt>(doc), nullptr);
    draw->Form()->window()->close();
    router.Execute(32906);
    ASSERT_TRUE(draw->IsOpen());
    QWidget* page = draw->Form();
    Click(page, 1437); // the text typed, not the measured length
    for (const auto& [id, value] :
         {std::pair{1423, "0"}, {1424, "0"}, {1425, "4"}, {1426, "0"}, {1431, "2"}, {1432, "-1"}})
        Type(page, id, value);
    taken["dimension"] = TypeLong(page, 1112, 8);
    draw->Apply();
    ASSERT_NE(TheObject<DrawLinearDimension>(doc), nullptr);
    page->window()->close();

    // The load-case sheet: a click on the comment column edits the comment, which keeps 127 characters.
    router.Execute(32874);
    ToolWindow* cases = c.view->GetToolWindow(ToolSlot::LoadCases);
    ASSERT_TRUE(cases->IsOpen());
    QTreeWidget* list = static_cast<LoadCaseDlg*>(cases->Form())->List();
    QTreeWidgetItem* row = list->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    const QPoint at(list->header()->sectionViewportPosition(2) + 4, list->visualItemRect(row).center().y());
    WhileModal([&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at); },
               [&](QWidget* dialog) {
                   EXPECT_EQ(TemplateNumber(dialog), 213);
                   taken["comment edit"] = TypeLong(dialog, 1224, 9);
                   Click(dialog, 1);
               });
    cases->Form()->window()->close();
    taken["comment"] = QString::fromStdWString(doc.model.GetLoadCase(0)->Comments);

    for (const auto& [place, limit] : limits) {
        SCOPED_TRACE(place);
        EXPECT_EQ(taken[place].size(), limit);
    }

    const std::wstring path = c.path;
    ASSERT_TRUE(doc.OnSaveDocument(path));
    c.program.prompt.Clear();
    CDravDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_TRUE(c.program.prompt.Texts().empty());
    const PageSettings& layout = back.pageSettings;
    const auto* text = TheObject<DrawTxt>(back);
    const auto* dimension = TheObject<DrawLinearDimension>(back);
    ASSERT_TRUE(text && dimension);
    const std::map<std::string, std::wstring> kept = {
        {"header", layout.headerText},
        {"footer", layout.footerText},
        {"company", layout.company},
        {"engineer", layout.engineer},
        {"project", layout.project},
        {"element", back.model.Element},
        {"description", back.model.Description},
        {"text", text->GetText()},
        {"dimension", dimension->GetOverrideText()},
        {"comment", back.model.GetLoadCase(0)->Comments},
    };
    for (const auto& [place, value] : kept) {
        SCOPED_TRACE(place);
        EXPECT_EQ(value, taken[place].toStdWString());
    }
}

} // namespace
