#pragma once
// The texts every map prints beside its drawing: the notes (the levels or chemicals left
// out) at the top left of a picture or under the title of a page, and the scale caption.

#include <QString>
#include <QStringList>

namespace strativa {

class Surface;

namespace MapTexts {

// The notes of a picture: the first 200 twips below its top, each 300 twips from the left.
void PrintTextAt(Surface& device, const QStringList& texts);

// The notes of a page: Times New Roman 8, the first at 1500 twips, each 700 twips from the left.
void PrintText(Surface& device, const QStringList& texts);

// "1 inch = 50 feet": the feet per inch in their shortest form, always in digits.
QString ScaleCaption(float feetPerInch);

}  // namespace MapTexts
}  // namespace strativa
