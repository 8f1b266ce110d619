// An analysis after an edit of an analysed model: a rename, a deleted and re-added element, a load moved to
// another element, a member switched to tension-only and a settlement. Elements and loads remember the
// objects they name, and the analysis reuses an inverse or an elimination while the free stiffness stays the
// same; every result table must come out bit for bit as in a model built afresh in the edited state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "AnalysisTestSupport.h"

namespace {

// A frame as a list of what it holds, in list order: the fresh model is built from it in the final state.
struct ElementLoad {
    std::wstring loadCase;
    double q;
};
struct Member {
    std::wstring name, start, end;
    bool tensionOnly = false;
    std::vector<ElementLoad> loads = {};
};
struct NodeForce {
    std::wstring node, loadCase;
    double X, Z;
};
struct Settlement {
    std::wstring node, loadCase;
    double z;
};
struct FrameSpec {
    // name, x, z, support (x, z, yy; -1 rigid, 0 free)
    struct Joint {
        std::wstring name;
        double x, z;
        double sx, sz, syy;
    };
    std::vector<Joint> joints;
    std::vector<Member> members;
    std::vector<NodeForce> forces;
    std::vector<Settlement> settlements;
};

// A two-bay portal with a roof apex, a brace and a tension-only candidate brace whose force changes sign
// between the rows; two load cases and a combination.
FrameSpec Portal() {
    FrameSpec f;
    f.joints = {{L"A", 0, 0, -1, -1, -1}, {L"B", 6, 0, -1, -1, 0}, {L"C", 12, 0, 0, -1, 0},
                {L"D", 0, 4, 0, 0, 0},    {L"E", 6, 4, 0, 0, 0},   {L"F", 12, 4, 0, 0, 0},
                {L"G", 3, 6, 0, 0, 0}};
    f.members = {{L"AD", L"A", L"D"},
                 {L"BE", L"B", L"E"},
                 {L"CF", L"C", L"F"},
                 {L"DE", L"D", L"E", false, {{L"LC01", -20}}},
                 {L"EF", L"E", L"F", false, {{L"LC01", -15}, {L"LC02", -5}}},
                 {L"DG", L"D", L"G", false, {{L"LC02", -4}}},
                 {L"GE", L"G", L"E"},
                 {L"AE", L"A", L"E"},
                 {L"BF", L"B", L"F"}};
    f.forces = {{L"D", L"LC02", 8, 0}, {L"G", L"LC01", 0, -12}};
    return f;
}

void Build(TestFrame& frame, const FrameSpec& spec, int numIt, bool checkDiagonal) {
    FrameModel& model = frame.model;
    model.NumIt = numIt;
    model.CheckDiagonal = checkDiagonal;
    frame.AddLoadCase(L"LC01");
    frame.AddLoadCase(L"LC02", LoadCase::Imposed);
    for (const FrameSpec::Joint& j : spec.joints) {
        frame.AddNode(j.name, j.x, j.z);
        if (j.sx != 0 || j.sz != 0 || j.syy != 0)
            frame.Hold(j.name, j.sx, j.sz, j.syy);
    }
    for (const Member& m : spec.members) {
        VexaBeam* beam = frame.AddBeam(m.name, m.start, m.end);
        beam->SetTensionOnly(m.tensionOnly);
        for (const ElementLoad& load : m.loads)
            frame.AddUniformLoad(beam, load.loadCase, load.q);
    }
    for (const NodeForce& f : spec.forces)
        frame.AddNodeLoad(f.node, f.loadCase, f.X, f.Z, 0);
    for (const Settlement& s : spec.settlements)
        frame.AddPrescribed(s.node, s.loadCase, 0, s.z, 0);
    LoadCombination* combination = frame.AddCombination(L"LCB01");
    combination->Add(L"LC01", 1.35);
    combination->Add(L"LC02", 1.5);
    combination->gammaM = 1.1;
}

Member* FindMember(FrameSpec& spec, const std::wstring& name) {
    for (Member& m : spec.members)
        if (m.name == name)
            return &m;
    return nullptr;
}

// Renames the node and every reference to it, as an edit of the node's name does.
void RenameNode(FrameModel& model, const std::wstring& from, const std::wstring& to) {
    model.FindNode(from)->Name = to;
    for (VexaBeam* beam : model.Beams) {
        if (beam->StartNodeName == from)
            beam->StartNodeName = to;
        if (beam->EndNodeName == from)
            beam->EndNodeName = to;
    }
    for (Node* node : model.Nodes)
        for (NodeLoad& load : node->NodeLoads)
            if (load.NodeName == from)
                load.NodeName = to;
}

void RenameBeam(FrameModel& model, const std::wstring& from, const std::wstring& to) {
    VexaBeam* beam = model.FindBeam(from);
    beam->Name = to;
    for (DistributedLoad* load : beam->DistributedLoads)
        load->BeamName = to;
}

void RenameInSpec(FrameSpec& spec, const std::wstring& node, const std::wstring& newNode,
                  const std::wstring& beam, const std::wstring& newBeam) {
    for (FrameSpec::Joint& j : spec.joints)
        if (j.name == node)
            j.name = newNode;
    for (Member& m : spec.members) {
        if (m.start == node)
            m.start = newNode;
        if (m.end == node)
            m.end = newNode;
        if (m.name == beam)
            m.name = newBeam;
    }
    for (NodeForce& f : spec.forces)
        if (f.node == node)
            f.node = newNode;
}

struct Edit {
    const char* name;
    std::function<void(TestFrame&)> onModel;
    std::function<void(FrameSpec&)> onSpec;
};

std::vector<Edit> Edits() {
    return {
        {"RenameNodeAndElement",
         [](TestFrame& f) {
             FrameModel& m = f.model;
             // E is renamed to the name D had, D to a new one: a remembered E must not be taken for "D".
             RenameNode(m, L"D", L"D2");
             RenameNode(m, L"E", L"D");
             RenameBeam(m, L"EF", L"EF2");
             m.SetResultsValid(false);
         },
         [](FrameSpec& s) {
             RenameInSpec(s, L"D", L"D2", L"EF", L"EF2");
             RenameInSpec(s, L"E", L"D", L"", L"");
         }},
        {"RenameWithoutTellingTheModel",
         [](TestFrame& f) {
             RenameNode(f.model, L"F", L"F9");
             RenameBeam(f.model, L"DE", L"DE9");
         },
         [](FrameSpec& s) { RenameInSpec(s, L"F", L"F9", L"DE", L"DE9"); }},
        {"DeletedAndReAddedElement",
         [](TestFrame& f) {
             f.model.RemoveBeam(L"EF");
             VexaBeam* added = f.AddBeam(L"EF", L"E", L"F");
             f.AddUniformLoad(added, L"LC01", -15);
             f.AddUniformLoad(added, L"LC02", -5);
         },
         [](FrameSpec& s) {
             const Member ef = *FindMember(s, L"EF");
             std::erase_if(s.members, [](const Member& m) { return m.name == L"EF"; });
             s.members.push_back(ef);
         }},
        {"LoadMovedToAnotherElement",
         [](TestFrame& f) {
             VexaBeam* from = f.model.FindBeam(L"DE");
             VexaBeam* to = f.model.FindBeam(L"GE");
             auto load = std::make_unique<DistributedLoad>(*from->DistributedLoads.GetAt(0));
             from->RemoveDistributedLoad(load->Name);
             load->distl = to->GetLength();
             to->AddDistributedLoad(std::move(load));
         },
         [](FrameSpec& s) {
             FindMember(s, L"GE")->loads = FindMember(s, L"DE")->loads;
             FindMember(s, L"DE")->loads.clear();
         }},
        {"SwitchedToTensionOnly",
         [](TestFrame& f) {
             f.model.FindBeam(L"AE")->SetTensionOnly(true);
             f.model.FindBeam(L"BF")->SetTensionOnly(true);
             f.model.SetResultsValid(false);
         },
         [](FrameSpec& s) { FindMember(s, L"AE")->tensionOnly = FindMember(s, L"BF")->tensionOnly = true; }},
        {"Settlement", [](TestFrame& f) { f.AddPrescribed(L"B", L"LC02", 0, -0.01, 0); },
         [](FrameSpec& s) {
             s.settlements.push_back({L"B", L"LC02", -0.01});
         }},
    };
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Counts the entries of two models' result tables that differ in any bit; reports them when asked to.
struct Comparison {
    bool report;
    int differences = 0;

    void Difference(const std::string& what) {
        if (report && ++differences <= 10)
            ADD_FAILURE() << what;
        else if (!report)
            ++differences;
    }
    void Matrices(const Matrix& a, const Matrix& b, const std::string& what) {
        if (a.rows != b.rows || a.cols != b.cols) {
            Difference(what + ": size");
            return;
        }
        for (int i = 0; i < a.rows; ++i)
            for (int j = 0; j < a.cols; ++j)
                if (!SameBits(a[i][j], b[i][j]))
                    Difference(what + " at (" + std::to_string(i) + ", " + std::to_string(j) + ")");
    }
    void Tables(const std::vector<Triple>& a, const std::vector<Triple>& b, const std::string& what) {
        if (a.size() != b.size()) {
            Difference(what + ": size");
            return;
        }
        for (std::size_t r = 0; r < a.size(); ++r)
            for (int c = 0; c < 3; ++c)
                if (!SameBits(a[r][c], b[r][c]))
                    Difference(what + " row " + std::to_string(r));
    }
};

std::vector<const Matrix*> ResultTables(const VexaBeam& b) {
    // clang-format off
    return {&b.FieldTransfer, &b.ConnectedTransfer, &b.Block12Inverse, &b.StartForceMatrix, &b.EndForceMatrix,
            &b.RowLoadVector, &b.StartFixedEndForces, &b.EndFixedEndForces, &b.LocalStiffness,
            &b.GlobalStiffness, &b.LocalEndDisplacements, &b.Places, &b.ResultW, &b.ResultU, &b.ResultGlobalZ,
            &b.ResultGlobalX, &b.ResultPhi, &b.ResultV, &b.ResultN, &b.ResultM, &b.DesignClass, &b.DesignMSd,
            &b.DesignNSd, &b.DesignSigmaN, &b.DesignSigmaM1, &b.DesignSigmaM2, &b.DesignSigmaNM1,
            &b.DesignSigmaNM2, &b.DesignTau, &b.DesignRatioNM1, &b.DesignRatioNM2, &b.DesignRatioTau,
            &b.DesignCheck, &b.DesignBuckling, &b.DesignSigmaV, &b.DesignUtilisation, &b.EnvelopeV,
            &b.EnvelopeTau, &b.EnvelopeN, &b.EnvelopeSigmaN, &b.EnvelopeM, &b.EnvelopeSigmaM1,
            &b.EnvelopeSigmaM2, &b.EnvelopeSigmaNM1, &b.EnvelopeSigmaNM2, &b.EnvelopeRatioNM1,
            &b.EnvelopeRatioNM2, &b.EnvelopeRatioTau, &b.EnvelopeSigmaV, &b.EnvelopeUtilisation,
            &b.RowLoadVectors};
    // clang-format on
}

// Every result table of the nodes, supports, elements and the system, in list order.
int CompareResults(const FrameModel& a, const FrameModel& b, bool report) {
    Comparison compare{report};
    if (a.GetNodeCount() != b.GetNodeCount() || a.GetBeamCount() != b.GetBeamCount()) {
        compare.Difference("counts");
        return compare.differences;
    }
    for (int i = 0; i < a.GetNodeCount(); ++i) {
        const Node& p = *a.GetNode(i);
        const Node& q = *b.GetNode(i);
        const std::string name(p.Name.begin(), p.Name.end());
        if (p.Name != q.Name)
            compare.Difference("node name " + name);
        compare.Tables(p.Displacements, q.Displacements, "displacements of " + name);
        compare.Tables(p.LoadTotals, q.LoadTotals, "load totals of " + name);
        compare.Tables(p.AppliedLoads, q.AppliedLoads, "applied loads of " + name);
        if (!p.GetSupport() != !q.GetSupport())
            compare.Difference("support of " + name);
        else if (p.GetSupport()) {
            compare.Matrices(p.GetSupport()->Reactions, q.GetSupport()->Reactions, "reactions of " + name);
            compare.Matrices(p.GetSupport()->ReactionEnvelope, q.GetSupport()->ReactionEnvelope,
                             "reaction envelope of " + name);
        }
    }
    for (int i = 0; i < a.GetBeamCount(); ++i) {
        const VexaBeam& p = *a.GetBeam(i);
        const VexaBeam& q = *b.GetBeam(i);
        const std::string name(p.Name.begin(), p.Name.end());
        if (p.Name != q.Name)
            compare.Difference("element name " + name);
        const std::vector<const Matrix*> tp = ResultTables(p), tq = ResultTables(q);
        for (std::size_t k = 0; k < tp.size(); ++k)
            compare.Matrices(*tp[k], *tq[k], name + " table " + std::to_string(k));
    }
    for (auto member : {&FrameModel::SystemLoads, &FrameModel::FreeLoads, &FrameModel::ConstrainedForces,
                        &FrameModel::FreeDisplacements, &FrameModel::SystemDisplacements,
                        &FrameModel::SystemStiffness, &FrameModel::StiffnessCopy, &FrameModel::FreeStiffness,
                        &FrameModel::ConstrainedStiffness, &FrameModel::FreeStiffnessInverse})
        compare.Matrices(a.*member, b.*member, "system matrix");
    return compare.differences;
}

struct Setting {
    int numIt;
    bool checkDiagonal;
};

void PrintTo(const Setting& s, std::ostream* out) {
    *out << "NumIt " << s.numIt << (s.checkDiagonal ? ", inverse" : ", elimination");
}

class Reanalysis : public testing::TestWithParam<Setting> {};

TEST_P(Reanalysis, EditedModelGivesTheResultsOfAFreshOne) {
    const Setting setting = GetParam();
    for (const Edit& edit : Edits()) {
        SCOPED_TRACE(edit.name);
        FrameSpec spec = Portal();
        TestFrame edited;
        Build(edited, spec, setting.numIt, setting.checkDiagonal);
        ASSERT_TRUE(edited.model.Analyse(true));
        edit.onModel(edited);
        ASSERT_TRUE(edited.model.Analyse(true));

        edit.onSpec(spec);
        TestFrame fresh;
        Build(fresh, spec, setting.numIt, setting.checkDiagonal);
        ASSERT_TRUE(fresh.model.Analyse(true));
        EXPECT_EQ(CompareResults(edited.model, fresh.model, true), 0);
        // Every other edit changes numbers, so the comparison is not one between unchanged models.
        if (std::string(edit.name).starts_with("Rename"))
            continue;
        TestFrame original;
        Build(original, Portal(), setting.numIt, setting.checkDiagonal);
        ASSERT_TRUE(original.model.Analyse(true));
        EXPECT_GT(CompareResults(original.model, fresh.model, false), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Reanalysis,
                         testing::Values(Setting{1, true}, Setting{3, true}, Setting{1, false},
                                         Setting{3, false}),
                         [](const testing::TestParamInfo<Setting>& info) {
                             return "NumIt" + std::to_string(info.param.numIt) +
                                    (info.param.checkDiagonal ? "Inverse" : "Elimination");
                         });

} // namespace
