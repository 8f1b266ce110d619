// Spin-control arrows.
#include "platform/ui/SpinButton.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/DataExchange.h"

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setArrowType(button == up_ ? Qt::UpArrow : Qt::DownArrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(16, 11);
        layout->addWidget(button);
    }
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void SpinButton::SetBuddy(QLineEdit* edit, int minimum, int maximum) {
    connect(this, &SpinButton::stepped, edit, [edit, minimum, maximum](int delta) {
        int value = minimum;
        if (ParseInt(edit->text(), value))
            value = std::clamp(value + delta, minimum, maximum);
        edit->setText(QString::number(value));
    });
}
