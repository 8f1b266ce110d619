// FrameModel: the model's fifteen sections of the document file, [PROJECT] to [NODE_LOADS]: the writer, the
// reader with its version rules and its handling of damaged files, and the section search. The records are
// the objects' own (Node_file.cpp, Support_file.cpp, ...).
#include <algorithm>
#include <array>
#include <cwctype>
#include <exception>
#include <fstream>
#include <limits>
#include <locale>
#include <sstream>
#include <utility>

#include "core/ProgramPaths.h"
#include "core/FileAccessError.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "core/SettingsLine.h"
#include "core/TextStream.h"
#include "model/FrameModel.h"
#include "sections/ModelRecord.h"
#include "sections/ConcreteSection.h"
#include "sections/SteelSectionI.h"
#include "sections/TimberSectionRect.h"

using namespace ModelRecord;

namespace {

constexpr std::array<const wchar_t*, 3> ProtocolLegend = {
    L"Protocol System StaticLoads LCase Reac Mom Bdisp Ndisp MinMax  Reac Mom As Stress Bdisp Ndisp",
    L"LComb Reac Mom Bdisp Ndisp Ndisp MDMmat CarOverMat ShortReport Precision H4 H5 Text Caption "
    L"TableHeader",
    L"THPos TableData TDPos BorderSize CellSpacing PageBreak Tree Image Sections Debug OutputLanguage "
    L"ImageWidth"};

constexpr std::array<const wchar_t*, 12> SectionsLegend = {
    L"All types: Type Series Name h[mm]",
    L"0: b[mm] Ax[cm2] Avy[cm2] Avz[cm2] Ixx[cm4] Iyy[cm4] Izz[cm4]",
    L"1: ",
    L"2: b[mm] tw[mm] tf[mm] r[mm] Rotated",
    L"3: t[mm]",
    L"4(5): (b[mm]) t[mm] ColdFormed (Rotated)",
    L"6: b[mm] tw[mm] tf[mm] r[mm] r2[mm] h1[mm] Rotated",
    L"10: b[mm]",
    L"11: ",
    L"20: ",
    L"21: ",
    L"22: "};

// One element-load section: its header, its legend, and how its loads are listed, written, read and added.
template <class L> struct LoadSection {
    const wchar_t* header;
    const wchar_t* legend;
    ObjectPtrVector<L> VexaBeam::*loads;
    L* (VexaBeam::*add)(std::unique_ptr<L>);
    std::wstring (VexaBeam::*newName)() const;
};

const LoadSection<DistributedLoad> DistributedLoads = {
    L"[DISTRIBUTED_LOADS]", L"Element lcase distleft[m] distl lleft[kN/m] lright xldleft xldright Direction",
    &VexaBeam::DistributedLoads, &VexaBeam::AddDistributedLoad, &VexaBeam::NewDistributedLoadName};
const LoadSection<Imperfection> Imperfections = {
    L"[IMPERFECTIONS]", L"Beam loadcase Inclination [rad]  Eccentricity [m]", &VexaBeam::Imperfections,
    &VexaBeam::AddImperfection, &VexaBeam::NewImperfectionName};
const LoadSection<PointLoad> PointLoads = {
    L"[CONCENTRATED_LOADS]", L"Beam  loadcase  dist[m]  X[kN]  Z[kN]  YY[kNm]  x[m]  z[m]  yy[rad] local",
    &VexaBeam::PointLoads, &VexaBeam::AddPointLoad, &VexaBeam::NewPointLoadName};
const LoadSection<TemperatureLoad> TemperatureLoads = {
    L"[THERMAL_LOADS]", L"Beam  loadcase  T_top[K]  T_bottom[K]", &VexaBeam::TemperatureLoads,
    &VexaBeam::AddTemperatureLoad, &VexaBeam::NewTemperatureLoadName};

// A value of the model's settings lines that cannot be read keeps what the model's set-up gave it.
void ReadSetting(SettingsLine& line, const wchar_t* name, bool& field) {
    line.Flag(name, field, field);
}
void ReadSetting(SettingsLine& line, const wchar_t* name, double& field) {
    line.Real(name, field, field, FileRealRule::Bounded);
}

// Beyond this a file asks for more equal tiles than an element ever gets; the writer stays within it.
constexpr int MaxGraficsPlaces = 1000;

// The next line without white space at either end when it holds at most maxUnits characters besides that
// white space; a longer line gives a text that equals no line of maxUnits characters, and its rest is
// dropped. False at the end of the text.
bool ReadLineStart(std::wistream& in, std::wstring& line, std::size_t maxUnits) {
    using Traits = std::wistream::traits_type;
    line.clear();
    if (!in || Traits::eq_int_type(in.rdbuf()->sgetc(), Traits::eof()))
        return false;
    const std::wstring space = L" \t\r\v\f";
    std::size_t kept = 0; // characters up to the last one that is not white space
    bool longer = false;
    for (Traits::int_type next = in.rdbuf()->sbumpc(); !Traits::eq_int_type(next, Traits::eof());
         next = in.rdbuf()->sbumpc()) {
        const wchar_t c = Traits::to_char_type(next);
        if (c == L'\n')
            break;
        if (line.empty() && space.find(c) != std::wstring::npos)
            continue;
        if (longer)
            continue;
        line.push_back(c);
        if (space.find(c) == std::wstring::npos)
            kept = line.size();
        longer = kept > maxUnits;
    }
    line.resize(kept);
    return true;
}

// The legend line of "[PROJECT]".
const std::wstring ModelLegend = L"Element Description";

// The line "[PROJECT]" that opens the model's sections, from the stream's position on. A drawing text or a
// title-block line that reads "[PROJECT]" is never followed by the section's legend, so the first header line
// followed by "Element Description" is taken; without one (the legend of some older writer), the first line
// "[PROJECT]". The stream is left at the start of that line. endsWithEnd tells whether the text's last line
// that is not blank is "[END]", as in every document the program writes.
bool FindModelStart(std::wistream& in, bool& endsWithEnd) {
    static const std::wstring Project = L"[PROJECT]";
    const std::streampos none = -1;
    std::streampos first = none;
    std::streampos withLegend = none;
    bool afterHeader = false;
    std::streampos header = none;
    endsWithEnd = false;
    std::wstring line;
    for (;;) {
        const std::streampos at = in.tellg();
        if (!ReadLineStart(in, line, std::max(ModelLegend.size(), Project.size())))
            break;
        if (afterHeader && withLegend == none && line == ModelLegend)
            withLegend = header;
        afterHeader = line == Project;
        if (afterHeader) {
            header = at;
            if (first == none)
                first = at;
        }
        if (!line.empty())
            endsWithEnd = line == L"[END]";
    }
    in.clear();
    const std::streampos chosen = withLegend != none ? withLegend : first;
    if (chosen == none)
        return false;
    in.seekg(chosen);
    return true;
}

// Reads the model's sections of one document text into a model, section by section in the file's order,
// from where the model's sections begin. The first record that cannot be read, an unknown section type, a
// count that does not match its records or an end of text before "[END]" stops the reading: what was read
// before stays. A section that the reader does not know, a text longer than a line keeps and values left on
// a record's line are told and passed over.
class ModelFileReader {
public:
    ModelFileReader(FrameModel& model, std::wistream& in) : model(model), in(in) {}

