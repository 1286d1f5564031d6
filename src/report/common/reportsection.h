#pragma once
// The frame every printed report section is drawn on: page set-up in twips or centimetres,
// column arithmetic in single precision, the page label with its continuation letter, the
// page-break rules, rules and boxes, text placement, the row loop of table pages, the room
// test of a block that follows and the boxed text block.

#include "model/sitetag.h"
#include "platform/printjob.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace strativa {

struct SiteData;

class ReportSection {
public:
    explicit ReportSection(PrintJob& printer);

    Surface& P() { return printer_.Page(); }
    PrintJob& Printer() { return printer_; }

    // The scale mode of a page: twips (1), or centimetres (7, 567 twips each) for a page laid
    // out in absolute centimetres.
    enum class Scale { Twips = 1, Centimetres = 7 };
    // The scale mode, the orientation, and the bottom limit ScaleHeight less the margin, both
    // in the scale's units.
    void SetUp(Orientation orientation, float bottomMargin, Scale scale = Scale::Twips);
    float BottomLimit() const { return bottomLimit_; }

    // Column edges x(0..k) from a left margin and column widths in centimetres: each edge
    // is the previous one plus width x 567, computed in double and held in single
    // precision; centres c(i) = (x(i-1) + x(i)) / 2.
    void SetColumns(double leftMarginCm, const std::vector<double>& widthsCm);
    // The same from a left edge and column widths in twips, each edge held in single precision.
    void SetColumnsTwips(float left, const std::vector<float>& widths);
    // The edges x(0..k) themselves, as a page measured them.
    void SetColumnEdges(const std::vector<float>& edges);
    int Columns() const { return static_cast<int>(x_.size()) - 1; }
    float X(int i) const { return x_.at(static_cast<std::size_t>(i)); }
    float C(int i) const { return c_.at(static_cast<std::size_t>(i)); }
    float Left() const { return left_; }
    float Right() const { return right_; }

    // Continuation count: 0 on the first page, one more at every page break.
    std::int16_t n = 0;
    // A new page; n goes up by one.
    void BreakPage();
    // The page-break rule: a row is finished where it began; the next one moves on when the
    // measure of the position reached is strictly below the bottom limit.
    bool PastBottom(float measure) const { return measure > bottomLimit_; }

    // The page number, followed on continuation pages by the character of code 96 + n: "10a"
    // to "10z", then "10{", "10|", "10}" and "10~" for the 30th. The character after "~" is
    // no printable one, so from the 31st on the number, a hyphen and the continuation count
    // follow: "10-31", "10-32", ...
    static constexpr int kLastLetteredContinuation = 30;
    static QString PageLabel(const QString& pageNumber, int continuation);
    QString PageLabel(const QString& pageNumber) const { return PageLabel(pageNumber, n); }
    // The label printed with a line end, its top at top, starting at x.
    void PrintLabel(const QString& label, float x, float top);
    // The label centred on x.
    void PrintLabelCentred(const QString& label, float x, float top);

    // Text placement; each sets CurrentX (and keeps CurrentY).
    void PrintCentred(int column, const QString& text, bool endLine = false);
    void PrintCentredAt(float x, const QString& text, bool endLine = false);
    void PrintInCell(float cellLeft, const QString& text, bool endLine = false, float padding = 25);
    void PrintRightAligned(float right, const QString& text, float margin = 0, bool endLine = false);

    // A horizontal rule across the table, and the column rules from top to bottom.
    void RuleAcross(float y);
    void ColumnRules(float top, float bottom);
    // A boxed table row: rules at top and bottom and at every column edge.
    void BoxRow(float top, float bottom);
    // A band: one line in a closed box from left to right, pad above and below the line: the
    // top rule at CurrentY, the line (printLine prints it and ends it), the bottom rule, then
    // the left and the right side. Returns the bottom, where CurrentY is left.
    float PrintBand(float left, float right, float pad, const std::function<void()>& printLine);

    // The rows of a table, page by page. heading draws the column heading, on the first
    // page and again on every continuation page, and leaves CurrentY at the top of the
    // first row; drawRow(i) draws row i (1 to rowCount) from CurrentY and leaves CurrentY
    // at its bottom. Before each row the break test: a row that would end past the bottom
    // limit at CurrentY + rowHeight(i) moves to a new page; pageEnd, when given, first
    // prints the label or footer of the page being left, then n goes up (the continuation
    // letter of the new page's label) and the heading is drawn again. A page always takes
    // its first row, even one taller than the page. The last page's label is the caller's.
    void RowLoop(int rowCount, const std::function<float(int)>& rowHeight, const std::function<void()>& heading,
                 const std::function<void(int)>& drawRow, const std::function<void()>& pageEnd = {});

    // The break test of a table that tests after each row rather than before it: after any
    // row but the table's last, when past() holds, pageEnd (when given) prints the label or
    // footer of the page being left, a new page begins (n one more) and heading draws the
    // heading again. So no page holds a heading without a row. True when a page began.
    bool BreakAfterRow(bool lastRow, const std::function<bool()>& past, const std::function<void()>& heading,
                       const std::function<void()>& pageEnd = {});

    // A block that follows what the page holds (a table after a text, a text after a
    // table): gap below the position; when room more would pass the bottom limit, pageEnd
    // prints the page's label and the block begins at top on a new page. Returns the block's
    // heading, for RowLoop or PrintBoxedText: heading drawn where the block begins, and at
    // top again on every page the block continues on.
    std::function<void()> StartBlock(float gap, float room, float top, const std::function<void()>& heading,
                                     const std::function<void()>& pageEnd);

    // A free text in a frame of table width: split into paragraphs, each wrapped to the
    // table width less 100, every line 50 twips in from the left edge. heading prints the
    // block's heading (again on every continuation page); labelAtPageEnd, when given,
    // prints the page's label before a new page begins.
    void PrintBoxedText(const QString& text, const std::function<void()>& heading,
                        const std::function<void()>& labelAtPageEnd = {});
    // The same in a frame between frameLeft and frameRight, for a section whose text block is
    // not as wide as its table.
    void PrintBoxedText(const QString& text, float frameLeft, float frameRight, const std::function<void()>& heading,
                        const std::function<void()>& labelAtPageEnd = {});

private:
    void SetCentres();

    PrintJob& printer_;
    float bottomLimit_ = 0;
    std::vector<float> x_, c_;
    float left_ = 0, right_ = 0;
};

}  // namespace strativa
