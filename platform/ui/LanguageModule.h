// The GUI language module: a shared library "velmo.<lang>.so" in the program folder that embeds, as Qt
// resources under ":/velmo.<lang>/", the translation of every form, menu and string and the few files
// that differ. It is loaded by name from the program folder only, kept loaded until exit, and its translator
// is installed, after Qt's own translation of that language (for Qt's dialogs) where this system has one;
// the program's fixed texts (platform/sys/Translation.h) follow it. Without it the user interface stays
// English.
#pragma once

#include <QString>

class QTranslator;

// The module of a GUI language number (1 German, 2 Serbian, 3 Chinese, 4 Italian, 5 Spanish); empty for
// English and unknown numbers.
QString ModuleNameOfLanguage(int language);

class LanguageModule {
public:
    // Loads programFolder/moduleName.so and installs its translation. False, with the reason in error, when
    // the folder is not absolute, the file is missing or not a loadable library, or holds no translation.
    // Only one module is loaded per run: a later call for another module fails.
    static bool Load(const QString& programFolder, const QString& moduleName, QString* error = nullptr);

    // The name of the loaded module; empty when none is.
    static QString LoadedName();
    // The installed translator; nullptr when no module is loaded.
    static QTranslator* Translator();
    // Qt's translation installed with the module; nullptr when none is (no module, or none for its language).
    static QTranslator* QtTranslator();
    // The resource path of a program resource ("images/print.svg", "commands.json"): the module's own copy
    // when it has one, else the program's.
    static QString ResourcePath(const QString& relativePath);
};
