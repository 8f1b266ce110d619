// The model-wide settings that the structural commands "&Analysis..." (32893) and "&Design..." (32894) hand
// to their dialogs and take back after OK, in the form the dialogs show them. Lengths in m, rotations in rad.
#pragma once

#include "core/Globals.h"

class FrameModel;

struct AnalysisSettingsValues {
    bool secondOrder = false;     // 1370 "Second Order &Analysis"
    bool neglectShear = true;     // 1312 "&Neglect Shear Deformations"
    bool selfWeight = false;      // 1358 "Activate &Self-Weight Load"
    bool trussNodes = true;       // 1359 "&Check for Truss Nodes"
    float snapDistance = 0.005f;  // 1368 "Node Snap:", 0.0001 to 1
    float maxDisplacement = 0.1f; // 1465
    float maxRotation = 0.1f;     // 1466
    bool matrixChecks = true;     // 1462 "Matrix checks"
    int diagramPoints = 11;       // 1228 "Diagram Points:", 5 to 31
    int iterations = 1;           // 1176, hidden; the second-order switch decides

    static AnalysisSettingsValues FromModel(const FrameModel& model);
    // Second order stores three iterations, first order one; the diagrams get one segment less than points.
    void ToModel(FrameModel& model) const;
};

struct DesignSettingsValues {
    int codeIndex = 0;     // 0 Eurocode, 1 DIN
    int steelIndex = 0;    // 0 elastic-elastic ("E-E"), 1 elastic-plastic
    int envelopeIndex = 0; // 1: the envelopes of the load cases
    bool staticEquilibrium = false;
    bool rcFixity = true;
    bool minAs = true;
    DesignFactorSettings factors; // the partial safety factors and combination coefficients

    static DesignSettingsValues FromSettings(const ProgramSettings& settings);
    void ToSettings(ProgramSettings& settings) const;
};
