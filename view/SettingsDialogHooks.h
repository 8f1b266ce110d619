// The settings dialogs put into the hooks of the view and the main frame where the program makes them:
// "&Analysis..." (32893), "&Design..." (32894), "Development..." (288), "&Report..." (32878), and the choice
// of one of several selected objects ("Select Object").
#pragma once

class CDravView;
class CMainFrame;

void InstallSettingsDialogs(CDravView& view);
void InstallReportSettingsSheet(CMainFrame& frame);
