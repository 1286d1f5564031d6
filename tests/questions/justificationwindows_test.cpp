// The three justification windows as the main window's buttons open them: their place on
// the screen, the close box refused, the free-text store rule through their boxes with a
// save and a reload, the soil gas window's Cancel, the K/TDS grid, and the screenshots.

#include "model/storedtext.h"
#include "platform/twips.h"
#include "platform/windowlayout.h"
#include "shell/filehandling.h"
#include "shell/mainglobal.h"
#include "support/clippedcaptions.h"
#include "support/clippedcells.h"
#include "support/guifixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace strativa::test {
namespace {

// A text box in a window by object name, with the SiteData member it edits, reached through
// site().*text.
struct Box {
    const char* name;
    QString SiteData::*text;
};

// One window as a main-window button opens it: the object names of the button and the window, the
// caption and the text boxes.
struct Window {
    const char* button;
    const char* name;
    const char* caption;
    std::vector<Box> boxes;
    // The outer rectangle the window asks for, in twips, before it is kept inside the work area.
    std::function<QRectF()> place;
};

// Centres a twips rectangle horizontally on the full screen width, not the work area, at the given
// top.
QRectF Centred(double width, double height, double top)
{
    return {(ScreenSizeTwips().width() - width) / 2, top, width, height};
}

const std::vector<Window>& Windows()
{
    // Built once and indexed by the tests, so the order bedrock, data, soil gas must stay. Bedrock
    // takes the work area less 200 twips each way at top 50. Data takes 95 % of the work area,
    // centred on the screen height. Soil gas takes the screen less 400 by 600 at top 100.
    static const std::vector<Window> windows = {
        {"CmdBedrockJustification",
         "FrmBedrockJustification",
         "Justification for Bedrock Type",
         {{"TxtBedrockJustify", &SiteData::BedrockJustificationText}},
         [] { return Centred(WorkAreaTwips().width() - 200.0, WorkAreaTwips().height() - 200.0, 50); }},
        {"CmdTier2DataJustification",
         "FrmBedrockDataJustification",
         "Strativa, Data Justification Section",
         {{"Text1", &SiteData::BedrockDataJustificationText}},
         [] {
             const double w = 0.95 * WorkAreaTwips().width();
             const double h = 0.95 * WorkAreaTwips().height();
             return Centred(w, h, (ScreenSizeTwips().height() - h) / 2);
         }},
        {"CmdSoilGasMethods",
         "TextForTable3",
         "Soil Gas Sampling: Methods/Location (page 13)",
         {{"txtbox1", &SiteData::SoilGasSamplingMethods}, {"txtbox2", &SiteData::SoilGasSampLocJustification}},
         [] { return Centred(ScreenSizeTwips().width() - 400.0, ScreenSizeTwips().height() - 600.0, 100); }},
    };
    return windows;
}

// The window's outer rectangle: its frame included.
QRect Outer(const QWidget& window)
{
    // pos() of a top-level widget is the corner of its frame, so growing the client size by the
    // frame margins gives the outer rectangle compared with the placement.
    return QRect(window.pos(), window.size().grownBy(WindowMetrics::FrameMargins(&window)));
}

class JustificationWindowsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // Each test gets its own temporary directory for the project file.
        path_ = dir_.filePath(QStringLiteral("site.sva"));
    }

    // Clicks the button, then looks for a visible top-level widget with the window's name. It
    // returns null and records a failure if none opened, so callers ASSERT_NE before use.
    WorkingWindow* Open(const Window& w)
    {
        Find<QPushButton>(&main(), w.button)->click();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(w.name) && top->isVisible())
                return qobject_cast<WorkingWindow*>(top);
        ADD_FAILURE() << w.name << " did not open";
        return nullptr;
    }

    QPlainTextEdit* BoxOf(QWidget* window, const Box& b) { return Find<QPlainTextEdit>(window, b.name); }

    // Closing deletes the window later, so pending deletes are processed before a QPointer can
    // show it gone.
    void OKBack(QWidget* window)
    {
        Trigger(window, "mnuOKBack");
        ProcessDeletes();
    }

    // Round-trips the project through a file so that stored texts come back from disk. Any message
    // from saving or reading fails the test.
    void SaveAndReload()
    {
        FileHandling::SaveProjectFile(path_);
        MainGlobal::ResetProjectData();
        FileHandling::ReadProjectFile(path_);
        EXPECT_TRUE(dialogs_.TakeMessages().empty());
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(JustificationWindowsTest, EachButtonOpensItsWindowSizedFromTheScreenInPlaceOfTheMainWindow)
{
    // The work area, in pixels, that the placement is fitted within.
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        WorkingWindow* window = Open(w);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(main().isVisible());
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(w.caption));

        const QRectF t = w.place();
        // The twips rectangle is converted per axis, then fitted within the work area; the 1 pixel
        // tolerance absorbs rounding.
        const QRect expected = WindowMetrics::FitWithin(QRect(TwipsToPixelsX(t.left()), TwipsToPixelsY(t.top()),
                                                              TwipsToPixelsX(t.width()), TwipsToPixelsY(t.height())),
                                                        work);
        const QRect outer = Outer(*window);
        EXPECT_NEAR(outer.left(), expected.left(), 1);
        EXPECT_NEAR(outer.top(), expected.top(), 1);
        EXPECT_NEAR(outer.width(), expected.width(), 1);
        EXPECT_NEAR(outer.height(), expected.height(), 1);

        // Every control inside the client area, one below the other, each label high enough
        // for its wrapped text.
        QWidget* client = window->centralWidget();
        int bottom = -1;
        // Direct children are checked in the order findChildren gives them, each starting no
        // higher than the bottom of the one before.
        for (QWidget* c : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(c->objectName().toStdString());
            EXPECT_TRUE(client->rect().contains(c->geometry())) << c->geometry().bottom() << " " << client->height();
            EXPECT_GE(c->y(), bottom);
            bottom = c->geometry().bottom();
            if (auto* label = qobject_cast<QLabel*>(c); label && label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            }
        }
        // A window with one box starts with the focus in it.
        if (w.boxes.size() == 1) {
            EXPECT_EQ(window->focusWidget(), BoxOf(window, w.boxes[0]));
        }

        // The close box is refused; OK/Back returns to the main window and unloads this one.
        EXPECT_FALSE(UserCloses(window));
        EXPECT_TRUE(window->isVisible());
        const QPointer<WorkingWindow> closed = window;
        OKBack(window);
        EXPECT_TRUE(closed.isNull());
        EXPECT_TRUE(main().isVisible());
    }
}

