// What each member of the classification family adds to the family: its grid, its rows
// on a small project, its store and its own key rules.

#include "classwindowsite.h"
#include "evaluation/frmgwiriskclass.h"
#include "evaluation/frmgwislgwi.h"
#include "evaluation/frmgwvaporriskclass.h"
#include "evaluation/frmwssriskclass.h"
#include "evaluation/gwireceptors.h"
#include "evaluation/svpwlrcfrm.h"
#include "model/constants.h"
#include "platform/gridcells.h"
#include "platform/windowlayout.h"
#include "shell/chemtypesrequired.h"
#include "support/guifixture.h"
#include "support/windowkeys.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

namespace strativa::test {
namespace {

using Cells = std::vector<std::string>;

// Fixture for the classification windows: it opens one window through its single instance and
// finds its grids and captions by object name.
class ClassWindowMemberTest : public ProgramTest {
protected:
    template <class W>
    W& Open()
    {
        // StartUp has to run before any grid is read, and every test expects the window to be
        // visible afterwards.
        W& w = SingleInstance<W>::Get();
        w.StartUp();
        EXPECT_TRUE(w.isVisible());
        return w;
    }
    // Grids and labels are found by the object names the window gives them.
    static FlexGrid& Grid(QWidget* w, const char* name) { return *Find<FlexGrid>(w, name); }
    static QString Caption(QWidget* w, const char* name) { return Find<QLabel>(w, name)->text(); }
};

// --- Soil leaching ------------------------------------------------------------------------------

TEST_F(ClassWindowMemberTest, SoilLeachingWithoutSoilShowsNSCAndTheFormattedDefaults)
{
    site().SLRCUserInfo = {1, QStringLiteral("  Dug out  "), 7, 1};  // a Current Risk only a damaged file holds
    auto& w = Open<FrmGWISLGWI>();
    const FlexGrid& max = Grid(&w, "GrdMaxConc");
    // With no soil data every maximum concentration reads NSC. Target levels are shown with
    // thousands separators and a trailing point, so 3800 shows as "3,800.".
    EXPECT_EQ(RowCells(max, 1), (Cells{"Max. Conc. (mg/kg)", "NSC", "NSC", "NSC", "NSC", "NSC", "NSC"}));
    EXPECT_EQ(RowCells(max, 2), (Cells{"Target Level (mg/kg)", ".54", "42.", "15.", "N/A", "3,800.", "N/A"}));
    const FlexGrid& rc = Grid(&w, "GrdRC");
    // Headers are three lines joined by CRLF; here column 7 is Confirm Sampling, and column 1
    // fills only its last line.
    EXPECT_EQ(rc.TextMatrix(0, 7), QStringLiteral(" \r\nConfirm. \r\nSamp."));
    EXPECT_EQ(rc.TextMatrix(0, 1), QStringLiteral(" \r\n  \r\nB"));
    // The stored "  Dug out  " is shown trimmed as "Dug out", and the Current Risk outside the
    // shown codes appears blank in column 9.
    EXPECT_EQ(RowCells(rc, 1),
              (Cells{"Soil Leaching", "NSC", "NSC", "NSC", "N/A", "NSC", "N/A", "YES", "Dug out", "", "YES"}));
    EXPECT_EQ(site().SLRCUserInfo.CurrentRisk, 0) << "a stray Current Risk is reset when shown";
}

TEST_F(ClassWindowMemberTest, SoilLeachingWalksItsOneRowAndOKBackSetsTheTier1Flag)
{
    site().UserSLCorrectiveActionTier1Flag = 0;
    auto& w = Open<FrmGWISLGWI>();
    FlexGrid& rc = Grid(&w, "GrdRC");
    // Enter moves only within the single row: from column 10 it wraps to 7, from 1 it goes to 2,
    // and from 9 to 10; the row stays 1 each time.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{10, 7}, {1, 2}, {9, 10}}) {
        rc.Select(1, from);
        Enter(rc);
        EXPECT_EQ(rc.Col(), to) << from;
        EXPECT_EQ(rc.Row(), 1);
    }
    rc.Select(1, 8);
    // Typing on column 8 enters the corrective action text, and its double quotes are stored as
    // pairs of apostrophes.
    Type(rc, QStringLiteral("  Sealed \"A\""));
    // OK/Back saves the grid and changes the Tier 1 flag from 0 to 1.
    Trigger(&w, "mnuOKBack");
    EXPECT_EQ(site().UserSLCorrectiveActionTier1Flag, 1);
    EXPECT_EQ(site().SLRCUserInfo.CorrectiveActions, QStringLiteral("  Sealed ''A''")) << "stored untrimmed";
    // Pending deletions run here, so the next Open shows the window again from the stored data.
    ProcessDeletes();
    EXPECT_EQ(Grid(&Open<FrmGWISLGWI>(), "GrdRC").TextMatrix(1, 8), QStringLiteral("Sealed ''A''")) << "shown trimmed";
}

// --- Groundwater ingestion ------------------------------------------------------------------------

TEST_F(ClassWindowMemberTest, WithoutABedrockOptionTheReceptorTypeGridOpens)
{
    // -1 selects neither bedrock option; the window then reads the site as non-granular and shows
    // the receptor type grid.
    site().GeneralOptions.OptBedrockCategory = -1;
    site().PWSWNotWithin1000Ft = 0;
    auto& w = Open<FrmGWIRiskClass>();
    EXPECT_EQ(Caption(&w, "LblBedRockType"), QStringLiteral("Bedrock Category: NON-GRANULAR"));
    EXPECT_EQ(Caption(&w, "LblGWSourceWell"), QStringLiteral("Groundwater monitoring well at the soil source: NO"));
    EXPECT_FALSE(Grid(&w, "GrdGWIReclass").isVisible());
    const FlexGrid& g = Grid(&w, "GrdInitialClass");
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(g.Cols(), 11) << "no naphthalene column";
    // Column 0 lists one receptor type per row below a three-line header.
    EXPECT_EQ(ColumnCells(g, 0), (Cells{" \r\n \r\nReceptor", "PGWS", "NDWWs", "DWWs", "PWSWs*", "PWLs", "SWBs"}));
    EXPECT_EQ(g.TextMatrix(0, 6), QStringLiteral(" \r\n \r\nTEH-WO"));
    EXPECT_EQ(g.TextMatrix(0, 7), QStringLiteral(" \r\nConfirm.\r\nSamp."));
}

TEST_F(ClassWindowMemberTest, ReceptorTypeTextsAreStoredTrimmedAndAStrayRiskIsKept)
{
    // 7 lies outside the risk codes the grid shows for row 2.
    site().IRCCurrentRisk[2] = 7;
    site().IRCCorrectiveActions[3] = QStringLiteral("Old note");
    auto& w = Open<FrmGWIRiskClass>();
    FlexGrid& g = Grid(&w, "GrdInitialClass");
    EXPECT_EQ(g.TextMatrix(2, 9), QString());
    EXPECT_EQ(site().IRCCurrentRisk[2], 7) << "shown blank, kept as stored";
    g.Select(2, 9);
    // Space counts on from the stored 7, not from the blank cell, and wraps to 0. A second Space
    // gives 1, which is shown as N.
    Type(g, QChar(u' '));
    EXPECT_EQ(site().IRCCurrentRisk[2], 0) << "Space counts on from the stored value and wraps";
    Type(g, QChar(u' '));
    EXPECT_EQ(g.TextMatrix(2, 9), QStringLiteral("N"));

    g.Select(1, 8);
    // Row 1's corrective action is typed with padding; this grid stores it trimmed as "Plugged",
    // unlike the soil leaching and granular receptor grids.
    Type(g, QStringLiteral("  Plugged  "));
    Enter(g);
    g.Select(3, 8);
    // Delete on column 8 empties row 3's stored "Old note".
    Delete(g);
    Trigger(&w, "mnuOKBACK");
    EXPECT_EQ(site().IRCCorrectiveActions[1], QStringLiteral("Plugged"));
    EXPECT_EQ(site().IRCCorrectiveActions[3], QString());
    EXPECT_EQ(site().IRCCurrentRisk[2], 1);
}

TEST_F(ClassWindowMemberTest, GranularSiteWithoutReceptorsShowsTheSourceAloneAndKeepsBlanks)
{
    // Clicking the granular option on the chemical types window sets the bedrock category that the
    // risk class window reads.
    Find(SingleInstance<ChemTypesRequired>::Loaded(), "OptBedrockCategory_1")->click();
    auto& w = Open<FrmGWIRiskClass>();
    EXPECT_EQ(Caption(&w, "LblBedRockType"), QStringLiteral("Bedrock Category: GRANULAR"));
    // For a granular site the source well caption reads N/A instead of YES or NO.
    EXPECT_EQ(Caption(&w, "LblGWSourceWell"), QStringLiteral("Groundwater monitoring well at the soil source: N/A"));
    EXPECT_EQ(Caption(&w, "LblRiskReclassification"),
              QStringLiteral("Receptor Risk Classification: T, G/Sentry Wells"));
    EXPECT_FALSE(Grid(&w, "GrdInitialClass").isVisible());
    FlexGrid& g = Grid(&w, "GrdGWIReclass");
    // There are two fixed columns, receptor type and label, and both read PGWS on the source row.
    EXPECT_EQ(g.FixedCols(), 2);
    EXPECT_EQ(RowCells(g, 1), (Cells{"PGWS", "PGWS", "NSC", "NSC", "NSC", "NSC", "NSC", "NSC", "NO", "", "", "NO"}));
    g.Select(1, 9);
    Type(g, QStringLiteral("  Kept  "));
    Trigger(&w, "mnuOKBACK");
    const VbArray<RiskUserEntry>& saved = site().GWIGranReclassUserInfo;
    // Only the PGWS source row exists, so exactly one entry is saved, with Kind 1 and the PGWS
    // key.
    ASSERT_EQ(saved.UBound(), 1);
    EXPECT_EQ(saved[1].Kind, 1);
    EXPECT_EQ(saved[1].Label, GWIngestion::kPGWSKey);
    EXPECT_EQ(saved[1].CorrectiveActions, QStringLiteral("  Kept  ")) << "the receptor grid stores untrimmed";
}

// --- Groundwater vapour ---------------------------------------------------------------------------

TEST_F(ClassWindowMemberTest, VapourWithoutActualReceptorsAndConfirmSamplingTakesNoKeys)
{
    // A header and two receptor rows, the second being the AVRs row.
    auto& w = Open<FrmGWVaporToEnclosedSpaceRiskClass>();
    FlexGrid& g = Grid(&w, "GrdRS");
    ASSERT_EQ(g.Rows(), 3);
    // Confirm Sampling follows the soil gas locations: none, so none lacks samples.
    EXPECT_EQ(RowCells(g, 2), (Cells{"AVRs", "AVRs", "N/A", "N/A", "YES", "", "", "NO"}));
    EXPECT_EQ(g.TextMatrix(0, 4), QStringLiteral(" \r\nConfirm.\r\nSamp.*"));
    g.Select(1, 4);
    // Confirm Sampling here is set by the classification: Space, y and n each leave YES and open
    // no editor.
    for (const char* key : {" ", "y", "n"}) {
        Type(g, QChar::fromLatin1(*key));
        EXPECT_EQ(g.TextMatrix(1, 4), QStringLiteral("YES")) << key;
        EXPECT_FALSE(g.IsEditing());
    }
    // From the last cell of the last row, Enter wraps to the first row instead of leaving the
    // grid.
    g.Select(2, 7);
    Enter(g);
    EXPECT_EQ(std::make_pair(g.Row(), g.Col()), std::make_pair(1, 4)) << "from the last cell to Confirm of row 1";
    g.Select(1, 5);
    // Column 5 is row 1's corrective action; only spaces are typed into it.
    Type(g, QStringLiteral("   "));
    Trigger(&w, "mnuOKBack");
    // Two entries are stored, one for each receptor row.
    ASSERT_EQ(site().VaporRiskUserEntries.UBound(), 2);
    EXPECT_EQ(site().VaporRiskUserEntries[1].CorrectiveActions, QString()) << "blanks only are stored empty";
    // This footnote explains the asterisk on the Confirm Sampling header.
    EXPECT_TRUE(
        Find<QPlainTextEdit>(&w, "Text1")
            ->toPlainText()
            .startsWith(QStringLiteral(" * The ''Confirm. Samp.'' column, is set automatically. The entire column")));
}

// --- Water supply wells ---------------------------------------------------------------------------

TEST_F(ClassWindowMemberTest, WaterSupplyWellsWithoutReceptorsIgnoreKeysAndOKBackEmptiesTheStore)
{
    // A stored DWW entry that no receptor matches, since this site has no water supply wells.
    site().WSSUserRiskInfo.Redim(1);
    site().WSSUserRiskInfo[1] = {QStringLiteral("DWW"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("YES"), QString(),           QString(),
                                 QStringLiteral("NO"),  QStringLiteral("NO")};
    auto& w = Open<FrmWSSRiskClass>();
    FlexGrid& g = Grid(&w, "GrdWSSRiskClass");
    ASSERT_EQ(g.Rows(), 2);
    const Cells before = RowCells(g, 1);
    EXPECT_EQ(before[0], "NO");
    EXPECT_EQ(before[1], "RECEPTORS");
    // Columns 9, 10, 11 and 13 are the user columns. On the NO RECEPTORS row, Space, letters,
    // Delete and Enter change nothing and open no editor.
    for (int col : {9, 10, 11, 13}) {
        g.Select(1, col);
        Type(g, QStringLiteral(" yh"));
        Delete(g);
        Enter(g);
        EXPECT_FALSE(g.IsEditing()) << col;
        EXPECT_EQ(g.Col(), col) << "Enter does not move either";
    }
    EXPECT_EQ(RowCells(g, 1), before);
    Trigger(&w, "mnuOKBack");
    EXPECT_EQ(site().WSSUserRiskInfo.UBound(), 0);
}

TEST_F(ClassWindowMemberTest, WaterSupplyWellsCycleFromTheCellTextAndNarrowTheLegend)
{
    ReceptorRecord pwsw = Well(QStringLiteral("PS-1"), 800, 1400);
    pwsw.Within1000Ft = 1;
    AddReceptor(site().NumPWSWReceptors, site().PWSWReceptors, pwsw);
    auto& w = Open<FrmWSSRiskClass>();
    FlexGrid& g = Grid(&w, "GrdWSSRiskClass");
    // The row is filled from the receptor: type, label, YES* from Within1000Ft, NoData for each
    // class, then the user defaults NO, blank, blank, NO and NO.
    EXPECT_EQ(RowCells(g, 1), (Cells{"PWSW", "PS-1", "YES*", "NoData", "NoData", "NoData", "NoData", "NoData", "NoData",
                                     "NO", "", "", "NO", "NO"}));
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral(" \r\n \r\nB"));
    EXPECT_EQ(g.TextMatrix(0, 13), QStringLiteral(" \r\n \r\nMonitor"));
    g.Select(1, 11);
    std::vector<QString> shown;
    // Space cycles Current Risk from the text in the cell: blank, N, L, H and back to blank.
    for (int i = 0; i < 4; ++i) {
        Type(g, QChar(u' '));
        shown.push_back(g.TextMatrix(1, 11));
    }
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("N"), QStringLiteral("L"), QStringLiteral("H"), QString()}));
    g.Select(1, 13);
    Type(g, QChar(u' '));
    // Space on the Monitor column turns NO into YES.
    EXPECT_EQ(g.TextMatrix(1, 13), QStringLiteral("YES"));

    const FlexGrid& legend = Grid(&w, "GrdCorrectiveActionLegend");
    // The legend is sized from its widest corrective action text among entries 1 to 13: the window
    // width is that width plus 600, and column 0 is that width plus 200.
    double widest = 0;
    for (int k = 1; k <= 13; ++k)
        widest = std::max(widest, WindowMetrics::TextWidth(&w, Consts().CorrectiveActionTexts[k]));
    EXPECT_NEAR(WindowMetrics::Width(&legend), widest + 600, 16);
    EXPECT_NEAR(legend.ColWidth(0), widest + 200, 1);
    Trigger(&w, "mnuOKBack");
    ASSERT_EQ(site().WSSUserRiskInfo.UBound(), 1);
    // The coordinates are stored as text taken from the receptor, "800" and "1400", and Monitor is
    // stored as YES, the value Space set.
    EXPECT_EQ(site().WSSUserRiskInfo[1], (WSSUserInfoRecord{QStringLiteral("PWSW"), QStringLiteral("800"),
                                                            QStringLiteral("1400"), QStringLiteral("NO"), QString(),
                                                            QString(), QStringLiteral("NO"), QStringLiteral("YES")}));
}

