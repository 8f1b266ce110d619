#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>

#include "UiTestApp.h"
#include "platform/ui/CommandTable.h"

namespace {

using Messages = std::map<std::pair<QString, QString>, QString>; // (context, source) -> translation

// The messages of a Qt Linguist file: the finished translations, and the sources still waiting for one.
struct TsFile {
    Messages finished;
    std::set<std::pair<QString, QString>> unfinished;
};

TsFile ReadTs(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ts;
    QXmlStreamReader xml(&file);
    QString context, source, translation;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            unfinished = xml.attributes().value("type") == QLatin1String("unfinished");
            translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            if (unfinished)
                ts.unfinished.insert({context, source});
            else
                ts.finished[{context, source}] = translation;
        }
    }
    return ts;
}

// Every user text of the program's command table (menu texts, popup titles, prompts, strings) in the context
// in which CommandTable translates it.
std::set<std::pair<QString, QString>> CommandTableTexts() {
    std::set<std::pair<QString, QString>> texts;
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

// The mnemonic characters of a menu text ("&&" is a literal ampersand).
int Mnemonics(QString text) {
    text.replace("&&", "");
    return static_cast<int>(text.count('&'));
}

// Every text of the command table stands in every module, translated or waiting for its translation (a text
// new in the table enters the modules unfinished); a finished translation is not empty and keeps the
// mnemonic and the tooltip part. The menu titles and the strings of the first table are finished.
TEST(TranslationTest, EveryModuleTranslatesTheWholeCommandTable) {
    UiTestApp();
    const auto texts = CommandTableTexts();
    ASSERT_GT(texts.size(), 40u);
    ASSERT_TRUE(texts.count({"Commands", "&File"}));
    ASSERT_TRUE(texts.count({"Strings", "Ready"}));
    for (const char* lang : {"de", "sr", "cn", "it", "es"}) {
        const TsFile ts =
            ReadTs(QStringLiteral(VELMORA_SOURCE_DIR "/resources/translations/velmo_%1.ts").arg(lang));
        const Messages& messages = ts.finished;
        ASSERT_FALSE(messages.empty()) << lang;
        for (const auto& key : texts) {
            const auto found = messages.find(key);
            if (found == messages.end()) {
                EXPECT_TRUE(ts.unfinished.count(key)) << lang << ": no entry of " << key.first.toStdString()
                                                      << " \"" << key.second.toStdString() << "\"";
                continue;
            }
            EXPECT_FALSE(found->second.isEmpty()) << lang << ": " << key.second.toStdString();
            // A menu text keeps its mnemonic, a prompt keeps its tooltip part after the line break.
            EXPECT_EQ(Mnemonics(found->second), Mnemonics(key.second))
                << lang << ": " << key.second.toStdString();
            EXPECT_EQ(found->second.count('\n'), key.second.count('\n'))
                << lang << ": " << key.second.toStdString();
        }
        for (const char* title : {"&File", "&Edit", "&View", "&Help"})
            EXPECT_TRUE(messages.count({"Commands", title})) << lang << ": " << title;
        for (const char* text : {"Ready", "CAP", "NUM", "SCRL"})
            EXPECT_TRUE(messages.count({"Strings", text})) << lang << ": " << text;
        for (const char* message :
             {"Please enter a number.", "Please enter a number between %1 and %2.",
              "Please enter a whole number.", "Please enter a whole number between %1 and %2.",
              "Please enter no more than %1 characters."}) {
            const auto found = messages.find({"DataExchange", message});
            ASSERT_NE(found, messages.end()) << lang << ": " << message;
            // The placeholders survive translation.
            for (const char* arg : {"%1", "%2"})
                EXPECT_EQ(found->second.contains(arg), QString(message).contains(arg))
                    << lang << ": " << message;
        }
    }
}

} // namespace
