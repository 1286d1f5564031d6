// The non-granular monitoring plan window as the main window's button opens it on the map
// site's twelve wells: its layout and grid, the mark keys, and the marks and justification
// through OK/Back, a save and a reload.

#include "plans/frmnongranulargwmonplan.h"

#include "model/storedtext.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "processing/pipeline.h"
#include "runtime/numbertext.h"
#include "shell/filehandling.h"
#include "support/clippedcaptions.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/windowkeys.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

namespace strativa::test {
namespace {

// Grid column indexes of the two mark columns; columns 0 to 2 hold the label, X and Y, as the
// headings checked below show.
constexpr int kMonitor = 3, kRiskClass = 4;

// Each test gets its own temporary directory, and path_ names a project file inside it for the
// save and reload test; main(), site(), dialogs_ and the Find, Trigger and Type helpers come from
// ProgramTest.
class NonGranPlanWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // Stopping here when the directory could not be made keeps path_ from naming a file in a
        // directory that does not exist.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("site.sva"));
    }

    void LoadMapSite()
    {
        // The derived MWPoints list that the window reads is filled only by the recompute that
        // follows, so the project is reprocessed right after the site is replaced, and it must
        // report an empty list; the count check guards every well index, up to 12, that the tests
        // use.
        site() = MapSite();
        ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
        ASSERT_EQ(CurrentProject().derived.NumMWPoints, 12);
    }

    XYPoint WellAt(int w) const
    {
        // MWPoints is indexed from 1, so WellAt(4) is the well shown on grid row 4 (MW-4).
        const MWPointRecord& well = CurrentProject().derived.MWPoints[w];
        return {well.X, well.Y};
    }

    VbArray<XYPoint> Points(const std::vector<XYPoint>& points) const
    {
        // Builds a list indexed from 1 like the project's arrays: {a, b} fills indexes 1 and 2 and
        // leaves index 0 unset.
        VbArray<XYPoint> list(static_cast<int>(points.size()));
        for (std::size_t i = 0; i < points.size(); ++i)
            list[static_cast<int>(i) + 1] = points[i];
        return list;
    }

    FrmNonGranularGWMonPlan* Open()
    {
        // The window is opened through the main window's button, as a user would, and then found
        // among the top-level widgets by object name; hidden widgets with that name are skipped.
        Find<QPushButton>(&main(), "CmdNonGranGWMonPlan")->click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("FrmNonGranularGWMonPlan") && top->isVisible())
                return qobject_cast<FrmNonGranularGWMonPlan*>(top);
        // Returns null after recording a failure, so every caller checks the pointer with
        // ASSERT_NE before using it.
        ADD_FAILURE() << "the plan window did not open";
        return nullptr;
    }

    // Both helpers dereference Find's result, so they assume the named control exists on the
    // window.
    static FlexGrid& Grid(QWidget* window) { return *Find<FlexGrid>(window, "GrdMonPlan"); }
    static QPlainTextEdit& Box(QWidget* window) { return *Find<QPlainTextEdit>(window, "TxtJustification"); }

    static void Key(FlexGrid& g, int row, int col, QChar key)
    {
        // Selecting first makes the typed key go to this cell rather than to whichever cell was
        // current.
        g.Select(row, col);
        Type(g, key);
    }

    void OKBack(QWidget* window)
    {
        // The QPointer becomes null once the window is deleted; ProcessDeletes runs the pending
        // deferred deletions, so the null check confirms that OK/Back destroyed the window and did
        // not just hide it.
        const QPointer<QWidget> closing = window;
        Trigger(window, "mnuOKBack");
        ProcessDeletes();
        EXPECT_TRUE(closing.isNull());
        EXPECT_TRUE(main().isVisible());
    }

    std::vector<QString> Column(const FlexGrid& g, int col)
    {
        std::vector<QString> texts;
        // Starts at row 1 to skip the fixed heading row, so entry i of the result is row i + 1:
        // entry 2 is MW-3 and entry 11 is MW-12.
        for (int r = 1; r < g.Rows(); ++r)
            texts.push_back(g.TextMatrix(r, col));
        return texts;
    }

    QTemporaryDir dir_;
    QString path_;
};

QRect Outer(const QWidget& window)
{
    // pos() is the frame's top-left corner, so adding the frame margins to the client size gives
    // the outer rectangle that the expected geometry describes.
    return QRect(window.pos(), window.size().grownBy(WindowMetrics::FrameMargins(&window)));
}

