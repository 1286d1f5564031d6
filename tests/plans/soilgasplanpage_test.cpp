// Page 21 recorded with the fixed metrics (Times New Roman 10: 100 twips a character, 110
// in bold, lines of 230) on a portrait page of 11,520 by 15,120 twips, so the bottom limit
// is 13,680: the bands, the comments frame and its continuation, the room test before the
// table, the table's breaks, the labels, a failing printer; and a real PDF read back.

#include "plans/soilgasplanpage.h"

#include "model/sitedata.h"
#include "platform/printerdevice.h"
#include "report/common/reportsection.h"
#include "support/fixedmetrics.h"
#include "support/golden.h"
#include "support/guifixture.h"
#include "support/pdftext.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <cstring>

namespace strativa::test {
namespace {

constexpr float kWidth = 11520, kHeight = 15120;
constexpr float kX0 = 1134, kX3 = 11340;

SoilGasMPRow Row(const QString& location, const QString& receptor, const QString& frequency)
{
    SoilGasMPRow r;
    r.Location = location;
    r.Receptor = receptor;
    r.Frequency = frequency;
    return r;
}

void SetRows(SiteData& site, int n)
{
    site.SoilGasMPSumRows.Redim(n);
    for (int i = 1; i <= n; ++i)
        site.SoilGasMPSumRows[i] =
            Row(QStringLiteral("SG-%1").arg(i), QStringLiteral("house"), QStringLiteral("monthly"));
}

// Comments of n one-line paragraphs, "line 1" to "line n".
QString Lines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

// Positions go through the page's scale in single precision: far down the page they may
// differ from the twips computed here in the last bits.
bool Near(float a, float b)
{
    return std::abs(a - b) < 0.01f;
}

const DrawOp* FindText(const RecordedPage& page, const QString& text)
{
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
    return nullptr;
}

std::vector<QString> TextsOf(const RecordedPage& page)
{
    std::vector<QString> texts;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text) texts.push_back(op.text);
    return texts;
}

bool HasLine(const RecordedPage& page, float x1, float y1, float x2, float y2)
{
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Line && Near(op.x1, x1) && Near(op.y1, y1) && Near(op.x2, x2) && Near(op.y2, y2))
            return true;
    return false;
}

// The label of each page: the last text drawn on it.
QStringList Labels(const std::vector<RecordedPage>& pages)
{
    QStringList labels;
    for (const RecordedPage& page : pages)
        labels << TextsOf(page).back();
    return labels;
}

class SoilGasPlanPageTest : public ::testing::Test {
protected:
    const std::vector<RecordedPage>& Print()
    {
        const std::size_t before = job.Jobs().size();
        PrtSoilGasMonPlanSum::PrintSoilGasMonPlan(job, site);
        EXPECT_FALSE(job.JobOpen()) << "the section ends its job";
        EXPECT_EQ(job.Jobs().size(), before + 1);
        return job.Jobs().back();
    }

    SiteData site;
    FixedMetrics metrics;
    RecordingJob job{kWidth, kHeight, metrics};
    ScriptedDialogs dialogs;
};

