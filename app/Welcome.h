// Welcome: the program's modeless start and about window (template 245): the title with the release word
// and the version, the notice line and the logo picture. The application creates it at the end of start-up
// and shows it again for About; closing hides it.
#pragma once

#include "platform/ui/Dialog.h"

#include <QImage>

class CMainFrame;

class Welcome : public Dialog {
    Q_OBJECT
public:
    explicit Welcome(CMainFrame* frame, QWidget* parent = nullptr);

    bool IsInitialised() const { return initialised; }
    bool IsLogoLoaded() const { return !logo.isNull(); }

protected:
    bool OnInitDialog() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    CMainFrame* frame; // not owned
    bool initialised = false;
    QImage logo;
};
