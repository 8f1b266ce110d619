// CMainFrame: the single-document frame window of velmo. It holds the menu bar of menu 128, eight toolbars,
// the result bar (dialog bar 227) and the zoom bar (341) in the top and bottom tool areas, the status bar of
// ten panes and one visibility flag per bar with its profile value; the result bar chooses the shown result
// case and kind, the size of the diagrams and the scale of deflection lines and switches element and node
// names; the zoom bar's slider zooms the view. The frame also carries the calculate, report, help and export
// commands. Split: CMainFrame.cpp (bars, flags, context menu, size, preview), CMainFrame_resultbar.cpp (the
// result and zoom bars), CMainFrame_calculate.cpp (the calculation and its result drawing),
// CMainFrame_report.cpp (report, help, XML export and external programs).
#pragma once

#include "platform/ui/CommandTarget.h"

#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <string>

class CDravDoc;
class CDravView;
class CommandUi;
class FrameModel;
class QComboBox;
class QStackedWidget;
class QToolBar;
class StatusPanes;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    // The bar flags by number.
    enum Bar {
        StatusBarFlag = 0,
        StandardToolBar = 1,     // toolbar 128
        DrawToolBar = 2,         // 171
        DrawingAidToolBar = 3,   // 198
        EditToolBar = 4,         // 175
        ZoomToolBar = 5,         // 173
        PropertiesToolBar = 6,   // 179
        VelmoraToolBar = 7,      // 185
        ResultBarFlag = 8,       // dialog bar 227
        ExtendedEditToolBar = 9, // 308
        ZoomBarFlag = 10,        // dialog bar 341
        BarCount = 11
    };
    // The profile values of the flags in the order the application reads them.
    struct BarProfileValue {
        const wchar_t* name;
        Bar flag;
    };
    static const std::array<BarProfileValue, BarCount> BarProfileValues;
    static const std::array<bool, BarCount> DefaultBarFlags;
    // The toolbars in the order of their creation.
    static constexpr std::array<int, 8> ToolBarIds = {128, 179, 173, 175, 308, 171, 198, 185};

    explicit CMainFrame(CommandUi& commands, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Creates and arranges the bars; false when one of them cannot be made.
    bool OnCreate();
    // The view of the single document, as central widget.
    void SetView(CDravView* view);
    CDravView* GetActiveView() const { return view; }
    CommandUi& Commands() const { return commands; }
    CDravDoc* GetActiveDocument() const;

    std::array<bool, BarCount> barFlags = DefaultBarFlags;
    // Shows or hides every bar from its flag.
    void ApplyBarVisibility();
    QToolBar* ToolBar(int id) const;
    QToolBar* ResultBar() const { return resultBar; }
    QToolBar* ZoomBar() const { return zoomBar; }
    QWidget* ResultBarForm() const { return resultForm; }
    QWidget* ZoomBarForm() const { return zoomForm; }
    StatusPanes* Panes() const { return panes.get(); }
    // False when there is no pane of that index.
    bool SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;

    // The result bar.
    void FillResultCaseCombo();
    void FillResultKindCombo();
    void FillGraphScaleCombo();
    void FillDeflectionScaleCombo();
    void LoadLogo();
    bool IsLogoLoaded() const { return !logo.isNull(); }
    void ResetZoomSlider();
    // The slider moved: zoom all at 0, else zoom in or out by the steps moved.
    void OnZoomSlider(int position);
    void OnResultCaseChanged();
    void OnResultKindChanged();
    void OnGraphScaleChanged();
    void OnDeflectionScaleChanged();
    // The factor of entries 1 to 9 of the size combos; 25 for any other entry.
    static double ScaleFactorOfEntry(int entry);

    // The calculation (CMainFrame_calculate.cpp): after the confirmation it saves the document, replaces the
    // result drawing, analyses and builds the diagrams and reaction symbols; 1 when they were built, 0 when
    // it stopped early. It neither shows a result nor redraws.
    int OnCalculate();
    // "Discard Results" (32871, marks the document modified) and "Delete Results" (312): the result drawing
    // and layers go, the results are invalid and the display returns to the model.
    void OnDiscardResults();
    void OnDeleteResults();
    // The rule of 312 and of the combos 1045 and 1047: a document, and the view's "Drawing..." rule.
    void OnUpdateDeleteResults(CommandUpdate& u) const;

    // The report, the help and the XML export (CMainFrame_report.cpp).
    // Starts program on file without waiting: the arguments are the extra argument, when given, and the file,
    // each as it stands. Without a program the user is told that none is set; a failed start shows "Error %d,
    // cannot start program". True when the program was started.
    bool StartProgram(const std::wstring& file, const std::wstring& program, const std::wstring& extra);
    void OnReport();
    void OnReportSettings();
    void OnHelpContents();
    void OnSaveAsXml();
    // The report settings sheet over the document's report settings; true for OK. The report settings
    // dialogs install it; without it "&Report..." is disabled and the report goes on without it.
    std::function<bool(CDravDoc&)> reportSettingsSheet;

    // The print preview in place of the view; ending it shows the view and the bars again.
    void BeginPrintPreview(std::unique_ptr<QWidget> preview);
    void EndPrintPreview();
    QWidget* PrintPreview() const { return preview.get(); }

    // A file dropped onto the window.
    std::function<void(const QString&)> fileDropped;
    // Asked before the window closes; false keeps it open.
    std::function<bool()> canClose;

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RegisterCommands();
    void RegisterCalculateCommands();
    void RegisterReportCommands();
    // The size of the model and the analysis options for the user to confirm before an analysis: 1 go on.
    static int ConfirmModelSize(FrameModel& model);
    void ToggleBars(std::initializer_list<Bar> flags);
    void SetBarPreset(const std::array<bool, BarCount>& flags);
    bool IsToolBarVisible(int id) const;
    QComboBox* Combo(int id) const;
    void FillSizeCombo(int id, double current);
    // Not T, not Z: the rule of the view's "Drawing..." command; false without a view.
    bool ViewIsIdle() const;

    CommandUi& commands;
    CDravView* view = nullptr; // owned by the central stack
    QStackedWidget* centre = nullptr;
    std::unique_ptr<QWidget> preview;
    std::array<QToolBar*, 8> toolBars{};
    QToolBar* resultBar = nullptr;
    QToolBar* zoomBar = nullptr;
    QWidget* resultForm = nullptr;
    QWidget* zoomForm = nullptr;
    std::unique_ptr<StatusPanes> panes;
    QImage logo;
    int lastSliderPosition = 0;
    bool fillingCombos = false;
};
