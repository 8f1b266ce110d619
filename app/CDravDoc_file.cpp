// CDravDoc: the native document file — the writer, the reader with its file-version rules, the whole-line
// section search and the reader of the drawing sections.
#include "app/CDravDoc.h"

#include "core/ProgramPaths.h"
#include "core/FileAccessError.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/TextStream.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "drafting/RecordIO.h"
#include "platform/sys/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwctype>
#include <fstream>
#include <sstream>
#include <typeinfo>

namespace {
const wchar_t* const Sep = L"  ";
const wchar_t* const EndLine = L"\r\n";

struct DrawingSection {
    const wchar_t* name;
    const wchar_t* legend;
    const std::type_info& type;
    std::unique_ptr<DrawObj> (*make)(CDravDoc* doc);
    int (CDravDoc::*count)() const;
};

template <class T> std::unique_ptr<DrawObj> Make(CDravDoc* doc) {
    auto object = std::make_unique<T>();
    object->SetDocument(doc);
    return object;
}

const DrawingSection DrawingSections[] = {
    {L"[POINTS]", L"x[m]:  z[m]:  Mode  Layer:  Attribute:", typeid(DrawPoint), Make<DrawPoint>,
     &CDravDoc::CountPoints},
    {L"[LINES]", L"From x[m]:  z[m]:  To x[m]:  z[m]:  Layer:  Attribute:", typeid(DrawLine), Make<DrawLine>,
     &CDravDoc::CountLines},
    {L"[RECTANGLES]", L"MidPt x[m]:  z[m]:  Length:  Height:  Angle:  Layer:  Attribute:", typeid(DrawRect),
     Make<DrawRect>, &CDravDoc::CountRectangles},
    {L"[POLYLINES]",
     L"Num of Pt: From x[m]: z[m]:  To x[m]: z[m]: closed: filled: hidden line: HatchPattern: Layer: "
     L"Attribute:",
     typeid(DrawPolyLine), Make<DrawPolyLine>, &CDravDoc::CountPolyLines},
    {L"[GRAPHS]", L"Start Pt  EndPt Size Hatched Positive Up Distances GraphData  Layer:\tAttribute:",
     typeid(DrawGraph), Make<DrawGraph>, &CDravDoc::CountUserGraphs},
    {L"[CIRCLES]", L"x[m]:  z[m]: Radius[m]:  Layer:  Attribute:", typeid(DrawCircle), Make<DrawCircle>,
     &CDravDoc::CountCircles},
    {L"[ARCS]", L"x[m]:  z[m]: Radius[m]: StartAngle: EndAngle:  Layer: Attribute:", typeid(DrawArc),
     Make<DrawArc>, &CDravDoc::CountArcs},
    {L"[LINEARDIMENSIONS]",
     L"Orientation: ExtLineOrigins: DimLineLocation: DimTextLocation: (RotationAngle):  Text: SwitchMeter: "
     L"TextStyle: DimensionStyle: Layer: Attribute:",
     typeid(DrawLinearDimension), Make<DrawLinearDimension>, &CDravDoc::CountLinearDimensions},
    {L"[TEXT]", L"x[m]: z[m]: TextStyle: Layer: Attribute: Angle: Contents:", typeid(DrawTxt), Make<DrawTxt>,
     &CDravDoc::CountTexts},
};

const wchar_t* const PageLegend1 =
    L"Margins Left[m]:  Right[m]:  Top[m]:  Bottom[m]:  Header[m]:  Footer[m]  "
    L"Page in Header: in Footer: Precision:  CSOrigin x[m] y[m]:";
const wchar_t* const PageLegend2 = L"Border: Footer: Header: Titleblock Small: Big: Scale: Orientation: "
                                   L"PSCombatible: Comp: Eng: Prj: Elem:";

void SectionHeader(std::wostream& out, const wchar_t* name, std::initializer_list<const wchar_t*> legends) {
    out << EndLine << name << EndLine;
    for (const wchar_t* legend : legends)
        out << legend << EndLine;
}

// text without white space at either end.
std::wstring Trimmed(const std::wstring& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::iswspace(static_cast<wint_t>(text[begin])))
        ++begin;
    while (end > begin && std::iswspace(static_cast<wint_t>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// Old documents name their model file and their new path by their last three characters ("cad" to "txt").
std::wstring ReplaceLastThree(const std::wstring& path, const wchar_t* ending) {
    return path.size() > 3 ? path.substr(0, path.size() - 3) + ending : path;
}

// A count of records; an unreadable or negative one fails the stream. The readers stop at the first record
// that fails, so a count larger than the records that follow ends at the end of the text.
bool ReadCount(std::wistream& in, unsigned long& count) {
    long long value = -1;
    if (!(in >> value) || value < 0) {
        in.setstate(std::ios::failbit);
        return false;
    }
    count = static_cast<unsigned long>(value);
    return true;
}
} // namespace

bool CDravDoc::SeekSection(std::wistream& in, const std::wstring& name) {
    while (in.good()) {
        const std::wstring line = ReadLine(in);
        if (in.fail() && !in.eof())
            return false; // an over-long line: the text is damaged
        const std::wstring word = Trimmed(line);
        if (word == name) {
            ReadLine(in);
            return !(in.fail() && !in.eof());
        }
        if (word == L"[END]" || in.eof())
            return false;
    }
    return false;
}

namespace {
bool SkipLines(std::wistream& in, int n) {
    for (int i = 0; i < n && in.good(); ++i)
        ReadLine(in);
    return !in.fail();
}
} // namespace

bool CDravDoc::SeekSectionFromStart(std::wistream& in, const std::wstring& name, int legendLines) {
    in.clear();
    in.seekg(0);
    if (!SeekSection(in, name))
        return false;
    // SeekSection has skipped one legend line.
    return SkipLines(in, legendLines - 1);
}

bool CDravDoc::WriteDocument(const std::wstring& path) {
    ProgramPaths& paths = GetProgramPaths();
    std::wostringstream out;
    out.imbue(std::locale::classic());
    out << L"Unicode Data File for Velmora.      \u00A9 OrvaneSoftware" << EndLine;
    out << std::wstring(69, L'-') << EndLine;
    out << std::fixed;
    paths.SetFileVersion(paths.GetProgramVersion());

    SectionHeader(out, L"[VERSION]", {L"File version: e.g. 190 = 1.90"});
    out << paths.GetProgramVersion() * 100.0 << EndLine;

    SectionHeader(out, L"[SETTINGS]",
                  {L"Velmora: 1 = TRUE, elements underlined, element names, section, material,",
                   L"node names, hinge size, force size, force dist, force value, distr offset, graph size,",
                   L"graph with axis, graph is hatched, deflection scale, value precision"});
    using namespace StructureDrawSettings;
    out << Flag(model.GetBeamCount() > 0) << Sep << Flag(ElementsUnderlined) << Sep
        << Flag(AnnotateElementNames) << Sep << Flag(AnnotateSections) << Sep << Flag(AnnotateMaterials)
        << Sep << Flag(AnnotateNodeNames) << Sep << HingeSize << Sep << ForceSize << Sep << ForceDistance
        << Sep << Flag(AnnotateForces) << Sep << Flag(OffsetDistributedLoads) << Sep
        << DraftingSettings::DiagramScale * 1000.0 << Sep
        << Flag(DraftingSettings::AnnotateDiagramsAtMarkedPoints) << Sep
        << Flag(DraftingSettings::AnnotateDiagramsAtAllPoints) << Sep
        << Flag(DraftingSettings::DrawDiagramAxis) << Sep << Flag(DraftingSettings::HatchDiagrams) << Sep
        << DeflectionScale << Sep << DraftingSettings::ValuePrecision << EndLine;

    SectionHeader(out, L"[DRAVDOCSETTINGS]",
                  {L"MinDocSize x z Current Attribute Layer TxtStyle DimStyle LTScale TxtStyleScale"});
    const auto size = GetDrawingExtents(true);
    out << size.first << Sep << size.second << Sep << currentAttribute << Sep << currentLayer << Sep
        << currentTextStyle << Sep << currentDimensionStyle << Sep << LTScale << Sep
        << static_cast<double>(DraftingSettings::TxtStyleScale) << EndLine;

    SectionHeader(
        out, L"[DRAVVIEWSETTINGS]",
        {L"GCS RCS Grid x z Snap x z SelectDist GripSnap GripSnapDist Extends x z PlotBlackAndWhite"});
    const DravViewSettings& v = viewSettings;
    const auto extends = GetDrawingExtents(true);
    out << v.GCS << Sep << v.RCS << Sep << v.grid << Sep << v.gridSpacing.x << Sep << v.gridSpacing.y << Sep
        << v.snap << Sep << v.snapSpacing.x << Sep << v.snapSpacing.y << Sep << v.selectDist << Sep
        << v.gripSnap << Sep << v.gripSnapDist << Sep << extends.first << Sep << extends.second << Sep
        << Flag(v.plotBlackAndWhite) << Sep << EndLine;

    SectionHeader(
        out, L"[DEVELOPMENT]",
        {L"Name, N, V, M, dx, dz, dyy, SigAs, TauAsw, Load case, vertDist, horDist, NumOfElements, Names"});
    developmentSettings.Write(out);
    out << EndLine;

    SectionHeader(out, L"[ATTRIBUTES]", {L"LType:\tLTScale:\tThickness:\tColor:"});
    attributes.Write(out);

    SectionHeader(out, L"[LAYERS]", {L"Name:\tactive: locked: Application: Attribute"});
    const int layerCount = GetFirstApplicationLayerIndex();
    out << layerCount << EndLine;
    for (int i = 0; i < layerCount; ++i)
        layers.GetAt(i)->Write(out);

    SectionHeader(out, L"[TEXTSTYLES]",
                  {L"Name: Height[m]: Width[m]: Angle[deg]: Color: Weight: Italic: "
                   L"Underline: Model Space: Application: Font:"});
    const int styleCount = GetFirstApplicationTextStyleIndex();
    out << styleCount << EndLine;
    for (int i = 0; i < styleCount; ++i)
        textStyles.GetAt(i)->Write(out);

    SectionHeader(out, L"[DIMENSIONSTYLES]",
                  {L"Name: Scale: TickSize[m]: TickType: DimLineExt: ExtLineExt: "
                   L"ExtLineOffset: TxtVertPos: AutoTextScale: AutoTextDec: TxtPos:"});
    dimensionStyles.Write(out);

    for (const DrawingSection& section : DrawingSections) {
        SectionHeader(out, section.name, {section.legend});
        out << std::fixed;
        const bool graphs = section.type == typeid(DrawGraph);
        out << (this->*section.count)() << EndLine;
        for (DrawObj* object : objects)
            if (typeid(*object) == section.type && (!graphs || static_cast<DrawGraph*>(object)->userGraph))
                object->Write(out);
    }

    SectionHeader(out, L"[PAGESETTINGS]", {PageLegend1, PageLegend2});
    out << std::fixed;
    pageSettings.WriteText(out);

    model.WriteText();
    out << model.WriteBuffer;
    out << EndLine << L"[END]" << EndLine;
    documentText = out.str();

    // The old file stays until the new text is complete on disk.
    const std::wstring temporary = path + L".tmp";
    std::wofstream file;
    if (!OpenUtf16File(file, temporary)) {
        ReportFileAccessError(path);
        return false;
    }
    file << documentText;
    file.flush();
    const bool written = file.good();
    file.close();
    if (!written || file.fail() || std::rename(ToUtf8(temporary).c_str(), ToUtf8(path).c_str()) != 0) {
        std::remove(ToUtf8(temporary).c_str());
        ReportFileAccessError(path);
        return false;
    }
    return true;
}

void ReadTextStyleRecord(std::wistream& in, TextStyle& style, double version) {
    style.Read(in);
    if (version > 1.01)
        ReadFlag(in, style.application);
    std::wstring face = ReadLine(in);
    std::erase(face, L'\t');
    std::size_t blanks = 0;
    while (blanks < face.size() && blanks < 512 && face[blanks] == L' ')
        ++blanks;
    face.erase(0, blanks);
    if (face.size() > 31)
        face.resize(31);
    style.logFont.faceName = face;
}

bool CDravDoc::ReadAttributes(std::wistream& in, ObjectVector<Attribute>& into) {
    unsigned long count = 0;
    if (!ReadCount(in, count))
        return false;
    Attribute record;
    for (unsigned long i = 0; i < count; ++i) {
        record.Read(in);
        if (in.fail())
            return false;
        into.Add(record);
    }
    return true;
}

void CDravDoc::ReadSettings(std::wistream& in, double version, bool& frameDocument) {
    if (!SeekSectionFromStart(in, L"[SETTINGS]", version > 1.1 ? 3 : 1))
        return;
    using namespace StructureDrawSettings;
    ReadFlag(in, frameDocument);
    ReadFlag(in, ElementsUnderlined);
    ReadFlag(in, AnnotateElementNames);
    if (version > 1.1) {
        ReadFlag(in, AnnotateSections);
        ReadFlag(in, AnnotateMaterials);
    } else {
        AnnotateSections = AnnotateMaterials = false;
    }
    ReadFlag(in, AnnotateNodeNames);
    in >> HingeSize >> ForceSize >> ForceDistance;
    ReadFlag(in, AnnotateForces);
    if (version > 1.43)
        ReadFlag(in, OffsetDistributedLoads);
    double diagramScale = 0.0;
    if (in >> diagramScale)
        DraftingSettings::DiagramScale = diagramScale / 1000.0;
    ReadFlag(in, DraftingSettings::AnnotateDiagramsAtMarkedPoints);
    ReadFlag(in, DraftingSettings::AnnotateDiagramsAtAllPoints);
    if (version > 1.0)
        ReadFlag(in, DraftingSettings::DrawDiagramAxis);
    if (version > 1.77)
        ReadFlag(in, DraftingSettings::HatchDiagrams);
    else
        DraftingSettings::HatchDiagrams = true;
    in >> DeflectionScale >> DraftingSettings::ValuePrecision;
    // One decimal digit: the value labels' format takes no more.
    DraftingSettings::ValuePrecision = std::clamp(DraftingSettings::ValuePrecision, 0, 9);
}

CDravDoc::ReadResult CDravDoc::ReadDocument(const std::wstring& path) {
    std::wifstream file;
    if (!OpenUtf16File(file, path))
        return ReadResult::NotOpened;
    // The whole text in memory: the rewinding searches and the record readers share one string stream.
    std::wostringstream whole;
    whole << file.rdbuf();
    file.close();
    std::wistringstream in(whole.str());
    in.imbue(std::locale::classic());
    SetFileNumericLocale();

    ProgramPaths& paths = GetProgramPaths();
    double version = 1.0;
    if (SeekSection(in, L"[VERSION]")) {
        double value = 0.0;
        if (in >> value)
            version = ProgramPaths::WholeHundredths(value / 100.0);
    }
    if (ProgramPaths::WholeHundredths(paths.GetProgramVersion()) < version) {
        ShowMessage(GetGuiText(213) + L". " + GetGuiText(214) + L".");
        SetNumericLocale();
        return ReadResult::NewerVersion;
    }
    paths.SetDocumentPath(path);
    paths.SetFileVersion(version);
    bool frameDocument = false;
    ReadSettings(in, version, frameDocument);
    bool damaged = in.fail() && !in.eof();

    in.clear();
    in.seekg(0);
    if (!damaged && SeekSection(in, L"[DRAVDOCSETTINGS]")) {
        in >> MinDocSize.x >> MinDocSize.y >> currentAttribute >> currentLayer >> currentTextStyle;
        if (version > 1.01) {
            float textScale = 1.0f;
            in >> currentDimensionStyle >> LTScale >> textScale;
            if (in)
                DraftingSettings::TxtStyleScale = textScale;
        }
    }
    DravViewSettings& v = viewSettings;
    if (in.good() && SeekSection(in, L"[DRAVVIEWSETTINGS]")) {
        in >> v.GCS >> v.RCS >> v.grid >> v.gridSpacing.x >> v.gridSpacing.y >> v.snap >> v.snapSpacing.x >>
            v.snapSpacing.y >> v.selectDist >> v.gripSnap >> v.gripSnapDist >> MinDocSize.x >> MinDocSize.y;
        v.gridSpacing.z = v.snapSpacing.z = 0.0;
        if (version > 1.01)
            ReadFlag(in, v.plotBlackAndWhite);
    }
    if (version < 1.4)
        v.selectDist = 16.0;
    if (in.good() && SeekSection(in, L"[DEVELOPMENT]")) {
        developmentSettings.owner = this;
        developmentSettings.Read(in);
    }
    if (in.good() && !ReadTables(in, version))
        damaged = true;
    if (version <= 1.01)
        MarkApplicationLayers();
    if (in.good() && !ReadDrawingObjects(in))
        damaged = true;
    damaged = damaged || (in.fail() && !in.eof());

    // The layout follows the drawing sections: searched on from there, so that no record before it is taken
    // for its header; from the start only when an earlier section was missing.
    const int pageLegends = version > 1.91 ? 2 : 1;
    const bool pageFound = in.good() ? SeekSection(in, L"[PAGESETTINGS]") && SkipLines(in, pageLegends - 1)
                                     : SeekSectionFromStart(in, L"[PAGESETTINGS]", pageLegends);
    if (!damaged && pageFound) {
        pageSettings.ReadText(in);
        damaged = in.fail() && !in.eof();
        if (onPrinterOrientation)
            onPrinterOrientation(pageSettings.orientation == 2);
    }
    if (version < 1.3)
        paths.SetDocumentPath(ReplaceLastThree(path, L"vmd"));

    // From 1.3 on the model shares the document file, so a model without frame elements (flag 0) is read too.
    bool modelDamaged = false;
    if ((frameDocument || version >= 1.3) && !damaged) {
        const std::wstring modelFile = version < 1.3 ? ReplaceLastThree(path, L"txt") : path;
        CreateStandardLayers();
        ShowStructureLayers(true);
        modelDamaged = !model.ReadText(modelFile);
        RebuildStructureObjects();
        pageSettings.SetContentTitle(GetGuiText(143) + (Globals.kN ? L" [kN] - " : L" [N] - ") + L"LC01");
        HideResultLayers();
        ShowLayer(L"LC01");
    }
    UpdateAllViews(nullptr);
    if (damaged)
        ShowMessage(L"The file " + path +
                    L" is damaged. Reading stopped there; the document keeps what was read "
                    L"before the damage.");
    SetNumericLocale();
    return damaged || modelDamaged ? ReadResult::Damaged : ReadResult::Read;
}

bool CDravDoc::ReadTables(std::wistream& in, double version) {
    bool complete = true;
    if (SeekSection(in, L"[ATTRIBUTES]")) {
        attributes.Clear();
        complete = ReadAttributes(in, attributes);
    }
    if (complete && in.good() && SeekSection(in, L"[LAYERS]")) {
        layers.Clear();
        unsigned long count = 0;
        complete = ReadCount(in, count);
        Layer record;
        record.document = this;
        for (unsigned long i = 0; complete && i < count; ++i) {
            record.Read(in);
            complete = !in.fail();
            if (complete)
                AddLayer(record);
        }
    }
    if (complete && in.good() && SeekSection(in, L"[TEXTSTYLES]")) {
        textStyles.Clear();
        unsigned long count = 0;
        complete = ReadCount(in, count);
        TextStyle record;
        for (unsigned long i = 0; complete && i < count; ++i) {
            ReadTextStyleRecord(in, record, version);
            complete = !in.fail();
            if (complete)
                textStyles.Add(record);
        }
    }
    if (complete && in.good() && SeekSection(in, L"[DIMENSIONSTYLES]")) {
        dimensionStyles.Clear();
        unsigned long count = 0;
        complete = ReadCount(in, count);
        DimensionStyle record;
        for (unsigned long i = 0; complete && i < count; ++i) {
            record.Read(in);
            complete = !in.fail();
            if (complete)
                dimensionStyles.Add(record);
        }
    }
    return complete;
}

bool CDravDoc::ReadDrawingObjects(std::wistream& in) {
    for (const DrawingSection& section : DrawingSections) {
        if (!in.good() || !SeekSection(in, section.name))
            continue;
        unsigned long count = 0;
        if (!ReadCount(in, count))
            return false;
        for (unsigned long i = 0; i < count; ++i) {
            std::unique_ptr<DrawObj> object = section.make(this);
            object->Read(in);
            if (in.fail())
                return false;
            AddObject(std::move(object));
        }
    }
    return !(in.fail() && !in.eof());
}
