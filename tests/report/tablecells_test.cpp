// The texts of the table cells that need more than the stored text: the receptor list's
// rows of every kind and the soil gas concentrations.

#include "report/tables/receptorlistrows.h"
#include "report/tables/soilgascells.h"

#include "model/sitedata.h"
#include "processing/samplesites.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Appends to a one-based list: with count 0 the record is labelled R1, the array grows to bound 1
// and the record is stored at index 1, leaving count at 1. Labels restart at R1 in each list.
template <class Record, class Count>
void Add(VbArray<Record>& list, Count& count, Record r)
{
    r.ShortLabel = QStringLiteral("R%1").arg(count + 1);
    list.RedimPreserve(count + 1);
    list[++count] = r;
}

ReceptorRecord Well(std::int16_t notWithin, std::int16_t within1000)
{
    ReceptorRecord r;
    r.Description = QStringLiteral("well");
    r.NotWithin = notWithin;
    r.Within1000Ft = within1000;
    // A well has a single point, and the expected rows leave the second-point columns empty for
    // every kind but PWL.
    r.X1 = r.X2 = -3;
    r.Y1 = r.Y2 = 12.5f;
    return r;
}

VESReceptorRecord Vapour()
{
    VESReceptorRecord r;
    r.DepthToGW = 11.5f;
    r.DepthToFoundation = 8;
    r.VolumeToArea = 0.25f;
    r.X1 = 100;
    r.Y1 = 240;
    r.X2 = 150.75f;
    r.Y2 = 290;
    return r;
}

TEST(ReceptorListRows, EveryKindInItsOrderWithItsActiveTextAndNumberCells)
{
    SiteData site;
    Add(site.DWWReceptors, site.NumDWWReceptors, Well(1, 0));
    Add(site.NDWWReceptors, site.NumNDWWReceptors, Well(0, 1));  // the mark counts for public wells only
    // For public wells NotWithin picks NO over YES and Within1000Ft adds the star: (0,1) gives
    // YES*, (1,1) gives NO*, (1,0) gives NO.
    Add(site.PWSWReceptors, site.NumPWSWReceptors, Well(0, 1));
    Add(site.PWSWReceptors, site.NumPWSWReceptors, Well(1, 1));
    Add(site.PWSWReceptors, site.NumPWSWReceptors, Well(1, 0));
    Add(site.PSSNRReceptors, site.NumPSSNRReceptors, Vapour());
    Add(site.ASSRReceptors, site.NumASSRReceptors, Vapour());
    // The line keeps the well's first point and moves only X2, so its row shows both ends;
    // NotReceptor set prints NO.
    ReceptorRecord line = Well(0, 0);
    line.NotReceptor = 1;
    line.X2 = 520;
    Add(site.PWLReceptorList, site.NumPWLReceptors, line);
    SWBReceptorRecord water;
    water.X1 = 700;
    water.Y1 = -400;
    water.X2 = 900;
    water.Y2 = 600;
    Add(site.SWBGUPLReceptors, site.NumSWBGUPLReceptors, water);
    // This water body is added after GU-PL, yet its DU-BCW row comes first, so rows follow the
    // kind, not the order of adding.
    water.NotReceptor = 1;
    Add(site.SWBDUBCWReceptors, site.NumSWBDUBCWReceptors, water);

    const VbArray2<QString> rows = PrtReceptors::GetReceptorRows(site);
    const std::vector<std::vector<const char*>> expected = {
        {"DWW", "R1", "well", "NO", "-3", "12.5", "", "", "", "", ""},
        {"NDWW", "R1", "well", "YES", "-3", "12.5", "", "", "", "", ""},
        {"PWSW", "R1", "well", "YES*", "-3", "12.5", "", "", "", "", ""},
        {"PWSW", "R2", "well", "NO*", "-3", "12.5", "", "", "", "", ""},
        {"PWSW", "R3", "well", "NO", "-3", "12.5", "", "", "", "", ""},
        {"PSSNR", "R1", "", "YES", "100", "240", "150.75", "290", "11.5", "", ""},
        {"ASSR", "R1", "", "YES", "100", "240", "150.75", "290", "11.5", "8", "0.25"},
        {"PWL", "R1", "well", "NO", "-3", "12.5", "520", "12.5", "", "", ""},
        {"DU-BCW", "R1", "", "NO", "700", "-400", "900", "600", "", "", ""},
        {"GU-PL", "R1", "", "YES", "700", "-400", "900", "600", "", "", ""},
    };
    // Rows run from 1 to the row count; columns run from 0 to kLastColumn, as the loop below walks
    // them.
    ASSERT_EQ(rows.UBound(1), static_cast<int>(expected.size()));
    ASSERT_EQ(rows.UBound(2), PrtReceptors::kLastColumn);
    for (std::size_t r = 0; r < expected.size(); ++r)
        for (int c = 0; c <= PrtReceptors::kLastColumn; ++c)
            EXPECT_EQ(rows(static_cast<long long>(r) + 1, c), QString::fromLatin1(expected[r][c]))
                << "row " << r + 1 << " column " << c;

    // A site with no receptors gives no rows, an upper bound of 0.
    EXPECT_EQ(PrtReceptors::GetReceptorRows(SiteData()).UBound(1), 0);
}

TEST(SoilGasCells, ConcentrationOfEachCode)
{
    struct Case {
        const char* typed;
        const char* printed;
    };
    const Case cases[] = {
        {"1234.56", "1,234.6"}, {"<0.5", "<0.5"},        {"12", "12."},  {"N", "N"},
        {"<500", "<500."},      {"720,000", "720,000."}, {"0.04", "0."},
    };
    for (const Case& c : cases) {
        // The fifth argument lands in ConcText[1] and the sixth in ConcText[2], so column 1 prints
        // N in every case.
        SoilGasSample g = test::GasAt(QStringLiteral("SG-1"), test::Day(2020, 5, 14), 0, 0, QStringLiteral("N"),
                                      QString::fromLatin1(c.typed));
        EXPECT_EQ(PrtSoilGasData::ConcentrationText(g, 2), QString::fromLatin1(c.printed)) << c.typed;
        EXPECT_EQ(PrtSoilGasData::ConcentrationText(g, 1), QStringLiteral("N"));
    }
    SoilGasSample padded;
    // Spaces around a code are trimmed before it is printed.
    padded.ConcText[1] = QStringLiteral("  N ");
    EXPECT_EQ(PrtSoilGasData::ConcentrationText(padded, 1), QStringLiteral("N"));
}

}  // namespace
}  // namespace strativa
