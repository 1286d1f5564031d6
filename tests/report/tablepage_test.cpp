// A small table page on the section frame, recorded with the fixed metrics and compared
// with its golden file: a title and column heading on every page, boxed rows, the page
// label at the foot of each page with its continuation letter.

#include "report/common/reportsection.h"

#include "model/sitedata.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

TEST(TablePage, BreaksAfterFourRowsWithHeadingAndLabelsOnBothPages)
{
    SiteData site;
    site.SiteInfo.LustNumber = QStringLiteral("LUST-42");
    test::FixedMetrics metrics;
    RecordingJob job(11520, 15120, metrics);
    ReportSection s(job);
    s.SetUp(Orientation::Portrait, 15120 - 2000);
    s.SetColumns(1, {3, 2.5, 2.5});

    auto label = [&] {
        s.PrintLabelCentred(s.PageLabel(QStringLiteral("10")), (s.Left() + s.Right()) / 2, s.BottomLimit() + 250);
    };
    auto heading = [&] {
        s.P().SetFontSize(10);
        s.P().SetFontBold(true);
        s.P().CurrentY = 300;
        s.PrintInCell(s.Left(), QStringLiteral("Table 10. Groundwater samples, ") + ReportSection::SiteTag(site), true,
                      0);
        s.P().SetFontBold(false);
        s.P().SetFontSize(8);
        const float top = s.P().CurrentY + 100;
        s.P().CurrentY = top + 25;
        s.PrintCentred(1, QStringLiteral("Well"));
        s.PrintCentred(2, QStringLiteral("Date"));
        s.PrintCentred(3, QStringLiteral("Benzene"), true);
        const float bottom = s.P().CurrentY + 25;
        s.BoxRow(top, bottom);  // the rules leave the position where they end
        s.P().CurrentY = bottom;
    };
    auto rowHeight = [&] { return s.P().TextHeight() + 50; };
    s.RowLoop(
        6, [&](int) { return rowHeight(); }, heading,
        [&](int i) {
            const float top = s.P().CurrentY;
            s.P().CurrentY = top + 25;
            s.PrintInCell(s.X(0), QStringLiteral("MW-%1").arg(i));
            s.PrintCentred(2, QStringLiteral("03/1%1/1998").arg(i));
            s.PrintRightAligned(s.X(3), QStringLiteral("<0.%1").arg(i), 50, true);
            s.BoxRow(top, top + rowHeight());
            s.P().CurrentY = top + rowHeight();
        },
        label);
    label();
    job.EndDoc();

    ASSERT_EQ(job.Jobs().size(), 1u);
    EXPECT_TRUE(test::MatchesGolden(QStringLiteral("tablepage"), test::RecordedText(job.Jobs()[0])));
}

}  // namespace
}  // namespace strativa
