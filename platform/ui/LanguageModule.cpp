// Loading the GUI language module.
#include "platform/ui/LanguageModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/sys/Translation.h"

namespace {
struct Loaded {
    QString name;
    QLibrary* library = nullptr; // never unloaded: the resources live in it
    QTranslator* translator = nullptr;
    QTranslator* qtTranslator = nullptr;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

bool Fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

// The language of Qt's own translations (qtbase_<language>.qm) that a module stands for; empty when Qt has
// none, as for Serbian, whose module carries the texts of Qt's dialogs itself.
QString QtLanguageOfModule(const QString& moduleName) {
    if (moduleName == QLatin1String("velmo.de"))
        return QStringLiteral("de");
    if (moduleName == QLatin1String("velmo.cn"))
        return QStringLiteral("zh_CN");
    if (moduleName == QLatin1String("velmo.it"))
        return QStringLiteral("it");
    if (moduleName == QLatin1String("velmo.es"))
        return QStringLiteral("es");
    return {};
}

// Qt's translation of its own dialogs (colour, font, file, print, message boxes) in that language, installed;
// nullptr when there is none on this system.
QTranslator* InstallQtTranslation(const QString& language) {
    if (language.isEmpty())
        return nullptr;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

std::wstring TranslateWithInstalledTranslators(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdWString();
}
} // namespace

QString ModuleNameOfLanguage(int language) {
    switch (language) {
    case 1:
        return QStringLiteral("velmo.de");
    case 2:
        return QStringLiteral("velmo.sr");
    case 3:
        return QStringLiteral("velmo.cn");
    case 4:
        return QStringLiteral("velmo.it");
    case 5:
        return QStringLiteral("velmo.es");
    default:
        return {};
    }
}

bool LanguageModule::Load(const QString& programFolder, const QString& moduleName, QString* error) {
    Loaded& state = State();
    if (!state.name.isEmpty())
        return state.name == moduleName
                   ? true
                   : Fail(error, QStringLiteral("module %1 is loaded already").arg(state.name));
    if (moduleName.isEmpty() || moduleName.contains(QChar('/')))
        return Fail(error, QStringLiteral("not a module name: \"%1\"").arg(moduleName));
    // Only the program folder is searched, never the current folder or the library path.
    if (!QDir::isAbsolutePath(programFolder))
        return Fail(error, QStringLiteral("the program folder \"%1\" is not absolute").arg(programFolder));
    const QString path = QDir(programFolder).absoluteFilePath(moduleName + QStringLiteral(".so"));
    if (!QFileInfo(path).isFile())
        return Fail(error, QStringLiteral("%1 not found").arg(path));

    auto* library = new QLibrary(path);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load()) {
        const QString reason = library->errorString();
        delete library;
        return Fail(error, reason);
    }
    // The module stays loaded even when it turns out to hold no translation: unloading code that registered
    // resources is not safe.
    state.library = library;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString qm =
        QStringLiteral(":/%1/%2.qm").arg(moduleName, QString(moduleName).replace(QChar('.'), QChar('_')));
    if (!translator->load(qm)) {
        delete translator;
        return Fail(error, QStringLiteral("%1 holds no translation %2").arg(path, qm));
    }
    // Qt's translation first: the module's, installed after it, is searched before it and so fills its gaps.
    state.qtTranslator = InstallQtTranslation(QtLanguageOfModule(moduleName));
    QCoreApplication::installTranslator(translator);
    InstallTextTranslator(&TranslateWithInstalledTranslators);
    state.name = moduleName;
    state.translator = translator;
    return true;
}

QString LanguageModule::LoadedName() {
    return State().name;
}

QTranslator* LanguageModule::Translator() {
    return State().translator;
}

QTranslator* LanguageModule::QtTranslator() {
    return State().qtTranslator;
}

QString LanguageModule::ResourcePath(const QString& relativePath) {
    const Loaded& state = State();
    if (!state.name.isEmpty()) {
        const QString own = QStringLiteral(":/%1/%2").arg(state.name, relativePath);
        if (QFile::exists(own))
            return own;
    }
    return QStringLiteral(":/") + relativePath;
}
