// The text style manager.
#include "dialogs/drafting/TxtStyleDlg.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/ColorDlg.h"
#include "dialogs/drafting/EditDlg.h"
#include "dialogs/drafting/TableRules.h"
#include "drafting/DraftingSettings.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Choosers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"
#include "ui_TxtStyleDlg.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <cstdlib>

TxtStyleDlg::TxtStyleDlg(CDravDoc* doc, QWidget* parent) : DrawingTableDlg(doc, parent) {
    Ui::TxtStyleDlg().setupUi(this);
    if (auto* byLayer = FindControlAs<QAbstractButton>(this, 1063))
        connect(byLayer, &QAbstractButton::clicked, this, [this] { OnColorByLayer(); });
}

bool TxtStyleDlg::OnInitDialog() {
    scale = DraftingSettings::TxtStyleScale;
    return DrawingTableDlg::OnInitDialog();
}

void TxtStyleDlg::DoDataExchange(DataExchange& dx) {
    DrawingTableDlg::DoDataExchange(dx);
    dx.Float(1011, scale);
    dx.MinMax(1011, scale, 0.001, 1000.0);
}

std::vector<DrawingTableDlg::Column> TxtStyleDlg::Columns() const {
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    return {{62, L"", Qt::AlignLeft, 100}, {22, L" [mm]", centre, 70}, {23, L"", centre, 60},
            {25, L"", centre, 60},         {26, L"", centre, 50},      {27, L"", centre, 50},
            {28, L"", centre, 60},         {29, L"", centre, 48},      {30, L"", centre, 100}};
}

int TxtStyleDlg::UserStyleCount() const {
    return GetActiveDocument()->GetFirstApplicationTextStyleIndex();
}

std::vector<std::wstring> TxtStyleDlg::EntryNames() const {
    std::vector<std::wstring> names;
    for (int i = 0; i < UserStyleCount(); ++i)
        names.push_back(GetActiveDocument()->GetTextStyle(i)->name);
    return names;
}

std::vector<std::wstring> TxtStyleDlg::Cells(const std::wstring& name) const {
    CDravDoc& doc = *GetActiveDocument();
    const TextStyle* s = doc.FindTextStyle(name);
    if (!s)
        return {};
    return {FixedText(s->height * 1000, 2),
            FixedText(s->width * 1000, 2),
            doc.GetColorName(s->colour),
            std::to_wstring(s->weight),
            FlagMark(s->italic),
            FlagMark(s->underline),
            FlagMark(s->modelSpace),
            s->logFont.faceName};
}

TextStyle* TxtStyleDlg::CurrentStyle() const {
    CDravDoc& doc = *GetActiveDocument();
    return doc.GetTextStyle(doc.currentTextStyle);
}

std::wstring TxtStyleDlg::CurrentEntry() const {
    const TextStyle* style = CurrentStyle();
    return style ? style->name : std::wstring();
}

void TxtStyleDlg::SetCurrentEntry(const std::wstring& name) {
    GetActiveDocument()->currentTextStyle = GetActiveDocument()->FindTextStyleIndex(name);
}

bool TxtStyleDlg::CanDelete() const {
    return CanDeleteEntry(GetActiveDocument()->currentTextStyle, UserStyleCount());
}

bool TxtStyleDlg::AskNumber(int label, float& value, float minimum, float maximum) {
    EditDlg editor(this);
    editor.label = GuiText(label);
    editor.value = value;
    editor.minimum = minimum;
    editor.maximum = maximum;
    if (editor.DoModal() != 1)
        return false;
    value = editor.value;
    return true;
}