    // Reads [VERSION] from the start of the text into the file version in effect.
    void ReadVersion() {
        double v = 1.0;
        if (SeekSectionHeader(in, L"[VERSION]", HeaderMatch::WholeLine) == SeekStop::Found) {
            SkipLine(in);
            if (ReadReal(in, v))
                v /= 100.0;
            else
                Fail(L"the file version cannot be read");
        } else {
            // The search has run to the end: the sections are sought from the start again.
            in.clear();
            in.seekg(0);
        }
        // The readers compare the version as the program paths keep it: in whole hundredths.
        GetProgramPaths().SetFileVersion(v);
    }

    // modelExpected: the document says that it holds a model. afterDrawing: the stream stands where the
    // drawing's sections, read in order, end.
    void Read(bool modelExpected, bool afterDrawing) {
        version = GetProgramPaths().GetFileVersion();
        if (stopped || !Locate(modelExpected, afterDrawing))
            return;
        if (!ReadProject() || !ReadProtocol() || !ReadGlobals())
            return;
        if (!ReadList(L"[NODES]", 1, [this] { return ReadNode(); }) ||
            !ReadList(L"[SUPPORTS]", 1, [this] { return ReadSupport(); }) ||
            !ReadList(L"[MATERIAL]", 1, [this] { return ReadMaterial(); }) || !ReadSections() ||
            !ReadList(L"[BEAMS]", version > 2.13 ? 2 : 1, [this] { return ReadBeam(); }))
            return;
        ComputeDirections();
        if (!ReadLoadCases() || !ReadList(L"[LOADCOMBINATIONS]", 1, [this] { return ReadCombination(); }) ||
            !ReadLoads(DistributedLoads) || !ReadLoads(Imperfections) || !ReadLoads(PointLoads) ||
            !ReadLoads(TemperatureLoads) || !ReadList(L"[NODE_LOADS]", 1, [this] { return ReadNodeLoad(); }))
            return;
        CheckEnd();
    }

    // After a stop the elements read still need their direction, and the nodes their result rows.
    void Finish() {
        if (!directionsComputed)
            ComputeDirections();
        PresizeNodeResults();
    }

    void Fail(const std::wstring& reason) {
        Tell(reason);
        stopped = true;
    }

