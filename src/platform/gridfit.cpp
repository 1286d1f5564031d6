#include "platform/gridfit.h"

#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"

#include <QFontMetrics>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace strativa::GridFit {

namespace {

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// The most lines of a text a row can show: as many as the screen is high.
int MostLines(const FlexGrid& grid)
{
    const QScreen* screen = grid.screen();
    const int height = screen ? screen->availableGeometry().height() : 1080;
    return std::max(1, height / std::max(QFontMetrics(grid.font()).height(), 1));
}

}  // namespace

void FitColumnToTexts(FlexGrid& grid, int col, int firstRow, int lastRow, double maxTwips)
{
    // One line is measured directly; a text of several lines by its widest line. Under a
    // bound only what the widest column can show is measured: the lines a row can show, of
    // each no more characters than the bound's pixels hold (none is narrower than half a one).
    const QFontMetrics metrics(grid.font());
    const int chars = 2 * TwipsToPixelsX(maxTwips) + 8;
    double widest = 0;
    for (int r = firstRow; r <= lastRow && r < grid.Rows(); ++r) {
        const QString& text =
            maxTwips > 0 ? TextPart(grid.TextMatrix(r, col), MostLines(grid), chars) : grid.TextMatrix(r, col);
        widest = std::max(widest, HasLineBreak(text) ? WindowMetrics::TextWidth(&grid, text)
                                                     : PixelsToTwipsX(metrics.horizontalAdvance(text)));
    }
    double room = std::ceil(WindowMetrics::ColumnRoom(&grid, widest));
    if (maxTwips > 0) room = std::min(room, maxTwips);
    if (room > grid.ColWidth(col)) grid.SetColWidth(col, static_cast<int>(room));
}

void FitRowToTexts(FlexGrid& grid, int row)
{
    // Lines are counted up to as many as a row can show.
    int lines = 1;
    for (int c = 0; c < grid.Cols(); ++c)
        lines = std::max(
            lines,
            static_cast<int>(TextPart(grid.TextMatrix(row, c), MostLines(grid), 0).count(QLatin1Char('\n'))) + 1);
    if (lines == 1) return;
    const double room = std::ceil(WindowMetrics::HeadingRoom(&grid, lines));
    if (room > grid.RowHeight(row)) grid.SetRowHeight(row, static_cast<int>(room));
}

}  // namespace strativa::GridFit