void TxtStyleDlg::EditCell(int column) {
    TextStyle* style = CurrentStyle();
    if (!style)
        return;
    switch (column) {
    case 1:
    case 2: {
        double& size = column == 1 ? style->height : style->width;
        float millimetres = static_cast<float>(size * 1000);
        if (AskNumber(column == 1 ? 151 : 152, millimetres, 1, 100))
            if (const std::optional<double> metres = TextSizeMetres(millimetres))
                size = *metres;
        break;
    }
    case 3: {
        ColorDlg chooser(this, GetActiveDocument());
        chooser.colour = style->colour;
        if (chooser.DoModal() == 1)
            style->colour = chooser.GetColor();
        break;
    }
    case 4: {
        float weight = static_cast<float>(style->weight);
        if (AskNumber(150, weight, 0, 1000))
            style->weight = static_cast<int>(weight);
        break;
    }
    case 5:
        style->italic = !style->italic;
        break;
    case 6:
        style->underline = !style->underline;
        break;
    case 7:
        style->modelSpace = !style->modelSpace;
        FillList();
        break;
    case 8:
        OnChooseFont();
        break;
    default:
        break;
    }
}

void TxtStyleDlg::OnChooseFont() {
    CDravDoc* doc = GetActiveDocument();
    TextStyle* style = doc && doc->GetFirstView() ? CurrentStyle() : nullptr;
    if (!style)
        return;
    // The font height is in screen pixels, the chooser's sizes in points.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const int oldHeight = std::abs(style->logFont.height);
    QFont font(ToQString(style->logFont.faceName));
    if (oldHeight > 0)
        font.setPointSizeF(oldHeight * 72.0 / dpi);
    font.setItalic(style->logFont.italic);
    font.setUnderline(style->logFont.underline);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(style->logFont.weight, 1, 1000)));
    if (!ChooseFont(this, font))
        return;
    style->logFont.faceName = ToWString(font.family()).substr(0, gfx::Font::MaxFaceName);
    const int newHeight = static_cast<int>(std::lround(font.pointSizeF() * dpi / 72.0));
    if (oldHeight != 0 && newHeight != 0 && newHeight != oldHeight) {
        const double factor = static_cast<double>(newHeight) / oldHeight;
        style->height *= factor;
        style->width *= factor;
        style->logFont.height = style->logFont.height < 0 ? -newHeight : newHeight;
    }
    style->italic = style->logFont.italic = font.italic();
    style->underline = style->logFont.underline = font.underline();
    style->weight = style->logFont.weight = font.weight();
}

void TxtStyleDlg::OnColorByLayer() {
    TextStyle* style = GetActiveDocument() ? CurrentStyle() : nullptr;
    if (!style)
        return;
    style->colour = -1;
    FillList();
    GetActiveDocument()->SetModifiedFlag(true);
}

void TxtStyleDlg::OnNew() {
    CDravDoc* doc = GetActiveDocument();
    const TextStyle* current = doc ? CurrentStyle() : nullptr;
    if (!current)
        return;
    TextStyle style;
    style.height = current->height;
    style.width = current->width;
    style.angle = current->angle;
    style.italic = current->italic;
    style.underline = current->underline;
    style.weight = current->weight;
    style.modelSpace = current->modelSpace;
    style.name = doc->MakeUniqueTextStyleName();
    doc->AddTextStyle(style);
    doc->currentTextStyle = doc->GetFirstApplicationTextStyleIndex() - 1;
    doc->SetModifiedFlag(true);
    FillList();
}

void TxtStyleDlg::OnDelete() {
    CDravDoc* doc = GetActiveDocument();
    const int count = doc ? UserStyleCount() : 0;
    if (count < 2 || !CanDelete())
        return;
    doc->DeleteTextStyle(CurrentEntry());
    doc->currentTextStyle = CurrentAfterDelete(doc->currentTextStyle, count);
    doc->SetModifiedFlag(true);
    FillList();
}

bool TxtStyleDlg::HasEntry(const std::wstring& name) const {
    return GetActiveDocument()->HasTextStyle(name);
}

void TxtStyleDlg::RenameEntry(const std::wstring& oldName, const std::wstring& newName) {
    CDravDoc& doc = *GetActiveDocument();
    if (doc.RenameTextStyle(oldName, newName))
        doc.currentTextStyle = doc.FindTextStyleIndex(newName);
}
