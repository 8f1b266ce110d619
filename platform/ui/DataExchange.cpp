// Data exchange between form controls and values, with the standard validation messages.
#include "platform/ui/DataExchange.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/sys/Prompt.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("DataExchange", text);
}

// The radio buttons of the group that starts with first: its QButtonGroup if it has one, else the radio
// buttons that follow it among its siblings, up to the next other control, a radio button of a QButtonGroup
// or one marked as the start of a group ("group").
std::vector<QRadioButton*> RadioGroup(QRadioButton* first) {
    std::vector<QRadioButton*> group;
    if (QButtonGroup* g = first->group()) {
        for (QAbstractButton* b : g->buttons())
            if (auto* r = qobject_cast<QRadioButton*>(b))
                group.push_back(r);
        return group;
    }
    QWidget* parent = first->parentWidget();
    if (!parent)
        return {first};
    bool inGroup = false;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (widget == first) {
            inGroup = true;
            group.push_back(first);
            continue;
        }
        if (!inGroup)
            continue;
        auto* r = qobject_cast<QRadioButton*>(widget);
        if (!r || r->group() || r->property("group").toBool())
            break;
        group.push_back(r);
    }
    return group;
}

QString Trimmed(const QString& text) {
    return text.trimmed();
}

// Moves the value to or from the control when it is a spin box of type Spin; false when it is another
// control.
template <class Spin, class Value> bool ExchangeWithSpinBox(QWidget* control, Value& value, bool saving) {
    auto* spin = qobject_cast<Spin*>(control);
    if (!spin)
        return false;
    if (saving)
        value = spin->value();
    else
        spin->setValue(value);
    return true;
}

} // namespace

bool ParseInt(const QString& text, int& value) {
    const QByteArray bytes = Trimmed(text).toLocal8Bit();
    if (bytes.isEmpty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(bytes.constData(), &end, 10);
    if (errno == ERANGE || *end != '\0' || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseDouble(const QString& text, double& value) {
    const QByteArray bytes = Trimmed(text).toLocal8Bit();
    if (bytes.isEmpty())
        return false;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(bytes.constData(), &end);
    if (errno == ERANGE || *end != '\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

QString FormatDouble(double value, int significantDigits) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, value);
    return QString::fromLocal8Bit(buffer);
}

DataExchange::DataExchange(QWidget* form, bool saving) : form_(form), saving_(saving) {}

QWidget* DataExchange::Control(int id) {
    if (failed_)
        return nullptr;
    QWidget* control = FindControl(form_, id);
    if (!control)
        qWarning("DataExchange: form %d has no control %d", TemplateNumber(form_), id);
    return control;
}

QString DataExchange::ControlText(QWidget* control) const {
    if (auto* e = qobject_cast<QLineEdit*>(control))
        return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(control))
        return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(control))
        return e->toPlainText();
    if (auto* c = qobject_cast<QComboBox*>(control))
        return c->currentText();
    if (auto* l = qobject_cast<QLabel*>(control))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(control))
        return b->text();
    return {};
}

void DataExchange::SetControlText(QWidget* control, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->setText(text);
    else if (auto* e = qobject_cast<QPlainTextEdit*>(control))
        e->setPlainText(text);
    else if (auto* e = qobject_cast<QTextEdit*>(control))
        e->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(control))
        c->setEditText(text);
    else if (auto* l = qobject_cast<QLabel*>(control))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(control))
        b->setText(text);
}

void DataExchange::Fail(QWidget* control, const QString& message) {
    failed_ = true;
    AskUser(ToWString(message), L"Velmora", PromptButtons::Ok);
    control->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(control))
        e->selectAll();
}

void DataExchange::Text(int id, QString& value) {
    QWidget* control = Control(id);
    if (!control)
        return;
    if (saving_)
        value = ControlText(control);
    else
        SetControlText(control, value);
}

void DataExchange::Text(int id, std::wstring& value) {
    QString text = ToQString(value);
    Text(id, text);
    if (saving_ && !failed_)
        value = ToWString(text);
}

void DataExchange::Int(int id, int& value) {
    QWidget* control = Control(id);
    if (!control)
        return;
    if (ExchangeWithSpinBox<QSpinBox>(control, value, saving_))
        return;
    if (!saving_) {
        SetControlText(control, QString::number(value));
        return;
    }
    if (!ParseInt(ControlText(control), value))
        Fail(control, Tr(QT_TRANSLATE_NOOP("DataExchange", "Please enter a whole number.")));
}

void DataExchange::Double(int id, double& value) {
    QWidget* control = Control(id);
    if (!control)
        return;
    if (ExchangeWithSpinBox<QDoubleSpinBox>(control, value, saving_))
        return;
    if (!saving_) {
        SetControlText(control, FormatDouble(value, DBL_DIG));
        return;
    }
    if (!ParseDouble(ControlText(control), value))
        Fail(control, Tr(QT_TRANSLATE_NOOP("DataExchange", "Please enter a number.")));
}

