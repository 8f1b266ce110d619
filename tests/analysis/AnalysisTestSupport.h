// A small builder of plane frames for analysis tests: one material with E and G, one generic section with
// stored A, Iy, Avz, nodes with supports and loads, elements, load cases and combinations.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "model/FrameModel.h"

constexpr double kE = 2.1e8; // kN/m²
constexpr double kG = 8.1e7;
constexpr double kA = 1e-2;  // m²
constexpr double kI = 1e-4;  // m⁴
constexpr double kAv = 5e-3; // m²
constexpr double kH = 0.2;   // section height, m
struct TestFrame {
    FrameModel model;

    explicit TestFrame(double A = kA, double I = kI, double Av = kAv) {
        auto material = std::make_unique<Material>();
        material->Name = L"M";
        material->E = kE;
        material->G = kG;
        material->AlphaT = 1.2e-5;
        material->Rho = 7850.0;
        model.AddMaterial(std::move(material));
        auto section = std::make_unique<Section>();
        section->Series = L"SE";
        section->Name = L"01";
        section->A = A;
        section->Iy = I;
        section->Iz = I;
        section->Avz = Av;
        section->Avy = Av;
        section->h = kH;
        section->b = 0.5;
        section->zs = kH / 2;
        section->ys = 0.25;
        model.AddSection(std::move(section));
        model.NumIt = 1;
    }

    Node* AddNode(const std::wstring& name, double x, double z) {
        auto node = std::make_unique<Node>(x, z);
        node->Name = name;
        return model.AddNode(std::move(node));
    }

    // Support values: -1 rigid, 0 free, above 0 a spring.
    ::Support* Hold(const std::wstring& node, double x, double z, double yy, double angle = 0.0) {
        auto support = std::make_unique<::Support>(&model);
        support->Name = node;
        support->StiffnessX = x;
        support->StiffnessZ = z;
        support->StiffnessYY = yy;
        support->Angle = angle;
        ::Support* result = support.get();
        model.FindNode(node)->SetSupport(std::move(support));
        return result;
    }

    VexaBeam* AddBeam(const std::wstring& name, const std::wstring& start, const std::wstring& end) {
        auto beam = std::make_unique<VexaBeam>();
        beam->Name = name;
        beam->StartNodeName = start;
        beam->EndNodeName = end;
        beam->MaterialName = L"M";
        beam->SetSection(L"SE", L"01");
        return model.AddBeam(std::move(beam));
    }

    // A new model already holds the load case "LC01"; asking for it again gives that one.
    LoadCase* AddLoadCase(const std::wstring& name, int type = LoadCase::Permanent) {
        if (LoadCase* existing = model.FindLoadCase(name)) {
            existing->LoadType = type;
            return existing;
        }
        auto loadCase = std::make_unique<LoadCase>(&model);
        loadCase->Name = name;
        loadCase->LoadType = type;
        return model.AddLoadCase(std::move(loadCase));
    }

    LoadCombination* AddCombination(const std::wstring& name) {
        auto combination = std::make_unique<LoadCombination>(&model);
        combination->Name = name;
        return model.AddLoadCombination(std::move(combination));
    }

    NodeLoad& AddNodeLoad(const std::wstring& node, const std::wstring& loadCase, double X, double Z,
                          double YY) {
        NodeLoad load;
        load.NodeName = node;
        load.LoadCaseName = loadCase;
        load.X = X;
        load.Z = Z;
        load.YY = YY;
        Node* n = model.FindNode(node);
        n->AddNodeLoad(load);
        return n->NodeLoads.back();
    }

    // Prescribed displacements of a node (m, rad).
    NodeLoad& AddPrescribed(const std::wstring& node, const std::wstring& loadCase, double x, double z,
                            double yy, bool settlement = true) {
        NodeLoad& load = AddNodeLoad(node, loadCase, 0, 0, 0);
        load.x = x;
        load.z = z;
        load.yy = yy;
        load.bSettlement = settlement;
        return load;
    }

    // A uniform (or trapezoidal) load along local z over the whole element.
    DistributedLoad* AddUniformLoad(VexaBeam* beam, const std::wstring& loadCase, double q,
                                    double qEnd = NAN) {
        auto load = std::make_unique<DistributedLoad>();
        load->BeamName = beam->Name;
        load->LoadCaseName = loadCase;
        load->distleft = 0.0;
        load->distl = beam->GetLength();
        load->lleft = q;
        load->lright = std::isnan(qEnd) ? q : qEnd;
        load->Direction = DistributedLoad::ElementAxes;
        return beam->AddDistributedLoad(std::move(load));
    }

    PointLoad* AddPointLoad(VexaBeam* beam, const std::wstring& loadCase, double dist, double X, double Z) {
        auto load = std::make_unique<PointLoad>();
        load->BeamName = beam->Name;
        load->LoadCaseName = loadCase;
        load->dist = dist;
        load->X = X;
        load->Z = Z;
        load->local = true;
        return beam->AddPointLoad(std::move(load));
    }

    TemperatureLoad* AddTemperature(VexaBeam* beam, const std::wstring& loadCase, double top, double bottom) {
        auto load = std::make_unique<TemperatureLoad>();
        load->BeamName = beam->Name;
        load->LoadCaseName = loadCase;
        load->T_top = top;
        load->T_bottom = bottom;
        return beam->AddTemperatureLoad(std::move(load));
    }

    double Disp(const std::wstring& node, int row, int c) {
        return model.FindNode(node)->GetDisplacement(row, c);
    }
    double Reaction(const std::wstring& node, int row, int c) {
        return model.FindNode(node)->GetSupport()->Reactions[row][c];
    }
};

// |actual - expected| within rel x |expected| (or rel absolute for an expected value of 0).
inline bool Near(double actual, double expected, double rel = 1e-6) {
    return std::fabs(actual - expected) <= rel * std::fmax(std::fabs(expected), 1e-9 / rel);
}
