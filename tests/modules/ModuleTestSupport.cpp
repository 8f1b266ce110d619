#include "tests/modules/ModuleTestSupport.h"

#include "core/LanguageText.h"
#include "platform/sys/Profile.h"
#include "platform/ui/Forms.h"
#include "platform/ui/LanguageModule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUiLoader>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

using namespace translations;

namespace {

const char* const kCodes[] = {"en", "de", "sr", "cn", "it", "es"};

// The lines of a UTF-16LE file with CR LF line ends.
QStringList Utf16Lines(const QString& path) {
    const QString text = ReadUtf16(path);
    return text.split(QStringLiteral("\r\n"));
}

QStringList LanguageFile(const QString& kind, const QString& code) {
    return Utf16Lines(QStringLiteral(VELMORA_SOURCE_DIR "/resources/language/%1.%2.txt").arg(kind, code));
}

// A text as the user reads it: plain, without mnemonics and the blanks at either end.
QString Normalized(const QString& text) {
    QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return WithoutMnemonics(plain).trimmed();
}

// The GUI texts that the language files may hold as in English (tests/language/same_as_english.txt), as
// English texts.
std::set<QString> LanguageFileTextsSameAsEnglish(const QString& code) {
    std::set<QString> texts;
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/tests/language/same_as_english.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    const QStringList english = LanguageFile(QStringLiteral("guilang"), QStringLiteral("en"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        const QStringList words = line.simplified().split(' ');
        if (words.size() < 3 || words[0].startsWith('#') || words[1] != QLatin1String("gui"))
            continue;
        if (words[0] != QLatin1String("*") && !words[0].split(',').contains(code))
            continue;
        const int n = words[2].toInt();
        if (n + 1 < english.size())
            texts.insert(Normalized(english[n + 1]));
    }
    return texts;
}

bool Fits(QWidget* widget, QString* why) {
    const int width = widget->width();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->wordWrap()) {
            if (widget->height() < label->heightForWidth(width)) {
                *why = QStringLiteral("%1 px high, needs %2")
                           .arg(widget->height())
                           .arg(label->heightForWidth(width));
                return false;
            }
        } else if (width < label->minimumSizeHint().width()) {
            *why = QStringLiteral("%1 px wide, needs %2").arg(width).arg(label->minimumSizeHint().width());
            return false;
        }
    } else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
        if (width < widget->sizeHint().width()) {
            *why = QStringLiteral("%1 px wide, needs %2").arg(width).arg(widget->sizeHint().width());
            return false;
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const int text = button->fontMetrics().horizontalAdvance(WithoutMnemonics(button->text()));
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        if (!button->text().isEmpty() && width < text + margin) {
            *why = QStringLiteral("%1 px wide, its text needs %2").arg(width).arg(text + margin);
            return false;
        }
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        const int text = group->fontMetrics().horizontalAdvance(WithoutMnemonics(group->title()));
        if (!group->title().isEmpty() && width < text + 8) {
            *why = QStringLiteral("%1 px wide, its title needs %2").arg(width).arg(text + 8);
            return false;
        }
    }
    // Inside its parent: not cut off by the form's edge.
    if (QWidget* parent = widget->parentWidget(); parent && !parent->rect().contains(widget->geometry())) {
        *why = QStringLiteral("cut off by its parent");
        return false;
    }
    return true;
}

// The nearest form (a widget with a template number) that holds widget, or nullptr.
QWidget* FormAround(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (TemplateNumber(w) != 0)
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

} // namespace

QString LanguageCode(int language) {
    return QString::fromLatin1(kCodes[language]);
}

QString LanguageSwitch() {
    return QStringLiteral("-") + LanguageCode();
}