TEST_F(SoilGasPlanPageTest, AnEmptyPlanPrintsBothBandsAndTheTableTopRuleOnOnePage)
{
    const char* lustNumbers[] = {"", "7LTHX 123"};
    for (const char* lust : lustNumbers) {
        SCOPED_TRACE(lust);
        site.SiteInfo.LustNumber = QString::fromLatin1(lust);
        const auto& pages = Print();
        ASSERT_EQ(pages.size(), 1u);
        const RecordedPage& page = pages[0];
        EXPECT_EQ(page.orientation, Orientation::Portrait);
        const QString tag = QStringLiteral("SVA,V-1.20, ") + site.SiteInfo.LustNumber;

        // The comments band: a closed box from 850.5 to 850.5 + 50 + 230 + 50.
        const DrawOp* title = FindText(page, QStringLiteral("  Soil Gas Monitoring Plan Comments/Justification"));
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->x1, kX0, 0.01);
        EXPECT_NEAR(title->y1, 900.5f, 0.01);
        EXPECT_TRUE(title->font.bold);
        EXPECT_EQ(title->font.name, QStringLiteral("Times New Roman"));
        EXPECT_EQ(title->font.size, 10);
        EXPECT_TRUE(HasLine(page, kX0, 850.5f, kX3, 850.5f));
        EXPECT_TRUE(HasLine(page, kX0, 1180.5f, kX3, 1180.5f));
        EXPECT_TRUE(HasLine(page, kX0, 850.5f, kX0, 1180.5f));
        EXPECT_TRUE(HasLine(page, kX3, 850.5f, kX3, 1180.5f));
        EXPECT_FALSE(HasLine(page, kX0, 1180.5f, kX0, 1260.5f)) << "no frame under an empty text";

        // The site tag ends 283.5 twips short of the right edge on both bands, in bold.
        std::vector<const DrawOp*> tags;
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text && op.text == tag) tags.push_back(&op);
        ASSERT_EQ(tags.size(), 2u);
        EXPECT_NEAR(tags[0]->x1, kX3 - 110.0f * static_cast<float>(tag.size()) - 283.5f, 0.01);
        EXPECT_NEAR(tags[0]->y1, 900.5f, 0.01);
        EXPECT_NEAR(tags[1]->y1, 1380.5f, 0.01);

        // The table band 150 below the comments band, the headings centred on 5, 11 and 17 cm.
        const DrawOp* table = FindText(page, QStringLiteral("  Soil Gas Monitoring Plan Summary Table"));
        ASSERT_NE(table, nullptr);
        EXPECT_NEAR(table->y1, 1380.5f, 0.01);
        EXPECT_TRUE(HasLine(page, kX0, 1330.5f, kX3, 1330.5f));
        struct Heading {
            const char* text;
            float centre;
        };
        for (const Heading& h : {Heading{"Location", 2835}, Heading{"Receptor", 6237}, Heading{"Frequency", 9639}}) {
            const DrawOp* op = FindText(page, QString::fromLatin1(h.text));
            ASSERT_NE(op, nullptr) << h.text;
            EXPECT_NEAR(op->x1, h.centre - 50.0f * static_cast<float>(std::strlen(h.text)), 0.01) << h.text;
            EXPECT_NEAR(op->y1, 1680.5f, 0.01) << h.text;
            EXPECT_FALSE(op->font.bold) << h.text;
        }
        // The headings' box from the band's bottom rule to 20 below their line, every column
        // edge ruled; then the top rule of the first row 20 below it.
        for (float x : {kX0, 4536.0f, 7938.0f, kX3})
            EXPECT_TRUE(HasLine(page, x, 1660.5f, x, 1930.5f)) << x;
        EXPECT_TRUE(HasLine(page, kX0, 1930.5f, kX3, 1930.5f));
        EXPECT_TRUE(HasLine(page, kX0, 1950.5f, kX3, 1950.5f));

        const DrawOp& label = page.ops.back();
        EXPECT_EQ(label.text, QStringLiteral("21"));
        EXPECT_EQ(label.x1, kWidth / 2);
        EXPECT_EQ(label.y1, kHeight - 720);
        EXPECT_FALSE(label.font.bold);
    }
}

