// The object selection dialog.
#include "dialogs/structural/ObjectSelectionDlg.h"

#include "document/CDravDoc.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "element/VexaBeam.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawDistributed.h"
#include "graphics/DrawImperfection.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawNodeLoad.h"
#include "graphics/DrawPointLoad.h"
#include "graphics/DrawSupport.h"
#include "graphics/DrawTLoad.h"
#include "model/Node.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"
#include "ui_ObjectSelectionDlg.h"

#include <QListWidget>

#include <cstdio>
#include <typeinfo>

namespace {

// The formats of the lines: the drawing's second coordinate is shown as z.
std::wstring Format(const wchar_t* format, double a, double b) {
    // Both overloads format into a fixed buffer: two coordinates here, four in the larger one
    // below. Two decimals are shown, so 1.005 and 1.0049 can look alike in the list.
    wchar_t text[128];
    std::swprintf(text, std::size(text), format, a, b);
    return text;
}

std::wstring Format(const wchar_t* format, double a, double b, double c, double d) {
    wchar_t text[256];
    std::swprintf(text, std::size(text), format, a, b, c, d);
    return text;
}

// The three formats differ in their leading blank and in comma or semicolon. For (0, 0) and (3, 4)
// this one gives "x = 0.00, z = 0.00; x = 3.00, z = 4.00".
constexpr const wchar_t* TwoPointsComma = L"x = %.2f, z = %.2f; x = %.2f, z = %.2f";
constexpr const wchar_t* TwoPoints = L" x = %.2f; z = %.2f; x = %.2f; z = %.2f";
constexpr const wchar_t* OnePoint = L" x = %.2f; z = %.2f";

// The node's name followed by its position. The format must take exactly two doubles and bring its
// own leading blank, since none is added after the name. A null node gives an empty text, so the
// caller's line then shows just the kind.
std::wstring NodeLine(const Node* node, const wchar_t* format) {
    if (!node)
        return {};
    const Pt p = node->GetPosition();
    return node->GetName() + Format(format, p.x, p.y);
}

// A load symbol: the loaded element or node and the load; a load missing from the model leaves out the
// carrier's name and keeps the blank.
std::wstring LoadLine(bool found, const std::wstring& carrier, const std::wstring& load) {
    // With carrier "B2" and load "L1" the result is " B2 L1"; with found false it is "  L1". The
    // leading blank is why LineOf passes the bare GUI text here and not the result of kind, which
    // already ends in a blank.
    return L" " + (found ? carrier : std::wstring()) + L" " + load;
}

} // namespace

