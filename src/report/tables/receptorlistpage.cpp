#include "report/tables/receptorlistpage.h"

#include "model/project.h"
#include "model/sitetag.h"
#include "platform/printerdevice.h"
#include "report/common/runsection.h"
#include "report/tables/receptorlistrows.h"
#include "report/tables/tablepage.h"

#include <array>

namespace strativa::PrtReceptors {

namespace {

using namespace TablePage;

constexpr float kPageTop = 800;
constexpr float kBottomMargin = 800;
constexpr float kPad = 30;  // between the rules and the texts of heading and rows
constexpr float kCellPad = 50;
// Type, label and description start at their left edge; the other columns are centred.
constexpr int kLeftAligned = 2;
const CellPlacement kPlacement{kCellPad, 0};

using Headings = std::array<std::array<QString, kLastColumn + 1>, 3>;

class Section {
public:
    Section(ReportSection& s, const SiteData& site) : s_(s), p_(s.P()), site_(site) {}

    void Run()
    {
        const VbArray2<QString> rows = GetReceptorRows(site_);
        const Headings headings = SetColumnHeadings();
        SetColumnWidths();
        s_.n = 0;
        s_.SetUp(Orientation::Landscape, kBottomMargin);
        p_.SetFontName(QStringLiteral("Arial"));
        p_.SetFontSize(9);

        float y = kPageTop;
        auto newPage = [&](bool continued) {
            y = kPageTop;
            PrintPageTitle(y, continued);
            y += kPad;
            PrintColumnHeadings(y, headings);
            y += kPad;
        };
        newPage(false);
        const int n = rows.UBound(1);
        if (n == 0) {
            // At the heading box's bottom rule, where the printer's position was left.
            p_.CurrentX = 850;
            p_.Print(QStringLiteral("NO RECEPTORS ENTERED"), true);
        } else {
            for (int r = 1; r <= n; ++r) {
                PrintTableRows(y, r, rows);
                s_.BreakAfterRow(
                    r == n, [&] { return s_.PastBottom(y); }, [&] { newPage(true); });
            }
            p_.CurrentX = 1100;
            p_.Print(QStringLiteral("YES*: PWSW within 1,000 feet."), true);
        }
        s_.Printer().EndDoc();
    }

private:
    static Headings SetColumnHeadings()
    {
        Headings h;
        const char* third[] = {"Type", "Label", "Description", "Active", "X1",  "Y1",
                               "X2",   "Y2",    "GW",          "Found.", "Area"};
        for (int c = 0; c <= kLastColumn; ++c)
            h[2][static_cast<std::size_t>(c)] = QString::fromLatin1(third[c]);
        for (int c = 8; c <= 10; ++c) {
            h[0][static_cast<std::size_t>(c)] = c == 10 ? QStringLiteral("Volume") : QStringLiteral("Depth");
            h[1][static_cast<std::size_t>(c)] = QStringLiteral("to");
        }
        return h;
    }

    // Edges 0..11 from 800 twips; column c of the list is column c + 1 of the frame.
    void SetColumnWidths() { s_.SetColumnsTwips(800, {900, 1700, 3800, 800, 1000, 1000, 1000, 1000, 900, 900, 900}); }

    // The title and site line, and the page's label at the foot; y comes in as the title's
    // top and goes back as the line below it.
    void PrintPageTitle(float& y, bool continued)
    {
        p_.CurrentY = y;
        const float size = p_.Font().size;
        p_.SetFontSize(11);
        p_.CurrentX = 1000;
        p_.Print(continued ? QStringLiteral("LIST OF RECEPTORS ENTERED (CONTINUED)")
                           : QStringLiteral("LIST OF RECEPTORS ENTERED"),
                 false);
        const QString siteLine = SiteTag(site_);
        s_.PrintRightAligned(p_.ScaleWidth(), siteLine, 1000, true);
        p_.SetFontSize(size);
        const float below = p_.CurrentY;
        s_.PrintLabelCentred(s_.PageLabel(QStringLiteral("24")), (s_.Left() + s_.Right()) / 2, s_.BottomLimit() + 250);
        p_.CurrentY = below;
        y = below;
    }

    float CellX(int c) const { return c <= kLeftAligned ? s_.X(c) + kCellPad : s_.C(c + 1); }

    // The boxed three-line heading from y; y goes back as its bottom rule.
    void PrintColumnHeadings(float& y, const Headings& headings)
    {
        HeadingBand band;
        band.padBefore = band.lineGap = band.padAfter = kPad;
        for (const auto& line : headings) {
            std::vector<HeadingText> texts;
            for (int c = 0; c <= kLastColumn; ++c)
                texts.push_back(
                    {CellX(c), line[static_cast<std::size_t>(c)], c <= kLeftAligned ? Align::Left : Align::Centre});
            band.lines.push_back(texts);
        }
        y = PrintHeadingBox(s_, y, {band}, {});
    }

    // Row r as a box from y; every cell cut to its column less 100 twips. y goes back as
    // the row's bottom rule.
    void PrintTableRows(float& y, int r, const VbArray2<QString>& rows)
    {
        std::vector<Cell> cells;
        for (int c = 0; c <= kLastColumn; ++c)
            cells.push_back({c + 1, rows(r, c), c <= kLeftAligned ? Align::Left : Align::Centre, false,
                             s_.X(c + 1) - s_.X(c) - 100});
        p_.CurrentY = y;
        y = PrintRow(s_, cells, kPad, LineEnd::Blank, kPlacement);
    }

    ReportSection& s_;
    Surface& p_;
    const SiteData& site_;
};

}  // namespace

void PrintReceptorList(PrintJob& printer, const SiteData& site)
{
    RunSection(printer, SectionErrorForm::DescriptionFirst, false, [&](ReportSection& s) { Section(s, site).Run(); });
}

void PrintReceptorList()
{
    PrintReceptorList(PrinterDevice::Instance(), CurrentProject().site);
}

}  // namespace strativa::PrtReceptors