TEST_F(SoilGasPlanPageTest, CommentsHangInAFrameUnderTheirBandAndTheTableFollows150Below)
{
    struct Case {
        const char* name;
        QString text;
        std::vector<QString> lines;  // the framed lines, from 1,220.5 down, 230 apart
        float frameBottom;           // 0: no frame
        float tableTop;
    };
    const Case cases[] = {
        {"no comments", QString(), {}, 0, 1330.5f},
        {"blanks only: an empty frame", QStringLiteral("   "), {}, 1260.5f, 1410.5f},
        {"two paragraphs and the empty line between them",
         QStringLiteral("First \"part\".\r\n\r\n\tSecond."),
         {QStringLiteral("First \"part\"."), QStringLiteral(" "), QStringLiteral("          Second.")},
         1950.5f,
         2100.5f},
        // 10,106 twips of room: 101 characters; the line is cut after the last blank that fits.
        {"a paragraph wider than the frame",
         QString(QStringLiteral("x").repeated(95) + QStringLiteral(" ") + QStringLiteral("y").repeated(10)),
         {QStringLiteral("x").repeated(95) + QStringLiteral(" "), QStringLiteral("y").repeated(10)},
         1720.5f,
         1870.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        site.SoilGasMPJustificationText = c.text;
        const auto& pages = Print();
        ASSERT_EQ(pages.size(), 1u);
        const RecordedPage& page = pages[0];
        float y = 1220.5f;
        for (const QString& line : c.lines) {
            const DrawOp* op = FindText(page, line);
            if (line == QStringLiteral(" ")) {
                y += 230;
                continue;  // a blank line takes its place and draws nothing
            }
            ASSERT_NE(op, nullptr) << line.toStdString();
            EXPECT_NEAR(op->x1, kX0 + 50, 0.01);
            EXPECT_NEAR(op->y1, y, 0.01);
            EXPECT_FALSE(op->font.bold);
            y += 230;
        }
        if (c.frameBottom > 0) {
            EXPECT_TRUE(HasLine(page, kX0, 1180.5f, kX0, c.frameBottom));
            EXPECT_TRUE(HasLine(page, kX3, 1180.5f, kX3, c.frameBottom));
            EXPECT_TRUE(HasLine(page, kX0, c.frameBottom, kX3, c.frameBottom));
        }
        EXPECT_TRUE(HasLine(page, kX0, c.tableTop, kX3, c.tableTop));
        const DrawOp* table = FindText(page, QStringLiteral("  Soil Gas Monitoring Plan Summary Table"));
        ASSERT_NE(table, nullptr);
        EXPECT_NEAR(table->y1, c.tableTop + 50, 0.01);
    }
}

// The frame closes 40 below the line that passed the bottom limit, the page is labelled, and
// the next page repeats the band at 850.5 with the frame resuming under it. The comments'
// last line never breaks the page; the room test before the table may.
TEST_F(SoilGasPlanPageTest, CommentsContinueUnderARepeatedBandAndTheRoomTestMovesTheTable)
{
    struct Case {
        int lines;
        std::vector<int> linesPerPage;
        std::size_t tablePage;
        float tableTop;
    };
    const Case cases[] = {
        {42, {42}, 0, 11070.5f},    // 1,220.5 + 42 x 230 + 40 + 150 = 11,070.5; + 2,500 fits
        {43, {43, 0}, 1, 850.5f},   // 11,300.5 + 2,500 > 13,680
        {55, {55, 0}, 1, 850.5f},   // the last line ends at 13,870.5, below the limit: no break
        {56, {55, 1}, 1, 1640.5f},  // 1,220.5 + 230 + 40 + 150
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        site.SoilGasMPJustificationText = Lines(c.lines);
        SetRows(site, 1);
        const auto& pages = Print();
        ASSERT_EQ(pages.size(), c.linesPerPage.size());
        int first = 1;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const RecordedPage& page = pages[p];
            const int count = c.linesPerPage[p];
            for (int i = 0; i < count; ++i) {
                const DrawOp* op = FindText(page, QStringLiteral("line %1").arg(first + i));
                ASSERT_NE(op, nullptr) << "line " << first + i << " on page " << p;
                EXPECT_NEAR(op->y1, 1220.5f + 230.0f * static_cast<float>(i), 0.01);
            }
            if (count > 0) {
                const float bottom = 1220.5f + 230.0f * static_cast<float>(count) + 40;
                EXPECT_TRUE(HasLine(page, kX0, 1180.5f, kX0, bottom)) << p;
                EXPECT_TRUE(HasLine(page, kX0, bottom, kX3, bottom)) << p;
                const DrawOp* band =
                    FindText(page, QStringLiteral("  Soil Gas Monitoring Plan Comments/Justification"));
                ASSERT_NE(band, nullptr);
                EXPECT_NEAR(band->y1, 900.5f, 0.01);
            }
            first += count;
        }
        EXPECT_EQ(first, c.lines + 1) << "every line printed once";
        const DrawOp* table = FindText(pages[c.tablePage], QStringLiteral("  Soil Gas Monitoring Plan Summary Table"));
        ASSERT_NE(table, nullptr);
        EXPECT_NEAR(table->y1, c.tableTop + 50, 0.01);
        EXPECT_NE(FindText(pages[c.tablePage], QStringLiteral("SG-1")), nullptr);
        QStringList labels = {QStringLiteral("21"), QStringLiteral("21a")};
        EXPECT_EQ(Labels(pages), labels.mid(0, static_cast<int>(pages.size())));
    }
}

