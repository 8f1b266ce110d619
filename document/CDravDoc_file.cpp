// CDravDoc: the native document file — the writer, the reader with its file-version rules, the whole-line
// section search and the reader of the drawing sections.
#include "document/CDravDoc.h"

#include "core/ProgramPaths.h"
#include "core/FileAccessError.h"
#include "core/Format.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/SettingsLine.h"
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
#include "document/CDravDoc_sections.h"
#include "platform/sys/FileSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// The document's own sections, in the order of the file.
bool IsDocumentSection(const std::wstring& header) {
    static const wchar_t* const Tables[] = {L"[ATTRIBUTES]", L"[LAYERS]", L"[TEXTSTYLES]",
                                            L"[DIMENSIONSTYLES]", L"[PAGESETTINGS]"};
    const auto named = [&](const wchar_t* name) { return header == name; };
    return std::any_of(std::begin(DocumentSections::LeadingSections),
                       std::end(DocumentSections::LeadingSections), named) ||
           std::any_of(std::begin(Tables), std::end(Tables), named) ||
           std::any_of(std::begin(DrawingSections), std::end(DrawingSections),
                       [&](const DrawingSection& section) { return header == section.name; });
}

const wchar_t* const PageLegend1 =
    L"Margins Left[m]:  Right[m]:  Top[m]:  Bottom[m]:  Header[m]:  Footer[m]  "
    L"Page in Header: in Footer: Precision:  CSOrigin x[m] y[m]:";
const wchar_t* const PageLegend2 = L"Border: Footer: Header: Titleblock Small: Big: Scale: Orientation: "
                                   L"PSCombatible: Comp: Eng: Prj: Elem:";

// The readers of the settings sections take any finite number; those of the records refuse one beyond the
// bound.
FileRealRule RealRuleOf(const std::wstring& header) {
    const bool settings =
        header == L"[PAGESETTINGS]" || std::any_of(std::begin(DocumentSections::LeadingSections),
                                                   std::end(DocumentSections::LeadingSections),
                                                   [&](const wchar_t* name) { return header == name; });
    return settings ? FileRealRule::Finite : FileRealRule::Bounded;
}

void SectionHeader(std::wostream& out, const wchar_t* name, std::initializer_list<const wchar_t*> legends) {
    NameSection(out, name, RealRuleOf(name));
    out << EndLine << name << EndLine;
    for (const wchar_t* legend : legends)
        out << legend << EndLine;
}

// The damage of a settings line is passed over: told, and the reading goes on. A file of the current layout
// holds exactly the values read.
void TellDamage(DocumentSections& sections, SettingsLine& line, double version) {
    if (const std::wstring damage = line.Finish(version > 2.16); !damage.empty())
        sections.Tell(damage);
}

// Old documents name their model file and their new path by their last three characters ("cad" to "txt").
std::wstring ReplaceLastThree(const std::wstring& path, const wchar_t* ending) {
    return path.size() > 3 ? path.substr(0, path.size() - 3) + ending : path;
}

} // namespace

bool CDravDoc::SeekSection(std::wistream& in, const std::wstring& name) {
    if (SeekSectionHeader(in, name, HeaderMatch::WholeLine) != SectionSeek::Found)
        return false;
    in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n'); // the legend
    return true;
}

bool CDravDoc::SeekSectionFromStart(std::wistream& in, const std::wstring& name, int legendLines) {
    in.clear();
    in.seekg(0);
    if (!SeekSection(in, name))
        return false;
    // SeekSection has skipped one legend line.
    for (int i = 1; i < legendLines && in; ++i)
        in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n');
    return true;
}

bool CDravDoc::WriteDocument(const std::wstring& path) {
    ProgramPaths& paths = GetProgramPaths();
    std::wostringstream out;
    out.imbue(std::locale::classic());
    // Every real is read back as its section's reader takes it: a value the reader refuses is not saved.
    FileRealCheck check;
    check.Watch(out);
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

    model.WriteText(&check);
    out << model.WriteBuffer;
    out << EndLine << L"[END]" << EndLine;
    if (!check.Passed()) {
        ShowMessage(L"The document was not saved to " + path + L": " + DescribeUnkeptReal(check.First()) +
                    L", which a document cannot keep. The file keeps what it held.");
        return false;
    }
    documentText = out.str();

    // The file keeps its mode, links and owner, a symbolic link is written through, and the old contents
    // stay until the new ones are complete on disk.
    const PathKind kind = KindOfPath(path);
    if (kind != PathKind::Missing && kind != PathKind::Regular) {
        ReportFileAccessError(path);
        return false;
    }
    // A text beyond what the reader takes is not written: the file keeps what it held.
    const std::string bytes = EncodeUtf16(documentText);
    if (bytes.size() > MaxTextFileBytes) {
        ReportFileTooLarge(path, bytes.size(), MaxTextFileBytes);
        return false;
    }
    if (const int error = ReplaceFileContents(path, bytes); error != 0) {
        ReportFileError(path, error);
        return false;
    }
    return true;
}

