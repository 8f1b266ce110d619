// A property sheet (pages on tabs with OK, Cancel, Apply and Help) and its page base, with the class
// library's semantics: a page is asked to give up the focus (kill-active) before another becomes active
// or before Apply or OK, every page shown so far applies on Apply and OK, and Apply is enabled while a page
// is marked modified.
#pragma once

#include <QDialog>
#include <QWidget>
#include <vector>

class DataExchange;
class PropertySheet;
class QPushButton;
class QStackedWidget;
class QTabBar;

class PropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit PropertyPage(QWidget* parent = nullptr);

    // Called when the page becomes active; the first time (again after the page was removed from its
    // sheet) it initialises the page with OnInitDialog. False keeps it inactive.
    virtual bool OnSetActive();
    // The page's initialisation when its controls are first shown: by default they get the values.
    virtual void OnInitDialog();
    // Called before the page loses the focus, Apply or OK: takes the values. False keeps the page active.
    virtual bool OnKillActive();
    // Apply or OK: OnOK, then the modified mark is cleared. False stops the sheet (it stays open).
    virtual bool OnApply();
    virtual void OnOK() {}
    // Cancel: OnQueryCancel may refuse; OnReset (default OnCancel) runs on every page shown so far.
    virtual bool OnQueryCancel() { return true; }
    virtual void OnReset() { OnCancel(); }
    virtual void OnCancel() {}
    // Help: true when the page offers help; OnHelp shows it.
    virtual bool HasHelp() const { return false; }
    virtual void OnHelp() {}

    void SetModified(bool modified = true);
    bool IsModified() const { return modified_; }
    bool WasActivated() const { return activated_; }
    bool UpdateData(bool saving = true);
    PropertySheet* Sheet() const { return sheet_; }

protected:
    virtual void DoDataExchange(DataExchange& dx);

private:
    friend class PropertySheet;
    PropertySheet* sheet_ = nullptr;
    bool modified_ = false;
    bool activated_ = false; // shown at least once in its sheet
    bool filled_ = false;
};

class PropertySheet : public QDialog {
    Q_OBJECT
public:
    explicit PropertySheet(const QString& caption, QWidget* parent = nullptr);

    // Adds a page (the sheet becomes its parent) under its window title.
    void AddPage(PropertyPage* page);
    // Takes a page out of the sheet without deleting it; the caller owns it then. Added again, the page
    // initialises itself again when it is next activated, as a page whose window was destroyed.
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    PropertyPage* GetPage(int index) const;
    int GetActiveIndex() const { return active_; }
    PropertyPage* GetActivePage() const { return GetPage(active_); }
    // Makes a page active after the current one gave up the focus; false when it refused.
    bool SetActivePage(int index);
    // The sheet without the Apply button.
    void HideApplyButton();

    int DoModal();
    void CreateModeless();

    // The buttons: OK, Cancel, Apply and Help. Cancel (also by Escape or the close box) does nothing while
    // the Cancel button is disabled: a page disables it once it has changed something that Cancel cannot
    // take back.
    bool PressOK();
    bool PressApply();
    bool PressCancel();
    void PressHelp();

    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    QPushButton* ApplyButton() const { return apply_; }
    QPushButton* HelpButton() const { return help_; }

    void reject() override { PressCancel(); }

private:
    friend class PropertyPage;
    void PageModified();
    bool ApplyAll();
    void ActivateFirst();

    std::vector<PropertyPage*> pages_;
    QTabBar* tabs_;
    QStackedWidget* stack_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* apply_;
    QPushButton* help_;
    int active_ = -1;
    bool switching_ = false;
    bool modeless_ = false;
};