    // Damage that the reading passes over: told after what was told before, and the reading goes on.
    void Tell(const std::wstring& reason) {
        if (!stopped && !reason.empty())
            failure += (failure.empty() ? L"" : L"; ") + reason;
    }

    ModelReadDamage Damage() const { return {failure, stopped}; }

private:
    using SeekStop = SectionSeek;

    // A document holds its model from version 1.3 on (before, the model lay in a file of its own) and ends
    // with "[END]".
    bool InDocument() const { return version >= 1.3; }

    // Puts the stream at the model's first section. No model: a text cut before it, or a document that says
    // it has one, is damaged; a text that ends properly without one holds no model.
    bool Locate(bool modelExpected, bool afterDrawing) {
        bool endsWithEnd = false;
        const std::streampos start = in.tellg();
        if (FindModelStart(in, endsWithEnd)) {
            if (afterDrawing && InDocument())
                TellHeaderBefore(start);
            return true;
        }
        ended = true;
        if (InDocument() && !endsWithEnd)
            Fail(L"the text ends before section [PROJECT]");
        else if (modelExpected)
            Fail(InDocument() ? L"section [PROJECT] is missing" : L"the structural model is missing");
        return false;
    }

    // A header line between start, where the drawing ends, and "[PROJECT]", where the stream stands, opens a
    // section that the reader does not know. The search stops at the first line "[PROJECT]", which is that
    // one or one before it.
    void TellHeaderBefore(std::streampos start) {
        const std::streampos project = in.tellg();
        in.seekg(start);
        PassedLines passed;
        const SeekStop stop = SeekSectionHeader(in, L"[PROJECT]", HeaderMatch::WholeLine, &passed);
        Tell(PassedHeaderDamage(stop, passed, L"[PROJECT]"));
        in.clear();
        in.seekg(project);
    }

    // After the last section: only blank lines before "[END]". A missing section has been sought up to the
    // end already.
    void CheckEnd() {
        if (ended || stopped)
            return;
        PassedLines passed;
        const SeekStop stop = SeekSectionHeader(in, L"[END]", HeaderMatch::WholeLine, &passed);
        if (InDocument() && !passed.header.empty() && stop != SeekStop::EndOfText)
            Tell(passed.header + L" stands before [END]");
        else if (InDocument() && !passed.header.empty())
            Fail(L"[END] is missing: " + passed.header + L" stands in its place");
        else if (InDocument() && version > 2.16 && passed.content)
            Fail(SurplusRecordsDamage(previous));
        else if (InDocument() && stop == SeekStop::EndOfText)
            Fail(L"the text ends before [END]");
    }

    // False when the section is not there: then no later section is either, since the search never goes back.
    // A document holds every section in the writer's order, so there a missing section and a header line on
    // the way to the section are damage: the section of a header before it, one that the reader does not
    // know, is passed over. In a file of the current layout, whose records are read value by value to their
    // end, a line that is not blank before the next header means that a count was smaller than its records.
    bool Find(const wchar_t* name, int legendLines) {
        if (stopped || ended)
            return false;
        section = name;
        PassedLines passed;
        const SeekStop stop = SeekSectionHeader(in, name, HeaderMatch::WholeLine, &passed);
        const bool ordered = inModel && InDocument();
        const std::wstring headerDamage = ordered ? PassedHeaderDamage(stop, passed, name) : std::wstring();
        if (!headerDamage.empty() && stop != SeekStop::Found) {
            Fail(headerDamage);
            return false;
        }
        Tell(headerDamage);
        if (stop == SeekStop::Found && headerDamage.empty() && inModel && version > 2.16 && passed.content) {
            Fail(SurplusRecordsDamage(previous));
            return false;
        }
        if (stop != SeekStop::Found) {
            ended = true;
            if (stop == SeekStop::EndOfText && ordered)
                Fail(std::wstring(L"the text ends before section ") + name);
            else if (ordered)
                Fail(std::wstring(L"section ") + name + L" is missing");
            return false;
        }
        for (int i = 0; i < legendLines; ++i)
            SkipLine(in);
        previous = name;
        return true;
    }

    bool Check(const std::wstring& what) {
        if (in.fail()) {
            Fail(what);
            return false;
        }
        return true;
    }

    // A section of records: its count, then one record after the other. False when the reading stops.
    template <class ReadRecord> bool ReadList(const wchar_t* name, int legendLines, ReadRecord readRecord) {
        if (!Find(name, legendLines))
            return !stopped;
        return ReadRecords(readRecord);
    }