void ReadTextStyleRecord(std::wistream& in, TextStyle& style, double version) {
    style.Read(in);
    if (version > 1.01)
        ReadFlag(in, style.application);
    style.logFont.faceName = TextStyle::StoredFaceName(ReadLineCut(in));
}

void CDravDoc::ReadSettings(DocumentSections& sections, double version, bool& frameDocument) {
    std::wistream& in = sections.in;
    if (!sections.Find(L"[SETTINGS]", version > 1.1 ? 3 : 1))
        return;
    using namespace StructureDrawSettings;
    namespace D = DraftingSettings;
    SettingsLine line(in, L"[SETTINGS]");
    line.Flag(L"FrameDocument", frameDocument, false);
    line.Flag(L"ElementsUnderlined", ElementsUnderlined, DefaultElementsUnderlined);
    line.Flag(L"AnnotateElementNames", AnnotateElementNames, DefaultAnnotateElementNames);
    if (version > 1.1) {
        line.Flag(L"AnnotateSections", AnnotateSections, DefaultAnnotateSections);
        line.Flag(L"AnnotateMaterials", AnnotateMaterials, DefaultAnnotateMaterials);
    } else {
        AnnotateSections = AnnotateMaterials = false;
    }
    line.Flag(L"AnnotateNodeNames", AnnotateNodeNames, DefaultAnnotateNodeNames);
    // Sizes and scales within the ranges of the drawing pages: a value beyond one is held at its nearer end.
    line.RealHeld(L"HingeSize", HingeSize, DefaultHingeSize, MinHingeSizeMm / 1000.0,
                  MaxHingeSizeMm / 1000.0);
    line.RealHeld(L"ForceSize", ForceSize, DefaultForceSize, MinForceSizeMm / 1000.0,
                  MaxForceSizeMm / 1000.0);
    line.RealHeld(L"ForceDistance", ForceDistance, DefaultForceDistance, MinForceDistanceMm / 1000.0,
                  MaxForceDistanceMm / 1000.0);
    line.Flag(L"AnnotateForces", AnnotateForces, DefaultAnnotateForces);
    if (version > 1.43)
        line.Flag(L"OffsetDistributedLoads", OffsetDistributedLoads, DefaultOffsetDistributedLoads);
    // Written in mm per unit; the page shows mm per 100 units.
    line.RealHeld(L"DiagramScale", D::DiagramScale, D::DefaultDiagramScale, D::MinDiagramScalePage / 1e5,
                  D::MaxDiagramScalePage / 1e5, 1000.0);
    line.Flag(L"AnnotateDiagramsAtMarkedPoints", D::AnnotateDiagramsAtMarkedPoints,
              D::DefaultAnnotateDiagramsAtMarkedPoints);
    line.Flag(L"AnnotateDiagramsAtAllPoints", D::AnnotateDiagramsAtAllPoints,
              D::DefaultAnnotateDiagramsAtAllPoints);
    if (version > 1.0)
        line.Flag(L"DrawDiagramAxis", D::DrawDiagramAxis, D::DefaultDrawDiagramAxis);
    if (version > 1.77)
        line.Flag(L"HatchDiagrams", D::HatchDiagrams, D::DefaultHatchDiagrams);
    else
        D::HatchDiagrams = true;
    line.RealHeld(L"DeflectionScale", DeflectionScale, DefaultDeflectionScale, MinDeflectionScale,
                  MaxDeflectionScale);
    // Decimal places of result values: within the page's range whatever the file says.
    line.WholeHeld(L"ValuePrecision", D::ValuePrecision, D::DefaultValuePrecision, D::MinValuePrecision,
                   D::MaxValuePrecision);
    TellDamage(sections, line, version);
}

