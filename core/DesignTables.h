// The reinforced-concrete design tables: program-wide, empty until the design tables file is read.
#pragma once
#include "core/Matrix.h"

struct RCDesignTables {
    Matrix TableBT1a;       // bending design table of rectangular sections
    Matrix TableBT1aRho;    // its correction table
    Matrix TableBT1b;       // second bending table, kept only
    Matrix TableBT1bRho;    // its correction table, kept only
    Matrix ConcreteClasses; // rows fck, tauRd, min shear ratio; one column per class C12/15 .. C50/60
};

inline RCDesignTables DesignTables;
