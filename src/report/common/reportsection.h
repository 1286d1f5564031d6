#pragma once
// The frame every printed report section is drawn on: page set-up in twips, column
// arithmetic in single precision, the site tag, the page label with its continuation
// letter, the page-break rule, rules and boxes, text placement, the row loop of table
// pages and the boxed text block.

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

    // Scale mode twips, the orientation, and the bottom limit ScaleHeight less the margin.
    void SetUp(Orientation orientation, float bottomMargin);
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

    // The version tag, ", " and the LUST number as typed.
    static QString SiteTag(const SiteData& site);
    // The page number, followed on continuation pages by the character of code 96 + n.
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
