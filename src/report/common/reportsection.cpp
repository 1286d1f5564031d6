/*
 * Implements the drawing frame that report sections print on, over a PrintJob. SetUp fixes the
 * scale mode, the orientation and the bottom limit. One of the three column setters fills the edge
 * vector x_, and SetCentres derives the centres and the table's outer left and right edges from
 * it; placement and rule methods then read these. Page flow goes through BreakPage, which raises
 * the continuation count n that PageLabel turns into a suffix. RowLoop, BreakAfterRow and
 * StartBlock decide where pages break, and PrintBoxedText combines paragraph wrapping with RowLoop
 * to frame a text across pages.
 */
#include "report/common/reportsection.h"

#include "entry/common/gridtools.h"

#include <memory>

namespace strativa {

namespace {
// Twips per centimetre, used by SetColumns to turn centimetre widths into edges.
constexpr double kTwipsPerCm = 567.0;
}

ReportSection::ReportSection(PrintJob& printer) : printer_(printer) {}

void ReportSection::SetUp(Orientation orientation, float bottomMargin, Scale scale)
{
    P().SetScaleMode(static_cast<int>(scale));
    printer_.SetOrientation(orientation);
    // The scale mode is set before ScaleHeight is read, so the limit is in the units of the chosen
    // scale.
    bottomLimit_ = P().ScaleHeight() - bottomMargin;
}

void ReportSection::SetColumns(double leftMarginCm, const std::vector<double>& widthsCm)
{
    // Example: a 1.5 cm margin and widths {2, 3} give edges 850.5, 1984.5 and 3685.5 twips.
    x_.assign(1, static_cast<float>(leftMarginCm * kTwipsPerCm));
    for (double w : widthsCm)
        x_.push_back(static_cast<float>(static_cast<double>(x_.back()) + w * kTwipsPerCm));
    SetCentres();
}

void ReportSection::SetColumnsTwips(float left, const std::vector<float>& widths)
{
    x_.assign(1, left);
    for (float w : widths)
        x_.push_back(x_.back() + w);
    SetCentres();
}

void ReportSection::SetColumnEdges(const std::vector<float>& edges)
{
    x_ = edges;
    SetCentres();
}

void ReportSection::SetCentres()
{
    // c_[0] stays 0; centre i lies between edges i-1 and i, so C(1) is the centre of the first
    // column.
    c_.assign(x_.size(), 0.0f);
    for (std::size_t i = 1; i < x_.size(); ++i)
        c_[i] = (x_[i - 1] + x_[i]) / 2;
    // The outer edges are what RuleAcross and the table-width PrintBoxedText use, so the columns
    // must be set before either is called.
    left_ = x_.front();
    right_ = x_.back();
}

void ReportSection::BreakPage()
{
    ++n;
    printer_.NewPage();
}

QString ReportSection::PageLabel(const QString& pageNumber, int continuation)
{
    if (continuation <= 0) return pageNumber;
    // Continuation 1 gives code 97, "a"; 26 gives "z"; 30 gives "~". From 31 on, the label is, for
    // example, "10-31".
    if (continuation <= kLastLetteredContinuation) return pageNumber + QChar(96 + continuation);
    return pageNumber + QLatin1Char('-') + QString::number(continuation);
}

void ReportSection::PrintLabel(const QString& label, float x, float top)
{
    P().CurrentX = x;
    P().CurrentY = top;
    P().Print(label, true);
}

void ReportSection::PrintLabelCentred(const QString& label, float x, float top)
{
    // The label starts half its own printed width to the left of x.
    PrintLabel(label, x - P().TextWidth(label) / 2, top);
}

void ReportSection::PrintCentred(int column, const QString& text, bool endLine)
{
    PrintCentredAt(C(column), text, endLine);
}

void ReportSection::PrintCentredAt(float x, const QString& text, bool endLine)
{
    P().CurrentX = x - P().TextWidth(text) / 2;
    P().Print(text, endLine);
}

void ReportSection::PrintInCell(float cellLeft, const QString& text, bool endLine, float padding)
{
    P().CurrentX = cellLeft + padding;
    P().Print(text, endLine);
}

void ReportSection::PrintRightAligned(float right, const QString& text, float margin, bool endLine)
{
    // The text ends margin units before right.
    P().CurrentX = right - P().TextWidth(text) - margin;
    P().Print(text, endLine);
}

void ReportSection::RuleAcross(float y)
{
    P().Line(left_, y, right_, y);
}

void ReportSection::ColumnRules(float top, float bottom)
{
    // One vertical rule for each edge, so k columns get k + 1 rules.
    for (float x : x_)
        P().Line(x, top, x, bottom);
}

void ReportSection::BoxRow(float top, float bottom)
{
    RuleAcross(top);
    RuleAcross(bottom);
    ColumnRules(top, bottom);
}

float ReportSection::PrintBand(float left, float right, float pad, const std::function<void()>& printLine)
{
    // The band's top rule is drawn at wherever CurrentY stands when the method is called.
    const float top = P().CurrentY;
    P().Line(left, top, right, top);
    P().CurrentY += pad;
    printLine();
    P().CurrentY += pad;
    const float bottom = P().CurrentY;
    P().Line(left, bottom, right, bottom);
    P().Line(left, top, left, bottom);
    P().Line(right, top, right, bottom);
    return bottom;
}

void ReportSection::RowLoop(int rowCount, const std::function<float(int)>& rowHeight,
                            const std::function<void()>& heading, const std::function<void(int)>& drawRow,
                            const std::function<void()>& pageEnd)
{
    // The heading is drawn even when rowCount is 0.
    heading();
    bool pageHasRow = false;
    for (int i = 1; i <= rowCount; ++i) {
        // The pageHasRow check stops a break before a page's first row, so a row taller than the
        // page is still placed instead of breaking pages without end.
        if (pageHasRow && PastBottom(P().CurrentY + rowHeight(i))) {
            if (pageEnd) pageEnd();
            BreakPage();
            heading();
            pageHasRow = false;
        }
        drawRow(i);
        pageHasRow = true;
    }
}

bool ReportSection::BreakAfterRow(bool lastRow, const std::function<bool()>& past, const std::function<void()>& heading,
                                  const std::function<void()>& pageEnd)
{
    // No break after the last row, so no page ends up holding only a heading.
    if (lastRow || !past()) return false;
    if (pageEnd) pageEnd();
    BreakPage();
    heading();
    return true;
}

std::function<void()> ReportSection::StartBlock(float gap, float room, float top, const std::function<void()>& heading,
                                                const std::function<void()>& pageEnd)
{
    P().CurrentY += gap;
    // The room test counts from the position after the gap.
    if (PastBottom(P().CurrentY + room)) {
        pageEnd();
        BreakPage();
        P().CurrentY = top;
    }
    // The flag is shared, so every copy of the returned heading sees it. The first call draws the
    // heading where the block begins; every later call, on a continuation page, first moves
    // CurrentY back to top.
    auto continued = std::make_shared<bool>(false);
    return [this, top, heading, continued] {
        if (*continued) P().CurrentY = top;
        *continued = true;
        heading();
    };
}

void ReportSection::PrintBoxedText(const QString& text, const std::function<void()>& heading,
                                   const std::function<void()>& labelAtPageEnd)
{
    PrintBoxedText(text, left_, right_, heading, labelAtPageEnd);
}

void ReportSection::PrintBoxedText(const QString& text, float frameLeft, float frameRight,
                                   const std::function<void()>& heading, const std::function<void()>& labelAtPageEnd)
{
    // Closes the frame 40 units below the last line, drawing both sides from top and then the
    // bottom rule.
    auto closeFrame = [this, frameLeft, frameRight](float top) {
        P().CurrentY += 40;
        const float bottom = P().CurrentY;
        P().Line(frameLeft, top, frameLeft, bottom);
        P().Line(frameRight, top, frameRight, bottom);
        P().Line(frameLeft, bottom, frameRight, bottom);
    };
    float top = 0;
    bool headed = false;  // the first heading is printed before the text is wrapped
    // RowLoop's first call skips the heading, which has already been printed; later calls print
    // it. Each call records the frame's top and adds 40 units of padding.
    auto frameHeading = [&] {
        if (!headed) heading();
        headed = false;
        top = P().CurrentY;
        P().CurrentY += 40;
    };
    // The lines are wrapped in the font the heading leaves, the font they are printed in.
    heading();
    headed = true;
    std::vector<QString> lines;
    const VbArray<QString> paragraphs = GridTools::SplitParagraphs(text);
    for (int p = 1; p <= paragraphs.UBound(); ++p) {
        // The wrap width is the frame less 100, and lines start 50 in from the left, so 50 remain
        // on each side.
        const VbArray<QString> wrapped = GridTools::WrapTextToWidth(P(), frameRight - frameLeft - 100, paragraphs[p]);
        for (int i = 1; i <= wrapped.UBound(); ++i)
            lines.push_back(wrapped[i]);
    }
    // A line needs no room of its own: it starts wherever the position is still above the limit.
    RowLoop(
        static_cast<int>(lines.size()), [](int) { return 0.0f; }, frameHeading,
        [&](int i) {
            P().CurrentX = frameLeft + 50;
            P().Print(lines[static_cast<std::size_t>(i - 1)], true);
        },
        [&] {
            // The frame on the page being left is closed before that page's label is printed.
            closeFrame(top);
            if (labelAtPageEnd) labelAtPageEnd();
        });
    // The last page's frame is closed here, but its label is left to the caller. With no lines, an
    // empty frame is still drawn.
    closeFrame(top);
}

}  // namespace strativa