TEST_F(JustificationWindowsTest, TextsAreStoredByTheFreeTextRuleAndSurviveSaveAndReload)
{
    struct Case {
        const char* what;
        QString typed;
        QString stored;
    };
    // Double quotes become two single quotes and LF becomes CR LF. Blanks after the last line
    // break are dropped, while those inside lines stay. A text of only blanks, tabs and line
    // breaks is stored empty.
    const Case cases[] = {
        {"double quotes, line breaks, trailing blanks", QStringLiteral("He said \"no\"  \n\n  line 3 \n\n   "),
         QStringLiteral("He said ''no''  \r\n\r\n  line 3 \r\n\r\n")},
        {"only blanks, tabs and line breaks", QStringLiteral(" \n\t \n  "), QString()},
        {"empty", QString(), QString()},
        {"a tab and leading blanks stay", QStringLiteral("\t  indented"), QStringLiteral("\t  indented")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const Window& w : Windows()) {
            SCOPED_TRACE(w.name);
            // A prior value in every box shows that the typed text replaced it, even when the
            // stored result is empty.
            for (const Box& b : w.boxes)
                site().*b.text = QStringLiteral("before");
            WorkingWindow* window = Open(w);
            ASSERT_NE(window, nullptr);
            for (const Box& b : w.boxes)
                BoxOf(window, b)->setPlainText(c.typed);
            OKBack(window);
            for (const Box& b : w.boxes)
                EXPECT_EQ(site().*b.text, c.stored) << b.name;
        }
    }

    // Stored CR LF shows as line breaks, and a text left as it was is stored as it was.
    int k = 0;
    // Each box gets a distinct numbered text, with k counting across all windows.
    for (const Window& w : Windows())
        for (const Box& b : w.boxes)
            site().*b.text = QStringLiteral("Box %1: ''quoted''\r\n\r\nlast line").arg(++k);
    SaveAndReload();
    k = 0;
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        WorkingWindow* window = Open(w);
        ASSERT_NE(window, nullptr);
        for (const Box& b : w.boxes) {
            const QString stored = QStringLiteral("Box %1: ''quoted''\r\n\r\nlast line").arg(++k);
            EXPECT_EQ(site().*b.text, stored);
            // The box shows the CR LF pairs as plain line breaks, giving three blocks.
            EXPECT_EQ(BoxOf(window, b)->toPlainText(), QStringLiteral("Box %1: ''quoted''\n\nlast line").arg(k));
            EXPECT_EQ(BoxOf(window, b)->blockCount(), 3);
        }
        OKBack(window);
        // Rewinds k to this window's first box so the same numbers are checked after OK/Back
        // stores the untouched texts.
        k -= static_cast<int>(w.boxes.size());
        for (const Box& b : w.boxes)
            EXPECT_EQ(site().*b.text, QStringLiteral("Box %1: ''quoted''\r\n\r\nlast line").arg(++k));
    }
}

