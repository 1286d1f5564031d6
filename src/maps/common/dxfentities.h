#pragma once
// The DXF entities the contour maps share, in map feet: the traced lines and their labels,
// the title block with the notes under it, and the sample points as entered. Text heights
// and the title block follow the print scale S (feet per inch), so that at 1 inch = S feet
// the texts come out 0.07 inch high and the level labels 0.055 inch, with the title block
// 3 inches above the point (50, 50). A map's own entities go in its own writer beside
// these (maps/<family>/...dxf.*), written through DxfWriter's entity forms.

#include "contour/contourtypes.h"

#include <QString>
#include <QStringList>

namespace strativa {

class DxfWriter;
struct SiteData;

namespace DxfEntities {

// A POLYLINE on "sv_contours" per traced line of the level, one VERTEX per point.
void WriteContourLines(DxfWriter& dxf, const ContourLevel& level);

// The level's label at the first vertex of each line, on "sv_context", 0.055 S high.
void WriteLevelLabels(DxfWriter& dxf, const ContourLevel& level, const QString& label, float S);

// The title block: the lines on `layer` at x = 50, the first at y = 3 S + 50 and each next
// one 0.1 S lower; then one "sv_noplotlist" text per note, at x = 50 - 3 S, the first 0.3 S
// below the first line and each next one 0.1 S lower. Every text is 0.07 S high.
void WriteTitleBlock(DxfWriter& dxf, const QString& layer, const QStringList& lines, const QStringList& notes, float S);

// A circle of 0.5 ft on "sv_point" at every groundwater sample row, then at every soil
// sample row, as entered (a place sampled twice is circled twice); with labels, then each
// row's label on "sv_mwtext" at (X + 2, Y - 2), 0.07 S high, in the same order.
void WriteSamplePoints(DxfWriter& dxf, const SiteData& site, bool labels, float S);

}  // namespace DxfEntities
}  // namespace strativa