// Rows are 270 twips high from 1,950.5: the 44th ends at 13,830.5, past the limit.
TEST_F(SoilGasPlanPageTest, TheRowThatEndsPastTheLimitFinishesItsPageUnlessItIsTheLast)
{
    struct Case {
        int rows;
        std::size_t pages;
    };
    for (const Case& c : {Case{44, 1}, Case{45, 2}}) {
        SCOPED_TRACE(c.rows);
        SetRows(site, c.rows);
        const auto& pages = Print();
        ASSERT_EQ(pages.size(), c.pages);
        const DrawOp* last = FindText(pages[0], QStringLiteral("SG-44"));
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(last->y1, 1950.5f + 43 * 270 + 20, 0.01);
        EXPECT_TRUE(HasLine(pages[0], kX0, 13830.5f, kX3, 13830.5f));
        if (c.pages == 1) continue;
        // The next page: the table band at 850.5, the headings, the top rule, the row.
        const RecordedPage& next = pages[1];
        const DrawOp* band = FindText(next, QStringLiteral("  Soil Gas Monitoring Plan Summary Table"));
        ASSERT_NE(band, nullptr);
        EXPECT_NEAR(band->y1, 900.5f, 0.01);
        EXPECT_NEAR(FindText(next, QStringLiteral("Frequency"))->y1, 1200.5f, 0.01);
        EXPECT_TRUE(HasLine(next, kX0, 1470.5f, kX3, 1470.5f));
        const DrawOp* row = FindText(next, QStringLiteral("SG-45"));
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->y1, 1490.5f, 0.01);
        EXPECT_TRUE(HasLine(next, kX0, 1740.5f, kX3, 1740.5f));
        EXPECT_EQ(FindText(next, QStringLiteral("  Soil Gas Monitoring Plan Comments/Justification")), nullptr)
            << "a table page has no comments band";
        EXPECT_EQ(Labels(pages), (QStringList{"21", "21a"}));
    }
}

// Columns 3,402 twips wide centred on 2,835, 6,237 and 9,639; rows from 1,950.5, 40 twips
// higher than their lines.
TEST_F(SoilGasPlanPageTest, CellsAreTrimmedCentredNeverCutAndWrappedInTheirColumnOnlyToStayOnThePaper)
{
    const QString w = QStringLiteral("w");
    struct Case {
        QString location, receptor, frequency;
        std::vector<std::array<QString, 3>> lines;  // what each line of the row prints
    };
    const Case cases[] = {
        {"  SG-1  ", " ", "weekly ", {{"SG-1", "", "weekly"}}},  // blank cells print nothing
        {" ", " ", "after rain", {{"", "", "after rain"}}},
        // 5,000 twips on 6,237 cross the column rules but stay on the paper: one line. The
        // 8,000-twip word on 2,835 would pass the left edge: cut within its column at 3,302,
        // and so would 4,600 twips on 9,639 the right one: broken at a blank.
        {w.repeated(80),
         QStringLiteral("r").repeated(50),
         "quarterly for the first two years, then yearly",
         {{w.repeated(33), QStringLiteral("r").repeated(50), "quarterly for the first two"},
          {w.repeated(33), "", "years, then yearly"},
          {w.repeated(14), "", ""}}},
        // 3,700 twips on 9,639 end 31 twips short of the edge; 100 more pass it.
        {" ", " ", "monthly while the basement is in use.", {{"", "", "monthly while the basement is in use."}}},
        {" ",
         " ",
         "monthly while the basement is occupied",
         {{"", "", "monthly while the basement is"}, {"", "", "occupied"}}},
    };
    site.SoilGasMPSumRows.Redim(static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        site.SoilGasMPSumRows[static_cast<int>(i) + 1] = Row(cases[i].location, cases[i].receptor, cases[i].frequency);
    const auto& pages = Print();
    ASSERT_EQ(pages.size(), 1u);
    const RecordedPage& page = pages[0];

    struct Placed {
        QString text;
        float x, y;
    };
    std::vector<Placed> expected;
    float top = 1950.5f;
    for (const Case& c : cases) {
        for (std::size_t j = 0; j < c.lines.size(); ++j)
            for (int col = 0; col < 3; ++col) {
                const QString& text = c.lines[j][static_cast<std::size_t>(col)];
                if (!text.isEmpty())
                    expected.push_back({text, 2835 + 3402 * col - 50 * static_cast<float>(text.size()),
                                        top + 20 + 230 * static_cast<float>(j)});
            }
        top += 40 + 230 * static_cast<float>(c.lines.size());
        EXPECT_TRUE(HasLine(page, kX0, top, kX3, top)) << c.frequency.toStdString();
    }
    std::vector<const DrawOp*> texts;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Kind::Text) texts.push_back(&op);
    ASSERT_GT(texts.size(), expected.size());
    texts.pop_back();  // the label
    const std::vector<const DrawOp*> rows(texts.end() - static_cast<std::ptrdiff_t>(expected.size()), texts.end());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(rows[k]->text, expected[k].text);
        EXPECT_NEAR(rows[k]->x1, expected[k].x, 0.01) << expected[k].text.toStdString();
        EXPECT_NEAR(rows[k]->y1, expected[k].y, 0.01) << expected[k].text.toStdString();
    }
}

