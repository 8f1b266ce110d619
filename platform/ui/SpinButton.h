// The up and down arrows of a spin control beside an edit: a click on the upper arrow steps by +1, on the
// lower by -1; the dialog decides what a step does to the edit, or gives the control a buddy edit whose whole
// number each step changes within a range.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

    // Each step adds its delta to the whole number in edit, kept within minimum to maximum; a text that is no
    // whole number becomes the minimum. The edit is not owned.
    void SetBuddy(QLineEdit* edit, int minimum, int maximum);

signals:
    void stepped(int delta);

private:
    QToolButton* up_;
    QToolButton* down_;
};