QString ReadUtf16(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

QString LanguageFileText(const QString& kind, const QString& code, int n) {
    const QStringList lines = LanguageFile(kind, code);
    return n + 1 < lines.size() ? lines[n + 1] : QString();
}

namespace {
// Whether text stands in haystack with no letter right before or after it.
bool HoldsWhole(const QString& haystack, const QString& text) {
    for (qsizetype at = haystack.indexOf(text); at >= 0; at = haystack.indexOf(text, at + 1)) {
        const qsizetype end = at + text.size();
        if ((at == 0 || !haystack[at - 1].isLetter()) &&
            (end >= haystack.size() || !haystack[end].isLetter()))
            return true;
    }
    return false;
}
} // namespace

int CountOwnReportTexts(const QString& report, int language, QStringList* texts) {
    std::vector<QStringList> files;
    QString others;
    for (int l = 0; l <= 5; ++l) {
        files.push_back(LanguageFile(QStringLiteral("language"), LanguageCode(l)));
        if (l != language)
            others += files.back().join('\n');
    }
    const QStringList& own = files[static_cast<std::size_t>(language)];
    int found = 0;
    for (qsizetype i = 2; i < own.size(); ++i) {
        const QString& text = own[i];
        const bool han = std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00; });
        if (text.trimmed().size() < (han ? 2 : 6) || HoldsWhole(others, text) || !HoldsWhole(report, text))
            continue;
        ++found;
        if (texts)
            texts->append(text);
    }
    return found;
}