// --- Soil vapour and plastic water line -----------------------------------------------------------

class SoilVapourWindowTest : public ClassWindowMemberTest {
protected:
    void SetUp() override
    {
        ClassWindowMemberTest::SetUp();
        // A saved entry for the first source row whose Confirm Sampling holds a stray value.
        site().SVPWLUserInputs.Redim(1);
        // Saved entry for the first source row; the window shows its "old" text with Current Risk
        // H and To Tier 3 YES.
        site().SVPWLUserInputs[1] = {QStringLiteral("SVPWLPCSRatSource"), 1, QStringLiteral("old"), 3, 1, 5};
        // The count is kept next to the array and must match it.
        site().NumSVPWLUserInputs = 1;
        // Each test in this fixture starts with the window already open on that entry.
        window_ = &Open<SVPWLRCFrm>();
    }
    FlexGrid& g() { return Grid(window_, "Grid1"); }
    SVPWLRCFrm* window_ = nullptr;
};

TEST_F(SoilVapourWindowTest, WithoutReceptorsTheFiveSourceRowsWithTheSavedEntry)
{
    // With no receptors the grid holds only the five source rows, from PCSR to PPWL.
    EXPECT_EQ(ColumnCells(g(), 0, 1), (Cells{"PCSR", "PCSNR", "PSSR", "PSSNR", "PPWL"}));
    EXPECT_EQ(ColumnCells(g(), 1, 1), (Cells{"Source", "Source", "Source", "Source", "Source"}));
    EXPECT_EQ(g().TextMatrix(0, 4), QStringLiteral("\r\n\r\nEthylb."));
    const Cells first = RowCells(g(), 1);
    EXPECT_EQ(Cells(first.begin() + 8, first.end()), (Cells{"", "old", "H", "YES"}))
        << "a stored Confirm Sampling of 5 leaves the cell empty";
    // The window opens on row 1, column 2, the column Enter wraps back to.
    EXPECT_EQ(std::make_pair(g().Row(), g().Col()), std::make_pair(1, 2));
    EXPECT_EQ(Grid(window_, "GridSLLegend").TextMatrix(10, 0),
              QStringLiteral("N(PE): No action required, based on Preliminary Pathway Evaluation."));
    // The legend has 12 rows, and row 10 is the N(PE) line.
    EXPECT_EQ(Grid(window_, "GridSLLegend").Rows(), 12);
}

