// The modules' translations (resources/translations/velmo_<lang>.ts) against their sources: every text of
// every form of velmo and of the command table is translated, with no entry left unfinished; each
// translation keeps its mnemonic, placeholders, line breaks and blanks, uses the glossary's terms, is written
// in its language's script and differs from English outside a short reviewed list.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

#include "UiTestApp.h"
#include "platform/ui/CommandTable.h"
#include "tests/support/Glossary.h"
#include "tests/support/Translations.h"

namespace {

using namespace translations;
using Key = std::pair<QString, QString>; // (context, source)

std::string Utf8(const QString& text) {
    return text.toStdString();
}

// Every user text of the program's command table (menu texts, popup titles, prompts, strings) in the context
// in which CommandTable translates it.
std::set<Key> CommandTableTexts() {
    std::set<Key> texts;
    CommandTable table;
    if (!table.Load(":/commands.json"))
        return texts;
    for (int id : table.CommandIds()) {
        const CommandInfo* c = table.Command(id);
        for (const QString& t : {c->text, c->prompt})
            if (!t.isEmpty())
                texts.insert({"Commands", t});
    }
    std::function<void(const std::vector<MenuNode>&)> popups = [&](const std::vector<MenuNode>& items) {
        for (const MenuNode& n : items)
            if (n.kind == MenuNode::Kind::Popup) {
                texts.insert({"Commands", n.text});
                popups(n.items);
            }
    };
    for (int menu : {128, 298})
        if (const auto* items = table.Menu(menu))
            popups(*items);
    QFile json(":/commands.json");
    json.open(QIODevice::ReadOnly);
    const QJsonObject strings = QJsonDocument::fromJson(json.readAll()).object().value("strings").toObject();
    for (const QString& id : strings.keys())
        texts.insert({"Strings", table.String(id.toInt())});
    return texts;
}

// The texts of Qt's own dialogs stand in Qt's contexts.
bool IsQtContext(const QString& context) {
    return context.startsWith('Q') || context.startsWith(QLatin1String("Print Device"));
}

// The messages the program builds itself from a fixed English text.
const char* const kMessages[] = {"Could not access %s!", "Error %d, cannot start program",
                                 "Label is used, already."};

// The command table's texts are what the generated list gives lupdate, so that a refresh keeps them.
TEST(TranslationTest, TheGeneratedListHoldsEveryCommandTableText) {
    UiTestApp();
    QFile file(QStringLiteral(VELMORA_COMMAND_TEXTS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString generated = QString::fromUtf8(file.readAll());
    std::set<Key> listed;
    static const QRegularExpression entry(
        QString::fromLatin1(R"re(QT_TRANSLATE_NOOP\("(\w+)", "((?:[^"\\]|\\.)*)"\))re"));
    for (auto it = entry.globalMatch(generated); it.hasNext();) {
        const auto match = it.next();
        QString text = match.captured(2);
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        text.replace(QLatin1String("\\t"), QLatin1String("\t"));
        text.replace(QLatin1String("\\\""), QLatin1String("\""));
        text.replace(QLatin1String("\\\\"), QLatin1String("\\"));
        listed.insert({match.captured(1), text});
    }
    const auto texts = CommandTableTexts();
    ASSERT_GT(texts.size(), 200u);
    for (const Key& key : {Key{"Commands", "&File"}, Key{"Commands", "Import / Export"},
                           Key{"Commands", "Print the active document\nPrint"}, Key{"Strings", "Ready"}})
        EXPECT_TRUE(texts.count(key)) << Utf8(key.second);
    EXPECT_EQ(listed, texts);
}

// Every text of every form of velmo, of the command table and the program's fixed messages has a finished
// translation in every module: a form or command added without its translation fails here.
TEST(TranslationTest, EveryFormAndCommandIsTranslatedInEveryModule) {
    UiTestApp();
    const auto forms = ReadForms();
    ASSERT_GE(forms.size(), 30u);
    std::set<Key> texts = CommandTableTexts();
    std::set<QString> classes;
    for (const Form& form : forms) {
        EXPECT_FALSE(form.className.isEmpty()) << Utf8(form.path);
        classes.insert(form.className);
        for (const QString& text : form.texts)
            texts.insert({form.className, text});
    }
    for (const char* name : {"PrintSettingsDlg", "VLMSettingsDlg", "Welcome", "PromptDialog", "LayerDlg"})
        EXPECT_TRUE(classes.count(name)) << name;
    for (const char* message : kMessages)
        texts.insert({"Messages", message});
    for (const char* language : kLanguages) {
        std::map<Key, TsMessage> messages;
        for (const TsMessage& m : ReadTs(language))
            messages[{m.context, m.source}] = m;
        ASSERT_FALSE(messages.empty()) << language;
        for (const Key& key : texts) {
            const auto found = messages.find(key);
            EXPECT_TRUE(found != messages.end() && !found->second.unfinished && !found->second.obsolete)
                << language << ": no translation of " << Utf8(key.first) << " \"" << Utf8(key.second) << "\"";
        }
    }
}

class ModuleTranslationTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        UiTestApp();
        messages = ReadTs(GetParam());
        ASSERT_GT(messages.size(), 500u);
    }
    std::string language() const { return GetParam(); }
    std::vector<TsMessage> messages;
};

INSTANTIATE_TEST_SUITE_P(Languages, ModuleTranslationTest, ::testing::ValuesIn(kLanguages));

bool IsHan(QChar c) {
    return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
}

// No entry is unfinished or left over from an old source; each translation keeps what the program and the
// user rely on: the mnemonic (in Chinese as "(&X)" with the English letter), the placeholders, the line
// breaks of a prompt's tooltip and of a two-line label, and the blanks at either end.
TEST_P(ModuleTranslationTest, EveryEntryIsFinishedAndKeepsItsMarks) {
    for (const TsMessage& m : messages) {
        SCOPED_TRACE(Utf8(m.context) + " \"" + Utf8(m.source) + "\" -> \"" + Utf8(m.translation) + "\"");
        EXPECT_FALSE(m.unfinished);
        EXPECT_FALSE(m.obsolete);
        EXPECT_EQ(m.translation.trimmed().isEmpty(), m.source.trimmed().isEmpty());
        const QString english = Mnemonics(m.source), marks = Mnemonics(m.translation);
        EXPECT_EQ(marks.size(), english.size());
        if (language() == "cn" && english.size() == 1 && english[0].isLetter() &&
            std::any_of(m.translation.begin(), m.translation.end(), IsHan)) {
            EXPECT_TRUE(m.translation.contains(QStringLiteral("(&%1)").arg(english[0].toUpper())));
        }
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source));
        EXPECT_EQ(m.translation.count('\n'), m.source.count('\n'));
        const auto leading = [](const QString& t) {
            return t.size() - QString(t).remove(QRegularExpression("^\\s+")).size();
        };
        const auto trailing = [](const QString& t) {
            return t.size() - QString(t).remove(QRegularExpression("\\s+$")).size();
        };
        EXPECT_EQ(leading(m.translation), leading(m.source));
        EXPECT_EQ(trailing(m.translation), trailing(m.source));
    }
}

// Wherever the English text of a form, command or message holds a glossary term, the translation holds that
// term's translation (one of the stems of its inflected forms).
TEST_P(ModuleTranslationTest, UsesTheGlossaryTerms) {
    const auto terms = glossary::Read();
    ASSERT_FALSE(terms.empty());
    int checked = 0;
    for (const TsMessage& m : messages) {
        if (IsQtContext(m.context))
            continue;
        const std::wstring english = glossary::Lower(WithoutMnemonics(m.source).toStdWString());
        const std::wstring text = glossary::Lower(WithoutMnemonics(m.translation).toStdWString());
        for (const glossary::Term& term : terms) {
            if (!glossary::HoldsAny(english, term.englishStems))
                continue;
            ++checked;
            EXPECT_TRUE(glossary::HoldsAny(text, term.stems.at(language())))
                << Utf8(m.context) << " \"" << Utf8(m.source) << "\" -> \"" << Utf8(m.translation)
                << "\" lacks " << ToUtf8(term.translation.at(language()));
        }
    }
    EXPECT_GT(checked, 40);
}

// A translation of a text with a word equals its English text only where the reviewed list
// (tests/modules/same_as_english.txt, kind "module") allows it for this language, and every listed text is
// still equal somewhere, so that the list keeps to what it has to hold.
TEST_P(ModuleTranslationTest, DiffersFromEnglishOutsideTheReviewedList) {
    const auto same = ReadSameAsEnglish(SameAsEnglishKind::Module);
    const std::set<QString> allowed = same.count(language()) ? same.at(language()) : std::set<QString>();
    std::set<QString> used;
    for (const TsMessage& m : messages) {
        if (m.translation != m.source || !HasWord(m.source))
            continue;
        used.insert(m.source);
        EXPECT_TRUE(allowed.count(m.source))
            << Utf8(m.context) << " \"" << Utf8(m.source) << "\" left English";
    }
    for (const QString& text : allowed)
        EXPECT_TRUE(used.count(text)) << "listed but translated: \"" << Utf8(text) << "\"";
}

// Serbian in Latin script, Chinese in Chinese wherever English has a word; nowhere a replacement character
// or a question mark the English text lacks (what a lossy conversion leaves behind); Serbian, which Qt does
// not translate, carries the texts of Qt's dialogs.
TEST_P(ModuleTranslationTest, WrittenInTheLanguagesScript) {
    const auto same = ReadSameAsEnglish(SameAsEnglishKind::Module);
    const std::set<QString> allowed = same.count(language()) ? same.at(language()) : std::set<QString>();
    bool qtTexts = false;
    for (const TsMessage& m : messages) {
        SCOPED_TRACE(Utf8(m.context) + " \"" + Utf8(m.source) + "\"");
        qtTexts = qtTexts || IsQtContext(m.context);
        EXPECT_FALSE(m.translation.contains(QChar(0xFFFD)));
        EXPECT_LE(m.translation.count('?'), m.source.count('?'));
        if (language() == "sr") {
            EXPECT_FALSE(std::any_of(m.translation.begin(), m.translation.end(),
                                     [](QChar c) { return c.unicode() >= 0x400 && c.unicode() <= 0x4FF; }));
        }
        if (language() == "cn" && HasWord(m.source) && !allowed.count(m.source)) {
            EXPECT_TRUE(std::any_of(m.translation.begin(), m.translation.end(), IsHan))
                << Utf8(m.translation);
        }
    }
    if (language() == "sr") {
        EXPECT_TRUE(qtTexts);
    }
}

} // namespace
