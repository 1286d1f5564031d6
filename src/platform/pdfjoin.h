#pragma once
// PDF documents of consecutive page ranges joined into one document: every page of the
// first, then of the second and so on, each page as it was written (size, orientation,
// contents and fonts), the streams copied without being decoded again. The document
// information of the first part is kept.

#include <QByteArray>
#include <QString>
#include <vector>

namespace strativa {

// False with the reason when a part cannot be read or the result cannot be written. Memory
// that runs out is thrown (std::bad_alloc), never taken for a part that cannot be read.
bool JoinPdfParts(const std::vector<QByteArray>& parts, QByteArray* joined, QString* error);

}  // namespace strativa
