// The analysis and design settings between the model and the dialogs' form.
#include "view/StructuralSettings.h"

#include "model/FrameModel.h"

// Copies settings between the program's live data and plain value structs, inverting some flags
// and turning others into choice indexes. Each To call reverses its From call, except that the
// iteration count collapses to first or second order.
AnalysisSettingsValues AnalysisSettingsValues::FromModel(const FrameModel& m) {
    AnalysisSettingsValues v;
    v.secondOrder = m.NumIt >= 2;
    v.neglectShear = !m.CalcWithShearDisp;
    v.selfWeight = m.AutoSelfWeight;
    v.trussNodes = m.HoldRotation;
    v.snapDistance = static_cast<float>(m.GetSnapDistance());
    v.maxDisplacement = static_cast<float>(m.MaxDisp);
    v.maxRotation = static_cast<float>(m.MaxRot);
    v.matrixChecks = m.CheckDiagonal;
    // Read from the program-wide Globals, not from m: 10 places give 11 points.
    v.diagramPoints = Globals.GraficsPlaces + 1;
    v.iterations = m.NumIt;
    return v;
}

void AnalysisSettingsValues::ToModel(FrameModel& m) const {
    // Uses the switch alone and ignores iterations, so a model read with NumIt 5 gets 3 back.
    m.NumIt = secondOrder ? 3 : 1;
    m.CalcWithShearDisp = !neglectShear;
    m.AutoSelfWeight = selfWeight;
    m.HoldRotation = trussNodes;
    m.SetSnapDistance(snapDistance);
    m.MaxDisp = maxDisplacement;
    m.MaxRot = maxRotation;
    m.CheckDiagonal = matrixChecks;
    Globals.GraficsPlaces = diagramPoints - 1;
}

DesignSettingsValues DesignSettingsValues::FromSettings(const ProgramSettings& s) {
    DesignSettingsValues v;
    v.codeIndex = s.Eurocode ? 0 : 1;
    v.steelIndex = s.EE ? 0 : 1;
    v.envelopeIndex = s.Factors.LCEnvelopes ? 1 : 0;
    v.staticEquilibrium = s.Factors.StaticEquilibrium;
    v.rcFixity = s.RC.RCFixity;
    v.minAs = s.RC.MinAs;
    v.factors = s.Factors;
    return v;
}

void DesignSettingsValues::ToSettings(ProgramSettings& s) const {
    // Must come first: factors holds its own envelope and equilibrium flags, and copying it later
    // would overwrite the choices written below.
    s.Factors = factors;
    s.Eurocode = codeIndex == 0;
    s.EE = steelIndex == 0;
    s.Factors.LCEnvelopes = envelopeIndex == 1;
    s.Factors.StaticEquilibrium = staticEquilibrium;
    s.RC.RCFixity = rcFixity;
    s.RC.MinAs = minAs;
}
