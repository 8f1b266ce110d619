// SpinButtons: the up and down arrows of a spin control beside an edit, for the forms whose spin changes its
// edit by a rule of its own (the class library's up-down control). Clicking an arrow, or Up and Down while
// it has the focus, reports a step: +1 up, -1 down; what the step does is the form's business.
#pragma once

#include <QWidget>

class QToolButton;

class SpinButtons : public QWidget {
    Q_OBJECT
public:
    explicit SpinButtons(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void stepped(int step);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};
