// The linear dimension page.
#include "dialogs/drafting/LinearDimensionPg.h"

#include "core/TextStream.h"
#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingLists.h"
#include "dialogs/drafting/DraftingRules.h"
#include "dialogs/drafting/EntryApply.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "ui_LinearDimensionPg.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidget>

LinearDimensionPg::LinearDimensionPg() : ui(std::make_unique<Ui::LinearDimensionPg>()) {
    ui->setupUi(this);
    for (int id : {1436, 1437})
        connect(Control<QAbstractButton>(id), &QAbstractButton::clicked, this, [this] {
            UpdateData(true);
            UpdateControls();
        });
    connect(Control<QAbstractButton>(1157), &QAbstractButton::clicked, this, [this] { OnApply(); });
    auto* edit = Control<QLineEdit>(1112);
    grid = std::make_unique<SpecialCharacterGrid>(
        Control<QTableWidget>(1495), GridColumns,
        [this, edit](const QString& character) {
            edit->setFocus();
            edit->insert(character);
            UpdateData(true);
        },
        [edit] { edit->setFocus(); });
}

LinearDimensionPg::~LinearDimensionPg() = default;

void LinearDimensionPg::DoDataExchange(DataExchange& dx) {
    dx.Float(1423, firstX);
    dx.Float(1424, firstY);
    dx.Float(1425, secondX);
    dx.Float(1426, secondY);
    dx.Float(1431, lineX);
    dx.Float(1432, lineY);
    dx.Radio(1427, kind);
    dx.Float(1005, angle);
    dx.Check(1436, centred);
    dx.Float(1433, textX);
    dx.Float(1434, textY);
    dx.Check(1437, automaticText);
    // The document file keeps the text on a line of its own.
    dx.Text(1112, text);
    dx.MaxChars(1112, text, static_cast<int>(MaxLineTextUnits));
}

void LinearDimensionPg::OnInitDialog() {
    UpdateData(false);
    Control<QWidget>(1157)->setVisible(view != nullptr);
    UpdateControls();
    grid->Fill();
}

void LinearDimensionPg::UpdateControls() {
    Control<QWidget>(1112)->setEnabled(!automaticText);
    Control<QWidget>(1495)->setVisible(!automaticText);
    for (int id : {1433, 1434})
        Control<QWidget>(id)->setEnabled(!centred);
}

void LinearDimensionPg::OnGridClicked(int row, int column) {
    grid->OnCellClicked(row, column);
}

bool LinearDimensionPg::OnApply() {
    if (!view)
        return DraftingPage::OnApply();
    ApplyEntryPage(*this, [this](CDravDoc& doc, DrawView& drawView) {
        auto dimension = std::make_unique<DrawLinearDimension>(&doc);
        if (const DimensionStyle* style = doc.GetDimensionStyle(doc.currentDimensionStyle))
            dimension->SetDimensionStyleName(style->GetName());
        if (const TextStyle* style = doc.GetTextStyle(doc.currentTextStyle))
            dimension->SetTextStyleName(style->name);
        dimension->SetKind(kind);
        dimension->SetFirstPoint(drawView.UcsToWorld(Pt(firstX, firstY, 0)));
        dimension->SetSecondPoint(drawView.UcsToWorld(Pt(secondX, secondY, 0)));
        if (kind == 3)
            dimension->rotationAngle = angle;
        dimension->SetDimensionLinePosition(drawView.UcsToWorld(Pt(lineX, lineY, 0)));
        if (centred)
            dimension->ResetTextPosition();
        else
            dimension->SetTextPosition(drawView.UcsToWorld(Pt(textX, textY, 0)));
        dimension->SetText(automaticText ? std::wstring() : text);
        return EntryObject{std::move(dimension), nullptr};
    });
    return true;
}

void LinearDimensionPg::Edit(LinearDimensionPage& values) {
    edited = &values;
    firstX = values.firstX;
    firstY = values.firstY;
    secondX = values.secondX;
    secondY = values.secondY;
    lineX = values.lineX;
    lineY = values.lineY;
    kind = values.orientation;
    angle = values.angle;
    centred = values.centered ? 1 : 0;
    textX = values.textX;
    textY = values.textY;
    automaticText = values.automaticText ? 1 : 0;
    text = values.text;
}

void LinearDimensionPg::OnOK() {
    if (!edited)
        return;
    edited->firstX = firstX;
    edited->firstY = firstY;
    edited->secondX = secondX;
    edited->secondY = secondY;
    edited->lineX = lineX;
    edited->lineY = lineY;
    edited->orientation = kind;
    edited->angle = angle;
    edited->centered = centred != 0;
    edited->textX = textX;
    edited->textY = textY;
    edited->automaticText = automaticText != 0;
    edited->text = text;
}