void CDravDoc::ReadOwnSettings(DocumentSections& sections, double version) {
    std::wistream& in = sections.in;
    // A value that cannot be read keeps what the document's set-up gave it.
    if (sections.Find(L"[DRAVDOCSETTINGS]")) {
        SettingsLine line(in, L"[DRAVDOCSETTINGS]");
        line.Real(L"MinDocSizeX", MinDocSize.x, MinDocSize.x, FileRealRule::Finite);
        line.Real(L"MinDocSizeZ", MinDocSize.y, MinDocSize.y, FileRealRule::Finite);
        line.Whole(L"Attribute", currentAttribute, currentAttribute);
        line.Whole(L"Layer", currentLayer, currentLayer);
        line.Whole(L"TxtStyle", currentTextStyle, currentTextStyle);
        if (version > 1.01) {
            line.Whole(L"DimStyle", currentDimensionStyle, currentDimensionStyle);
            line.Real(L"LTScale", LTScale, LTScale, FileRealRule::Finite);
            // Held in single precision.
            double textScale = 0.0;
            if (line.Number(L"TxtStyleScale", textScale, -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::max()))
                DraftingSettings::TxtStyleScale = static_cast<float>(textScale);
        }
        TellDamage(sections, line, version);
    }
    // The view's own values take the view's defaults; the extents those of [DRAVDOCSETTINGS].
    DravViewSettings& v = viewSettings;
    if (sections.Find(L"[DRAVVIEWSETTINGS]")) {
        const DravViewSettings d;
        SettingsLine line(in, L"[DRAVVIEWSETTINGS]");
        line.Whole(L"GCS", v.GCS, d.GCS);
        line.Whole(L"RCS", v.RCS, d.RCS);
        line.Whole(L"Grid", v.grid, d.grid);
        line.Real(L"GridX", v.gridSpacing.x, d.gridSpacing.x, FileRealRule::Finite);
        line.Real(L"GridZ", v.gridSpacing.y, d.gridSpacing.y, FileRealRule::Finite);
        line.Whole(L"Snap", v.snap, d.snap);
        line.Real(L"SnapX", v.snapSpacing.x, d.snapSpacing.x, FileRealRule::Finite);
        line.Real(L"SnapZ", v.snapSpacing.y, d.snapSpacing.y, FileRealRule::Finite);
        line.Real(L"SelectDist", v.selectDist, d.selectDist, FileRealRule::Finite);
        line.Whole(L"GripSnap", v.gripSnap, d.gripSnap);
        line.Real(L"GripSnapDist", v.gripSnapDist, d.gripSnapDist, FileRealRule::Finite);
        line.Real(L"ExtendsX", MinDocSize.x, MinDocSize.x, FileRealRule::Finite);
        line.Real(L"ExtendsZ", MinDocSize.y, MinDocSize.y, FileRealRule::Finite);
        v.gridSpacing.z = v.snapSpacing.z = 0.0;
        if (version > 1.01)
            line.Flag(L"PlotBlackAndWhite", v.plotBlackAndWhite, d.plotBlackAndWhite);
        TellDamage(sections, line, version);
    }
    if (version < 1.4)
        v.selectDist = 16.0;
    if (sections.Find(L"[DEVELOPMENT]")) {
        developmentSettings.owner = this;
        if (const std::wstring damage = developmentSettings.Read(in); !damage.empty())
            sections.Tell(damage);
    }
}

namespace {
// A number of drawing objects as the messages write it.
std::wstring Objects(int count) {
    return std::to_wstring(count) + (count == 1 ? L" drawing object" : L" drawing objects");
}
} // namespace

CDravDoc::ReadResult CDravDoc::ReadDocument(const std::wstring& path) {
    std::wstring text;
    if (ReadUtf16File(path, text) != TextFileRead::Read)
        return ReadResult::NotOpened;
    // The whole text in memory: the rewinding searches and the record readers share one string stream.
    std::wistringstream in(std::move(text));
    in.imbue(std::locale::classic());
    return ReadDocument(path, in);
}

