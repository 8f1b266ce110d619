// The common choosers: files, colours and fonts, and the clipboard image. Colours are Windows RGB values
// (0x00BBGGRR); file filters come in the class library's form ("Name (*.x)|*.x|All (*.*)|*.*||").
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

class QWidget;

// The Qt form of a filter: "Name (*.x);;All (*)"; a "*.*" pattern becomes "*".
QString QtFileFilter(const QString& classLibraryFilter);

// The chosen path; empty when the user cancelled.
QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& filter,
                       const QString& startPath);
// The chosen path with defaultSuffix added when the name has none; empty when cancelled.
QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& filter, const QString& startPath,
                       const QString& defaultSuffix);

QColor ColorFromRgbValue(std::uint32_t rgb);
std::uint32_t RgbValueFromColor(const QColor& color);
// Lets the user choose a colour starting at rgb; false (rgb unchanged) when cancelled.
bool ChooseColour(QWidget* parent, std::uint32_t& rgb);

// The texts of the colour chooser in the program's language, for the controls of the Windows colour dialog;
// an empty text keeps Qt's own. Qt's chooser has no "Define Custom Colors" button and no colour and solid
// labels (its custom colours always show), so those texts find no control; its value (HSV) stands where
// Windows has the luminance.
struct ColourChooserTexts {
    QString caption, ok, cancel;
    QString defineCustom, colour, solid;
    QString hue, saturation, luminance, red, green, blue;
    QString addToCustom, basicColours, customColours;
};
// The same with the texts; the chooser's OK and Cancel carry the ids 1 and 2, and its labels and buttons
// the ids of their Windows counterparts (723 to 728 hue to blue, 712 add to custom colours).
bool ChooseColour(QWidget* parent, std::uint32_t& rgb, const ColourChooserTexts& texts);
// Lets the user choose a font starting at font; false (font unchanged) when cancelled.
bool ChooseFont(QWidget* parent, QFont& font);

void CopyImageToClipboard(const QImage& image);
// The image on the clipboard; a null image when there is none.
QImage ClipboardImage();