    // A document writes each count alone on its line.
    template <class ReadRecord> bool ReadRecords(ReadRecord readRecord) {
        int count = 0;
        long long counted = 0;
        const bool read = InDocument() ? ReadCountLine(in, counted) && counted >= 0 &&
                                             counted <= std::numeric_limits<int>::max()
                                       : ReadInt(in, count);
        if (InDocument())
            count = read ? static_cast<int>(counted) : 0;
        if (!read || count < 0) {
            Fail(L"no valid count in section " + section);
            return false;
        }
        for (int i = 0; i < count; ++i) {
            const bool read = readRecord();
            const std::wstring record = RecordOfSection(i, count, section);
            const std::wstring passedOver = TakePassedOverDamage(in, record);
            if (!read || in.fail()) {
                Fail(record + L" cannot be read");
                return false;
            }
            Tell(passedOver);
        }
        return true;
    }

    bool ReadProject() {
        if (!Find(L"[PROJECT]", 1))
            return !stopped;
        inModel = true;
        ReadTextLine(in, model.Element);
        ReadTextLine(in, model.Description);
        const std::wstring passedOver = TakePassedOverDamage(in, L"section [PROJECT]");
        if (!Check(L"the project texts of section [PROJECT] cannot be read"))
            return false;
        Tell(passedOver);
        // The writer writes an empty text as "DEFAULT": an empty line is one that is missing.
        if (version > 2.16 && (model.Element.empty() || model.Description.empty())) {
            Fail(L"a project text of section [PROJECT] is missing");
            return false;
        }
        return true;
    }

    bool ReadProtocol() {
        if (!Find(L"[PROTOCOL]", version > 1.1 ? 3 : 1))
            return !stopped;
        // The reader takes the value line to its end; a damaged value takes its default.
        if (const std::wstring damage = model.Report.ReadSettings(in); !damage.empty())
            Tell(damage);
        return true;
    }

    // The damage of a settings line is told and the reading goes on. A file of the current layout holds
    // exactly the values read.
    void TellDamage(SettingsLine& line) {
        if (const std::wstring damage = line.Finish(version > 2.16); !damage.empty())
            Tell(damage);
    }

    bool ReadGlobals() {
        if (!Find(L"[GLOBALS]", version > 1.71 ? 2 : 1))
            return !stopped;
        SettingsLine line(in, L"[GLOBALS]");
        ReadSetting(line, L"snap", model.snap);
        // Any number of passes: at least one runs whatever the value.
        line.Whole(L"NumIt", model.NumIt, model.NumIt);
        ReadSetting(line, L"CalcWithShearDisp", model.CalcWithShearDisp);
        ReadSetting(line, L"AutoSelfWeight", model.AutoSelfWeight);
        if (version > 1.2) {
            // A value below 1 counts as 1 where it is used; an element never takes more tiles than the bound.
            int places = Globals.GraficsPlaces;
            if (line.Number(L"GraficsPlaces", places, std::numeric_limits<int>::min(), MaxGraficsPlaces))
                Globals.GraficsPlaces = places;
        }
        if (version > 1.52)
            ReadSetting(line, L"kN", Globals.kN);
        if (version > 1.2)
            ReadSetting(line, L"HoldRotation", model.HoldRotation);
        if (version > 1.4) {
            ReadSetting(line, L"MaxDisp", model.MaxDisp);
            ReadSetting(line, L"MaxRot", model.MaxRot);
        }
        if (version > 1.41)
            ReadSetting(line, L"CheckDiagonal", model.CheckDiagonal);
        if (version > 1.5) {
            ReadSetting(line, L"Eurocode", Globals.Eurocode);
            ReadSetting(line, L"EE", Globals.EE);
        }
        // RCFixity and MinAs stay as the design defaults gave them; a file of the current layout holds them.
        if (version > 2.16) {
            bool kept = false;
            line.Flag(L"RCFixity", kept, kept);
            line.Flag(L"MinAs", kept, kept);
        }
        TellDamage(line);
        return true;
    }

    bool ReadNode() {
        auto node = std::make_unique<Node>();
        node->ReadText(in);
        if (!in.fail())
            model.AddNode(std::move(node));
        return true;
    }

    // A support whose node is not in the model is dropped.
    bool ReadSupport() {
        auto support = std::make_unique<Support>(&model);
        support->ReadText(in);
        if (in.fail())
            return false;
        if (Node* node = model.FindNode(support->Name))
            node->SetSupport(std::move(support));
        return true;
    }

    bool ReadMaterial() {
        auto material = std::make_unique<Material>();
        material->ReadText(in);
        if (!in.fail())
            model.AddMaterial(std::move(material));
        return true;
    }

    bool ReadSections() {
        const bool current = version > 1.2;
        if (!Find(L"[SECTIONS]", current ? 12 : 6))
            return !stopped;
        return ReadRecords([this, current] { return current ? ReadSection() : ReadOldSection(); });
    }

