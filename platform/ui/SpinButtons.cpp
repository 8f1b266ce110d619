// The arrows of a spin control.
#include "platform/ui/SpinButtons.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

SpinButtons::SpinButtons(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (auto [button, arrow] : {std::pair{up_, Qt::UpArrow}, std::pair{down_, Qt::DownArrow}}) {
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        layout->addWidget(button);
    }
    setFocusPolicy(Qt::StrongFocus);
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void SpinButtons::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up)
        emit stepped(1);
    else if (event->key() == Qt::Key_Down)
        emit stepped(-1);
    else
        QWidget::keyPressEvent(event);
}
