// The soil gas sample window at work, offscreen, opened from the main window: typing with
// real key events, the clipboard, Sort and its grouping, Cancel, OK/Back, the derived soil
// gas data it leaves and the project file's round trip.

#include "entry/samples/lsoilgasdata.h"
#include "model/projectfile/projectfileio.h"
#include "platform/onelineedit.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "shell/projectload.h"
#include "support/clippedcaptions.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"
#include "support/reportsite.h"
#include "support/windowkeys.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

constexpr int kReceptors = 2, kX = 4, kBenzene = 6, kToluene = 7, kStaticWater = 12;

class SoilGasWindowTest : public ProgramTest {
protected:
    // A loaded project's soil gas samples: two locations 10 ft apart at the first place and
    // 11 ft apart at the second, every elevation given, the derived data computed.
    void SetUpSite()
    {
        SetSoilGasSamples(site(), {GasAt("SG-A2", Day(2020, 6, 1), 100, 100, "12", "<1"),
                                   GasAt("SG-C1", Day(2020, 1, 1), 100, 200, "N", "40"),
                                   GasAt("SG-A1", Day(2019, 1, 1), 110, 100, "30", "N"),
                                   GasAt("SG-C2", Day(2019, 6, 1), 111, 200, "<5", "7")});
        for (int i = 1; i <= site().NumSoilGasSamples; ++i) {
            SoilGasSample& s = site().SoilGasSamples[i];
            s.ReceptorsEvaluated = QStringLiteral("Bldg %1").arg(i);
            for (ValueTriple* v : {&s.SampleElevation, &s.StaticWaterElevation, &s.GroundSurfaceElevation,
                                   &s.TopOfScreenElevation, &s.TopOfCasingElevation})
                *v = {1, QStringLiteral("95.00"), 95};
            s.StaticWaterElevation = {0, QStringLiteral("N"), -1};
            s.SampleKey = BuildSampleKey(s);
        }
        Processing::RecomputeAfterLoad(CurrentProject());
    }

    LSoilGasData& Open()
    {
        Find(&main(), "CmdSoilGasData")->click();
        LSoilGasData* w = SingleInstance<LSoilGasData>::Loaded();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        return *w;
    }

    // The derived data as a fresh load would compute them from the stored samples.
    static DerivedData FreshDerived()
    {
        Project fresh;
        fresh.site = CurrentProject().site;
        Processing::RecomputeAfterLoad(fresh);
        return fresh.derived;
    }

    // Types the cells of a row from column 1 on, Tab after each, as the user does.
    static void TypeRow(FlexGrid& g, int row, const QStringList& cells)
    {
        g.Select(row, 1);
        for (const QString& text : cells) {
            Type(g, text);
            Press(g, Qt::Key_Tab, QStringLiteral("\t"));
        }
    }

    // A click of the right button on the grid, answered with the Edit menu's Copy, then Paste.
    void RightClick(FlexGrid& g)
    {
        popups_.AnswerChoice(popups_.offered().size() % 2 == 0 ? QStringLiteral("Copy") : QStringLiteral("Paste"));
        test::RightClick(g);
    }

    static QStringList Column(const FlexGrid& g, int col, int rows)
    {
        QStringList texts;
        for (int r = 1; r <= rows; ++r)
            texts << g.TextMatrix(r, col);
        return texts;
    }

    static void SendKey(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &press);
    }
};

TEST_F(SoilGasWindowTest, OpensOnTheLoadedProjectThroughTheColumnMap)
{
    SetUpSite();
    LSoilGasData& w = Open();
    FlexGrid& g = *w.Grid1;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Strativa, Soil Gas Data"));
    EXPECT_FALSE(main().isVisible()) << "opened from the main window, mode 0 hides it";
    EXPECT_EQ(Find<QLabel>(&w, "Label1")->text(), QStringLiteral("F2(Edit)"));
    EXPECT_EQ(w.CmdFixedRows->text(), QStringLiteral("Fixed Cols"));
    EXPECT_EQ(g.Rows(), 52);
    EXPECT_EQ(g.Cols(), 13);
    EXPECT_EQ(g.TextMatrix(51, 0), QStringLiteral("51"));
    EXPECT_EQ((QStringList{g.TextMatrix(3, 1), g.TextMatrix(3, kReceptors), g.TextMatrix(3, 3), g.TextMatrix(3, kX),
                           g.TextMatrix(3, kBenzene), g.TextMatrix(3, 11), g.TextMatrix(3, kStaticWater)}),
              (QStringList{"SG-A1", "Bldg 3", "01/01/2019", "110", "30", "95.00", "N"}));
    EXPECT_EQ(g.ColAlignment(kReceptors), GridAlign::Left);
    EXPECT_EQ(g.ColAlignment(1), GridAlign::Center);
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{1, 1}));
    EXPECT_FALSE(UserCloses(&w)) << "the close box does nothing";
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_TRUE(w.isVisible());

    // OK/Back of what was loaded stores it again as it was, and shows the main window.
    const SiteData before = site();
    Trigger(&w, "mnuOKBack");
    EXPECT_EQ(SingleInstance<LSoilGasData>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(site() == before);

    // Any other mode leaves the main window as it is, opening and closing.
    std::int16_t mode = 1;
    ASSERT_TRUE(SingleInstance<LSoilGasData>::Get().StartUp(mode));
    EXPECT_TRUE(main().isVisible());
    main().hide();
    Trigger(SingleInstance<LSoilGasData>::Loaded(), "mnuOKBack");
    EXPECT_EQ(SingleInstance<LSoilGasData>::Loaded(), nullptr);
    EXPECT_FALSE(main().isVisible());
}