CDravDoc::ReadResult CDravDoc::ReadDocument(const std::wstring& path, std::wistream& in) {
    SetFileNumericLocale();

    ProgramPaths& paths = GetProgramPaths();
    const DocumentVersionSection fileVersion = DocumentVersion(in);
    const double version = fileVersion.version;
    if (ProgramPaths::WholeHundredths(paths.GetProgramVersion()) < version) {
        ShowMessage(GetGuiText(213) + L". " + GetGuiText(214) + L".");
        SetNumericLocale();
        return ReadResult::NewerVersion;
    }
    paths.SetDocumentPath(path);
    paths.SetFileVersion(version);
    damagedSource.clear();

    // A complete file holds its sections in the writer's order, the settings after the version. In an older
    // one the settings are found from the start and the other sections follow in the file's order.
    bool frameDocument = false;
    DocumentSections sections(in, fileVersion);
    in.clear();
    in.seekg(0);
    if (sections.IsComplete()) {
        sections.Find(L"[VERSION]");
        ReadSettings(sections, version, frameDocument);
    } else if (sections.IsReading()) {
        DocumentSections settings(in, false);
        ReadSettings(settings, version, frameDocument);
        in.clear();
        in.seekg(0);
        if (settings.HasFailed())
            sections.Fail(settings.Failure());
        else if (settings.IsDamaged())
            sections.Tell(settings.Failure());
    }
    ReadOwnSettings(sections, version);
    ReadTables(sections, version,
               {{[this] { attributes.Clear(); }, [this](const Attribute& a) { attributes.Add(a); }},
                {[this] { layers.Clear(); }, [this](const Layer& layer) { AddLayer(layer); }},
                {[this] { textStyles.Clear(); }, [this](const TextStyle& style) { textStyles.Add(style); }},
                {[this] { dimensionStyles.Clear(); },
                 [this](const DimensionStyle& style) { dimensionStyles.Add(style); }}});
    ReadDrawingObjects(sections);
    const int drawingObjects = GetObjectCount(); // before the structural objects are rebuilt
    // Files of 1.01 and older store no application flag. Their objects name layers by index, so the marked
    // entries move behind the others only once the objects hold the names.
    if (version <= 1.01)
        MarkApplicationLayers();
    // A current entry that the file's tables do not hold among the user's entries is the first one.
    const auto holdCurrent = [](int& current, int entries) {
        if (current < 0 || current >= entries)
            current = 0;
    };
    holdCurrent(currentAttribute, attributes.GetCount());
    holdCurrent(currentLayer, GetFirstApplicationLayerIndex());
    holdCurrent(currentTextStyle, GetFirstApplicationTextStyleIndex());
    holdCurrent(currentDimensionStyle, dimensionStyles.GetCount());

    // The layout follows the drawing sections and is sought on from there, so that no record before it is
    // taken for its header; from the start only when an earlier section was missing.
    const int pageLegends = version > 1.91 ? 2 : 1;
    bool pageFound = false;
    if (sections.IsReading())
        pageFound = sections.Find(L"[PAGESETTINGS]", pageLegends);
    else if (!sections.HasFailed())
        pageFound = SeekSectionFromStart(in, L"[PAGESETTINGS]", pageLegends);
    if (pageFound) {
        if (const std::wstring damage = pageSettings.ReadText(in); !damage.empty())
            sections.Tell(damage);
        const std::wstring passedOver = TakePassedOverDamage(in, L"section [PAGESETTINGS]");
        if (sections.Check(L"a text") && !passedOver.empty())
            sections.Tell(passedOver);
        if (onPrinterOrientation)
            onPrinterOrientation(pageSettings.orientation == 2);
    }
    const std::streampos modelStart = sections.ResumePosition();
    if (version < 1.3)
        paths.SetDocumentPath(ReplaceLastThree(path, L"vmd"));

    // From 1.3 on the model shares the document file: it is read whenever the file holds its sections, also
    // for a model without frame elements (flag 0) and after damage in the drawing, from where the drawing's
    // sections were last in order.
    ModelReadDamage modelDamage;
    const std::wstring& modelFailure = modelDamage.what;
    const bool modelRead = version >= 1.3 || frameDocument;
    bool companionDamaged = false; // told by the model reader itself
    if (modelRead) {
        CreateStandardLayers();
        ShowStructureLayers(true);
    }
    if (version < 1.3) {
        if (frameDocument)
            companionDamaged = !model.ReadText(ReplaceLastThree(path, L"txt"));
    } else {
        // Every writer of these files writes the model's sections, also for a model without frame elements.
        in.clear();
        in.seekg(modelStart);
        modelDamage = model.ReadSections(in, true, sections.IsReading());
    }
    if (modelRead) {
        RebuildStructureObjects();
        pageSettings.SetContentTitle(GetGuiText(143) + (Globals.kN ? L" [kN] - " : L" [N] - ") + L"LC01");
        HideResultLayers();
        ShowLayer(L"LC01");
    }
    UpdateAllViews(nullptr);

    const bool damaged = sections.IsDamaged() || !modelFailure.empty();
    if (damaged) {
        damagedSource = path;
        std::wstring message =
            L"The file " + path + L" is damaged: " +
            (sections.IsDamaged() ? sections.Failure() : L"the structural model: " + modelFailure) + L".\r\n";
        if (sections.HasFailed())
            message += L"The drawing keeps what was read before the damage (" + Objects(drawingObjects) +
                       L"); the rest of the drawing is lost.";
        else if (sections.IsDamaged())
            message += L"What is damaged was passed over; the rest of the drawing was read (" +
                       Objects(drawingObjects) + L").";
        else
            message += L"The drawing was read completely.";
        if (!modelFailure.empty() && sections.IsDamaged())
            message += L" The structural model is damaged too: " + modelFailure + L"; it " +
                       model.DescribeKept(modelDamage) + L".";
        else if (!modelFailure.empty())
            message += L" The structural model " + model.DescribeKept(modelDamage) + L".";
        else if (version >= 1.3)
            message += L" The structural model was read completely: " + model.DescribeContents() + L".";
        message += L"\r\nSaving asks before it replaces this file.";
        ShowMessage(message);
    }
    SetNumericLocale();
    return damaged || companionDamaged ? ReadResult::Damaged : ReadResult::Read;
}

