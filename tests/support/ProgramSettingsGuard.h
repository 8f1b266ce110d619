// ProgramSettingsGuard: for the scope of a test, the program-wide settings as at program start; when the
// scope ends, the settings and the concrete design tables are as before it, whatever the test changed. The
// tables are left as they are at the start, so that a fixture can read or fill them once for its tests.
#pragma once

#include "core/DesignTables.h"
#include "core/Globals.h"

class ProgramSettingsGuard {
public:
    ProgramSettingsGuard() : savedSettings(Globals), savedTables(DesignTables) {
        Globals = ProgramSettings();
    }
    ~ProgramSettingsGuard() {
        Globals = savedSettings;
        DesignTables = savedTables;
    }
    ProgramSettingsGuard(const ProgramSettingsGuard&) = delete;
    ProgramSettingsGuard& operator=(const ProgramSettingsGuard&) = delete;

private:
    ProgramSettings savedSettings;
    RCDesignTables savedTables;
};