    bool ReadSection() {
        int type = 0;
        if (!ReadInt(in, type))
            return false;
        std::unique_ptr<Section> section = NewSectionOfType(type);
        if (!section) {
            Fail(L"the unknown section type " + std::to_wstring(type) + L" in section [SECTIONS]");
            return false;
        }
        section->ReadText(in);
        if (type == Section::TypeSteelI || type == Section::TypeSteelUPE)
            ReadFlag(in, static_cast<SteelSectionI&>(*section).HalfSection);
        if (type == Section::TypeSteelI || type == Section::TypeSteelUPE ||
            type == Section::TypeSteelHollowRect || type == Section::TypeSteelIPN ||
            type == Section::TypeSteelU)
            ReadFlag(in, section->Rotated);
        if (section->IsConcrete())
            static_cast<ConcreteSection&>(*section).ReadDesignFlags(in, version);
        if (in.fail())
            return false;
        model.AddSection(std::move(section));
        return true;
    }

    // Files up to 1.2: the old type codes, generic sections in cm or mm, timber in cm.
    bool ReadOldSection() {
        int oldType = 0;
        if (!ReadInt(in, oldType))
            return false;
        std::unique_ptr<Section> section;
        if (oldType == 3) {
            section = std::make_unique<TimberSectionRect>();
            section->ReadText(in);
            section->h *= 10.0;
            section->b *= 10.0;
        } else if (oldType == 20 || oldType == 21) {
            section = NewSectionOfType(oldType == 20 ? Section::TypeConcreteRect : Section::TypeConcreteT);
            section->ReadText(in);
        } else {
            section = std::make_unique<Section>();
            Section& s = *section;
            ReadWord(in, s.Series);
            ReadWord(in, s.Name);
            ReadScaled(in, s.h, oldType == 1 ? 0.001 : 0.01);
            s.b = s.h;
            s.zs = s.h / 2.0;
            s.ys = s.b / 2.0;
            ReadScaled(in, s.A, 1e-4);
            ReadScaled(in, s.Avz, 1e-4);
            s.Avy = s.A - s.Avz;
            ReadScaled(in, s.Iy, 1e-8);
            s.It = s.Iz = s.Iy;
            if (oldType == 1) {
                ReadScaled(in, s.zs, 0.001);
                double dropped = 0.0;
                for (int i = 0; i < 3; ++i)
                    ReadReal(in, dropped);
            }
        }
        if (in.fail())
            return false;
        section->Name += L"---";
        model.AddSection(std::move(section));
        return true;
    }

    static bool ReadScaled(std::wistream& in, double& target, double scale) {
        double value = 0.0;
        if (!ModelRecord::ReadReal(in, value))
            return false;
        target = value * scale;
        return true;
    }

    bool ReadBeam() {
        auto beam = std::make_unique<VexaBeam>();
        beam->Model = &model;
        ReadWord(in, beam->Name);
        ReadWord(in, beam->StartNodeName);
        ReadWord(in, beam->EndNodeName);
        beam->ReadText(in);
        if (in.fail())
            return false;
        if (version < 1.3)
            beam->SectionName += L"---";
        model.AddBeam(std::move(beam));
        return true;
    }

    // The node result rows of every load case and combination. The analysis sizes them again before it fills
    // them, so a file whose counts would make the product of nodes and rows huge is not sized here.
    void PresizeNodeResults() {
        constexpr double MaxNodeRows = 1e6;
        if (static_cast<double>(model.GetNodeCount()) * model.GetResultRowCount() <= MaxNodeRows)
            model.InitNodeResults();
    }

    // The stiffness of result row 0 fixes each element's direction.
    void ComputeDirections() {
        directionsComputed = true;
        for (VexaBeam* beam : model.Beams)
            beam->ComputeGlobalStiffness(0);
    }

    bool ReadLoadCases() {
        if (!Find(L"[LOADCASES]", version > 1.6 ? 2 : 1))
            return !stopped;
        // The file's load cases replace the one of the model's set-up.
        model.LoadCases.Clear(true);
        if (version > 1.6) {
            DesignFactorSettings& f = Globals.Factors;
            SettingsLine line(in, L"[LOADCASES]");
            using Factor = std::pair<const wchar_t*, double*>;
            const Factor always[] = {{L"gammaG", &f.gammaG_sup},
                                     {L"G_sup", &f.G_sup},
                                     {L"G_inf", &f.G_inf},
                                     {L"Q", &f.Q},
                                     {L"A", &f.A},
                                     {L"W", &f.W},
                                     {L"O", &f.O},
                                     {L"Ms", &f.gammaMs}};
            for (const auto& [name, factor] : always)
                ReadSetting(line, name, *factor);
            const Factor timber[] = {{L"Mt", &f.gammaMt}, {L"kmod_G", &f.kmod_G}, {L"kmod_Q", &f.kmod_Q}};
            if (version > 1.63)
                for (const auto& [name, factor] : timber)
                    ReadSetting(line, name, *factor);
            if (version > 2.04)
                ReadSetting(line, L"kmod_S", f.kmod_S);
            ReadSetting(line, L"psi2", f.psi2);
            ReadSetting(line, L"BeamEnvelopes", f.LCEnvelopes);
            ReadSetting(line, L"StaticEquilibrium", f.StaticEquilibrium);
            TellDamage(line);
        }
        const bool read = ReadRecords([this] {
            auto loadCase = std::make_unique<LoadCase>(&model);
            loadCase->ReadText(in);
            if (!in.fail())
                model.AddLoadCase(std::move(loadCase));
            return true;
        });
        PresizeNodeResults();
        return read;
    }