QString CopyExample(QTemporaryDir& folder) {
    const QString path = folder.filePath(QStringLiteral("portal.vmd"));
    QFile::copy(QStringLiteral(VELMORA_SOURCE_DIR "/examples/portal.vmd"), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

ModuleProgram::ModuleProgram(const QStringList& arguments, const std::wstring& programFolder)
    : profile(programFolder) {
    ViewTestApp();
    previousProfile = InstallProfile(&profile);
    app = std::make_unique<CDravApp>();
    started = app->InitInstance(QStringList{QStringLiteral("velmo")} + arguments);
    ProcessEvents();
}

ModuleProgram::~ModuleProgram() {
    if (app && app->GetMainFrame())
        app->GetMainFrame()->hide();
    app.reset();
    InstallProfile(previousProfile);
}

void RunWithoutModule() {
    ViewTestApp();
    std::vector<std::string> problems;
    auto expect = [&](bool holds, const std::string& what) {
        if (!holds)
            problems.push_back(what);
    };
    const QString module = ModuleNameOfLanguage(kLanguage) + QStringLiteral(".so");
    // The build's program folder without the module; the module in the current folder.
    QTemporaryDir programFolder, current;
    const QDir bin(QStringLiteral(VELMORA_PROGRAM_DIR));
    for (const QString& entry : bin.entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
        if (entry != module)
            QFile::link(bin.filePath(entry), programFolder.filePath(entry));
    expect(QFile::copy(bin.filePath(module), current.filePath(module)), "module planted");
    QDir::setCurrent(current.path());
    {
        ModuleProgram program({LanguageSwitch()}, programFolder.path().toStdWString());
        expect(program.started, "started");
        expect(LanguageModule::LoadedName().isEmpty(), "no module loaded");
        expect(GetTextLanguage() == kLanguage, "the language's text number");
        if (program.started) {
            const auto actions = program.app->GetMainFrame()->menuBar()->actions();
            expect(!actions.isEmpty() && actions[0]->text() == QLatin1String("&File"), "English menus");
            expect(program.app->GetMainFrame()->windowTitle() == QLatin1String("Untitled - Velmora"),
                   "English title");
            const CDravDoc* doc = program.app->GetActiveDocument();
            for (int n : {1, 128, 218})
                expect(doc &&
                           QString::fromStdWString(doc->GetGuiText(n)) ==
                               LanguageFileText(QStringLiteral("guilang"), LanguageCode(), n) &&
                           !doc->GetGuiText(n).empty(),
                       "GUI text " + std::to_string(n) + " of the language's file");
        }
        const QString separator = kLanguage == 1 || kLanguage == 2 || kLanguage == 4 ? "," : ".";
        expect(QLocale().decimalPoint() == separator, "the language's numeric locale");
    }
    for (const std::string& problem : problems)
        std::cerr << "not so: " << problem << "\n";
    std::_Exit(problems.empty() ? 0 : 1);
}

GuiInspector::GuiInspector() : forms(ReadForms()) {
    const QString code = LanguageCode();
    std::set<QString> qtContexts;
    if (const auto same = ReadSameAsEnglish(SameAsEnglishKind::QtContext); same.count(code.toStdString()))
        qtContexts = same.at(code.toStdString());
    for (const char* language : kLanguages)
        for (const TsMessage& m : ReadTs(language)) {
            if (HasWord(m.source))
                english.insert(Normalized(m.source));
            if (qtContexts.count(m.context))
                allowed.insert(Normalized(m.source));
            if (language == code && !m.unfinished)
                own.insert(Normalized(m.translation));
        }
    const QStringList ownGui = LanguageFile(QStringLiteral("guilang"), code);
    for (qsizetype i = 2; i < ownGui.size(); ++i)
        own.insert(Normalized(ownGui[i]));
    const QStringList gui = LanguageFile(QStringLiteral("guilang"), QStringLiteral("en"));
    for (qsizetype i = 2; i < gui.size(); ++i)
        if (HasWord(gui[i]))
            english.insert(Normalized(gui[i]));
    for (auto kind : {SameAsEnglishKind::Module, SameAsEnglishKind::Qt}) {
        const auto same = ReadSameAsEnglish(kind);
        if (const auto it = same.find(code.toStdString()); it != same.end())
            for (const QString& text : it->second)
                allowed.insert(Normalized(text));
    }
    for (const QString& text : LanguageFileTextsSameAsEnglish(code))
        allowed.insert(text);
}

void GuiInspector::Fail(const QString& failure) {
    const std::string text = failure.toStdString();
    if (std::find(failures.begin(), failures.end(), text) == failures.end())
        failures.push_back(text);
}

void GuiInspector::CheckText(const QString& text, const QString& where) {
    if (!text.trimmed().isEmpty())
        ++checked;
    for (const QString& line : QStringList{text} + (text.contains('\n') ? text.split('\n') : QStringList())) {
        if (!HasWord(line))
            continue;
        const QString shown = Normalized(line);
        if (english.count(shown) && !allowed.count(shown) && !own.count(shown))
            Fail(where + QStringLiteral(": \"") + shown + QStringLiteral("\" left English"));
    }
}

void GuiInspector::CheckWidget(QWidget* widget, QWidget* window, const QString& where) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->pixmap().isNull() ? label->text() : QString();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        text = group->title();
    CheckText(text, where);
    if (auto* tabs = qobject_cast<QTabBar*>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            CheckText(tabs->tabText(i), where + QStringLiteral(" tab"));
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        for (int i = 0; i < combo->count(); ++i)
            CheckText(combo->itemText(i), where + QStringLiteral(" list"));
    if (auto* header = qobject_cast<QHeaderView*>(widget); header && header->model())
        for (int i = 0; i < header->count(); ++i)
            CheckText(header->model()->headerData(i, header->orientation()).toString(),
                      where + QStringLiteral(" header"));
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        CheckText(edit->placeholderText(), where);
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
        std::function<void(const QList<QAction*>&)> menu = [&](const QList<QAction*>& actions) {
            for (QAction* action : actions) {
                CheckText(action->text(), where + QStringLiteral(" menu"));
                if (action->menu())
                    menu(action->menu()->actions());
            }
        };
        menu(bar->actions());
    }
    if (auto* tools = qobject_cast<QToolBar*>(widget))
        for (QAction* action : tools->actions())
            CheckText(action->toolTip(), where + QStringLiteral(" tooltip"));
    // The fit of the labels, buttons and group titles of the program's own forms.
    QWidget* form = FormAround(widget);
    if (!form || text.isEmpty() || widget == window)
        return;
    QString why;
    if (!Fits(widget, &why)) {
        const Form* source = FormOf(form);
        Fail(QStringLiteral("%1: %2 \"%3\" of %4 does not fit: %5")
                 .arg(where, widget->metaObject()->className(), Normalized(text),
                      source ? source->className : QString::number(TemplateNumber(form)), why));
    }
}

const Form* GuiInspector::FormOf(const QWidget* form) const {
    for (const Form& f : forms)
        if (f.className == form->objectName())
            return &f;
    for (const Form& f : forms)
        if (f.templateId != 0 && f.templateId == TemplateNumber(form))
            return &f;
    return nullptr;
}

void GuiInspector::CheckForm(QWidget* form, const QString& where) {
    const Form* source = FormOf(form);
    if (!source) {
        Fail(where + QStringLiteral(": form %1 (%2) is in no form file of the build")
                         .arg(TemplateNumber(form))
                         .arg(form->objectName()));
        return;
    }
    (loading ? loaded : seen).insert(source->className);
    // The program's code finds its controls by id; a form built from its file has no code of its own.
    if (loading)
        return;
    for (int id : source->controlIds)
        if (!FindControl(form, id))
            Fail(where + QStringLiteral(": control %1 of %2 not found").arg(id).arg(source->className));
}

void GuiInspector::InspectVisible(QWidget* window, const QString& via) {
    CheckText(window->windowTitle(), via + QStringLiteral(" title"));
    // The caption of the program's own windows is one of the language's texts, its module's or its file's,
    // or the product's name, the caption of every message box.
    const QString caption = Normalized(window->windowTitle());
    if ((TemplateNumber(window) != 0 || window->inherits("PropertySheet")) && !caption.isEmpty() &&
        !own.count(caption) && caption != QLatin1String("Velmora"))
        Fail(via + QStringLiteral(": the caption \"") + caption +
             QStringLiteral("\" is none of the language's texts"));
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        QWidget* form = FormAround(widget);
        const Form* source = form ? FormOf(form) : nullptr;
        const QString where =
            via + QStringLiteral(" / ") +
            (source ? source->className : QString::fromLatin1(window->metaObject()->className()));
        CheckWidget(widget, window, where);
        if (TemplateNumber(widget) != 0)
            CheckForm(widget, where);
    }
}

void GuiInspector::Inspect(QWidget* window, const QString& via) {
    if (!window || busy)
        return;
    busy = true;
    handled.emplace_back(window);
    InspectVisible(window, via);
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            ProcessEvents();
            InspectVisible(window, via + QStringLiteral(" tab %1").arg(i));
        }
        tabs->setCurrentIndex(current);
    }
    busy = false;
}

