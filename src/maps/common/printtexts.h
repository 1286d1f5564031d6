#pragma once
// The texts of a map window's print boxes as the site data keeps them between openings:
// each trimmed of blanks and with its double quotes replaced when stored, trimmed again
// when put back into the boxes.

#include "model/overrides.h"

#include <QString>

namespace strativa {

// The five print boxes: the print scale (txtPrintScale), the map coordinate and the paper
// location (Text4(0) to Text4(3)).
struct PrintTexts {
    QString PrintScale, MapX, MapY, PageLeft, PageBottom;
    bool operator==(const PrintTexts&) const = default;
};

namespace SavedPrintTexts {

// One box's text as it is stored: trimmed of blanks, every double quote replaced.
QString StoredText(const QString& box);

// The maps whose saved record has no Saved flag put the texts back at every opening and
// store them at every closing, empty ones included.
PrintTexts Restored(const MapCoordinates& saved);
void Store(const PrintTexts& boxes, MapCoordinates& saved);

}  // namespace SavedPrintTexts
}  // namespace strativa
