// Program-wide settings of one run: read by the model, the analysis, the design and the report at call time.
// Units: strengths in N/mm², factors dimensionless. Each default is written once, in the records below; a
// reset assigns a fresh record.
#pragma once

// Partial safety factors, combination coefficients, material factors and envelope options.
struct DesignFactorSettings {
    double gammaG_sup = 1.35;
    double gammaG_inf = 1.0;
    double G_sup = 1.1;
    double G_inf = 0.9;
    double Q = 1.5;
    double A = 1.0;
    double W = 1.5;
    double S = 1.5;
    double T = 1.5;
    double Settl = 1.5;
    double O = 1.5;
    double psi0 = 0.9;
    double psi0_Q = 0.7;
    double psi0_W = 0.6;
    double psi0_S = 0.7;
    double psi0_T = 0.6;
    double psi0_Settl = 1.0;
    double psi0_O = 0.8;
    double psi1 = 0.5;
    double psi2 = 0.3;
    double gammaMs = 1.1;
    double gammaMt = 1.3;
    double kmod_G = 0.6;
    double kmod_Q = 0.8;
    double kmod_S = 0.9;
    bool LCEnvelopes = false;
    bool StaticEquilibrium = false;
};

// Reinforced-concrete design settings; kept from program start, not touched by a model reset.
struct RCDesignSettings {
    double fyk = 500.0;  // N/mm², longitudinal reinforcement
    double fywk = 500.0; // N/mm², shear reinforcement
    double gammaSteel = 1.15;
    double gammaConcrete = 1.5;
    double Alpha = 0.85;
    bool RCFixity = true; // design partial-fixity reinforcement at member ends
    bool MinAs = true;    // apply minimum reinforcement
    double Es = 200000.0; // N/mm², modulus of the reinforcement
};

struct ProgramSettings {
    int GraficsPlaces = 10; // equal tiles of an element when the calculate command analyses
    bool kN = true;         // forces in kN and kNm, else N and Nm
    bool Eurocode = true;   // Eurocode rules, else the German DIN rules
    bool EE = true;         // "E-E": steel sections checked elastically, else plastically
    DesignFactorSettings Factors;
    RCDesignSettings RC;
};

inline ProgramSettings Globals;

inline bool IsEurocode() {
    return Globals.Eurocode;
}

// Every design factor back to its default; no other setting changes.
inline void ResetDesignFactors() {
    Globals.Factors = DesignFactorSettings();
}
