#include "platform/gridfit.h"

#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace strativa::GridFit {

namespace {

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

}  // namespace

void FitColumnToTexts(FlexGrid& grid, int col, int firstRow, int lastRow, double maxTwips)
{
    // One line is measured directly; a text of several lines by its widest line.
    const QFontMetrics metrics(grid.font());
    double widest = 0;
    for (int r = firstRow; r <= lastRow && r < grid.Rows(); ++r) {
        const QString& text = grid.TextMatrix(r, col);
        widest = std::max(widest, HasLineBreak(text) ? WindowMetrics::TextWidth(&grid, text)
                                                     : PixelsToTwipsX(metrics.horizontalAdvance(text)));
    }
    double room = std::ceil(WindowMetrics::ColumnRoom(&grid, widest));
    if (maxTwips > 0) room = std::min(room, maxTwips);
    if (room > grid.ColWidth(col)) grid.SetColWidth(col, static_cast<int>(room));
}

void FitRowToTexts(FlexGrid& grid, int row)
{
    const double line = WindowMetrics::TextHeight(&grid, QStringLiteral("B"));
    int lines = 1;
    for (int c = 0; c < grid.Cols(); ++c)
        lines = std::max(
            lines, static_cast<int>(std::lround(WindowMetrics::TextHeight(&grid, grid.TextMatrix(row, c)) / line)));
    if (lines == 1) return;
    const double room = std::ceil(WindowMetrics::HeadingRoom(&grid, lines));
    if (room > grid.RowHeight(row)) grid.SetRowHeight(row, static_cast<int>(room));
}

}  // namespace strativa::GridFit