    bool ReadCombination() {
        auto combination = std::make_unique<LoadCombination>(&model);
        combination->ReadText(in);
        if (!in.fail())
            model.AddLoadCombination(std::move(combination));
        return true;
    }

    // Loads are named afresh on their element; a load whose element is not in the model is dropped.
    template <class L> bool ReadLoads(const LoadSection<L>& kind) {
        return ReadList(kind.header, 1, [this, &kind] {
            auto load = std::make_unique<L>();
            load->SetModel(&model);
            ReadWord(in, load->BeamName);
            ReadWord(in, load->LoadCaseName);
            load->ReadText(in);
            if (in.fail())
                return false;
            // The file holds no load names: each load gets its element's next free one.
            if (VexaBeam* beam = model.FindBeam(load->BeamName)) {
                load->Name = (beam->*kind.newName)();
                (beam->*kind.add)(std::move(load));
            }
            return true;
        });
    }

    bool ReadNodeLoad() {
        NodeLoad load;
        load.SetModel(&model);
        ReadWord(in, load.NodeName);
        ReadWord(in, load.LoadCaseName);
        load.ReadText(in);
        if (in.fail())
            return false;
        if (Node* node = model.FindNode(load.NodeName))
            node->AddNodeLoad(load);
        return true;
    }

    FrameModel& model;
    std::wistream& in;
    double version = 1.0;
    bool inModel = false; // [PROJECT] was found: from here on only the model's sections follow
    bool ended = false;   // a search found no further section
    bool stopped = false; // damage stopped the reading
    bool directionsComputed = false;
    std::wstring section;  // the section being read
    std::wstring previous; // the section found last
    std::wstring failure;
};

template <class L> int CountLoads(const FrameModel& model, ObjectPtrVector<L> VexaBeam::*loads) {
    int count = 0;
    for (const VexaBeam* beam : model.Beams)
        count += (beam->*loads).GetCount();
    return count;
}

// The header line of a section; the values written after it are checked under its name.
std::wostream& Header(std::wostream& out, const wchar_t* header) {
    NameSection(out, header);
    return out << header << L"\r\n";
}

template <class L> void WriteLoads(std::wostream& out, const FrameModel& model, const LoadSection<L>& kind) {
    Header(out << L"\r\n", kind.header) << kind.legend << L"\r\n" << CountLoads(model, kind.loads) << L"\r\n";
    for (const VexaBeam* beam : model.Beams)
        for (const L* load : beam->*kind.loads) {
            out << FileWord(beam->Name, EmptyBeamName) << L"  ";
            load->WriteText(out);
        }
}

void WriteFlag(std::wostream& out, bool flag) {
    out << (flag ? 1 : 0);
}

// The value of a section's record text that the record's reader refuses, found where that reader stops;
// empty when the record reads back.
std::wstring RefusedSectionValue(Section& section, const std::wstring& record) {
    std::wistringstream in(record);
    in.imbue(std::locale::classic());
    int type = 0;
    in >> type;
    std::unique_ptr<Section> back(section.Clone());
    back->ReadText(in);
    if (!in.fail())
        return {};
    // The reader stands after the number it refused, or on a word that is no number.
    const auto at = static_cast<std::size_t>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
    const auto space = [&](std::size_t i) { return i >= record.size() || std::iswspace(record[i]); };
    std::size_t start = std::min(at, record.size());
    std::size_t end = start;
    while (start > 0 && !space(start - 1))
        --start;
    while (!space(end))
        ++end;
    return record.substr(start, end - start);
}

} // namespace

bool FrameModel::SeekSection(std::wistream& in, const std::wstring& name, int legendLines) {
    if (SeekSectionHeader(in, name, HeaderMatch::FirstWord) != SectionSeek::Found)
        return false;
    for (int i = 0; i < legendLines; ++i)
        SkipLine(in);
    return true;
}

bool FrameModel::HoldsSections(std::wistream& in) {
    bool endsWithEnd = false;
    std::wstring line;
    return FindModelStart(in, endsWithEnd) && ReadLineStart(in, line, 0) &&
           ReadLineStart(in, line, ModelLegend.size()) && line == ModelLegend;
}

