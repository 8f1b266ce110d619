// Moving values between a form's controls (found by ctrlId) and variables, in either direction, with range
// checks. A value that does not parse or is out of range shows the standard message through the active
// prompt, puts the focus on the control and fails the exchange; the calls after a failure do nothing.
#pragma once

#include <QString>
#include <string>

class QWidget;

class DataExchange {
public:
    // saving: from the controls into the variables; else from the variables into the controls.
    DataExchange(QWidget* form, bool saving);

    bool Saving() const { return saving_; }
    bool Failed() const { return failed_; }

    void Text(int id, std::wstring& value);
    void Text(int id, QString& value);
    void Int(int id, int& value);
    void Double(int id, double& value);
    void Float(int id, float& value);
    // 0 unchecked, 1 checked, 2 indeterminate; a check box or a checkable (push-like) button.
    void Check(int id, int& state);
    // id is the first radio button of its group; value the index of the checked one, -1 for none.
    void Radio(int id, int& value);
    // The selected entry of a combo box or list, -1 for none.
    void ComboIndex(int id, int& value);
    // A combo box or list by the entry's text: loading selects the entry whose text equals value, in the same
    // letter case or else in any (none when there is no such entry); saving takes the selected entry's text
    // and leaves value as it was while nothing is selected.
    void ListString(int id, std::wstring& value);
    // The position of a slider.
    void Slider(int id, int& value);

    // Range checks of the value just exchanged through control id (only when saving).
    void MinMax(int id, int value, int minValue, int maxValue);
    void MinMax(int id, double value, double minValue, double maxValue);
    // A single-precision field against single-precision bounds: the bound itself, typed, is in range.
    void MinMaxFloat(int id, float value, float minValue, float maxValue);
    // Counts UTF-16 code units (a character beyond U+FFFF counts two); loading sets the limit of an edit.
    void MaxChars(int id, const std::wstring& value, int maxChars);

private:
    QWidget* Control(int id);
    QString ControlText(QWidget* control) const;
    void SetControlText(QWidget* control, const QString& text);
    void Fail(QWidget* control, const QString& message);

    QWidget* form_;
    bool saving_;
    bool failed_ = false;
};

// Number parsing and formatting of the exchange, under the current C numeric locale (the GUI language's):
// the whole text must be a number; blanks around it are allowed.
bool ParseInt(const QString& text, int& value);
bool ParseDouble(const QString& text, double& value);
QString FormatDouble(double value, int significantDigits);
