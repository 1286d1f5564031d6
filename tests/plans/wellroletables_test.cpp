// The rows and titles of the well tables that the receptor details window shows and its
// print run prints, and the print run's room test of a block.

#include "plans/wellroletables.h"

#include "evaluation/classcodes.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <cmath>
#include <functional>

namespace strativa {
namespace {

constexpr int kBenzene = 1;

template <std::size_t N>
QStringList Texts(const std::array<QString, N>& cells)
{
    return QStringList(cells.begin(), cells.end());
}

// One well with a Benzene sample series well under a level of 5, three samples at six
// months, steady and declining, once detected.
struct OneWell {
    OneWell()
    {
        table.Redim(1);
        derived.NumMWPoints = 1;
        derived.MWPoints.Redim(1);
        MWPointChemRecord& m = chem();
        m.Label = QStringLiteral("MW-7");
        m.HasData = 1;
        m.LatestText = QStringLiteral("<1");
        m.ThreeSamples6Months = 1;
        m.SteadyDeclining = 1;
        m.EverAboveND = 1;
        m.ThreeSampleSpan = 3;
        m.SeriesValue.Redim(3);
        for (int i = 1; i <= 3; ++i)
            m.SeriesValue[i] = 1;
        table[1].TargetLevels[kBenzene] = 5;
    }
    MWPointChemRecord& chem() { return derived.MWPoints[1].Chem[kBenzene]; }
    VbArray<GWIReceptorRecord> table;
    DerivedData derived;
};

TEST(WellRoleTables, RowsOfAWellAndOfAnEmptyTable)
{
    OneWell s;
    EXPECT_EQ(Texts(WellRoleTables::TWellCells(s.derived, kBenzene, 1)),
              (QStringList{"MW-7", "<1", "YES", "YES", "YES"}));
    EXPECT_EQ(Texts(WellRoleTables::EWellCells(s.derived, kBenzene, 1)), (QStringList{"MW-7", "<1"}));
    // Well 0: the one row of a table without wells.
    EXPECT_EQ(Texts(WellRoleTables::TWellCells(s.derived, kBenzene, 0)), (QStringList{"NONE", "", "", "", ""}));
    EXPECT_EQ(Texts(WellRoleTables::GWellCells(s.table, s.derived, 1, kBenzene, 0)), (QStringList{"NONE", "", "", ""}));
    EXPECT_EQ(Texts(WellRoleTables::EWellCells(s.derived, kBenzene, 0)), (QStringList{"NONE", ""}));

    // Without a valid sample: "NONE" as the most recent value, the flags as they stand.
    s.chem().HasData = 0;
    s.chem().ThreeSamples6Months = 0;
    s.chem().SteadyDeclining = 0;
    EXPECT_EQ(Texts(WellRoleTables::TWellCells(s.derived, kBenzene, 1)),
              (QStringList{"MW-7", "NONE", "NO", "NO", "YES"}));
}

TEST(WellRoleTables, TheFourthGSentryCellIsTheSpanTestForWaterWellsAndSteadyDecliningForOthers)
{
    struct Case {
        const char* name;
        std::int32_t typeCode;
        std::function<void(MWPointChemRecord&)> change;
        const char* expected;
    };
    const Case cases[] = {
        {"drinking water well, span at or below", ReceptorType::DWW, [](auto&) {}, "YES"},
        {"public water supply well, span at or below", ReceptorType::PWSW, [](auto&) {}, "YES"},
        {"drinking water well, a span value above", ReceptorType::DWW,
         [](MWPointChemRecord& m) { m.SeriesValue[2] = 5.02f; }, "NO"},
        {"drinking water well without three samples, the span unread", ReceptorType::DWW,
         [](MWPointChemRecord& m) { m.ThreeSamples6Months = 0; }, "NO"},
        {"plastic water line: steady and declining", ReceptorType::PWL,
         [](MWPointChemRecord& m) { m.SeriesValue[2] = 50; }, "YES"},
        {"surface water, not declining", ReceptorType::FirstSWB, [](MWPointChemRecord& m) { m.SteadyDeclining = 0; },
         "NO"},
    };
    for (const Case& c : cases) {
        OneWell s;
        s.table[1].TypeCode = c.typeCode;
        c.change(s.chem());
        const WellRoleTables::GWellRow row = WellRoleTables::GWellCells(s.table, s.derived, 1, kBenzene, 1);
        EXPECT_EQ(row[3], QString::fromLatin1(c.expected)) << c.name;
        EXPECT_EQ(row[0], QStringLiteral("MW-7")) << c.name;
    }
}

TEST(WellRoleTables, LevelTexts)
{
    GWIReceptorRecord source, well;
    source.TypeCode = ReceptorType::PGWS;
    source.TargetLevels[kBenzene] = 290;
    well.TypeCode = ReceptorType::DWW;
    well.TargetLevels[kBenzene] = 5;
    EXPECT_EQ(WellRoleTables::TWellLevelText(source, kBenzene), QStringLiteral("290"));
    EXPECT_EQ(WellRoleTables::TWellLevelText(well, kBenzene), QStringLiteral("N/A"));

    struct Case {
        float level;
        const char* expected;
    };
    for (const Case& c :
         {Case{7300, " 7300"}, Case{0.5f, " 0.5"}, Case{5e7f, " 5E+07"}, Case{0, " N/A"}, Case{-1, " N/A"}})
        EXPECT_EQ(WellRoleTables::PositiveLevelText(c.level), QString::fromLatin1(c.expected)) << c.level;

    well.TypeName = QStringLiteral("DWW");
    well.ShortLabel = QStringLiteral("DW-1");
    well.Description = QStringLiteral("Oak Road");
    EXPECT_EQ(WellRoleTables::ReceptorText(well, QStringLiteral(" | ")), QStringLiteral("DWW | DW-1 | Oak Road"));
}

TEST(WellRoleTables, BlockEstimateAndTheRoomTestAtItsEdge)
{
    struct Case {
        int nT, nG;
        bool pgws;
        int nE, rows;
    };
    const Case cases[] = {
        {0, 0, false, 0, 9}, {1, 1, false, 0, 9}, {3, 2, false, 0, 12}, {0, 0, true, 0, 13},
        {1, 1, true, 1, 13}, {2, 1, true, 3, 16}, {1, 1, false, 5, 9},  // E wells count only for the protected
                                                                        // groundwater source
    };
    for (const Case& c : cases)
        EXPECT_EQ(WellRoleTables::BlockEstimate(c.nT, c.nG, c.pgws, c.nE), c.rows)
            << c.nT << " " << c.nG << " " << c.pgws << " " << c.nE;

    // 1000.25 + 253.5 x 9 + 150 = 3431.75: ending at the limit fits, a twip less room or the
    // next single below the limit does not.
    EXPECT_FALSE(WellRoleTables::BlockStartsNewPage(1000.25f, 253.5f, 9, 3431.75f));
    EXPECT_TRUE(WellRoleTables::BlockStartsNewPage(1000.25f, 253.5f, 9, 3430.75f));
    EXPECT_TRUE(WellRoleTables::BlockStartsNewPage(1000.25f, 253.5f, 9, std::nextafter(3431.75f, 0.0f)));
}

}  // namespace
}  // namespace strativa
