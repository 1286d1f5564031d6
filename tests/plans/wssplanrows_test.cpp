// The water-supply-well plan rows: one per receptor in list order with the active and
// monitor answers, and none once the receptors are gone, whatever an earlier run found.

#include "plans/wssplanrows.h"

#include "evaluation/results.h"
#include "processing/deriveddata.h"

#include <gtest/gtest.h>

#include <vector>

namespace strativa {
namespace {

// Builds a receptor at a single point, both corners at (x, y). NotWithin and Within1000Ft stay 0
// unless they are passed.
ReceptorRecord Well(const char* label, const char* description, float x, float y, std::int16_t notWithin = 0,
                    std::int16_t within1000 = 0)
{
    ReceptorRecord r;
    r.ShortLabel = QString::fromLatin1(label);
    r.Description = QString::fromLatin1(description);
    r.NotWithin = notWithin;
    r.Within1000Ft = within1000;
    r.X1 = r.X2 = x;
    r.Y1 = r.Y2 = y;
    return r;
}

// Fills a 1-based receptor list and its count together: wells[i] goes to list[i + 1]. An empty
// vector sets the count to 0 and redims to 0, which is how the end of the test deletes every
// receptor.
template <class Count>
void SetList(VbArray<ReceptorRecord>& list, Count& count, const std::vector<ReceptorRecord>& wells)
{
    count = static_cast<Count>(wells.size());
    list.Redim(count);
    for (std::size_t i = 0; i < wells.size(); ++i)
        list[static_cast<int>(i) + 1] = wells[i];
}

// A saved user answer for one well, keyed by its type and its coordinates as text.
WSSUserInfoRecord Saved(const char* type, const char* x, const char* y, const char* monitor)
{
    WSSUserInfoRecord r;
    r.TypeKey = QString::fromLatin1(type);
    r.X = QString::fromLatin1(x);
    r.Y = QString::fromLatin1(y);
    r.Monitor = QString::fromLatin1(monitor);
    return r;
}

TEST(WSSPlanRows, OneRowPerReceptorWithItsActiveAndMonitorAnswers)
{
    Project p;
    SiteData& s = p.site;
    SetList(s.DWWReceptors, s.NumDWWReceptors,
            {Well("DW-1", "Farm well", 620, 380, 1), Well("DW-2", "House well", 700.5f, 10)});
    SetList(s.NDWWReceptors, s.NumNDWWReceptors, {Well("IW-1", "Irrigation", 540, -120)});
    SetList(s.PWSWReceptors, s.NumPWSWReceptors,
            {Well("PWS-1", "City well 3", 1450, -300, 0, 1), Well("PWS-2", "City well 4", 1600, -300, 1, 1)});
    s.WSSUserRiskInfo.Redim(3);
    s.WSSUserRiskInfo[1] = Saved(" DWW ", "622", "381", "");  // within 5.1 ft of DW-1, Monitor saved empty
    s.WSSUserRiskInfo[2] = Saved("NDWW", "540", "-120", "NO");
    s.WSSUserRiskInfo[3] = Saved("PWSW", "1450", "-300", "YES");

    // Every message CurrentRows reports is collected here, and the run is expected to report none.
    std::vector<QString> messages;
    const VbArray<WSSPlan::WSSPlanRow> rows =
        WSSPlan::CurrentRows(p, [&messages](const QString& m) { messages.push_back(m); });
    EXPECT_TRUE(messages.empty());
    using Row = WSSPlan::WSSPlanRow;
    // The columns are type, label, description, active, X, Y and monitor. Active reads "NO" where
    // NotWithin is set and "YES" otherwise, with "*" added for Within1000Ft. DW-1 expects "YES" as
    // its monitor answer though its saved Monitor is empty, while DW-2 and PWS-2, which have no
    // saved record, expect "NO". The X of 700.5 prints without trailing zeros.
    const std::vector<Row> expected = {
        {"DWW", "DW-1", "Farm well", "NO", "620", "380", "YES"},
        {"DWW", "DW-2", "House well", "YES", "700.5", "10", "NO"},
        {"NDWW", "IW-1", "Irrigation", "YES", "540", "-120", "NO"},
        {"PWSW", "PWS-1", "City well 3", "YES*", "1450", "-300", "YES"},
        {"PWSW", "PWS-2", "City well 4", "NO*", "1600", "-300", "NO"},
    };
    // The rows are 1-based, so UBound is the row count.
    ASSERT_EQ(rows.UBound(), static_cast<int>(expected.size()));
    for (int r = 1; r <= rows.UBound(); ++r) {
        EXPECT_EQ(rows[r], expected[static_cast<std::size_t>(r - 1)]) << r;
        // Each cell must be a non-null QString, even where its text could be empty.
        for (int c = 1; c <= WSSPlan::Columns; ++c)
            EXPECT_FALSE(rows[r].Cell(c).isNull()) << r << "," << c;
    }
    EXPECT_EQ(rows[4].Cell(1), QStringLiteral("PWSW"));
    EXPECT_EQ(rows[4].Cell(4), QStringLiteral("YES*"));
    EXPECT_EQ(rows[4].Cell(7), QStringLiteral("YES"));
    // Cell(7) is the last cell, and asking for column 8 throws.
    EXPECT_THROW(rows[4].Cell(8), RuntimeError);

    // Every receptor deleted: no row, not the rows of the run before.
    SetList(s.DWWReceptors, s.NumDWWReceptors, {});
    SetList(s.NDWWReceptors, s.NumNDWWReceptors, {});
    SetList(s.PWSWReceptors, s.NumPWSWReceptors, {});
    // WSSUserRiskInfo still holds its three saved records, so the empty result comes from the
    // receptor lists alone.
    EXPECT_EQ(WSSPlan::CurrentRows(p, [](const QString&) {}).UBound(), 0);
}

}  // namespace
}  // namespace strativa
