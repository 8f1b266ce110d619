// The regular plane frames of the analysis benchmark and of the tests that keep its results: bays x storeys
// (bay 6 m, storey 3.5 m), HEB 300 columns and IPE 400 beams of S235, fixed bases; dead and imposed load on
// the beams (10 and 5 kN/m) and wind of 12 kN at the left node of every floor. Elements are numbered storey
// by storey, the columns from the left, then the beams from the left.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "model/FrameModel.h"
#include "sections/SteelSectionI.h"

namespace RegularFrame {

// The node at column i (0 at the left) and level j (0 at the base).
inline std::wstring NodeName(int i, int j) {
    return L"N" + std::to_wstring(i) + L"_" + std::to_wstring(j);
}

// Element number k (from 1).
inline std::wstring ElementName(int k) {
    return L"FE" + std::to_wstring(k);
}

// The column at column line i (0 at the left) in storey j (1 at the bottom), and the beam of bay i in floor
// j.
inline std::wstring ColumnName(int bays, int i, int j) {
    return ElementName((j - 1) * (2 * bays + 1) + i + 1);
}
inline std::wstring BeamName(int bays, int i, int j) {
    return ElementName((j - 1) * (2 * bays + 1) + bays + 2 + i);
}

inline std::unique_ptr<Section> RolledI(const wchar_t* name, double h, double b, double tw, double tf,
                                        double r) {
    auto section = std::make_unique<SteelSectionI>();
    section->Series = L"I";
    section->Name = name;
    section->Type = Section::TypeSteelI;
    section->h = h;
    section->b = b;
    section->tw = tw;
    section->tf = tf;
    section->r = r;
    return section;
}

// sixRows: the loads in three load cases (G, Q, W) and three combinations; otherwise all in the one load case
// "G".
inline std::unique_ptr<FrameModel> Build(int bays, int storeys, int numIt, bool sixRows) {
    auto model = std::make_unique<FrameModel>();
    model->NumIt = numIt;
    auto steel = std::make_unique<Material>();
    steel->Name = L"S235";
    steel->Type = Material::TypeSteel;
    steel->E = 2.1e8;
    steel->G = 8.1e7;
    steel->Rho = 7850.0;
    model->AddMaterial(std::move(steel));
    model->AddSection(RolledI(L"HEB300", 0.300, 0.300, 0.011, 0.019, 0.027));
    model->AddSection(RolledI(L"IPE400", 0.400, 0.180, 0.0086, 0.0135, 0.021));
    for (int j = 0; j <= storeys; ++j)
        for (int i = 0; i <= bays; ++i) {
            auto node = std::make_unique<Node>(6.0 * i, 3.5 * j);
            node->Name = NodeName(i, j);
            if (j == 0) {
                auto support = std::make_unique<Support>(model.get());
                support->Name = node->Name;
                support->StiffnessX = support->StiffnessZ = support->StiffnessYY = -1.0;
                node->SetSupport(std::move(support));
            }
            model->AddNode(std::move(node));
        }
    model->GetLoadCase(0)->Name = L"G"; // the load case every new model holds
    const wchar_t* imposed = sixRows ? L"Q" : L"G";
    const wchar_t* wind = sixRows ? L"W" : L"G";
    if (sixRows) {
        for (const wchar_t* lc : {L"Q", L"W"}) {
            auto loadCase = std::make_unique<LoadCase>(model.get());
            loadCase->Name = lc;
            model->AddLoadCase(std::move(loadCase));
        }
        const std::pair<double, double> factors[3] = {{1.35, 1.5}, {1.0, 1.5}, {1.35, 0.0}};
        for (int k = 0; k < 3; ++k) {
            auto combination = std::make_unique<LoadCombination>(model.get());
            combination->Name = L"LCB" + std::to_wstring(k + 1);
            combination->Add(L"G", factors[k].first);
            combination->Add(k == 1 ? L"W" : L"Q", factors[k].second);
            model->AddLoadCombination(std::move(combination));
        }
    }
    int count = 0;
    auto addBeam = [&](const std::wstring& a, const std::wstring& b, const wchar_t* section) {
        auto beam = std::make_unique<VexaBeam>();
        beam->Name = ElementName(++count);
        beam->StartNodeName = a;
        beam->EndNodeName = b;
        beam->MaterialName = L"S235";
        beam->SetSection(L"I", section);
        return model->AddBeam(std::move(beam));
    };
    for (int j = 1; j <= storeys; ++j) {
        for (int i = 0; i <= bays; ++i)
            addBeam(NodeName(i, j - 1), NodeName(i, j), L"HEB300");
        for (int i = 0; i < bays; ++i) {
            VexaBeam* beam = addBeam(NodeName(i, j), NodeName(i + 1, j), L"IPE400");
            for (const auto& [lc, q] : {std::pair{L"G", -10.0}, std::pair{imposed, -5.0}}) {
                auto load = std::make_unique<DistributedLoad>();
                load->BeamName = beam->Name;
                load->LoadCaseName = lc;
                load->distl = 6.0;
                load->lleft = load->lright = q;
                beam->AddDistributedLoad(std::move(load));
            }
        }
        NodeLoad windLoad;
        windLoad.NodeName = NodeName(0, j);
        windLoad.LoadCaseName = wind;
        windLoad.X = 12.0;
        model->FindNode(NodeName(0, j))->AddNodeLoad(windLoad);
    }
    return model;
}

} // namespace RegularFrame
