/*
 * Tests the key builders for samples and receptors. A sample key joins the texts as typed, with
 * the label uppercased and no separators. A receptor key joins the short label with its
 * coordinates, written in single-precision general form.
 */
#include "model/receptors.h"
#include "model/samples.h"

#include <gtest/gtest.h>

namespace strativa {
namespace {

// Only the label and soil elevation vary. Concentrations 1 to 7 are all "N" except index 2, which
// is "<0.5".
SoilSample Soil(const QString& label, const QString& elevation)
{
    SoilSample s;
    s.Label = label;
    s.DateText = QStringLiteral("05/17/2001");
    s.X.Text = QStringLiteral("100");
    s.Y.Text = QStringLiteral("1,200.5");
    s.SoilSampleElevation.Text = elevation;
    for (int c = 1; c <= 7; ++c)
        s.ConcText[c] = c == 2 ? QStringLiteral("<0.5") : QStringLiteral("N");
    s.ConcText[8] = QStringLiteral("99");  // the derived sum is no part of the key
    return s;
}

TEST(SampleKey, JoinsWhatWasTypedWithoutSeparators)
{
    // Traced: label uppercased, then date, X "100", Y "1,200.5", elevation "1,000", and the seven
    // concentration texts with their commas kept.
    EXPECT_EQ(BuildSampleKey(Soil(QStringLiteral("mw-1"), QStringLiteral("1,000"))),
              QStringLiteral("MW-105/17/20011001,200.51,000N<0.5NNNNN"));
    // Labels differing in letter case give one key; a different soil elevation another.
    EXPECT_EQ(BuildSampleKey(Soil(QStringLiteral("mw-1"), QStringLiteral("10"))),
              BuildSampleKey(Soil(QStringLiteral("MW-1"), QStringLiteral("10"))));
    EXPECT_NE(BuildSampleKey(Soil(QStringLiteral("MW-1"), QStringLiteral("10"))),
              BuildSampleKey(Soil(QStringLiteral("MW-1"), QStringLiteral("11"))));

    GWSample a, b;
    a.Label = b.Label = QStringLiteral("mw-2");
    a.StaticWaterElevation.Text = QStringLiteral("990");
    b.StaticWaterElevation.Text = QStringLiteral("991");
    // Only the static water elevation differs between these two, so equal keys show that value is
    // left out.
    EXPECT_EQ(BuildSampleKey(a), BuildSampleKey(b)) << "groundwater elevations are no part of the key";

    SoilGasSample g;
    g.SampleID = QStringLiteral("sg-1");
    g.DateText = QStringLiteral("07/14/2003");
    g.X.Text = QStringLiteral("1");
    g.Y.Text = QStringLiteral("2");
    g.SampleElevation.Text = QStringLiteral("995");
    g.ConcText[1] = QStringLiteral("650,000");
    g.ConcText[2] = QStringLiteral("N");
    // The key joins the soil gas ID uppercased with the date, X, Y, elevation and both
    // concentration texts.
    EXPECT_EQ(BuildSampleKey(g), QStringLiteral("SG-107/14/200312995650,000N"));
}

TEST(ReceptorKey, UsesTheGeneralSingleText)
{
    ReceptorRecord well;
    well.ShortLabel = QStringLiteral("DW1");
    well.X1 = well.X2 = 100.5f;
    well.Y1 = well.Y2 = -0.1f;
    // The well key uses only the label, X1 and Y1; "100.5" and "-0.1" print as typed.
    EXPECT_EQ(BuildWellKey(well), QStringLiteral("DW1100.5-0.1"));

    ReceptorRecord line = well;
    line.X2 = 12345678.0f;
    line.Y2 = 0.00001f;
    // The line key adds X2 and Y2. 12345678 keeps seven significant digits as 1.234568E+07, and
    // 0.00001 prints as 1E-05.
    EXPECT_EQ(BuildLineKey(line), QStringLiteral("DW1100.5-0.11.234568E+071E-05"));

    VESReceptorRecord v;
    v.ShortLabel = QStringLiteral("B1");
    v.X1 = 1;
    v.Y1 = 2;
    v.X2 = 3;
    v.Y2 = 4;
    v.DepthToGW = 7.25f;
    EXPECT_EQ(BuildReceptorKey(v), QStringLiteral("B112347.25"));

    SWBReceptorRecord w;
    w.ShortLabel = QStringLiteral("Creek");
    w.X1 = 0;
    w.Y1 = 1000000;
    w.X2 = 10000000;
    w.Y2 = 0.5f;
    // 1000000 still prints plainly, while 10000000 switches to the exponent form 1E+07.
    EXPECT_EQ(BuildReceptorKey(w), QStringLiteral("Creek010000001E+070.5"));
}

}  // namespace
}  // namespace strativa
