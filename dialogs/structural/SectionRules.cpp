// The section page's values and changes.
#include "dialogs/structural/SectionRules.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "core/Pi.h"
#include "model/FrameModel.h"
#include "model/ReportSettings.h"
#include "sections/ConcreteSectionT.h"
#include "sections/SteelSectionI.h"
#include "sections/TimberSectionRect.h"

#include <memory>

namespace {
constexpr int RotatedText = 284;

void MarkChanged(CDravDoc& doc) {
    doc.SetModifiedFlag(true);
    doc.model.SetResultsValid(false);
}

int AddAndIndex(CDravDoc& doc, std::unique_ptr<Section> section) {
    if (!doc.model.AddSection(std::move(section)))
        return -1;
    MarkChanged(doc);
    return doc.model.GetSectionCount() - 1;
}
} // namespace

SectionDisplay DisplayOfSection(Section& s, const ReportSettings& report) {
    if (s.Type == Section::TypeConcreteRect)
        static_cast<ConcreteSection&>(s).UpdateProperties();
    else if (s.Type == Section::TypeConcreteT)
        static_cast<ConcreteSection&>(s).UpdateBendingProperties();
    SectionDisplay d;
    d.Ax = static_cast<float>(s.GetA() * 1e4);
    if (!s.IsRotated()) {
        d.Avz = static_cast<float>(s.GetAvz() * 1e4);
        d.h = static_cast<float>(s.h * 100);
        d.b = static_cast<float>(s.b * 100);
        d.Iyy = static_cast<float>(s.GetIy() * 1e8);
        d.Syy = static_cast<float>(s.GetSy() * 1e6);
    } else {
        d.Avz = static_cast<float>(s.GetAvy() * 1e4);
        d.h = static_cast<float>(s.b * 100);
        d.b = static_cast<float>(s.h * 100);
        d.Iyy = static_cast<float>(s.GetIz() * 1e8);
        d.Syy = static_cast<float>(s.GetSz() * 1e6);
    }
    d.showWidth = s.Type != Section::TypeGeneric;
    if (s.Type == Section::TypeSteelI)
        if (const auto* i = dynamic_cast<const SteelSectionI*>(&s); i && i->IsHalfSection())
            d.h *= 0.5f;
    if (s.Type == Section::TypeConcreteT)
        if (const auto* t = dynamic_cast<const ConcreteSectionT*>(&s))
            d.b = static_cast<float>(t->beff * 100);
    d.seriesLine = report.GetSeriesName(s.Series, -1);
    if (s.IsRotated())
        d.seriesLine += L", " + report.GetText(RotatedText);
    return d;
}

std::wstring SectionListEntry(const Section& section) {
    return section.GetSeries() + L" " + section.GetName();
}

GeneralSectionValues GeneralValuesOfSection(const Section& s) {
    GeneralSectionValues v;
    v.Ax = static_cast<float>(s.A * 1e4);
    v.Avz = static_cast<float>(s.Avz * 1e4);
    v.h = static_cast<float>(s.h * 100);
    v.zs = static_cast<float>(s.zs * 100);
    v.Iyy = static_cast<float>(s.Iy * 1e8);
    return v;
}

void WriteGeneralSection(const GeneralSectionValues& v, Section& s) {
    s.h = v.h / 100.0;
    s.b = 1.0;
    s.zs = v.zs / 100.0;
    s.ys = 0.5;
    s.A = v.Ax * 1e-4;
    s.Avy = s.Avz = v.Avz * 1e-4;
    s.It = s.Iy = s.Iz = v.Iyy * 1e-8;
}

SolidValues RectangleValues(float h, float b) {
    SolidValues v;
    v.Ax = h * b;
    v.Avz = v.Ax / 1.2f;
    v.Iyy = b * h * h * h / 12;
    return v;
}

SolidValues CircleValues(float d) {
    const float pi = static_cast<float>(Pi13);
    const float r = d * 0.5f;
    SolidValues v;
    v.Ax = pi * r * r;
    v.Avz = 0.844f * v.Ax;
    v.Iyy = pi * 0.25f * r * r * r * r;
    return v;
}

int AddGeneralSection(CDravDoc& doc, const GeneralSectionValues& values) {
    auto section = std::make_unique<Section>();
    section->Series = L"SE";
    section->Name = doc.model.MakeSectionName();
    WriteGeneralSection(values, *section);
    return AddAndIndex(doc, std::move(section));
}

int AddTimberSection(CDravDoc& doc, float hCm, float bCm) {
    auto section = std::make_unique<TimberSectionRect>();
    section->h = hCm / 100.0;
    section->b = bCm / 100.0;
    section->Series = L"TS";
    section->Name = doc.model.MakeTimberSectionName();
    return AddAndIndex(doc, std::move(section));
}

StandardSectionResult AddStandardSection(CDravDoc& doc, const SteelSectionChoice& choice) {
    Section* library = doc.model.FindLibrarySection(choice.series, choice.label, choice.coldFormed);
    if (!library)
        return StandardSectionResult::NotInLibrary;
    std::unique_ptr<Section> copy(library->Clone());
    copy->SetRotated(choice.rotated);
    if (choice.rotated)
        copy->Name += L"zz";
    if (auto* i = dynamic_cast<SteelSectionI*>(copy.get()); i && copy->Type == Section::TypeSteelI) {
        i->HalfSection = choice.half;
        if (choice.half)
            copy->Name += L"h";
    }
    if (doc.model.HasSection(choice.series, copy->Name)) {
        ShowMessage(doc.GetGuiText(207));
        return StandardSectionResult::AlreadyInModel;
    }
    return AddAndIndex(doc, std::move(copy)) >= 0 ? StandardSectionResult::Added
                                                  : StandardSectionResult::NotInLibrary;
}

bool DeleteSectionAt(CDravDoc& doc, int index) {
    const Section* section = doc.model.GetSection(index);
    if (!section)
        return false;
    if (doc.model.IsSectionUsed(section->Series, section->Name)) {
        ShowMessage(doc.GetGuiText(95));
        return false;
    }
    const std::wstring series = section->Series, name = section->Name;
    if (!doc.model.RemoveSection(series, name))
        return false;
    MarkChanged(doc);
    return true;
}