std::wstring FrameModel::DescribeContents() const {
    int supports = 0;
    int nodeLoads = 0;
    for (const Node* node : Nodes) {
        supports += node->GetSupport() ? 1 : 0;
        nodeLoads += static_cast<int>(node->NodeLoads.size());
    }
    const int elementLoads =
        CountLoads(*this, &VexaBeam::DistributedLoads) + CountLoads(*this, &VexaBeam::Imperfections) +
        CountLoads(*this, &VexaBeam::PointLoads) + CountLoads(*this, &VexaBeam::TemperatureLoads);
    auto n = [](int count) { return std::to_wstring(count); };
    return n(GetNodeCount()) + L" nodes, " + n(supports) + L" supports, " + n(GetMaterialCount()) +
           L" materials, " + n(GetSectionCount()) + L" sections, " + n(GetBeamCount()) +
           L" frame elements, " + n(GetLoadCaseCount()) + L" load cases, " + n(GetLoadCombinationCount()) +
           L" load combinations, " + n(elementLoads) + L" element loads and " + n(nodeLoads) + L" node loads";
}

void FrameModel::WriteText(FileRealCheck* check) {
    std::wostringstream out;
    out.imbue(std::locale::classic());
    if (check)
        check->Watch(out);
    out << L"\r\n\r\n\r\n";

    Header(out, L"[PROJECT]") << L"Element Description\r\n";
    if (Element.empty())
        Element = L"DEFAULT";
    if (Description.empty())
        Description = L"DEFAULT";
    out << LineText(Element) << L"\r\n" << LineText(Description) << L"\r\n" << L"\r\n";

    Header(out, L"[PROTOCOL]");
    for (const wchar_t* line : ProtocolLegend)
        out << line << L"\r\n";
    Report.WriteSettings(out);
    out << L"\r\n";

    Header(out, L"[GLOBALS]")
        << L"snap NumIt CalcWithShearDisp AutoSelfWeight GraficsPlaces kN HoldRotation\r\n"
        << L" MaxDisp MaxRot CheckDiagonal Eurocode EE RCFixity MinAs\r\n";
    out << snap << L"  " << NumIt << L"  ";
    WriteFlag(out, CalcWithShearDisp);
    out << L"  ";
    WriteFlag(out, AutoSelfWeight);
    out << L"  " << std::min(Globals.GraficsPlaces, MaxGraficsPlaces) << L"  ";
    WriteFlag(out, Globals.kN);
    out << L"  ";
    WriteFlag(out, HoldRotation);
    out << L"  " << MaxDisp << L"  " << MaxRot << L"  ";
    for (bool flag : {CheckDiagonal, Globals.Eurocode, Globals.EE, Globals.RC.RCFixity}) {
        WriteFlag(out, flag);
        out << L"  ";
    }
    WriteFlag(out, Globals.RC.MinAs);
    out << L"\r\n";

    out << std::fixed;
    out.precision(6);
    out << L"\r\n";

    Header(out, L"[NODES]") << L"Name         x[m]:       z[m]:\r\n" << GetNodeCount() << L"\r\n";
    for (const Node* node : Nodes)
        node->WriteText(out);

    int supports = 0;
    for (const Node* node : Nodes)
        supports += node->GetSupport() ? 1 : 0;
    Header(out << L"\r\n", L"[SUPPORTS]") << L"Node     stiffness x[kN/m]  z[kN/m]  yy[kN] Angle[rad]\r\n"
                                          << supports << L"\r\n";
    for (const Node* node : Nodes) {
        const Support* support = node->GetSupport();
        if (!support)
            continue;
        // The record names its node; a support that names another would land on that one when read.
        if (support->Name == node->Name) {
            support->WriteText(out);
        } else {
            Support named(*support);
            named.Name = node->Name;
            named.WriteText(out);
        }
    }

    Header(out << L"\r\n", L"[MATERIAL]")
        << L"Material E[kN/m2] (E005) (G[kN/m2]) (G005) (fyk, ... betaM) AlphaT[1/k] nue Rho[kg/m3] GammaM0 "
           L"GammaM1\r\n"
        << GetMaterialCount() << L"\r\n";
    for (const Material* material : Materials)
        material->WriteText(out);

    Header(out << L"\r\n", L"[SECTIONS]");
    for (const wchar_t* line : SectionsLegend)
        out << line << L"\r\n";
    out << GetSectionCount() << L"\r\n";
    std::wostringstream sections;
    sections.imbue(std::locale::classic());
    for (Section* section : Sections) {
        // A copy carries the names as single words, so that a blank in a name cannot shift the record.
        std::unique_ptr<Section> named(section->Clone());
        named->Series = FileWord(section->GetSeries(), EmptySectionName);
        named->Name = FileWord(section->GetName(), EmptySectionName);
        // The records are written in the file's units: each is read back as its reader reads it.
        std::wostringstream record;
        record.imbue(std::locale::classic());
        named->WriteText(record);
        if (check && check->Passed())
            if (const std::wstring refused = RefusedSectionValue(*named, record.str()); !refused.empty())
                check->Keep({refused, L"[SECTIONS]", FileRealRule::Bounded});
        sections << record.str();
    }
    out << sections.str() << L"\r\n";

    Header(out, L"[BEAMS]")
        << L"Name N1 N2 Section Mat Hinges M1 M2 Q1 Q2 N1 N2 no_places\r\n"
        << L"comp tens truss 2xElasticFound beta betaz betaLT cThetak StabilityReport 4xOffsets\r\n"
        << GetBeamCount() << L"\r\n";
    for (const VexaBeam* beam : Beams)
        beam->WriteText(out);

    Header(out << L"\r\n", L"[LOADCASES]")
        << L"gammaG, G_sup, G_inf, Q, A, W, O, Ms, Mt, kmod_G, kmod_Q,kmod_S, psi2, Beam Envelopes, Static "
           L"Equilibrium\r\n"
        << L"Name  LoadType: 1=PL, 2=VL, 3=AL, 4=WL, 5=OTHER  secondorder=1 Comments\r\n";
    {
        const DesignFactorSettings& factors = Globals.Factors;
        for (double factor :
             {factors.gammaG_sup, factors.G_sup, factors.G_inf, factors.Q, factors.A, factors.W, factors.O,
              factors.gammaMs, factors.gammaMt, factors.kmod_G, factors.kmod_Q, factors.kmod_S, factors.psi2})
            out << factor << L"  ";
        WriteFlag(out, factors.LCEnvelopes);
        out << L"  ";
        WriteFlag(out, factors.StaticEquilibrium);
        out << L"\r\n";
    }
    out << GetLoadCaseCount() << L"\r\n";
    for (const LoadCase* loadCase : LoadCases)
        loadCase->WriteText(out);

    Header(out << L"\r\n", L"[LOADCOMBINATIONS]")
        << L"Name  Limit State gammaM kmod NumLoadcase  Loadcase * mult  Comments\r\n"
        << GetLoadCombinationCount() << L"\r\n";
    for (const LoadCombination* combination : LoadCombinations)
        combination->WriteText(out);

    WriteLoads(out, *this, DistributedLoads);
    WriteLoads(out, *this, Imperfections);
    WriteLoads(out, *this, PointLoads);
    WriteLoads(out, *this, TemperatureLoads);

    int nodeLoads = 0;
    for (const Node* node : Nodes)
        nodeLoads += static_cast<int>(node->NodeLoads.size());
    Header(out << L"\r\n", L"[NODE_LOADS]")
        << L"Node  loadcase  X[kN]  Z[kN]  YY[kNm] x[m] z[m] yy[rad] bSettlement\r\n"
        << nodeLoads << L"\r\n";
    for (const Node* node : Nodes)
        for (const NodeLoad& load : node->NodeLoads)
            load.WriteText(out);

    out << L"\r\n\r\n\r\n";
    WriteBuffer = out.str();
}

