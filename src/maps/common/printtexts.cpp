/*
 * Moves the five print box texts to and from a MapCoordinates record. Storing trims each text and
 * replaces its double quotes; restoring only trims.
 */
#include "maps/common/printtexts.h"

#include "model/storedtext.h"
#include "runtime/text.h"

namespace strativa::SavedPrintTexts {

QString StoredText(const QString& box)
{
    return GridTools::ReplaceDoubleQuotes(Trim(box));
}

PrintTexts Restored(const MapCoordinates& saved)
{
    // The fields are listed in the order PrintTexts declares them.
    return {Trim(saved.PrintScale), Trim(saved.MapX), Trim(saved.MapY), Trim(saved.PageLeft), Trim(saved.PageBottom)};
}

void Store(const PrintTexts& boxes, MapCoordinates& saved)
{
    saved.PrintScale = StoredText(boxes.PrintScale);
    saved.MapX = StoredText(boxes.MapX);
    saved.MapY = StoredText(boxes.MapY);
    saved.PageLeft = StoredText(boxes.PageLeft);
    saved.PageBottom = StoredText(boxes.PageBottom);
}

}  // namespace strativa::SavedPrintTexts
