// The texts of Qt's own dialogs that Qt's Italian translation leaves in English, in Qt's contexts: lupdate
// reads this list into velmo_it.ts, so the module translates them. Read by lupdate only, never compiled.
static const char* const qtDialogTexts[] = {
    QT_TRANSLATE_NOOP("QColorDialog", "&Sat:"),
    QT_TRANSLATE_NOOP("QColorDialog", "&Val:"),
};