// The 44th row starts at 13,560.5, above the limit; wrapped onto a second line at 13,790.5
// it no longer fits and opens the next page.
TEST_F(SoilGasPlanPageTest, ARowStartsOnThePageOnlyWhenItsLastLineStartsAboveTheLimit)
{
    SetRows(site, 44);
    site.SoilGasMPSumRows[44].Frequency = QStringLiteral("quarterly for the first two years, then yearly");
    const auto& pages = Print();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(FindText(pages[0], QStringLiteral("SG-43")), nullptr);
    const DrawOp* row = FindText(pages[1], QStringLiteral("SG-44"));
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->y1, 1490.5f, 0.01);
    EXPECT_NEAR(FindText(pages[1], QStringLiteral("years, then yearly"))->y1, 1490.5f + 230, 0.01);
    EXPECT_EQ(Labels(pages), (QStringList{"21", "21a"}));
}

// Comments over two pages and a table over two more: the letters run over the whole
// section. The golden file pins every position of the run.
TEST_F(SoilGasPlanPageTest, LabelsRunOverCommentAndTablePagesAlike)
{
    site.SiteInfo.LustNumber = QStringLiteral("LUST-42");
    site.SoilGasMPJustificationText = Lines(60);
    SetRows(site, 60);
    const auto& pages = Print();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(Labels(pages), (QStringList{"21", "21a", "21b"}));
    EXPECT_NE(FindText(pages[1], QStringLiteral("line 60")), nullptr);
    EXPECT_NE(FindText(pages[2], QStringLiteral("SG-60")), nullptr);
    EXPECT_TRUE(MatchesGolden(QStringLiteral("soilgasplanpage"), RecordedText(pages)));
}

// A printer that refuses its second page.
class FailingJob : public RecordingJob {
public:
    using RecordingJob::RecordingJob;
    void NewPage() override { throw RuntimeError(57); }
};

TEST_F(SoilGasPlanPageTest, AFailureShowsOneMessageNumberFirstAndKeepsWhatWasDrawn)
{
    FailingJob failing(kWidth, kHeight, metrics);
    SetRows(site, 50);
    PrtSoilGasMonPlanSum::PrintSoilGasMonPlan(failing, site);
    EXPECT_EQ(dialogs.TakeTexts(), QStringList{"57, Device I/O error"});
    EXPECT_FALSE(failing.JobOpen());
    ASSERT_EQ(failing.Jobs().size(), 1u);
    EXPECT_NE(FindText(failing.Jobs()[0].back(), QStringLiteral("SG-44")), nullptr);
    EXPECT_EQ(FindText(failing.Jobs()[0].back(), QStringLiteral("SG-45")), nullptr);
}

using SoilGasPlanPdfTest = ProgramTest;

TEST_F(SoilGasPlanPdfTest, TheProgramsPrinterWritesPortraitPagesLabelledInOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.pdf"));
    site().SiteInfo.LustNumber = QStringLiteral("LUST-42");
    // A hundred lines fill one page and most of the next: the table starts on a page of its own.
    site().SoilGasMPJustificationText = QStringLiteral("Probes ring the former tank pit.\r\n\r\n") + Lines(100);
    SetRows(site(), 30);
    dialogs_.AnswerFile(path);
    PrtSoilGasMonPlanSum::PrintSoilGasMonPlan();
    ASSERT_TRUE(QFile::exists(path));

    const QStringList pages = PdfPageTexts(path);
    ASSERT_GE(pages.size(), 3);
    for (int i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(pages[i].contains(QStringLiteral("SVA,V-1.20, LUST-42"))) << i;
        const QString label = ReportSection::PageLabel(QStringLiteral("21"), i);
        EXPECT_TRUE(pages[i].contains(QRegularExpression(QStringLiteral("(^|\\s)") + label + QStringLiteral("\\s*$"))))
            << "page " << i + 1 << " lacks label " << label.toStdString();
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Probes ring the former tank pit.")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Soil Gas Monitoring Plan Comments/Justification")));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("Soil Gas Monitoring Plan Summary Table")));
    EXPECT_TRUE(pages.back().contains(QStringLiteral("SG-30")));
    const QString info =
        RunTool(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QString::number(pages.size()), path});
    for (int i = 1; i <= pages.size(); ++i)
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +%1 size: +612 x 792").arg(i)))) << i;
}

}  // namespace
}  // namespace strativa::test
