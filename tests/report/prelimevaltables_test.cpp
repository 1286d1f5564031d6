// The two tables of the preliminary evaluation page built from the evaluation's rows: their
// headings and cells, and every column as wide as its widest text plus 300 twips.

#include "report/summaries/prelimevaltables.h"

#include "support/raised.h"

#include <gtest/gtest.h>

namespace strativa::test {
namespace {

using PrtPrelimEval::EvalTable;

// 90 twips a character, as Arial 9 measures with the page tests' fixed metrics.
class CharWidths : public TextMetrics {
public:
    // The width is proportional to the length in UTF-16 code units, matching the page tests' 90
    // twips per character.
    float TextWidth(const QString& text) const override { return 90.0f * static_cast<float>(text.size()); }
};

// Builds 13 one-based rows where odd rows have Status 1 and even rows 0. Rows 10 to 13 also carry
// chemical texts 1 to 6 set to "Pass" and "NO" in both soil vapour columns.
VbArray<PathwayEvalRow> Rows()
{
    VbArray<PathwayEvalRow> rows(13);
    for (int i = 1; i <= 13; ++i) {
        rows[i].PathwayName = QStringLiteral("Row %1").arg(i);
        rows[i].Status = i % 2;
        rows[i].Comment = QStringLiteral("Comment %1").arg(i);
        if (i >= 10) {
            rows[i].ChemTexts.Redim(NumChemicals - 1);
            for (int c = 1; c <= 6; ++c)
                rows[i].ChemTexts[c] = QStringLiteral("Pass");
            rows[i].GenerateReceptorID = QStringLiteral("NO");
            rows[i].FailedSoilGas = QStringLiteral("NO");
        }
    }
    return rows;
}

// Reads one column of a zero-based table, from row 0 through the last row.
std::vector<QString> Column(const VbArray2<QString>& texts, int column)
{
    std::vector<QString> lines;
    for (int i = 0; i <= texts.UBound(1); ++i)
        lines.push_back(texts(i, column));
    return lines;
}

TEST(PrelimEvalTables, PathwaysRowsOneToNineWithYesOnlyForStatusOne)
{
    VbArray<PathwayEvalRow> rows = Rows();
    // A Status of 2 prints "NO" like 0, so only rows 1, 5, 7 and 9 print "YES".
    rows[3].Status = 2;
    rows[4].Comment.clear();
    rows[2].PathwayName = QStringLiteral("Non-Drinking Water Wells");
    const EvalTable t = PrtPrelimEval::BuildPathwaysTable(rows, CharWidths());
    ASSERT_EQ(t.Heading.UBound(1), 2);
    ASSERT_EQ(t.Heading.UBound(2), 2);
    ASSERT_EQ(t.Cells.UBound(1), 8);
    EXPECT_EQ(Column(t.Heading, 0), (std::vector<QString>{"Pathway/", "Receptor", "Type"}));
    EXPECT_EQ(Column(t.Heading, 1), (std::vector<QString>{"Further", "Action", "Required"}));
    EXPECT_EQ(Column(t.Heading, 2), (std::vector<QString>{"", "Comments", "Requirements"}));
    EXPECT_EQ(Column(t.Cells, 1), (std::vector<QString>{"YES", "NO", "NO", "NO", "YES", "NO", "YES", "NO", "YES"}));
    EXPECT_EQ(t.Cells(1, 0), QStringLiteral("Non-Drinking Water Wells"));
    EXPECT_EQ(t.Cells(3, 2), QString());
    EXPECT_EQ(t.Cells(8, 0), QStringLiteral("Row 9"));
    // 24, 8 and 12 characters ("Requirements" outmeasures every "Comment n").
    EXPECT_EQ(t.ColumnX, (std::vector<float>{800, 800 + 2160 + 300, 3260 + 720 + 300, 4280 + 1080 + 300}));

    // A 40-character comment widens the last column to 3,600 + 300.
    rows[5].Comment = QString(40, QLatin1Char('c'));
    EXPECT_EQ(PrtPrelimEval::BuildPathwaysTable(rows, CharWidths()).ColumnX.back(), 4280 + 3600 + 300);
}

TEST(PrelimEvalTables, SoilVapourRowsTenToThirteenOneColumnPerChemicalOneToSix)
{
    VbArray<PathwayEvalRow> rows = Rows();
    rows[12].ChemTexts[3] = QStringLiteral("Fail/FSG");
    rows[13].ChemTexts[6] = QStringLiteral("N/A");
    rows[11].GenerateReceptorID = QStringLiteral("NO SOIL DATA");
    rows[10].FailedSoilGas = QStringLiteral("YES");
    const EvalTable t = PrtPrelimEval::BuildSoilVaporTable(rows, CharWidths());
    ASSERT_EQ(t.Heading.UBound(2), 8);
    ASSERT_EQ(t.Cells.UBound(1), 3);
    EXPECT_EQ(Column(t.Heading, 0), (std::vector<QString>{"", "", "Receptor Type"}));
    EXPECT_EQ(Column(t.Heading, 1), (std::vector<QString>{"Generate", "Receptor", "ID"}));
    EXPECT_EQ(Column(t.Heading, 2), (std::vector<QString>{"Failed", "Soil", "Gas"}));
    const char* names[] = {"B", "T", "E", "X", "TEH-D", "TEH-WO"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(Column(t.Heading, 2 + c), (std::vector<QString>{"", "", QString::fromLatin1(names[c - 1])})) << c;
    EXPECT_EQ(Column(t.Cells, 0), (std::vector<QString>{"Row 10", "Row 11", "Row 12", "Row 13"}));
    EXPECT_EQ(Column(t.Cells, 1), (std::vector<QString>{"NO", "NO SOIL DATA", "NO", "NO"}));
    EXPECT_EQ(Column(t.Cells, 2), (std::vector<QString>{"YES", "NO", "NO", "NO"}));
    EXPECT_EQ(Column(t.Cells, 5), (std::vector<QString>{"Pass", "Pass", "Fail/FSG", "Pass"}));
    EXPECT_EQ(t.Cells(3, 8), QStringLiteral("N/A"));
    // Widths: 13 ("Receptor Type"), 12 ("NO SOIL DATA"), 6 ("Failed"), then 4, 4, 8, 4, 5 ("TEH-D"), 6.
    const int chars[] = {13, 12, 6, 4, 4, 8, 4, 5, 6};
    std::vector<float> x = {800};
    for (int n : chars)
        x.push_back(x.back() + 90.0f * n + 300);
    EXPECT_EQ(t.ColumnX, x);
}

TEST(PrelimEvalTables, AMissingRowOrChemicalTextsRaiseTheSubscriptError)
{
    const CharWidths printer;
    VbArray<PathwayEvalRow> rows = Rows();
    // Dropping row 9 leaves the pathways table short of a row, which raises error 9.
    rows.RedimPreserve(8);
    EXPECT_EQ(RaisedNumber([&] { PrtPrelimEval::BuildPathwaysTable(rows, printer); }), 9);
    rows = Rows();
    rows[11].ChemTexts = VbArray<QString>();
    // Row 11's emptied chemical texts leave the pathways table unaffected, since that table reads
    // only rows 1 to 9, but the vapour table raises 9.
    EXPECT_EQ(RaisedNumber([&] { PrtPrelimEval::BuildPathwaysTable(rows, printer); }), 0);
    EXPECT_EQ(RaisedNumber([&] { PrtPrelimEval::BuildSoilVaporTable(rows, printer); }), 9);
    rows = Rows();
    // Dropping row 13 makes the vapour table, which needs rows 10 to 13, raise 9.
    rows.RedimPreserve(12);
    EXPECT_EQ(RaisedNumber([&] { PrtPrelimEval::BuildSoilVaporTable(rows, printer); }), 9);
}

}  // namespace
}  // namespace strativa::test