TEST_F(NonGranPlanWindowTest, OpensFromItsButtonWithOneRowPerWellInPlaceOfTheMainWindow)
{
    LoadMapSite();
    // MW-3 is both not monitored and not used for risk classification, and MW-12 comes first in
    // the risk list, so each stored point marks its own well whatever its place in the list.
    site().NonGranNotMonitoredXY = Points({WellAt(3)});
    site().NonGranNotRiskClassXY = Points({WellAt(12), WellAt(3)});
    FrmNonGranularGWMonPlan* w = Open();
    ASSERT_NE(w, nullptr);
    // The plan window takes the main window's place: opening it hides the main window, and OKBack
    // checks that the main window returns.
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Non-Granular Bedrock, Groundwater Monitoring Plan"));

    // The work area less 300 twips each way, centred across the screen, its top at 50.
    const double width = WorkAreaTwips().width() - 300.0, height = WorkAreaTwips().height() - 300.0;
    const QRect expected =
        WindowMetrics::FitWithin(QRect(TwipsToPixelsX((ScreenSizeTwips().width() - width) / 2), TwipsToPixelsY(50),
                                       TwipsToPixelsX(width), TwipsToPixelsY(height)),
                                 QGuiApplication::primaryScreen()->availableGeometry());
    const QRect outer = Outer(*w);
    // A tolerance of one pixel allows for rounding in the conversion from twips to pixels.
    EXPECT_NEAR(outer.left(), expected.left(), 1);
    EXPECT_NEAR(outer.top(), expected.top(), 1);
    EXPECT_NEAR(outer.width(), expected.width(), 1);
    EXPECT_NEAR(outer.height(), expected.height(), 1);

    EXPECT_EQ(Find<QLabel>(w, "LblJust")->text(),
              QStringLiteral("For non-granular bedrock all groundwater monitoring wells must be sampled annually. Any "
                             "proposal for reducing monitoring must have a thorough justification provided. All "
                             "groundwater monitoring wells must be used for risk classification. A through "
                             "justification must be provided for a monitoring well not used for risk "
                             "classification."));
    EXPECT_EQ(Find<QLabel>(w, "LblGrid")->text(), QStringLiteral("Monitoring Plan"));
    EXPECT_EQ(Find<QLabel>(w, "LblJustification")->text(),
              QStringLiteral("Justification if a well is not monitored or not used for risk classification."));
    // Every control inside the client area, one below the other, the grid 0.7 of the room
    // left under its label, the text box the rest.
    QWidget* client = w->centralWidget();
    // Starting at -1 lets the first child sit anywhere; after that, each direct child in child
    // order must start at or below the bottom of the one before it.
    int bottom = -1;
    for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_TRUE(client->rect().contains(c->geometry()));
        EXPECT_GE(c->y(), bottom);
        bottom = c->geometry().bottom();
        // A word-wrapped label must be at least as tall as its text needs at its current width, so
        // no wrapped line is cut off.
        if (auto* label = qobject_cast<QLabel*>(c); label && label->wordWrap()) {
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        }
    }
    EXPECT_EQ(ClippedCaptions(w), std::vector<std::string>{});

    const FlexGrid& g = Grid(w);
    EXPECT_EQ(g.Cols(), 5);
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.FixedCols(), 0);
    // One heading row plus one row for each of the 12 wells.
    EXPECT_EQ(g.Rows(), 13);
    // Every heading has three lines separated by CRLF, with a lone space filling any empty line,
    // which is why row 0 must be at least three text heights plus 200 tall.
    const char* headings[] = {" \r\n \r\nLabel", " \r\nX\r\n(ft)", " \r\nY\r\n(ft)", " \r\nMonitor (Annual) \r\n(Y/N)",
                              "Risk Class.\r\nPlan\r\n(Y/N)"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(g.TextMatrix(0, c), QString::fromLatin1(headings[c])) << c;
    EXPECT_GE(g.RowHeight(0), std::floor(3 * WindowMetrics::TextHeight(w, QStringLiteral("B")) + 200));
    EXPECT_EQ(g.ColWidth(0), 3000);
    EXPECT_EQ(g.ColWidth(1), 1500);
    EXPECT_EQ(g.ColWidth(2), 1500);
    // The mark columns have no fixed width; each must be at least as wide as its heading text plus
    // 300.
    for (int c : {kMonitor, kRiskClass})
        EXPECT_GE(g.ColWidth(c), std::floor(WindowMetrics::TextWidth(w, g.TextMatrix(0, c)) + 300)) << c;
    EXPECT_EQ(g.ColAlignment(0), GridAlign::Left);
    for (int c = 1; c < 5; ++c)
        EXPECT_EQ(g.ColAlignment(c), GridAlign::Center) << c;

    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("MW-1"));
    EXPECT_EQ(g.TextMatrix(12, 0), QStringLiteral("MW-12"));
    EXPECT_EQ(g.TextMatrix(4, 1), SingleText(WellAt(4).X));
    EXPECT_EQ(g.TextMatrix(4, 2), SingleText(WellAt(4).Y));
    std::vector<QString> monitor(12, QStringLiteral("YES")), risk(12, QStringLiteral("YES"));
    // Index 2 is MW-3 and index 11 is MW-12, matching the two stored lists above; every other well
    // shows YES in both columns.
    monitor[2] = risk[2] = risk[11] = QStringLiteral("NO");
    EXPECT_EQ(Column(g, kMonitor), monitor);
    EXPECT_EQ(Column(g, kRiskClass), risk);
    EXPECT_EQ(ClippedCells(g), std::vector<std::string>{});
    // The window opens with the cursor on the first well's Monitor cell.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), kMonitor);

    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    // Pending events are processed first so the layout and painting are finished before the grab;
    // the file is written relative to the working directory.
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QStringLiteral("screenshots/nongranplan.png")));

    // Only OK/Back closes it.
    EXPECT_FALSE(UserCloses(w));
    EXPECT_TRUE(w->isVisible());
    OKBack(w);
}

