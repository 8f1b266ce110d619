// File, colour and font choosers and the clipboard image.
#include "platform/ui/Choosers.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringList>

QString QtFileFilter(const QString& classLibraryFilter) {
    const QStringList parts = classLibraryFilter.split(QChar('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        if (name.isEmpty())
            break;
        QStringList patterns = parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
        }
        // Qt takes the patterns from the last parentheses of the name, so they replace any shown there.
        name.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        filters << QStringLiteral("%1 (%2)").arg(name, patterns.join(QChar(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& startPath) {
    return QFileDialog::getOpenFileName(parent, title, startPath, QtFileFilter(filter));
}

QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& filter, const QString& startPath,
                       const QString& defaultSuffix) {
    QFileDialog dialog(parent, title, startPath, QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

QColor ColorFromRgbValue(std::uint32_t rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

std::uint32_t RgbValueFromColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red()) | static_cast<std::uint32_t>(color.green()) << 8 |
           static_cast<std::uint32_t>(color.blue()) << 16;
}

bool ChooseColour(QWidget* parent, std::uint32_t& rgb) {
    const QColor chosen = QColorDialog::getColor(ColorFromRgbValue(rgb), parent);
    if (!chosen.isValid())
        return false;
    rgb = RgbValueFromColor(chosen);
    return true;
}

namespace {

// Gives the control of Qt's colour chooser whose text is Qt's source text the program's text and the id of
// its Windows counterpart (0: none).
template <class Control> void Relabel(QColorDialog& dialog, const char* qtText, const QString& text, int id) {
    const QString shown = QColorDialog::tr(qtText);
    for (Control* control : dialog.findChildren<Control*>()) {
        if (control->text() != shown)
            continue;
        if (!text.isEmpty())
            control->setText(text);
        if (id != 0)
            control->setProperty("ctrlId", id);
    }
}

void RelabelButton(QDialogButtonBox* box, QDialogButtonBox::StandardButton which, const QString& text,
                   int id) {
    QPushButton* button = box ? box->button(which) : nullptr;
    if (!button)
        return;
    if (!text.isEmpty())
        button->setText(text);
    button->setProperty("ctrlId", id);
}

} // namespace

bool ChooseColour(QWidget* parent, std::uint32_t& rgb, const ColourChooserTexts& texts) {
    QColorDialog dialog(ColorFromRgbValue(rgb), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (!texts.caption.isEmpty())
        dialog.setWindowTitle(texts.caption);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    RelabelButton(box, QDialogButtonBox::Ok, texts.ok, 1);
    RelabelButton(box, QDialogButtonBox::Cancel, texts.cancel, 2);
    Relabel<QLabel>(dialog, "Hu&e:", texts.hue, 723);
    Relabel<QLabel>(dialog, "&Sat:", texts.saturation, 724);
    Relabel<QLabel>(dialog, "&Val:", texts.luminance, 725);
    Relabel<QLabel>(dialog, "&Red:", texts.red, 726);
    Relabel<QLabel>(dialog, "&Green:", texts.green, 727);
    Relabel<QLabel>(dialog, "Bl&ue:", texts.blue, 728);
    Relabel<QPushButton>(dialog, "&Add to Custom Colors", texts.addToCustom, 712);
    Relabel<QLabel>(dialog, "&Basic colors", texts.basicColours, 0);
    Relabel<QLabel>(dialog, "&Custom colors", texts.customColours, 0);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    rgb = RgbValueFromColor(dialog.selectedColor());
    return true;
}

bool ChooseFont(QWidget* parent, QFont& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (ok)
        font = chosen;
    return ok;
}

void CopyImageToClipboard(const QImage& image) {
    QApplication::clipboard()->setImage(image);
}

QImage ClipboardImage() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return {};
    return qvariant_cast<QImage>(data->imageData());
}
