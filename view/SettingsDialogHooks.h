// The settings dialogs put into the hooks of the view and the main frame where the program makes them:
// "&Analysis..." (32893), "&Design..." (32894), "Development..." (288) and "&Report..." (32878).
#pragma once

class CDravView;
class CMainFrame;

void InstallSettingsDialogs(CDravView& view);
void InstallReportSettingsSheet(CMainFrame& frame);
