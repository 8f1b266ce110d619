// What the translation tests read: the modules' Qt Linguist files, the forms of velmo (the list the build
// writes, VELMORA_FORMS_LIST), the reviewed texts that may stay as in English, and the marks a translation
// keeps (mnemonics, placeholders).
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace translations {

inline const char* const kLanguages[] = {"de", "sr", "cn", "it", "es"};

struct TsMessage {
    QString context, source, comment, translation;
    bool unfinished = false;
    bool obsolete = false; // vanished or obsolete: no longer in the sources
};

inline std::vector<TsMessage> ReadTs(const QString& language) {
    std::vector<TsMessage> messages;
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/resources/translations/velmo_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.push_back(message);
            continue;
        }
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            message = TsMessage{context, {}, {}, {}, false, false};
        else if (xml.name() == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (xml.name() == QLatin1String("comment"))
            message.comment = xml.readElementText();
        else if (xml.name() == QLatin1String("translation")) {
            const auto type = xml.attributes().value("type");
            message.unfinished = type == QLatin1String("unfinished");
            message.obsolete = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            message.translation = xml.readElementText();
        }
    }
    return messages;
}

// One form of velmo as its .ui file declares it: the class (the translation context), the template number,
// the ids of its controls and its translatable texts.
struct Form {
    QString path, className;
    int templateId = 0;
    std::set<int> controlIds;
    QStringList texts;
};

inline Form ReadForm(const QString& path) {
    Form form;
    form.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return form;
    QXmlStreamReader xml(&file);
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        // A number belongs to the property that holds it, not to an attribute after it.
        if (xml.isEndElement() && xml.name() == QLatin1String("property"))
            property.clear();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("attribute"))
            property.clear();
        else if (xml.name() == QLatin1String("class") && form.className.isEmpty())
            form.className = xml.readElementText();
        else if (xml.name() == QLatin1String("property"))
            property = xml.attributes().value("name").toString();
        else if (xml.name() == QLatin1String("number") &&
                 (property == "templateId" || property == "ctrlId")) {
            const int number = xml.readElementText().toInt();
            if (property == "templateId" && form.templateId == 0)
                form.templateId = number;
            else if (property == "ctrlId")
                form.controlIds.insert(number);
        } else if (xml.name() == QLatin1String("string") &&
                   xml.attributes().value("notr") != QLatin1String("true")) {
            // Blanks alone need no translation (lupdate leaves them out).
            const QString text = xml.readElementText();
            if (!text.trimmed().isEmpty())
                form.texts.append(text);
        }
    }
    return form;
}

// Every form of velmo the build found.
inline std::vector<Form> ReadForms() {
    std::vector<Form> forms;
    QFile list(QStringLiteral(VELMORA_FORMS_LIST));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return forms;
    for (const QString& line : QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts))
        forms.push_back(ReadForm(line.trimmed()));
    return forms;
}

// What a reviewed entry of tests/modules/same_as_english.txt is: a module's own translation ("module"), a
// text that Qt's translation of its dialogs shows as in English ("qt"), or a context of Qt's whose texts (the
// names of paper sizes, of writing systems) Qt's translation keeps as in English ("qt-context").
enum class SameAsEnglishKind { Module, Qt, QtContext };

// The texts each language may show as in English, reviewed one by one; lines "languages<TAB>kind<TAB>text"
// with "*" for all five languages and "\n" for a line break.
inline std::map<std::string, std::set<QString>> ReadSameAsEnglish(SameAsEnglishKind kind) {
    std::map<std::string, std::set<QString>> same;
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tests/modules/same_as_english.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return same;
    const QString wanted = kind == SameAsEnglishKind::Module ? QStringLiteral("module")
                           : kind == SameAsEnglishKind::Qt   ? QStringLiteral("qt")
                                                             : QStringLiteral("qt-context");
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cells = line.split('\t');
        if (cells.size() != 3 || cells[1].trimmed() != wanted)
            continue;
        QString text = cells[2];
        text.replace(QLatin1String("\\n"), QLatin1String("\n"));
        const QString languages = cells[0].trimmed();
        for (const QString& language :
             (languages == "*" ? QStringLiteral("de,sr,cn,it,es") : languages).split(','))
            same[language.toStdString()].insert(text);
    }
    return same;
}

// The mnemonic characters of a text ("&&" is a literal ampersand), in order.
inline QString Mnemonics(QString text) {
    text.replace(QLatin1String("&&"), QString());
    QString marks;
    for (qsizetype i = text.indexOf('&'); i >= 0 && i + 1 < text.size(); i = text.indexOf('&', i + 1))
        marks += text[i + 1];
    return marks;
}

// The placeholders of a text (%1 ... %9, %L1, %s, %d, %n), sorted.
inline QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(L?[1-9]|[sdn])"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured(0));
    found.sort();
    return found;
}

// A text without its mnemonic marks.
inline QString WithoutMnemonics(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove('&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Whether a text holds a word: three or more Latin letters in a row, not all capitals. Texts without one
// (symbols, units, numbers, codes such as "VRML", "A4", "[mm]", "dx:") are the same in every language.
inline bool HasWord(const QString& text) {
    static const QRegularExpression run(QStringLiteral("[A-Za-z]{3,}"));
    for (auto it = run.globalMatch(WithoutMnemonics(text)); it.hasNext();) {
        const QString letters = it.next().captured(0);
        if (letters != letters.toUpper())
            return true;
    }
    return false;
}

} // namespace translations
