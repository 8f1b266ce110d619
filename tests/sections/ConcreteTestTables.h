// The reinforced-concrete design settings and concrete-class table of the concrete tests, restored
// afterwards by the settings guard. Table values: ENV 1992-1-1 — fck of C12/15 .. C50/60, tauRd of Table 4.8
// (N/mm²) and the minimum shear reinforcement ratio of Table 5.5 for reinforcement S500.
#pragma once
#include "core/DesignTables.h"
#include "core/Globals.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"
#include "tests/support/ProgramSettingsGuard.h"

#include <gtest/gtest.h>

class ConcreteDesignTest : public ::testing::Test {
protected:
    static constexpr int C25 = 3; // class index of C25/30: fck 25, tauRd 0.30, rho_w,min 0.0011

    // The settings are those of program start (fyk = fywk = 500, gammaSteel 1.15, gammaConcrete 1.5, Alpha
    // 0.85, Es 200000, minimum reinforcement on, Eurocode); the class table is filled here.
    void SetUp() override {
        const double fck[9] = {12, 16, 20, 25, 30, 35, 40, 45, 50};
        const double tauRd[9] = {0.18, 0.22, 0.26, 0.30, 0.34, 0.37, 0.41, 0.44, 0.48};
        const double rhoMin[9] = {0.0007, 0.0007, 0.0007, 0.0011, 0.0011, 0.0011, 0.0013, 0.0013, 0.0013};
        Matrix& table = DesignTables.ConcreteClasses;
        table.Resize(3, 9);
        for (int j = 0; j < 9; ++j) {
            table[0][j] = fck[j];
            table[1][j] = tauRd[j];
            table[2][j] = rhoMin[j];
        }
    }

    // Design values of the default settings with C25/30, N/mm².
    static constexpr double fyd = 500.0 / 1.15;    // 434.783
    static constexpr double fcd = 0.85 * 25 / 1.5; // 14.1667

    // The beam 0.3 x 0.5 m with d1 = d2 = 0.05 m: d = 0.45, z1 = z2 = 0.2, b d fcd = 1.9125 MN,
    // b d² fcd = 0.860625 MNm.
    static ConcreteSectionRect Beam() {
        ConcreteSectionRect s;
        s.h = 0.5;
        s.b = 0.3;
        return s;
    }
    // The T-beam 0.6 m deep, web 0.3 m, flange 1.0 x 0.15 m.
    static ConcreteSectionT TBeam() {
        ConcreteSectionT s;
        s.h = 0.6;
        s.bw = 0.3;
        s.beff = 1.0;
        s.hf = 0.15;
        return s;
    }

private:
    ProgramSettingsGuard settings;
};