TEST_F(NonGranPlanWindowTest, YNAndSpaceTypedOnTheGridChangeOnlyTheMarkCells)
{
    LoadMapSite();
    FrmNonGranularGWMonPlan* w = Open();
    ASSERT_NE(w, nullptr);
    FlexGrid& g = Grid(w);
    // Lower case works like upper case. Traced: row 1 Monitor YES, 'n' gives NO, then space flips
    // it back to YES; row 2 Risk YES, space gives NO, 'y' gives YES.
    Key(g, 1, kMonitor, QLatin1Char('n'));
    EXPECT_EQ(g.TextMatrix(1, kMonitor), QStringLiteral("NO"));
    Key(g, 1, kMonitor, QLatin1Char(' '));
    EXPECT_EQ(g.TextMatrix(1, kMonitor), QStringLiteral("YES"));
    Key(g, 2, kRiskClass, QLatin1Char(' '));
    EXPECT_EQ(g.TextMatrix(2, kRiskClass), QStringLiteral("NO"));
    Key(g, 2, kRiskClass, QLatin1Char('y'));
    EXPECT_EQ(g.TextMatrix(2, kRiskClass), QStringLiteral("YES"));
    // The label, X and Y columns ignore both N and space.
    for (int c = 0; c < 3; ++c) {
        const QString before = g.TextMatrix(3, c);
        Key(g, 3, c, QLatin1Char('N'));
        Key(g, 3, c, QLatin1Char(' '));
        EXPECT_EQ(g.TextMatrix(3, c), before) << c;
    }
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    OKBack(w);
    // With every mark left at YES, OK/Back stores both lists empty.
    EXPECT_EQ(site().NonGranNotMonitoredXY.UBound(), 0);
    EXPECT_EQ(site().NonGranNotRiskClassXY.UBound(), 0);
}

