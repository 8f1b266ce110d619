// The text page.
#include "dialogs/drafting/TextProp.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/drafting/DraftingLists.h"
#include "dialogs/drafting/DraftingRules.h"
#include "dialogs/drafting/EntryApply.h"
#include "drafting/DrawTxt.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "drafting/TextStyle.h"
#include "platform/sys/Process.h"
#include "platform/sys/Profile.h"
#include "platform/ui/DataExchange.h"
#include "ui_TextProp.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextCursor>

std::wstring CharacterMapProgram() {
    return ActiveProfile().GetProfileString(L"Settings", L"CharacterMapPath", L"gucharmap");
}

TextProp::TextProp() : ui(std::make_unique<Ui::TextProp>()) {
    ui->setupUi(this);
    connect(Control<QAbstractButton>(1462), &QAbstractButton::clicked, this,
            [this] { OnSpecialCharacters(); });
    connect(Control<QAbstractButton>(1469), &QAbstractButton::clicked, this, [this] { OnCharacterMap(); });
    connect(Control<QAbstractButton>(1456), &QAbstractButton::clicked, this, [this] { OnPaste(); });
    connect(Control<QAbstractButton>(1166), &QAbstractButton::clicked, this, [this] { OnApply(); });
    auto* edit = Control<QPlainTextEdit>(1112);
    // The character replaces the text's selection; the field is read back from the edit, which is not
    // written again, so that the caret stays after the character for the next one.
    grid = std::make_unique<SpecialCharacterGrid>(
        Control<QTableWidget>(1495), GridColumns,
        [this, edit](const QString& character) {
            edit->setFocus();
            edit->insertPlainText(character);
            UpdateData(true);
        },
        [edit] { edit->setFocus(); });
    connect(Control<QPlainTextEdit>(1112), &QPlainTextEdit::textChanged, this, [this] { LimitText(); });
}

TextProp::~TextProp() = default;

void TextProp::DoDataExchange(DataExchange& dx) {
    std::wstring shown = ToLineFeeds(text);
    dx.Text(1112, shown);
    dx.MaxChars(1112, shown, MaxTextLength);
    if (dx.Saving() && !dx.Failed())
        text = ToCrLf(shown);
    dx.Float(1007, x);
    dx.Float(1008, y);
    dx.Float(1005, angle);
    dx.MinMax(1005, angle, -360.0, 360.0);
    dx.Check(1462, specialCharacters);
}

// A plain text edit has no length limit of its own: what goes beyond the limit (in UTF-16 units, a line
// break counting as the two characters it is stored as) is cut off.
void TextProp::LimitText() {
    auto* edit = Control<QPlainTextEdit>(1112);
    const QString shown = edit->toPlainText();
    const int stored = static_cast<int>(shown.size() + shown.count(QLatin1Char('\n')));
    if (stored <= MaxTextLength)
        return;
    int keep = 0;
    for (int units = 0; keep < shown.size(); ++keep) {
        units += shown[keep] == QLatin1Char('\n') ? 2 : 1;
        if (units > MaxTextLength)
            break;
    }
    const QSignalBlocker block(edit);
    edit->setPlainText(shown.left(keep));
    edit->moveCursor(QTextCursor::End);
}

void TextProp::OnInitDialog() {
    Control<QWidget>(1166)->setVisible(view != nullptr);
    grid->Fill();
    UpdateData(false);
    ShowSpecialCharacters();
}

void TextProp::OnSpecialCharacters() {
    UpdateData(true);
    ShowSpecialCharacters();
}

void TextProp::ShowSpecialCharacters() {
    for (int id : {1495, 1469, 1456})
        Control<QWidget>(id)->setVisible(specialCharacters != 0);
}

void TextProp::OnCharacterMap() {
    const std::wstring program = CharacterMapProgram();
    if (program.empty()) {
        ShowMessage(L"No character map program is configured.");
        return;
    }
    if (const int error = StartProgram(program, {}); error != 0)
        ShowMessage(CannotStartProgramMessage(error));
}

void TextProp::OnPaste() {
    auto* edit = Control<QPlainTextEdit>(1112);
    edit->paste();
    edit->setFocus();
}

void TextProp::OnGridClicked(int row, int column) {
    grid->OnCellClicked(row, column);
}

// The text with CR LF as the stored escape; a text of blanks and line breaks only makes nothing. The new
// text takes the document's current text style.
bool TextProp::OnApply() {
    if (!view)
        return DraftingPage::OnApply();
    ApplyEntryPage(*this, [this](CDravDoc& doc, DrawView& drawView) {
        EntryObject made;
        const std::wstring stored = EscapeLineBreaks(text);
        if (!HasVisibleText(stored))
            return made;
        auto created = std::make_unique<DrawTxt>(&doc, drawView.UcsToWorld(Pt(x, y, 0)), stored);
        if (const TextStyle* style = doc.GetTextStyle(doc.currentTextStyle))
            created->SetTextStyleName(style->name);
        created->angle = angle;
        made.created = std::move(created);
        return made;
    });
    return true;
}

void TextProp::Edit(TextPage& values) {
    edited = &values;
    text = values.text;
    x = values.x;
    y = values.y;
    angle = values.angle;
}

void TextProp::OnOK() {
    if (!edited)
        return;
    edited->text = text;
    edited->x = x;
    edited->y = y;
    edited->angle = angle;
}
