#include "support/clippedcells.h"

#include "platform/twips.h"

#include <QFontMetrics>
#include <QStyle>

#include <algorithm>

namespace strativa::test {

namespace {
// The margin the grid's cell delegate keeps on each side of a cell's text, in pixels.
constexpr int kCellPadding = 4;
}  // namespace

std::vector<std::string> ClippedCells(const FlexGrid& grid)
{
    const QFontMetrics metrics(grid.font());
    std::vector<std::string> clipped;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c) {
            QString text = grid.TextMatrix(r, c);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            const QStringList lines = text.split(QLatin1Char('\n'));
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            // A heading is drawn inside the header's margins.
            const bool heading = r < grid.FixedRows();
            const int padding = heading ? grid.style()->pixelMetric(QStyle::PM_HeaderMargin) : kCellPadding;
            const bool tooWide = widest + 2 * padding > TwipsToPixelsX(grid.ColWidth(c));
            const bool tooHigh = static_cast<int>(lines.size()) * metrics.height() + (heading ? 2 * padding : 0) >
                                 TwipsToPixelsY(grid.RowHeight(r));
            if (!text.isEmpty() && (tooWide || tooHigh))
                clipped.push_back(std::to_string(r) + "," + std::to_string(c) + ":" + text.toStdString());
        }
    return clipped;
}

}  // namespace strativa::test
