// The steel section table, dimensions, label rules and the section edit.
#include "dialogs/structural/SteelSections.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "model/FrameModel.h"
#include "platform/sys/Translation.h"
#include "sections/SteelSectionHollowRect.h"
#include "sections/SteelSectionI.h"
#include "sections/SteelSectionIPN.h"
#include "sections/SteelSectionO.h"
#include "sections/SteelSectionT.h"

#include <algorithm>
#include <iterator>

namespace {

//                  type  b      tf     tw     r      r2     r3     t      cold   half   207          301 bend
constexpr SteelTypeLayout Layouts[] = {
    {2, true, true, true, true, false, false, false, false, true, 1069, 1075, 1069, 1082, true},
    {3, false, true, false, false, false, false, true, false, false, 1068, 0, 1068, 0, false},
    {4, false, true, false, false, false, false, true, true, false, 1071, 0, 1071, 0, false},
    {5, true, true, false, false, false, false, true, true, false, 1070, 0, 1070, 0, true},
    {6, true, true, true, true, true, false, false, false, false, 1078, 0, 1078, 0, true},
    {7, true, true, true, true, true, false, false, false, false, 1072, 0, 1080, 0, true},
    {8, true, true, true, true, false, false, false, false, false, 1074, 0, 1081, 0, true},
    {9, true, true, true, true, true, true, false, false, false, 1079, 0, 1079, 0, false},
};

float Mm(double metres) {
    return static_cast<float>(metres * 1000);
}

double Metres(float mm) {
    return mm * 0.001;
}

bool EndsInZz(const std::wstring& label) {
    return label.size() >= 2 && label.compare(label.size() - 2, 2, L"zz") == 0;
}

} // namespace

const SteelTypeLayout* SteelLayoutOf(int type) {
    const auto it = std::find_if(std::begin(Layouts), std::end(Layouts),
                                 [type](const SteelTypeLayout& l) { return l.type == type; });
    return it == std::end(Layouts) ? nullptr : &*it;
}

SteelDimensions SteelDimensionsOf(const Section& s) {
    SteelDimensions d;
    d.h = Mm(s.h);
    d.b = Mm(s.b);
    if (const auto* i = dynamic_cast<const SteelSectionI*>(&s)) {
        d.tf = Mm(i->tf);
        d.tw = Mm(i->tw);
        d.r = Mm(i->r);
        if (i->IsHalfSection())
            d.h *= 0.5f;
    }
    if (const auto* ipn = dynamic_cast<const SteelSectionIPN*>(&s))
        d.r2 = Mm(ipn->r2);
    if (const auto* t = dynamic_cast<const SteelSectionT*>(&s)) {
        d.tf = Mm(t->tf);
        d.tw = Mm(t->tw);
        d.r = Mm(t->r1);
        d.r2 = Mm(t->r2);
        d.r3 = Mm(t->r3);
    }
    if (const auto* o = dynamic_cast<const SteelSectionO*>(&s))
        d.tf = Mm(o->t);
    if (const auto* hollow = dynamic_cast<const SteelSectionHollowRect*>(&s))
        d.tf = Mm(hollow->t);
    return d;
}

std::wstring AdjustSteelLabel(std::wstring label, bool bend) {
    std::replace(label.begin(), label.end(), L' ', L'_');
    if (label.size() > 2) {
        if (bend && !EndsInZz(label))
            label += L"zz";
        else if (!bend && EndsInZz(label))
            label.resize(label.size() - 2);
    }
    return label;
}

int ApplySteelSectionEdit(CDravDoc& doc, Section& section, const SteelSectionEdit& edit) {
    std::wstring label = edit.label;
    std::replace(label.begin(), label.end(), L' ', L'_');
    if (label.size() < 2) {
        ShowMessage(doc.GetGuiText(207));
        return 207;
    }
    label = AdjustSteelLabel(label, edit.bend);
    const std::wstring oldName = section.Name, oldSeries = section.Series;
    FrameModel& model = doc.model;
    if (label != oldName && model.HasSection(edit.series, label)) {
        ShowMessage(TranslateText("Messages", "Label is used, already."));
        return -1;
    }
    section.Name = label;
    if (label != oldName)
        for (int i = 0; i < model.GetBeamCount(); ++i) {
            VexaBeam* beam = model.GetBeam(i);
            if (beam->GetSectionName() == oldName && beam->GetSectionSeries() == oldSeries)
                beam->SetSection(oldSeries, label);
        }

    const SteelDimensions& d = edit.dimensions;
    section.h = Metres(d.h);
    section.b = Metres(d.b);
    switch (section.Type) {
    case Section::TypeSteelI:
        if (auto* i = dynamic_cast<SteelSectionI*>(&section)) {
            i->tf = Metres(d.tf);
            i->tw = Metres(d.tw);
            i->r = Metres(d.r);
            if (i->IsHalfSection()) {
                section.h = Metres(d.h * 2);
                section.SetRotated(false);
            } else {
                section.SetRotated(edit.bend);
            }
        }
        break;
    case Section::TypeSteelO:
        if (auto* o = dynamic_cast<SteelSectionO*>(&section))
            o->t = Metres(d.tf);
        section.b = section.h;
        break;
    case Section::TypeSteelHollowSquare:
    case Section::TypeSteelHollowRect:
        if (auto* hollow = dynamic_cast<SteelSectionHollowRect*>(&section))
            hollow->t = Metres(d.tf);
        if (section.Type == Section::TypeSteelHollowSquare)
            section.b = section.h;
        else
            section.SetRotated(edit.bend);
        break;
    case Section::TypeSteelIPN:
    case Section::TypeSteelU:
    case Section::TypeSteelUPE:
        if (auto* i = dynamic_cast<SteelSectionI*>(&section)) {
            i->tf = Metres(d.tf);
            i->tw = Metres(d.tw);
            i->r = Metres(d.r);
        }
        if (auto* ipn = dynamic_cast<SteelSectionIPN*>(&section))
            ipn->r2 = Metres(d.r2);
        section.SetRotated(edit.bend);
        break;
    case Section::TypeSteelT:
        if (auto* t = dynamic_cast<SteelSectionT*>(&section)) {
            t->tf = Metres(d.tf);
            t->tw = Metres(d.tw);
            t->r1 = Metres(d.r);
            t->r2 = Metres(d.r2);
            t->r3 = Metres(d.r3);
        }
        break;
    default:
        break;
    }
    doc.SetModifiedFlag(true);
    model.SetResultsValid(false);
    return 0;
}