TEST_F(JustificationWindowsTest, SoilGasCancelAsksAndDropsTheEditsOnlyOnYes)
{
    // The soil gas window, which has two boxes.
    const Window& w = Windows()[2];
    site().SoilGasSamplingMethods = QStringLiteral("methods");
    site().SoilGasSampLocJustification = QString();
    WorkingWindow* window = Open(w);
    ASSERT_NE(window, nullptr);
    BoxOf(window, w.boxes[0])->setPlainText(QStringLiteral("new \"methods\""));
    BoxOf(window, w.boxes[1])->setPlainText(QStringLiteral("new locations"));

    // No, the default (what Enter answers), keeps the window open with both edits.
    dialogs_.AnswerMessage(MsgResult::No);
    Trigger(window, "mnuCancel");
    const std::vector<MessageRequest> asked = dialogs_.TakeMessages();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, QStringLiteral("Would you like to ignore your changes and exit this form?"));
    EXPECT_EQ(asked[0].title, QStringLiteral("Confirm Cancel"));
    EXPECT_EQ(asked[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked[0].defaultButton, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(BoxOf(window, w.boxes[0])->toPlainText(), QStringLiteral("new \"methods\""));
    EXPECT_EQ(BoxOf(window, w.boxes[1])->toPlainText(), QStringLiteral("new locations"));

    // Yes leaves both texts as they were.
    const QPointer<WorkingWindow> closed = window;
    // Yes closes the window without storing, so the earlier values remain, one of them empty.
    dialogs_.AnswerMessage(MsgResult::Yes);
    Trigger(window, "mnuCancel");
    EXPECT_EQ(dialogs_.TakeMessages().size(), 1u);
    // Deletion is deferred, so it is processed before the QPointer is checked.
    ProcessDeletes();
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(site().SoilGasSamplingMethods, QStringLiteral("methods"));
    EXPECT_EQ(site().SoilGasSampLocJustification, QString());

    // The next opening shows the stored texts, not the dropped edits.
    window = Open(w);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(BoxOf(window, w.boxes[0])->toPlainText(), QStringLiteral("methods"));
    EXPECT_EQ(BoxOf(window, w.boxes[1])->toPlainText(), QString());
    OKBack(window);
}

// A sample with a fixed date, position and water elevation; only K and TDS vary. X carries
// surrounding blanks to show that the grid trims them.
GWSample Well(const char* label, const char* k, const char* tds)
{
    GWSample s;
    s.Label = QString::fromLatin1(label);
    s.DateText = QStringLiteral("06/15/2004");
    s.X.Text = QStringLiteral(" 1250.5 ");
    s.Y.Text = QStringLiteral("980");
    s.StaticWaterElevation.Text = QStringLiteral("101.25");
    s.HydraulicConductivity.Text = QString::fromLatin1(k);
    s.TDS.Text = QString::fromLatin1(tds);
    return s;
}

// Replaces both the monitoring and the supply sample lists. Each count is set before its Redim.
void SetWells(SiteData& site, const std::vector<GWSample>& monitoring, const std::vector<GWSample>& supply)
{
    site.NumGWSamples = static_cast<std::int16_t>(monitoring.size());
    site.GWSamples.Redim(site.NumGWSamples);
    for (std::size_t i = 0; i < monitoring.size(); ++i)
        site.GWSamples[static_cast<int>(i) + 1] = monitoring[i];
    site.NumWSSSamples = static_cast<std::int16_t>(supply.size());
    site.WSSSamples.Redim(site.NumWSSSamples);
    for (std::size_t i = 0; i < supply.size(); ++i)
        site.WSSSamples[static_cast<int>(i) + 1] = supply[i];
}

// Texts of one column from row 1 down, skipping the fixed heading row.
std::vector<QString> Column(const FlexGrid& g, int col)
{
    std::vector<QString> texts;
    for (int r = 1; r < g.Rows(); ++r)
        texts.push_back(g.TextMatrix(r, col));
    return texts;
}

TEST_F(JustificationWindowsTest, BedrockGridShowsTheTableRebuiltAtEveryOpening)
{
    const Window& w = Windows()[0];
    WorkingWindow* window = Open(w);
    ASSERT_NE(window, nullptr);
    const FlexGrid* g = Find<FlexGrid>(window, "GrdKTDS");
    EXPECT_EQ(g->Cols(), 7);
    EXPECT_EQ(g->FixedRows(), 1);
    EXPECT_EQ(g->FixedCols(), 0);
    // With no samples the grid has a single data row reading NO DATA.
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("NO DATA"));
    const char* headings[] = {" \r\nWell/BH\r\nLabel",
                              " \r\nSample\r\nDate",
                              " \r\nX\r\n(ft)",
                              " \r\nY\r\n(ft)",
                              "Hydraulic\r\nConductivity\r\n(m/day)",
                              " \r\nTDS\r\n(mg/L)",
                              "Static\r\nGroundwater\r\nElevation(ft)"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(g->TextMatrix(0, c), QString::fromLatin1(headings[c]));
    // Three-line headings need a heading row at least 3.2 times the height of one line of text.
    EXPECT_GE(g->RowHeight(0), std::nearbyint(3.2 * WindowMetrics::TextHeight(window, QStringLiteral("B"))));
    EXPECT_EQ(ClippedCells(*g), std::vector<std::string>{});
    OKBack(window);

    // MW-2, with neither K nor TDS, gets no row. MW-3 keeps its NA K and its trimmed TDS, and the
    // supply well follows the monitoring wells.
    SetWells(site(), {Well("MW-1", "12.5", ""), Well("MW-2", "", ""), Well("MW-3", "NA", " 450 ")},
             {Well("Smith well", "0.25", "1,200")});
    // Reopening must show these samples, so the grid is rebuilt from the site data each time the
    // window opens.
    window = Open(w);
    ASSERT_NE(window, nullptr);
    g = Find<FlexGrid>(window, "GrdKTDS");
    EXPECT_EQ(Column(*g, 0), (std::vector<QString>{"MW-1", "MW-3", "Smith well"}));
    EXPECT_EQ(Column(*g, 4), (std::vector<QString>{"12.5", "NA", "0.25"}));
    EXPECT_EQ(Column(*g, 5), (std::vector<QString>{"", "450", "1,200"}));
    EXPECT_EQ(Column(*g, 2), (std::vector<QString>{"1250.5", "1250.5", "1250.5"}));
    EXPECT_EQ(ClippedCells(*g), std::vector<std::string>{});
    // The columns are 1.3 times their widest text.
    for (int c = 0; c < 7; ++c) {
        double widest = 0;
        // Heading texts in row 0 count toward the widest text.
        for (int r = 0; r < g->Rows(); ++r)
            widest = std::max(widest, WindowMetrics::TextWidth(window, g->TextMatrix(r, c)));
        EXPECT_GE(g->ColWidth(c), std::nearbyint(1.3 * widest)) << c;
    }
    OKBack(window);
}

// The screenshots go to screenshots/ in the test's working directory.
TEST_F(JustificationWindowsTest, ScreenshotsShowEveryCaptionAndCellWhole)
{
    SetWells(site(),
             {Well("MW-1", "12.5", "300"), Well("MW-2", "3.75E-02", "1,250"), Well("MW-10 (deep)", "NA", "845.5")},
             {Well("Smith residence", "0.25", "")});
    // The texts are given in stored form, with CR LF and doubled single quotes, as the free-text
    // rule leaves them.
    site().BedrockJustificationText = QStringLiteral("Granular: the K values above\r\nexceed 1 m/day.");
    site().BedrockDataJustificationText = QStringLiteral("Diesel was stored, but ''TEH'' was not analysed.");
    site().SoilGasSamplingMethods = QStringLiteral("Temporary probes at 5 ft.\r\nSummas, 1 L.");
    site().SoilGasSampLocJustification = QStringLiteral("Probes ring the former tank pit.");
    // Made relative to the working directory; mkpath also succeeds when the directory already
    // exists.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    for (const Window& w : Windows()) {
        SCOPED_TRACE(w.name);
        WorkingWindow* window = Open(w);
        ASSERT_NE(window, nullptr);
        // Lets pending layout and paint events run before the grab, so the image shows the final
        // layout.
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QStringLiteral("screenshots/%1.png").arg(QLatin1String(w.name))));
        // ClippedCaptions and ClippedCells list anything cut off, and both lists must be empty.
        EXPECT_EQ(ClippedCaptions(window), std::vector<std::string>{});
        for (const FlexGrid* g : window->findChildren<FlexGrid*>())
            EXPECT_EQ(ClippedCells(*g), std::vector<std::string>{}) << g->objectName().toStdString();
        OKBack(window);
    }
}

}  // namespace
}  // namespace strativa::test