ObjectSelectionDlg::ObjectSelectionDlg(CDravDoc* document, QWidget* parent)
    : Dialog(parent), document(document) {
    // The form object is a temporary: the controls it creates belong to this dialog and are looked
    // up by their number afterwards.
    Ui::ObjectSelectionDlg().setupUi(this);
    if (auto* list = FindControlAs<QListWidget>(this, 1249))
        connect(list, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

void ObjectSelectionDlg::DoDataExchange(DataExchange& dx) {
    // The row number alone is exchanged; GetChosenObject turns it into an object through listed.
    dx.ComboIndex(1249, chosen);
}

std::wstring ObjectSelectionDlg::LineOf(const CDravDoc& doc, DrawObj& object) {
    // typeid gives the object's own class, so an object of a derived class does not match the
    // branch of its base. A new drawing class needs its own branch here, or it is left out of the
    // list.
    const std::type_info& type = typeid(object);
    // The kind's name from the GUI texts with a blank after it. This blank keeps the line
    // non-empty even when the rest is missing, so OnInitDialog still lists the object.
    const auto kind = [&doc](int text) { return doc.GetGuiText(text) + L" "; };
    if (type == typeid(DrawLine)) {
        const auto& o = static_cast<DrawLine&>(object);
        return kind(49) + Format(TwoPointsComma, o.startPoint.x, o.startPoint.y, o.endPoint.x, o.endPoint.y);
    }
    if (type == typeid(DrawRect)) {
        const auto& o = static_cast<DrawRect&>(object);
        // A rectangle is placed by its midpoint, not by a corner. The blank from kind and the one
        // opening OnePoint give two blanks between name and position.
        return kind(174) + Format(OnePoint, o.midPt.x, o.midPt.y);
    }
    if (type == typeid(DrawPolyLine)) {
        const auto& o = static_cast<DrawPolyLine&>(object);
        // Tested first because front and back need at least one vertex. A polyline without
        // vertices is still listed, by its kind alone.
        if (o.vertices.empty())
            return kind(124);
        // The first and last vertices stand for the whole polyline; those between are not shown,
        // and with a single vertex both positions are the same.
        const Pt& a = o.vertices.front();
        const Pt& b = o.vertices.back();
        return kind(124) + Format(TwoPoints, a.x, a.y, b.x, b.y);
    }
    if (type == typeid(DrawGraph)) {
        const auto& o = static_cast<DrawGraph&>(object);
        return kind(144) + Format(TwoPoints, o.startPoint.x, o.startPoint.y, o.endPoint.x, o.endPoint.y);
    }
    if (type == typeid(DrawPoint)) {
        const auto& o = static_cast<DrawPoint&>(object);
        return kind(50) + Format(OnePoint, o.x, o.y);
    }
    if (type == typeid(DrawCircle) || type == typeid(DrawArc)) {
        const auto& o = static_cast<DrawArc&>(object);
        // Circle and arc share the branch and both show their centre; they differ in the text
        // number alone, 146 for a circle and 147 for an arc.
        return kind(type == typeid(DrawCircle) ? 146 : 147) + Format(OnePoint, o.center.x, o.center.y);
    }
    if (type == typeid(DrawTxt)) {
        const auto& o = static_cast<DrawTxt&>(object);
        return kind(51) + Format(OnePoint, o.insertionPoint.x, o.insertionPoint.y);
    }
    if (type == typeid(DrawLinearDimension))
        return kind(149) + static_cast<DrawLinearDimension&>(object).GetDisplayText();
    if (type == typeid(DrawNode))
        return kind(104) + L" " + NodeLine(static_cast<DrawNode&>(object).GetNode(), OnePoint);
    if (type == typeid(DrawSupport))
        return kind(53) + NodeLine(static_cast<DrawSupport&>(object).GetNode(), L" x = %.2f, z = %.2f");
    if (type == typeid(DrawBeam)) {
        const auto& o = static_cast<DrawBeam&>(object);
        // The beam and each of its end nodes may be null; a missing one leaves its name empty. A
        // beam "B1" from "N1" to "N2" reads "B1;  N1 N2" after the kind, and "B1;   " when both
        // nodes are missing.
        const VexaBeam* beam = o.GetBeam();
        const Node* start = beam ? beam->GetStartNode() : nullptr;
        const Node* end = beam ? beam->GetEndNode() : nullptr;
        return kind(52) + o.GetName() + L";  " + (start ? start->GetName() : std::wstring()) + L" " +
               (end ? end->GetName() : std::wstring());
    }
    if (type == typeid(DrawDistributed)) {
        // The load branches from here on work alike: a null load or imperfection tells LoadLine to
        // drop the carrier's name, while the load's own name is still shown.
        const auto& o = static_cast<DrawDistributed&>(object);
        return doc.GetGuiText(55) + LoadLine(o.GetLoad() != nullptr, o.GetBeamName(), o.GetName());
    }
    if (type == typeid(DrawImperfection)) {
        const auto& o = static_cast<DrawImperfection&>(object);
        return doc.GetGuiText(57) + LoadLine(o.GetImperfection() != nullptr, o.GetBeamName(), o.GetName());
    }
    if (type == typeid(DrawNodeLoad)) {
        const auto& o = static_cast<DrawNodeLoad&>(object);
        return doc.GetGuiText(58) + LoadLine(o.GetLoad() != nullptr, o.GetOwnerName(), o.GetLoadName());
    }
    if (type == typeid(DrawPointLoad)) {
        const auto& o = static_cast<DrawPointLoad&>(object);
        return doc.GetGuiText(54) + LoadLine(o.GetLoad() != nullptr, o.GetOwnerName(), o.GetLoadName());
    }
    if (type == typeid(DrawTLoad)) {
        const auto& o = static_cast<DrawTLoad&>(object);
        return doc.GetGuiText(56) + LoadLine(o.GetLoad() != nullptr, o.GetBeamName(), o.GetName());
    }
    return {};
}

bool ObjectSelectionDlg::OnInitDialog() {
    auto* list = FindControlAs<QListWidget>(this, 1249);
    // Without the list or the document nothing is filled, and the base class's initialisation is
    // not run.
    if (!list || !document)
        return false;
    // The list and listed are emptied together and grow together below, so that row n of the list
    // belongs to listed[n].
    list->clear();
    listed.clear();
    for (int i = 0; i < document->GetObjectCount(); ++i) {
        DrawObj* object = document->GetObject(i);
        if (!object->selected)
            continue;
        // An object without a line is skipped in both containers. With selected objects A, B and
        // C, where B has no line, the rows are 0 for A and 1 for C, and choosing row 1 gives C.
        const std::wstring line = LineOf(*document, *object);
        if (line.empty())
            continue;
        list->addItem(ToQString(line));
        listed.push_back(object);
    }
    // Set before the base class's initialisation, so that the first line is the preselected one.
    chosen = 0;
    return Dialog::OnInitDialog();
}

DrawObj* ObjectSelectionDlg::GetChosenObject() const {
    // The range test covers -1 for no row and also an empty list, where chosen is 0 but listed has
    // no element 0. The pointer refers to an object of the document and is not owned by the
    // caller.
    return chosen >= 0 && chosen < static_cast<int>(listed.size()) ? listed[static_cast<std::size_t>(chosen)]
                                                                   : nullptr;
}