namespace {
// Runs the reader to its end or its first damage that stops it; an exception is damage too.
ModelReadDamage RunReader(FrameModel& model, std::wistream& in, bool readVersion, bool modelExpected,
                          bool afterDrawing) {
    ModelFileReader reader(model, in);
    try {
        if (readVersion)
            reader.ReadVersion();
        reader.Read(modelExpected, afterDrawing);
    } catch (const std::exception& e) {
        const std::string what = e.what();
        reader.Fail(L"the reading failed (" + std::wstring(what.begin(), what.end()) + L")");
    }
    reader.Finish();
    model.ResultsValid = false;
    return reader.Damage();
}
} // namespace

std::wstring FrameModel::DescribeKept(const ModelReadDamage& damage) const {
    return (damage.stopped ? L"keeps what was read before the damage: " : L"was read apart from that: ") +
           DescribeContents();
}

bool FrameModel::ReadText(const std::wstring& path) {
    std::wstring text;
    if (!ReadUtf16FileReporting(path, text))
        return false;
    std::wistringstream in(std::move(text));
    in.imbue(std::locale::classic());
    const ModelReadDamage damage = RunReader(*this, in, true, false, false);
    if (damage.what.empty())
        return true;
    ShowMessage(L"The file " + path + L" is damaged: " + damage.what + L".\r\nThe structural model " +
                DescribeKept(damage) + L".");
    return false;
}

ModelReadDamage FrameModel::ReadSections(std::wistream& in, bool modelExpected, bool afterDrawing) {
    return RunReader(*this, in, false, modelExpected, afterDrawing);
}