TEST_F(SoilVapourWindowTest, AStoredTextOfTwoLinesShowsWhole)
{
    // OK/Back first stores the rows, so the entry can be changed in the store before the window
    // reopens.
    window_->mnuOKBack_Click();
    ProcessDeletes();
    site().SVPWLUserInputs[1].CorrectiveActions = QStringLiteral("Sealed vault\r\nsecond line, longer than the first");
    window_ = &Open<SVPWLRCFrm>();
    // No cell may be clipped, so both lines of the text are visible.
    EXPECT_EQ(ClippedCells(g()), Cells{});
}

// A double click on the current cell, as the user gives it.
void DoubleClick(FlexGrid& grid)
{
    // The event goes to the viewport at the centre of the current cell, in both local and global
    // coordinates.
    QWidget* viewport = grid.MainView()->viewport();
    const QPointF at = grid.MainView()->visualRect(grid.MainView()->currentIndex()).center();
    QMouseEvent click(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &click);
}

TEST_F(SoilVapourWindowTest, TheCorrectiveActionIsFreeTextTypedInTheEditor)
{
    // The first character opens the editor with it; blanks and double quotes are typed too.
    g().Select(2, 9);
    Type(g(), QStringLiteral(" soil gas ok, \"see\" note "));
    EXPECT_TRUE(g().IsEditing());
    Enter(g());
    EXPECT_FALSE(g().IsEditing());
    // The grid keeps the text exactly as typed, with its outer blanks and double quotes; trimming
    // happens only when it is stored.
    EXPECT_EQ(g().TextMatrix(2, 9), QStringLiteral(" soil gas ok, \"see\" note "));
    EXPECT_EQ(std::make_pair(g().Row(), g().Col()), std::make_pair(2, 10)) << "Enter acts as Right";
    EXPECT_EQ(ClippedCells(g()), Cells{}) << "a long text widens its column";

    // F2 and a double click open the editor on the cell's text.
    const std::vector<std::pair<const char*, std::function<void()>>> openers = {
        {"F2", [this] { Press(g(), Qt::Key_F2); }},
        {"double click", [this] { DoubleClick(g()); }},
    };
    // Both openers act on row 1, so the second appends to what the first left: "old" becomes "old
    // +" and then "old + +".
    for (const auto& [how, open] : openers) {
        g().Select(1, 9);
        const QString before = g().TextMatrix(1, 9);
        open();
        ASSERT_TRUE(g().IsEditing()) << how;
        EXPECT_EQ(g().EditText(), before) << how;
        Type(g(), QStringLiteral(" +"));
        Enter(g());
        EXPECT_EQ(g().TextMatrix(1, 9), before + QStringLiteral(" +")) << how;
    }

    // Delete inside the editor empties its text; Esc drops the edit.
    g().Select(1, 9);
    Press(g(), Qt::Key_F2);
    Delete(g());
    EXPECT_EQ(g().EditText(), QString());
    // Escape is sent with its text, as a typed key would be; the cell keeps "old + +" because the
    // deletion is dropped.
    Press(g(), Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(g().IsEditing());
    EXPECT_EQ(g().TextMatrix(1, 9), QStringLiteral("old + +"));

    // OK/Back in the middle of an edit keeps its text.
    g().Select(4, 9);
    // The editor is still open when OK/Back fires; its "kept  " is committed and stored trimmed as
    // "kept".
    Type(g(), QStringLiteral("kept  "));
    Trigger(window_, "mnuOKBack");
    // All five source rows are stored, including the ones never edited; row 3 stays empty.
    ASSERT_EQ(site().NumSVPWLUserInputs, 5);
    const QStringList stored = {
        site().SVPWLUserInputs[1].CorrectiveActions, site().SVPWLUserInputs[2].CorrectiveActions,
        site().SVPWLUserInputs[3].CorrectiveActions, site().SVPWLUserInputs[4].CorrectiveActions};
    EXPECT_EQ(stored, (QStringList{QStringLiteral("old + +"), QStringLiteral("soil gas ok, ''see'' note"), QString(),
                                   QStringLiteral("kept")}))
        << "trimmed, each double quote two apostrophes";
}

TEST_F(SoilVapourWindowTest, TheLegendsShowEveryLineAndTheResultGridTakesTheRest)
{
    // Pending layout events run first, so the legends have their final geometry.
    QApplication::processEvents();
    for (const auto& [name, lines] : {std::pair{"GridSLLegend", 11}, std::pair{"GridCorrectiveAction", 13}}) {
        const FlexGrid& legend = Grid(window_, name);
        const GridView* view = legend.MainView();
        // Each of the first 11 or 13 rows has to end inside the viewport's height.
        for (int r = 0; r < lines; ++r)
            EXPECT_LE(view->rowViewportPosition(r) + view->rowHeight(r), view->viewport()->height())
                << name << " row " << r << " cut off";
        EXPECT_EQ(ClippedCells(legend), Cells{}) << name;
    }
    const FlexGrid& above = Grid(window_, "GridSLLegend");
    const FlexGrid& below = Grid(window_, "GridCorrectiveAction");
    // The layout's gaps: 60 twips above the result grid, 50 below it and below the legend.
    EXPECT_NEAR(WindowMetrics::Top(&g()), WindowMetrics::Bottom(&above) + 60, 16);
    EXPECT_NEAR(WindowMetrics::Top(&below), WindowMetrics::Bottom(&g()) + 50, 16);
    EXPECT_NEAR(WindowMetrics::Bottom(&below) + 50, WindowMetrics::InnerHeight(window_), 16)
        << "the corrective-action legend ends 50 twips above the window's bottom";
}

TEST_F(SoilVapourWindowTest, KeysOfTheGridOutsideTheEditor)
{
    // One key press: the starting cell, the key and its text, the current cell expected
    // afterwards, and the text the starting cell is expected to show.
    struct Step {
        int row, col;
        Qt::Key key;
        const char* text;
        int toRow, toCol;   // the current cell after the key
        const char* shown;  // the text of the starting cell after the key
    };
    const std::vector<Step> steps = {
        {1, 10, Qt::Key_Space, " ", 1, 10, ""},       // H wraps to blank
        {1, 10, Qt::Key_Space, " ", 1, 10, "N"},      //
        {1, 10, Qt::Key_Delete, "", 1, 10, ""},       // Delete blanks Current Risk
        {1, 8, Qt::Key_Delete, "", 1, 8, ""},         // but not Confirm Sampling
        {1, 8, Qt::Key_Space, " ", 1, 8, "YES"},      // from the flag 0 a stray value left
        {1, 8, Qt::Key_QuoteDbl, "\"", 1, 8, "YES"},  // no other key on a user column
        {1, 11, Qt::Key_Delete, "", 1, 11, "YES"},    // nor To Tier 3
        {2, 11, Qt::Key_N, "n", 2, 11, "NO"},         //
        {2, 4, Qt::Key_Space, " ", 2, 4, "NSC"},      // Space on a class does nothing
        {2, 5, Qt::Key_Y, "y", 2, 5, "N/A"},          // nor a letter
        {2, 3, Qt::Key_Tab, "\t", 2, 4, "NSC"},       // Tab and Enter are Right
        {2, 11, Qt::Key_Return, "\r", 3, 2, "NO"},    // from the last column to column 2 of the next row
        {5, 11, Qt::Key_Return, "\r", 5, 2, "NO"},    // the last row stays
    };
    // The steps run in order on one window, so each starts from the state the last one left. Row
    // 1's Current Risk goes from H to blank, then to N, then back to blank through Delete.
    for (const Step& s : steps) {
        g().Select(s.row, s.col);
        Press(g(), s.key, QString::fromLatin1(s.text));
        EXPECT_EQ(std::make_pair(g().Row(), g().Col()), std::make_pair(s.toRow, s.toCol)) << s.row << "," << s.col;
        EXPECT_EQ(g().TextMatrix(s.row, s.col), QString::fromLatin1(s.shown)) << s.row << "," << s.col;
        EXPECT_FALSE(g().IsEditing()) << s.row << "," << s.col;
    }
    // The stored values follow the last steps: the blank Current Risk becomes 0, Confirm Sampling
    // YES becomes 1, and row 2's To Tier 3 NO becomes 0.
    Trigger(window_, "mnuOKBack");
    EXPECT_EQ(site().SVPWLUserInputs[1].CurrentRisk, 0);
    EXPECT_EQ(site().SVPWLUserInputs[1].SampConfirm, 1);
    EXPECT_EQ(site().SVPWLUserInputs[2].ToTier3, 0);
}

}  // namespace
}  // namespace strativa::test