// A long stored text widens its column on opening, past three times its design width where
// the window has the room, and the grid grows with its columns to the window's room: every
// cell whole, every column in view, none behind a scroll bar.
TEST_F(SoilGasWindowTest, TheGridGrowsWithItsColumnsWhereTheWindowHasRoom)
{
    site() = ReportSite();  // SG-1 was taken for four structures around the tank pit
    Processing::RecomputeAfterLoad(CurrentProject());
    LSoilGasData& w = Open();
    FlexGrid& g = *w.Grid1;
    EXPECT_GT(g.ColWidth(kReceptors), 3 * 1200) << "the column widened to the stored texts";
    EXPECT_EQ(ClippedCaptions(&w), std::vector<std::string>{});
    EXPECT_EQ(g.MainView()->horizontalScrollBar()->maximum(), 0) << "every column in view";
    EXPECT_LT(g.geometry().right(), g.parentWidget()->width());
}

// A double quote is kept in the two free-text columns, typed or through the edit box, and
// stored as two apostrophes; in every other column it is refused.
TEST_F(SoilGasWindowTest, DoubleQuotesGoIntoTheFreeTextsOnlyAndAreStoredAsApostrophes)
{
    LSoilGasData& w = Open();
    FlexGrid& g = *w.Grid1;
    TypeRow(
        g, 2,
        {"sg\"1", "\"A\" wing", "3/5/2019", "1\"00.50", "-20", "1500", "<0.5", "850", "851", "830.5", "845.5", "n"});
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{3, 1})) << "Tab from the last column wraps";
    EXPECT_EQ(
        (QStringList{g.TextMatrix(2, 1), g.TextMatrix(2, kReceptors), g.TextMatrix(2, kX), g.TextMatrix(2, kBenzene)}),
        (QStringList{"sg\"1", "\"A\" wing", "100.50", "1,500"}));

    // The edit box keeps a double quote while it edits column 1 or 2 only.
    struct Case {
        int col;
        QString shown;
    };
    for (const Case& c : {Case{1, "sg\"1\""}, Case{kReceptors, "\"A\" wing\""}, Case{kX, "100.50"}}) {
        SCOPED_TRACE(c.col);
        g.Select(2, c.col);
        Press(g, Qt::Key_F2);
        ASSERT_TRUE(w.txtEdit->isEnabled());
        w.txtEdit->end(false);
        SendKey(w.txtEdit, Qt::Key_QuoteDbl, QStringLiteral("\""));
        SendKey(w.txtEdit, Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(g.TextMatrix(2, c.col), c.shown);
    }

    Trigger(&w, "mnuOKBack");
    EXPECT_TRUE(Texts().isEmpty());
    ASSERT_EQ(site().NumSoilGasSamples, 1);
    const SoilGasSample& s = site().SoilGasSamples[1];
    EXPECT_EQ(s.SampleID, QStringLiteral("sg''1''"));
    EXPECT_EQ(s.ReceptorsEvaluated, QStringLiteral("''A'' wing''"));
    EXPECT_EQ(s.X.Text, QStringLiteral("100.5"));
    EXPECT_EQ(s.SampleKey, QStringLiteral("SG''1''03/05/2019100.5-20845.501,500<0.50"));
}