void CDravDoc::ReadTables(DocumentSections& sections, double version, const TableReaders& readers) {
    std::wistream& in = sections.in;
    if (sections.Find(L"[ATTRIBUTES]")) {
        readers.attributes.begin();
        Attribute record;
        sections.ReadRecords([&] {
            record.Read(in);
            if (!in.fail())
                readers.attributes.take(record);
        });
    }
    // The file stores the user's layers and text styles, those before the first of the program's: every
    // entry read is one of the user's, whatever its application flag says.
    if (sections.Find(L"[LAYERS]")) {
        readers.layers.begin();
        Layer record;
        record.document = this;
        sections.ReadRecords([&] {
            record.Read(in);
            record.application = false;
            if (!in.fail())
                readers.layers.take(record);
        });
    }
    if (sections.Find(L"[TEXTSTYLES]")) {
        readers.textStyles.begin();
        TextStyle record;
        sections.ReadRecords([&] {
            ReadTextStyleRecord(in, record, version);
            record.application = false;
            if (!in.fail())
                readers.textStyles.take(record);
        });
    }
    if (sections.Find(L"[DIMENSIONSTYLES]")) {
        readers.dimensionStyles.begin();
        DimensionStyle record;
        sections.ReadRecords([&] {
            record.Read(in);
            if (!in.fail())
                readers.dimensionStyles.take(record);
        });
    }
}

bool CDravDoc::ReadDrawingObjects(std::wistream& in) {
    DocumentSections sections(in, false);
    ReadDrawingObjects(sections);
    return !sections.IsDamaged();
}

void CDravDoc::ReadDrawingObjects(DocumentSections& sections) {
    for (const DrawingSection& section : DrawingSections) {
        if (!sections.Find(section.name))
            continue;
        sections.ReadRecords([&] {
            std::unique_ptr<DrawObj> object = section.make(this);
            object->Read(sections.in);
            if (!sections.in.fail())
                AddObject(std::move(object));
        });
    }
}

DocumentVersionSection CDravDoc::DocumentVersion(std::wistream& in) {
    DocumentVersionSection result;
    in.clear();
    in.seekg(0);
    PassedLines passed;
    if (SeekSectionHeader(in, L"[VERSION]", HeaderMatch::WholeLine, &passed) != SectionSeek::Found) {
        // A file without the section is of version 1.0; it begins with another of the document's sections.
        if (!passed.header.empty() && !IsDocumentSection(passed.header)) {
            result.damage = L"section [VERSION] is missing: " + passed.header + L" stands in its place";
            result.readOn = false;
        }
        return result;
    }
    in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n'); // the legend
    // The value is the version times 100, in whole hundredths from 1.0 on; a value above the program's
    // version is left to the caller, who refuses the file as one of a newer program.
    std::wstring word;
    in >> word;
    double value = 0.0;
    const bool read = WordAsNumber(word, value);
    const double hundredths = std::round(value);
    const std::wstring quoted =
        L"the value " + (word.size() > QuotedWordLength ? word.substr(0, QuotedWordLength) + L"..." : word);
    if (read && std::abs(value - hundredths) < 1e-6 && hundredths >= 100.0) {
        result.version = ProgramPaths::WholeHundredths(hundredths / 100.0);
        // Documents before 1.3 keep their model in a file of their own.
        if (result.version >= DocumentSections::CompleteVersion || !FrameModel::HoldsSections(in))
            return result;
        result.damage =
            quoted + L" of section [VERSION] is no version of a document that holds its structural model";
    } else {
        result.damage = read ? quoted + L" of section [VERSION] is no version of the program"
                             : L"the value of section [VERSION] cannot be read";
    }
    // The rest is read as the program writes it.
    result.version = ProgramPaths::WholeHundredths(GetProgramPaths().GetProgramVersion());
    result.damage += L"; the file is read as one of version " + FormatNumber(result.version, 2).substr(1);
    return result;
}