void GuiInspector::InspectShown(QWidget* window, const QString& via) {
    window->show();
    ProcessEvents();
    Inspect(window, via);
    window->hide();
}

void GuiInspector::InspectForms(QWidget* window, const QString& via) {
    if (!window)
        return;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (TemplateNumber(widget) == 0 || !widget->isVisible())
            continue;
        const Form* source = FormOf(widget);
        if (source && seen.count(source->className))
            continue;
        Inspect(widget, via);
    }
}

namespace {
bool IsHandled(const std::vector<QPointer<QWidget>>& handled, const QWidget* widget) {
    return std::any_of(handled.begin(), handled.end(),
                       [&](const QPointer<QWidget>& w) { return w == widget; });
}

void CloseWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}
} // namespace

void GuiInspector::RunAndInspect(const QString& via, const std::function<void()>& action) {
    // A window the program keeps and opens again is looked at again each time it opens.
    handled.clear();
    std::vector<QPointer<QWidget>> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before.emplace_back(w);
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (busy)
            return;
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (!IsHandled(handled, modal))
            Inspect(modal, via);
        CloseWindow(modal);
    });
    timer.start();
    action();
    ProcessEvents();
    timer.stop();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || IsHandled(before, w) || qobject_cast<QMenu*>(w))
            continue;
        if (!IsHandled(handled, w))
            Inspect(w, via);
        CloseWindow(w);
    }
    ProcessEvents();
}

void GuiInspector::InspectPrompts(const ScriptedPrompt& prompt) {
    for (const PromptRecord& record : prompt.Records())
        CheckText(QString::fromStdWString(record.text), QStringLiteral("message"));
}

void GuiInspector::InspectLoadedForm(const Form& form) {
    QFile file(form.path);
    QUiLoader loader;
    std::unique_ptr<QWidget> widget(file.open(QIODevice::ReadOnly) ? loader.load(&file) : nullptr);
    if (!widget) {
        Fail("form file " + form.path + " does not load: " + loader.errorString());
        return;
    }
    widget->adjustSize();
    loading = true;
    InspectShown(widget.get(), QStringLiteral("form file ") + QFileInfo(form.path).fileName());
    loading = false;
}

bool GuiInspector::Seen(const Form& form) const {
    return seen.count(form.className) != 0;
}

bool GuiInspector::Loaded(const Form& form) const {
    return loaded.count(form.className) != 0;
}

QStringList GuiInspector::SeenNames() const {
    return QStringList(seen.begin(), seen.end());
}

std::string GuiInspector::Report() const {
    std::ostringstream out;
    for (const std::string& failure : failures)
        out << failure << "\n";
    return out.str();
}
