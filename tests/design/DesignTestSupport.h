// A small builder of members for the design tests: a model with one material and one section, nodes with
// supports, one element, load cases and combinations, analysed into the element's result and design tables.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "core/Globals.h"
#include "model/FrameModel.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/SteelSectionI.h"
#include "sections/TimberSectionRect.h"
#include "tests/support/ProgramSettingsGuard.h"

// IPE 300 of the rolled-section tables (EN 10365): dimensions in m.
inline std::unique_ptr<Section> MakeIpe300() {
    auto s = std::make_unique<SteelSectionI>();
    s->Series = L"IPE";
    s->Name = L"300";
    s->h = 0.300;
    s->b = 0.150;
    s->tw = 0.0071;
    s->tf = 0.0107;
    s->r = 0.015;
    return s;
}

// Timber rectangle TS 01 of depth h and width b in m.
inline std::unique_ptr<Section> MakeTimberRect(double h, double b) {
    auto s = std::make_unique<TimberSectionRect>();
    s->Series = L"TS";
    s->Name = L"01";
    s->h = h;
    s->b = b;
    return s;
}

inline std::unique_ptr<Material> MakeS235() {
    auto m = std::make_unique<Material>();
    m->Name = L"S235";
    m->Type = Material::TypeSteel;
    m->E = 2.1e8; // kN/m²
    m->G = 8.1e7;
    m->fyk = 235.0;
    m->fvk = 235.0 / std::sqrt(3.0);
    m->ftk = 360.0;
    m->fck = 235.0;
    return m;
}

// Softwood C24 (EN 338): fm,k 24, fc,0,k 21, ft,0,k 14.5, fv,k 4.0, E0,mean 11000, E0,05 7400, G 690 N/mm².
inline std::unique_ptr<Material> MakeC24() {
    auto m = std::make_unique<Material>();
    m->Name = L"C24";
    m->Type = Material::TypeTimber;
    m->E = 1.1e7;
    m->G = 6.9e5;
    m->fyk = 24.0;
    m->fck = 21.0;
    m->ftk = 14.5;
    m->fvk = 4.0;
    m->E005 = 7.4e6;
    m->G005 = 4.6e5;
    m->betaM = 0.2;
    return m;
}

inline std::unique_ptr<Material> MakeConcrete(const std::wstring& name = L"C25/30") {
    auto m = std::make_unique<Material>();
    m->Name = name;
    m->Type = Material::TypeConcrete;
    m->E = 3.1e7;
    m->nue = 0.2;
    m->Rho = 2500.0;
    return m;
}

// Program-wide settings are changed by the tests; every frame starts from the defaults.
struct DesignFrame {
    ProgramSettingsGuard settings;
    FrameModel model;
    VexaBeam* beam = nullptr;
    Section* section = nullptr;

    DesignFrame(std::unique_ptr<Material> material, std::unique_ptr<Section> s) {
        model.AddMaterial(std::move(material));
        section = model.AddSection(std::move(s));
        model.NumIt = 1;
    }

    void Node(const std::wstring& name, double x, double z, double sx = 0, double sz = 0, double syy = 0) {
        auto node = std::make_unique<::Node>(x, z);
        node->Name = name;
        ::Node* n = model.AddNode(std::move(node));
        if (sx != 0 || sz != 0 || syy != 0) {
            auto support = std::make_unique<Support>(&model);
            support->Name = name;
            support->StiffnessX = sx;
            support->StiffnessZ = sz;
            support->StiffnessYY = syy;
            n->SetSupport(std::move(support));
        }
    }

    VexaBeam* Beam(const std::wstring& start, const std::wstring& end) {
        auto b = std::make_unique<VexaBeam>();
        b->Name = L"FE01";
        b->StartNodeName = start;
        b->EndNodeName = end;
        b->MaterialName = model.GetMaterial(0)->Name;
        b->SetSection(section->Series, section->Name);
        beam = model.AddBeam(std::move(b));
        return beam;
    }

    // A new model starts with one load case; it is taken when the name matches.
    void LoadCase(const std::wstring& name, int type = LoadCase::Permanent) {
        if (::LoadCase* existing = model.FindLoadCase(name)) {
            existing->LoadType = type;
            return;
        }
        auto lc = std::make_unique<::LoadCase>(&model);
        lc->Name = name;
        lc->LoadType = type;
        model.AddLoadCase(std::move(lc));
    }

    LoadCombination* Combination(const std::wstring& name, const std::wstring& lc, double factor) {
        auto c = std::make_unique<LoadCombination>(&model);
        c->Name = name;
        c->Add(lc, factor);
        return model.AddLoadCombination(std::move(c));
    }

    void UniformLoad(const std::wstring& lc, double q) {
        auto load = std::make_unique<DistributedLoad>();
        load->BeamName = beam->Name;
        load->LoadCaseName = lc;
        load->distleft = 0.0;
        load->distl = beam->GetLength();
        load->lleft = q;
        load->lright = q;
        load->Direction = DistributedLoad::ElementAxes;
        beam->AddDistributedLoad(std::move(load));
    }

    void NodeLoad(const std::wstring& node, const std::wstring& lc, double X, double Z, double YY) {
        ::NodeLoad load;
        load.NodeName = node;
        load.LoadCaseName = lc;
        load.X = X;
        load.Z = Z;
        load.YY = YY;
        model.FindNode(node)->AddNodeLoad(load);
    }

    // A simply supported horizontal beam A-B of span L.
    void SimpleBeam(double L) {
        Node(L"A", 0, 0, -1, -1, 0);
        Node(L"B", L, 0, 0, -1, 0);
        Beam(L"A", L"B");
    }

    // A vertical pinned column from A (bottom, fixed in x and z) to B (top, held in x).
    void PinnedColumn(double L) {
        Node(L"A", 0, 0, -1, -1, 0);
        Node(L"B", 0, -L, -1, 0, 0);
        Beam(L"A", L"B");
    }

    int Mid() const { return beam->ResultM.cols / 2; }
};

inline bool Near(double actual, double expected, double rel) {
    return std::fabs(actual - expected) <= rel * std::fmax(std::fabs(expected), 1e-12);
}