void DataExchange::Float(int id, float& value) {
    QWidget* control = Control(id);
    if (!control)
        return;
    if (!saving_) {
        SetControlText(control, FormatDouble(value, FLT_DIG));
        return;
    }
    double v = 0;
    if (!ParseDouble(ControlText(control), v) || std::fabs(v) > FLT_MAX)
        Fail(control, Tr(QT_TRANSLATE_NOOP("DataExchange", "Please enter a number.")));
    else
        value = static_cast<float>(v);
}

void DataExchange::Check(int id, int& state) {
    QWidget* control = Control(id);
    auto* box = qobject_cast<QCheckBox*>(control);
    // A push-like check box: a checkable push button, two states.
    if (auto* button = qobject_cast<QAbstractButton*>(control); !box && button && button->isCheckable()) {
        if (saving_)
            state = button->isChecked() ? 1 : 0;
        else
            button->setChecked(state == 1);
        return;
    }
    if (!box)
        return;
    if (saving_) {
        state = box->checkState() == Qt::Checked ? 1 : box->checkState() == Qt::PartiallyChecked ? 2 : 0;
    } else {
        if (state == 2)
            box->setTristate(true);
        box->setCheckState(state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
}

void DataExchange::Radio(int id, int& value) {
    auto* first = qobject_cast<QRadioButton*>(Control(id));
    if (!first)
        return;
    const std::vector<QRadioButton*> group = RadioGroup(first);
    if (saving_) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i]->isChecked())
                value = static_cast<int>(i);
        return;
    }
    // Exclusive buttons cannot all be cleared; exclusivity is switched off while setting.
    QButtonGroup* buttonGroup = first->group();
    const bool groupExclusive = buttonGroup && buttonGroup->exclusive();
    if (buttonGroup)
        buttonGroup->setExclusive(false);
    for (std::size_t i = 0; i < group.size(); ++i) {
        const bool exclusive = group[i]->autoExclusive();
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(static_cast<int>(i) == value);
        group[i]->setAutoExclusive(exclusive);
    }
    if (buttonGroup)
        buttonGroup->setExclusive(groupExclusive);
}

void DataExchange::ComboIndex(int id, int& value) {
    QWidget* control = Control(id);
    if (!control)
        return;
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (saving_)
            value = combo->currentIndex();
        else
            combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (saving_)
            value = list->currentRow();
        else
            list->setCurrentRow(value >= 0 && value < list->count() ? value : -1);
    }
}

void DataExchange::ListString(int id, std::wstring& value) {
    QWidget* control = Control(id);
    if (!control)
        return;
    const QString name = ToQString(value);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (saving_) {
            if (combo->currentIndex() >= 0)
                value = ToWString(combo->currentText());
        } else {
            int index = combo->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (index < 0)
                index = combo->findText(name, Qt::MatchFixedString);
            combo->setCurrentIndex(index);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        if (saving_) {
            if (const QListWidgetItem* item = list->currentRow() >= 0 ? list->currentItem() : nullptr)
                value = ToWString(item->text());
        } else {
            QList<QListWidgetItem*> found =
                list->findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (found.isEmpty())
                found = list->findItems(name, Qt::MatchFixedString);
            list->setCurrentRow(found.isEmpty() ? -1 : list->row(found.front()));
        }
    }
}

void DataExchange::Slider(int id, int& value) {
    auto* slider = qobject_cast<QAbstractSlider*>(Control(id));
    if (!slider)
        return;
    if (saving_)
        value = slider->value();
    else
        slider->setValue(value);
}

void DataExchange::MinMax(int id, int value, int minValue, int maxValue) {
    QWidget* control = Control(id);
    if (!control || !saving_)
        return;
    if (value < minValue || value > maxValue)
        Fail(control, Tr(QT_TRANSLATE_NOOP("DataExchange", "Please enter a whole number between %1 and %2."))
                          .arg(minValue)
                          .arg(maxValue));
}

void DataExchange::MinMax(int id, double value, double minValue, double maxValue) {
    QWidget* control = Control(id);
    if (!control || !saving_)
        return;
    if (!(value >= minValue && value <= maxValue))
        Fail(control, Tr(QT_TRANSLATE_NOOP("DataExchange", "Please enter a number between %1 and %2."))
                          .arg(FormatDouble(minValue, DBL_DIG), FormatDouble(maxValue, DBL_DIG)));
}

void DataExchange::MinMaxFloat(int id, float value, float minValue, float maxValue) {
    QWidget* control = Control(id);
    if (!control || !saving_)
        return;
    if (!(value >= minValue && value <= maxValue))
        Fail(control, Tr("Please enter a number between %1 and %2.")
                          .arg(FormatDouble(minValue, FLT_DIG), FormatDouble(maxValue, FLT_DIG)));
}

void DataExchange::MaxChars(int id, const std::wstring& value, int maxChars) {
    QWidget* control = Control(id);
    if (!control)
        return;
    // Loading limits the edit, as the text limit of an edit control does; both count UTF-16 code units.
    if (!saving_) {
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setMaxLength(std::max(0, maxChars));
        return;
    }
    if (ToQString(value).size() > maxChars)
        Fail(control,
             Tr(QT_TRANSLATE_NOOP("DataExchange", "Please enter no more than %1 characters.")).arg(maxChars));
}