TEST_F(SoilGasWindowTest, CtrlVPastesABlockAndTheGridGrows)
{
    LSoilGasData& w = Open();
    FlexGrid& g = *w.Grid1;
    w.activateWindow();
    g.SetFocus();
    clipboard_.SetText(QStringLiteral("SG-9\tBldg \"B\"\r\nSG-10\t\r\n"));
    g.Select(51, 1);
    SendKey(g.MainView(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(g.Rows(), 53);
    EXPECT_EQ(
        (QStringList{g.TextMatrix(51, 1), g.TextMatrix(51, kReceptors), g.TextMatrix(52, 1), g.TextMatrix(52, 0)}),
        (QStringList{"SG-9", "Bldg ''B''", "SG-10", "52"}))
        << "a pasted double quote becomes two apostrophes at once";
    // A block that runs past the last column is refused whole.
    g.Select(5, kStaticWater);
    SendKey(g.MainView(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(Texts(), QStringList{"A column to be pasted exceeds the number of columns in the grid."});
    EXPECT_EQ(g.TextMatrix(5, kStaticWater), QString());
}

// Sort stores the grid as it stands and shows it by location and date: the second sample 10
// ft from a location's first joins it, one 11 ft away starts a location of its own. Cancel
// afterwards drops only what was typed after the Sort.
TEST_F(SoilGasWindowTest, SortGroupsByLocationAndCancelKeepsWhatSortStored)
{
    SetUpSite();
    LSoilGasData& w = Open();
    FlexGrid& g = *w.Grid1;
    w.CmdFixedRows_Click();
    g.Select(1, kToluene);
    Type(g, QStringLiteral("3"));
    dialogs_.AnswerMessage(MsgResult::Cancel);
    w.cmdSort_Click();
    Texts();
    EXPECT_EQ(site().SoilGasSamples[1].ConcText[2], QStringLiteral("<1")) << "Cancel stores nothing";
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("SG-A2"));

    dialogs_.AnswerMessage(MsgResult::OK);
    w.cmdSort_Click();
    const std::vector<MessageRequest> sort = dialogs_.TakeMessages();
    ASSERT_EQ(sort.size(), 1u);
    EXPECT_EQ(sort[0].text, QStringLiteral("The data will be sorted by location and date."));
    EXPECT_EQ(sort[0].title, QStringLiteral("Sort the Data"));
    EXPECT_EQ(sort[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(sort[0].defaultButton, 0);
    EXPECT_EQ(Column(g, 1, 5), (QStringList{"SG-A1", "SG-A2", "SG-C1", "SG-C2", ""}));
    EXPECT_EQ(Column(g, kReceptors, 4), (QStringList{"Bldg 3", "Bldg 1", "Bldg 2", "Bldg 4"}));
    EXPECT_EQ(g.TextMatrix(2, kToluene), QStringLiteral("3"));
    EXPECT_EQ((std::tuple{g.FixedCols(), w.FixedColsState(), w.CmdFixedRows->text(), g.Row(), g.Col()}),
              (std::tuple{1, std::int16_t{0}, QStringLiteral("Fix Cols"), 1, 1}));
    EXPECT_EQ(CurrentProject().derived.NumSoilGasLocations, 3);
    // The list keeps the grid's order of before the Sort.
    EXPECT_EQ(site().SoilGasSamples[1].SampleID, QStringLiteral("SG-A2"));
    EXPECT_EQ(site().SoilGasSamples[1].ConcText[2], QStringLiteral("3"));
    const SiteData sorted = site();

    g.Select(1, kBenzene);
    Type(g, QStringLiteral("99"));
    dialogs_.AnswerMessage(MsgResult::No);
    w.mnuCancel_Click();
    const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Would you like to ignore your changes and exit the Soil Gas Data form?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Confirm"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked[0].defaultButton, 1) << "No is the default";
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(g.TextMatrix(1, kBenzene), QStringLiteral("99"));

    dialogs_.AnswerMessage(MsgResult::Yes);
    w.mnuCancel_Click();
    Texts();
    EXPECT_EQ(SingleInstance<LSoilGasData>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
    EXPECT_TRUE(site() == sorted);
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());

    // The next opening shows the stored order again.
    EXPECT_EQ(Column(*Open().Grid1, 1, 2), (QStringList{"SG-A2", "SG-C1"}));
}

// A faulty row stops OK/Back at the field tested first; a grid emptied of its rows stores an
// empty list; either way the derived data are those a fresh load computes.
TEST_F(SoilGasWindowTest, OKBackChecksInLogicalOrderAndStoresEvenAnEmptyGrid)
{
    SetUpSite();
    LSoilGasData& w = Open();
    FlexGrid& g = *w.Grid1;
    const SiteData before = site();
    g.Select(3, 8);
    Type(g, QStringLiteral("abc"));  // ground surface
    g.Select(3, kStaticWater);
    Type(g, QStringLiteral("0"));
    Trigger(&w, "mnuOKBack");
    EXPECT_EQ(Texts(), QStringList{"Invalid value. Number must be greater than 1E-12, in row 3."});
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{3, kStaticWater}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(site() == before);

    g.SetTextMatrix(3, 1, QString());
    g.SetTextMatrix(3, kX, QString());
    Trigger(&w, "mnuOKBack");
    EXPECT_EQ(Texts(), QStringList{" Missing value in row 3 "});
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{3, 1}));

    // Rows holding only the receptors evaluated miss their sample ID.
    g.SetSelection({1, 1, 4, 12});
    Press(g, Qt::Key_Delete);
    g.SetTextMatrix(7, kReceptors, QStringLiteral("Bldg 7"));
    Trigger(&w, "mnuOKBack");
    EXPECT_EQ(Texts(), QStringList{" Missing value in row 7 "});
    EXPECT_EQ((std::pair{g.Row(), g.Col()}), (std::pair{7, 1}));
    EXPECT_TRUE(site() == before);

    g.SetTextMatrix(7, kReceptors, QStringLiteral("  "));
    Trigger(&w, "mnuOKBack");
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_EQ(SingleInstance<LSoilGasData>::Loaded(), nullptr);
    EXPECT_EQ(site().NumSoilGasSamples, 0);
    EXPECT_EQ(site().SoilGasSamples.UBound(), 0);
    EXPECT_EQ(CurrentProject().derived.NumSoilGasLocations, 0);
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());
}

// OK/Back stores the rows in grid order without their empty rows and asks nothing about
// identical rows; the project file keeps every text, a comma and apostrophes included.
TEST_F(SoilGasWindowTest, OKBackStoresWhatTheProjectFileKeeps)
{
    SetUpSite();
    LSoilGasData& w = Open();
    FlexGrid& g = *w.Grid1;
    TypeRow(g, 6, {"SG-Z", "Bldg \"A\", B", "7/4/2021", "1234.5", "40.25", "<2", "n", "n", "N", "N", "12", "9.5"});
    EXPECT_EQ(g.TextMatrix(6, kX), QStringLiteral("1,234.5"));
    // The same sample once more, through the pop-up menu.
    g.SetSelection({6, 1, 6, 12});
    RightClick(g);
    g.Select(7, 1);
    RightClick(g);
    EXPECT_EQ(popups_.offered().size(), 2u);
    EXPECT_EQ(g.TextMatrix(7, kStaticWater), QStringLiteral("9.5")) << "pasted";
    for (int c = 1; c <= 12; ++c)  // an empty row between filled rows
        g.SetTextMatrix(2, c, QString());
    Trigger(&w, "mnuOKBack");
    EXPECT_TRUE(Texts().isEmpty());
    ASSERT_EQ(site().NumSoilGasSamples, 5);
    const SoilGasSample& s = site().SoilGasSamples[4];
    EXPECT_EQ((QStringList{s.SampleID, s.ReceptorsEvaluated, s.DateText, s.X.Text, s.Y.Text, s.ConcText[1],
                           s.ConcText[2], s.SampleElevation.Text, s.StaticWaterElevation.Text}),
              (QStringList{"SG-Z", "Bldg ''A'', B", "07/04/2021", "1234.5", "40.25", "<2", "N", "12.00", "9.50"}));
    EXPECT_EQ(s.RecordNumber, 4);
    EXPECT_EQ(site().SoilGasSamples[5].SampleKey, s.SampleKey);
    EXPECT_EQ(site().SoilGasSamples[2].SampleID, QStringLiteral("SG-A1"));
    EXPECT_TRUE(CurrentProject().derived == FreshDerived());

    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("gas.sva"));
    ProjectFile::SaveProject(site(), path);
    Project reloaded;
    ProjectFile::LoadProject(reloaded, path);
    EXPECT_EQ(reloaded.site.NumSoilGasSamples, 5);
    EXPECT_TRUE(reloaded.site.SoilGasSamples == site().SoilGasSamples);
    EXPECT_TRUE(reloaded.derived == CurrentProject().derived);
    FlexGrid& again = *Open().Grid1;
    EXPECT_EQ(Column(again, 1, 6), (QStringList{"SG-A2", "SG-A1", "SG-C2", "SG-Z", "SG-Z", ""}));
    EXPECT_EQ(again.TextMatrix(4, kReceptors), QStringLiteral("Bldg ''A'', B"));
    EXPECT_EQ(again.TextMatrix(4, kX), QStringLiteral("1234.5"));
}

// The screenshot goes to screenshots/ in the test's working directory.
TEST_F(SoilGasWindowTest, ScreenshotShowsEveryHeadingCellAndCaptionWhole)
{
    SetUpSite();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    LSoilGasData& w = Open();
    EXPECT_TRUE(w.grab().save(QStringLiteral("screenshots/LSoilGasData.png")));
    EXPECT_EQ(ClippedCells(*w.Grid1), std::vector<std::string>{});
    EXPECT_EQ(ClippedCaptions(&w), std::vector<std::string>{});
    const QRect screen = w.screen()->availableGeometry();
    EXPECT_LE(w.frameGeometry().right(), screen.right());
    EXPECT_LE(w.Grid1->geometry().right(), w.centralWidget()->width());
}

}  // namespace
}  // namespace strativa::test