TEST_F(NonGranPlanWindowTest, MarksAndJustificationSurviveOKBackSaveAndReload)
{
    LoadMapSite();
    // A stale point from an earlier edit of the samples matches no well.
    site().NonGranNotMonitoredXY = Points({{9000, 9000}});
    FrmNonGranularGWMonPlan* w = Open();
    ASSERT_NE(w, nullptr);
    FlexGrid& g = Grid(w);
    // Keys go in out of row order (MW-12 before MW-2), yet the stored list comes out in well
    // order; the stale point from the site is dropped. Space on row 12's Risk cell flips its YES
    // to NO.
    Key(g, 12, kMonitor, QLatin1Char('N'));
    Key(g, 2, kMonitor, QLatin1Char('N'));
    Key(g, 5, kRiskClass, QLatin1Char('n'));
    Key(g, 12, kRiskClass, QLatin1Char(' '));
    // The text has double quotes, LF breaks, two trailing spaces on a line and a final line of
    // only spaces.
    Box(w).setPlainText(QStringLiteral("MW-2 is \"dry\".\n\nMW-12 stands in the road.  \n   "));
    OKBack(w);

    const VbArray<XYPoint> notMonitored = Points({WellAt(2), WellAt(12)});
    const VbArray<XYPoint> notRiskClass = Points({WellAt(5), WellAt(12)});
    // The stored form turns each double quote into two single quotes and each LF into CRLF, and
    // drops the final line of only spaces, while the two spaces at the end of the line before it
    // are kept.
    const QString stored = QStringLiteral("MW-2 is ''dry''.\r\n\r\nMW-12 stands in the road.  \r\n");
    EXPECT_EQ(site().NonGranNotMonitoredXY, notMonitored);
    EXPECT_EQ(site().NonGranNotRiskClassXY, notRiskClass);
    EXPECT_EQ(site().NonGranMonPlanJustification, stored);

    FileHandling::SaveProjectFile(path_);
    // The reset clears the lists, as the next check shows, so the equal lists after the reload can
    // only have come from the file.
    MainGlobal::ResetProjectData();
    EXPECT_EQ(site().NonGranNotMonitoredXY.UBound(), 0);
    FileHandling::ReadProjectFile(path_);
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    EXPECT_EQ(site().NonGranNotMonitoredXY, notMonitored);
    EXPECT_EQ(site().NonGranNotRiskClassXY, notRiskClass);
    EXPECT_EQ(site().NonGranMonPlanJustification, stored);

    w = Open();
    ASSERT_NE(w, nullptr);
    std::vector<QString> monitor(12, QStringLiteral("YES")), risk(12, QStringLiteral("YES"));
    monitor[1] = monitor[11] = risk[4] = risk[11] = QStringLiteral("NO");
    EXPECT_EQ(Column(Grid(w), kMonitor), monitor);
    EXPECT_EQ(Column(Grid(w), kRiskClass), risk);
    // Reopened, the box shows CRLF turned back into LF, but the quotes stay doubled.
    EXPECT_EQ(Box(w).toPlainText(), QStringLiteral("MW-2 is ''dry''.\n\nMW-12 stands in the road.  \n"));
    // Closed unchanged, it stores the same.
    OKBack(w);
    EXPECT_EQ(site().NonGranNotMonitoredXY, notMonitored);
    EXPECT_EQ(site().NonGranNotRiskClassXY, notRiskClass);
    EXPECT_EQ(site().NonGranMonPlanJustification, stored);
}

TEST_F(NonGranPlanWindowTest, WithoutWellsTheGridShowsNoneAndOKBackEmptiesBothLists)
{
    // No LoadMapSite here, so the project has no wells, while the site still holds stale points
    // and old text.
    site().NonGranNotMonitoredXY = Points({{10, 10}});
    site().NonGranNotRiskClassXY = Points({{20, 20}, {30, 30}});
    site().NonGranMonPlanJustification = QStringLiteral("old");
    FrmNonGranularGWMonPlan* w = Open();
    ASSERT_NE(w, nullptr);
    FlexGrid& g = Grid(w);
    ASSERT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("NONE"));
    // Keys on the NONE row change nothing: all four data cells stay empty.
    for (int c = 1; c < 5; ++c) {
        Key(g, 1, c, QLatin1Char('N'));
        Key(g, 1, c, QLatin1Char(' '));
        EXPECT_EQ(g.TextMatrix(1, c), QString()) << c;
    }
    EXPECT_EQ(Box(w).toPlainText(), QStringLiteral("old"));
    // Text made only of spaces, tabs and line breaks is stored as an empty string.
    Box(w).setPlainText(QStringLiteral("  \n\t\n   "));
    OKBack(w);
    EXPECT_EQ(site().NonGranNotMonitoredXY.UBound(), 0);
    EXPECT_EQ(site().NonGranNotRiskClassXY.UBound(), 0);
    EXPECT_EQ(site().NonGranMonPlanJustification, QString());
}

}  // namespace
}  // namespace strativa::test
