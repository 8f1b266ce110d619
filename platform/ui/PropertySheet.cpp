// Property sheet and page base.
#include "platform/ui/PropertySheet.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/ui/DataExchange.h"

namespace {
QString Tr(const char* text) {
    return QCoreApplication::translate("PropertySheet", text);
}
} // namespace

PropertyPage::PropertyPage(QWidget* parent) : QWidget(parent) {}

void PropertyPage::DoDataExchange(DataExchange&) {}

bool PropertyPage::UpdateData(bool saving) {
    DataExchange dx(this, saving);
    DoDataExchange(dx);
    return !dx.Failed();
}

bool PropertyPage::OnSetActive() {
    if (!filled_) {
        filled_ = true;
        OnInitDialog();
    }
    return true;
}

void PropertyPage::OnInitDialog() {
    UpdateData(false);
}

bool PropertyPage::OnKillActive() {
    return UpdateData(true);
}

bool PropertyPage::OnApply() {
    OnOK();
    return true;
}

void PropertyPage::SetModified(bool modified) {
    modified_ = modified;
    if (sheet_)
        sheet_->PageModified();
}

PropertySheet::PropertySheet(const QString& caption, QWidget* parent)
    : QDialog(parent), tabs_(new QTabBar(this)), stack_(new QStackedWidget(this)),
      ok_(new QPushButton(Tr(QT_TRANSLATE_NOOP("PropertySheet", "OK")), this)),
      cancel_(new QPushButton(Tr(QT_TRANSLATE_NOOP("PropertySheet", "Cancel")), this)),
      apply_(new QPushButton(Tr(QT_TRANSLATE_NOOP("PropertySheet", "&Apply")), this)),
      help_(new QPushButton(Tr(QT_TRANSLATE_NOOP("PropertySheet", "Help")), this)) {
    setWindowTitle(caption);
    ok_->setProperty("ctrlId", 1);
    cancel_->setProperty("ctrlId", 2);
    apply_->setProperty("ctrlId", 0x3021);
    help_->setProperty("ctrlId", 9);
    ok_->setDefault(true);
    apply_->setEnabled(false);
    help_->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ok_, cancel_, apply_, help_})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, [this] { PressOK(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { PressCancel(); });
    connect(apply_, &QPushButton::clicked, this, [this] { PressApply(); });
    connect(help_, &QPushButton::clicked, this, [this] { PressHelp(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (switching_ || index == active_)
            return;
        if (!SetActivePage(index)) {
            switching_ = true;
            tabs_->setCurrentIndex(active_);
            switching_ = false;
        }
    });
}

void PropertySheet::AddPage(PropertyPage* page) {
    page->sheet_ = this;
    pages_.push_back(page);
    stack_->addWidget(page);
    switching_ = true;
    tabs_->addTab(page->windowTitle());
    switching_ = false;
    if (page->HasHelp())
        help_->setVisible(true);
}

void PropertySheet::RemovePage(int index) {
    PropertyPage* page = GetPage(index);
    if (!page)
        return;
    switching_ = true;
    tabs_->removeTab(index);
    switching_ = false;
    stack_->removeWidget(page);
    page->setParent(nullptr);
    page->sheet_ = nullptr;
    page->activated_ = false;
    page->filled_ = false;
    page->modified_ = false;
    pages_.erase(pages_.begin() + index);
    if (active_ == index)
        active_ = -1;
    else if (active_ > index)
        --active_;
    PageModified();
}

PropertyPage* PropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[index] : nullptr;
}

bool PropertySheet::SetActivePage(int index) {
    PropertyPage* next = GetPage(index);
    if (!next)
        return false;
    if (index == active_)
        return true;
    if (PropertyPage* current = GetActivePage(); current && !current->OnKillActive())
        return false;
    if (!next->OnSetActive())
        return false;
    next->activated_ = true;
    active_ = index;
    stack_->setCurrentWidget(next);
    switching_ = true;
    tabs_->setCurrentIndex(index);
    switching_ = false;
    return true;
}

void PropertySheet::HideApplyButton() {
    apply_->setVisible(false);
}

void PropertySheet::ActivateFirst() {
    if (active_ < 0 && !pages_.empty() && pages_[0]->OnSetActive()) {
        pages_[0]->activated_ = true;
        active_ = 0;
        stack_->setCurrentIndex(0);
    }
}

int PropertySheet::DoModal() {
    modeless_ = false;
    ActivateFirst();
    return exec() == 1 ? 1 : 2;
}

void PropertySheet::CreateModeless() {
    modeless_ = true;
    ActivateFirst();
    setModal(false);
    show();
}

void PropertySheet::PageModified() {
    bool any = false;
    for (const PropertyPage* p : pages_)
        any = any || p->IsModified();
    apply_->setEnabled(any);
}

bool PropertySheet::ApplyAll() {
    if (PropertyPage* current = GetActivePage(); current && !current->OnKillActive())
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        PropertyPage* page = pages_[i];
        if (!page->WasActivated())
            continue;
        if (!page->OnApply()) {
            SetActivePage(i);
            return false;
        }
        page->modified_ = false;
    }
    PageModified();
    return true;
}

bool PropertySheet::PressApply() {
    return ApplyAll();
}

bool PropertySheet::PressOK() {
    if (!ApplyAll())
        return false;
    if (modeless_)
        hide();
    else
        done(1);
    return true;
}

bool PropertySheet::PressCancel() {
    if (!cancel_->isEnabled())
        return false;
    if (PropertyPage* current = GetActivePage(); current && !current->OnQueryCancel())
        return false;
    for (PropertyPage* page : pages_)
        if (page->WasActivated())
            page->OnReset();
    if (modeless_)
        hide();
    else
        done(2);
    return true;
}

void PropertySheet::PressHelp() {
    if (PropertyPage* current = GetActivePage())
        current->OnHelp();
}
