// The classification windows on a project opened from its file, as the main window's
// buttons open them: every member once, the overrides set by keys surviving a save and a
// reload, the saved entries that match no row dropped, and the screenshots.

#include "classwindowsite.h"
#include "evaluation/evaluationwindow.h"
#include "model/projectfile/projectfileio.h"
#include "platform/twips.h"
#include "shell/chemtypesrequired.h"
#include "shell/filehandling.h"
#include "support/guifixture.h"
#include "support/windowkeys.h"

#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

namespace strativa::test {
namespace {

// A member of the family as the tests drive it.
struct Member {
    // Object name of the main window button that opens the member.
    const char* button;
    // Object name of the window the button opens, used to find it among the top-level widgets.
    const char* window;
    // Name of the OK/Back action; the groundwater ingestion window spells it in capitals.
    const char* okBack;
    // Object name of the grid the tests type into.
    const char* grid;
    // Whether the granular bedrock option is clicked before opening; the groundwater ingestion
    // window shows its receptor grid only when it is.
    bool granular;
    int confirmCol;         // Confirm Sampling; the other user columns follow it
    int row;                // the row the tests set
    bool confirmTakesKeys;  // false where the classification sets Confirm Sampling
};

// After Confirm Sampling come the corrective action (+1), Current Risk (+2) and the last YES/NO
// column (+3), as the override test uses them.
const Member kSoilLeaching{"CmdRCGWSLGWI", "FrmGWISLGWI", "mnuOKBack", "GrdRC", false, 7, 1, true};
const Member kReceptorTypes{"CmdGWIngestion", "FrmGWIRiskClass", "mnuOKBACK", "GrdInitialClass", false, 7, 3, true};
// Same button as kReceptorTypes; the granular flag makes the window show the receptor grid
// instead.
const Member kReceptors{"CmdGWIngestion", "FrmGWIRiskClass", "mnuOKBACK", "GrdGWIReclass", true, 8, 2, true};
// Confirm Sampling here is set by the classification, so keys typed into it are ignored.
const Member kVapour{
    "CmdGWVaporRiskClass", "FrmGWVaporToEnclosedSpaceRiskClass", "mnuOKBack", "GrdRS", false, 4, 3, false};
const Member kWaterSupply{"CmdWSSWells", "FrmWSSRiskClass", "mnuOKBack", "GrdWSSRiskClass", false, 9, 2, true};
const Member kSoilVapour{"CmdSVSoilPWLRiskClass", "SVPWLRCFrm", "mnuOKBack", "Grid1", false, 8, 6, true};
const Member kMembers[] = {kSoilLeaching, kReceptorTypes, kReceptors, kVapour, kWaterSupply, kSoilVapour};

class ClassWindowsTest : public ProgramTest {
protected:
    // Each test works on a project saved from ClassWindowSite to a temporary file and read back,
    // so the windows see a site loaded from a file. Reading it must raise no dialog.
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("site.sva"));
        ProjectFile::SaveProject(ClassWindowSite(), path_);
        FileHandling::ReadProjectFile(path_);
        ASSERT_TRUE(dialogs_.TakeMessages().empty());
    }

    void SelectGranular(bool granular)
    {
        // The option is clicked on the loaded chemical types window, which sets the bedrock
        // category before a member opens.
        Find(SingleInstance<ChemTypesRequired>::Loaded(), granular ? "OptBedrockCategory_1" : "OptBedrockCategory_0")
            ->click();
    }

    // Clicks the member's button; the window it opened.
    EvaluationWindow* Open(const Member& m)
    {
        SelectGranular(m.granular);
        Find<QPushButton>(&main(), m.button)->click();
        // The opened window is the visible top-level widget with the member's name; a hidden one
        // with the same name is skipped.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(m.window) && w->isVisible()) return dynamic_cast<EvaluationWindow*>(w);
        ADD_FAILURE() << m.window << " did not open";
        return nullptr;
    }

    FlexGrid& GridOf(QWidget* window, const Member& m) { return *Find<FlexGrid>(window, m.grid); }

    void OKBack(QWidget* window, const Member& m)
    {
        Trigger(window, m.okBack);
        // Pending deletions run before the main window's visibility is checked.
        ProcessDeletes();
        EXPECT_TRUE(main().isVisible()) << m.window;
    }

    void SaveAndReload()
    {
        FileHandling::SaveProjectFile(path_);
        // The project in memory is cleared, so every value after the reload comes from the file.
        MainGlobal::ResetProjectData();
        FileHandling::ReadProjectFile(path_);
        EXPECT_TRUE(dialogs_.TakeMessages().empty());
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(ClassWindowsTest, EveryButtonOpensItsWindowInPlaceOfTheMainWindow)
{
    for (const Member& m : kMembers) {
        EvaluationWindow* w = Open(m);
        ASSERT_NE(w, nullptr);
        // The member window takes the place of the main window, which is hidden while it is open.
        EXPECT_FALSE(main().isVisible()) << m.window;
        const FlexGrid& g = GridOf(w, m);
        EXPECT_TRUE(g.isVisible()) << m.grid;
        EXPECT_GT(g.Rows(), 1) << m.grid;
        // The header after Confirm Sampling has to be the corrective action heading, which
        // confirms that confirmCol is right for each grid.
        EXPECT_EQ(g.TextMatrix(0, m.confirmCol + 1), QStringLiteral("Corrective\r\nAction(s)\r\nCompleted")) << m.grid;
        EXPECT_FALSE(UserCloses(w)) << "the close box is refused";
        OKBack(w, m);
        EXPECT_TRUE(dialogs_.messages().empty()) << m.window;
    }
}

TEST_F(ClassWindowsTest, OverridesSetByKeysSurviveASaveAndAReload)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.grid);
        QString confirmBefore;
        {
            EvaluationWindow* w = Open(m);
            ASSERT_NE(w, nullptr);
            FlexGrid& g = GridOf(w, m);
            // The Confirm text is kept for members whose classification sets it; after the reload
            // it must be unchanged.
            confirmBefore = g.TextMatrix(m.row, m.confirmCol);
            g.Select(m.row, m.confirmCol);
            Type(g, QChar(u'y'));
            g.Select(m.row, m.confirmCol + 2);
            Type(g, QChar(u'h'));
            g.Select(m.row, m.confirmCol + 3);
            Type(g, QChar(u' '));
            g.Select(m.row, m.confirmCol + 1);
            // The double quote is stored as two apostrophes and read back that way after the
            // reload.
            Type(g, QStringLiteral("Dug 3\" deep"));
            Enter(g);
            OKBack(w, m);
        }
        SaveAndReload();
        EvaluationWindow* w = Open(m);
        ASSERT_NE(w, nullptr);
        const FlexGrid& g = GridOf(w, m);
        EXPECT_EQ(g.TextMatrix(m.row, m.confirmCol), m.confirmTakesKeys ? QStringLiteral("YES") : confirmBefore);
        EXPECT_EQ(g.TextMatrix(m.row, m.confirmCol + 1), QStringLiteral("Dug 3'' deep"));
        EXPECT_EQ(g.TextMatrix(m.row, m.confirmCol + 2), QStringLiteral("H"));
        EXPECT_EQ(g.TextMatrix(m.row, m.confirmCol + 3), QStringLiteral("YES"));
        // Another row checks that the overrides stayed on their own row: the last row when the set
        // row is 1, otherwise row 1. A grid with one data row skips this check.
        const int other = m.row == 1 ? g.Rows() - 1 : 1;
        if (other != m.row) {
            EXPECT_EQ(g.TextMatrix(other, m.confirmCol + 2), QString()) << "row " << other;
            EXPECT_EQ(g.TextMatrix(other, m.confirmCol + 3), QStringLiteral("NO")) << "row " << other;
        }
        OKBack(w, m);
    }
}

// The identities of a store's entries, 1 to its upper bound.
template <class T, class Identity>
QStringList Identities(const VbArray<T>& entries, Identity identity)
{
    QStringList out;
    // The store is indexed from 1 to its upper bound.
    for (int i = 1; i <= entries.UBound(); ++i)
        out << identity(entries[i]);
    return out;
}

// Each store gets an entry that matches the member's row (Current Risk "L") and one that
// matches no row.
TEST_F(ClassWindowsTest, SavedEntriesComeBackByKeyAndUnmatchedOnesAreDroppedByOKBack)
{
    struct Case {
        Member member;
        std::function<void(SiteData&)> addEntries;
        std::function<QStringList(const SiteData&)> savedKeys;
    };
    const QString gone = QStringLiteral("GONE");
    const std::vector<Case> cases = {
        {kReceptors,
         [&](SiteData& s) {
             const ReceptorRecord& dww = s.DWWReceptors[1];
             s.GWIGranReclassUserInfo.Redim(2);
             // Keyed to the first DWW receptor; the GONE entry's label matches no receptor.
             s.GWIGranReclassUserInfo[1] = {2, dww.Key, 0, 0, 0, 0, 0, QString(), 2, 0};
             s.GWIGranReclassUserInfo[2] = {2, gone, 0, 0, 0, 0, 0, QString(), 3, 0};
         },
         [](const SiteData& s) { return Identities(s.GWIGranReclassUserInfo, [](auto& e) { return e.Label; }); }},
        {kVapour,
         [&](SiteData& s) {
             s.VaporRiskUserEntries.Redim(2);
             // Less than 0.1 ft from the receptor's ends.
             s.VaporRiskUserEntries[1] = {3, QStringLiteral("BSMT-1"), 40.05f, 10, 60, 9.95f, 0, QString(), 2, 0};
             // These coordinates are closer than the first entry's, but the entry is still dropped
             // because its label matches no receptor.
             s.VaporRiskUserEntries[2] = {3, gone, 40, 10, 60, 10, 0, QString(), 3, 0};
         },
         [](const SiteData& s) { return Identities(s.VaporRiskUserEntries, [](auto& e) { return e.Label; }); }},
        {kWaterSupply,
         [&](SiteData& s) {
             s.WSSUserRiskInfo.Redim(2);
             // 4 ft from the receptor: within 5.1 ft.
             s.WSSUserRiskInfo[1] = {
                 QStringLiteral("NDWW"), QStringLiteral("1504"), QStringLiteral("900"), QStringLiteral("NO"), QString(),
                 QStringLiteral("L"),    QStringLiteral("NO"),   QStringLiteral("NO")};
             // This DWW entry lies at 5000, 5000, far from any receptor, so it matches no row.
             s.WSSUserRiskInfo[2] = {
                 QStringLiteral("DWW"), QStringLiteral("5000"), QStringLiteral("5000"), QStringLiteral("NO"), gone,
                 QStringLiteral("H"),   QStringLiteral("NO"),   QStringLiteral("NO")};
         },
         [](const SiteData& s) {
             // A water supply entry is identified by its type and X coordinate, so GONE in another
             // field does not appear here; only the dropped entry's absence is checked.
             return Identities(s.WSSUserRiskInfo, [](auto& e) { return e.TypeKey + QLatin1Char('@') + e.X; });
         }},
        {kSoilVapour,
         [&](SiteData& s) {
             s.SVPWLUserInputs.Redim(2);
             // Keyed to the first ACSR receptor.
             s.SVPWLUserInputs[1] = {s.ACSRReceptors[1].Key, 6, QString(), 2, 0, 0};
             s.SVPWLUserInputs[2] = {gone, 6, QString(), 3, 0, 0};
             s.NumSVPWLUserInputs = 2;
         },
         [](const SiteData& s) { return Identities(s.SVPWLUserInputs, [](auto& e) { return e.Key; }); }},
    };
    for (const Case& c : cases) {
        const Member& m = c.member;
        SCOPED_TRACE(m.grid);
        c.addEntries(site());
        EvaluationWindow* w = Open(m);
        ASSERT_NE(w, nullptr);
        const FlexGrid& g = GridOf(w, m);
        // Only the member's own row shows the L from the matching entry; every other row's Current
        // Risk is blank.
        for (int r = 1; r < g.Rows(); ++r)
            EXPECT_EQ(g.TextMatrix(r, m.confirmCol + 2), r == m.row ? QStringLiteral("L") : QString()) << r;
        // OK/Back destroys the window and its grid.
        const int rows = g.Rows();
        // The QPointer becomes null once the window is deleted.
        const QPointer<EvaluationWindow> closed = w;
        OKBack(w, m);
        EXPECT_TRUE(closed.isNull());
        const QStringList keys = c.savedKeys(site());
        EXPECT_EQ(keys.size(), rows - 1) << "one entry per row";
        EXPECT_FALSE(keys.join(QLatin1Char(' ')).contains(gone)) << keys.join(QLatin1Char(' ')).toStdString();
    }
}

// The screenshots go to screenshots/ in the test's working directory.
TEST_F(ClassWindowsTest, ScreenshotsShowEveryHeadingAndClassUnclipped)
{
    struct Shot {
        const char* button;
        const char* window;
        const char* file;
        bool granular;
    };
    const Shot shots[] = {
        {"CmdPrelimPathwayEval", "FrmPrelimEval", "prelimeval", false},
        {"CmdRCGWSLGWI", "FrmGWISLGWI", "soilleaching", false},
        {"CmdGWIngestion", "FrmGWIRiskClass", "gwingestion_receptortypes", false},
        {"CmdGWIngestion", "FrmGWIRiskClass", "gwingestion_receptors", true},
        {"CmdGWVaporRiskClass", "FrmGWVaporToEnclosedSpaceRiskClass", "gwvapour", false},
        {"CmdWSSWells", "FrmWSSRiskClass", "watersupplywells", false},
        {"CmdSVSoilPWLRiskClass", "SVPWLRCFrm", "soilvapour_pwl", false},
        {"CmdDeficiencies", "FrmDeficiencies", "deficiencies", false},
    };
    // The folder is created relative to the working directory, as the files saved below expect.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.window);
        // Only the button, window and granular fields matter here; the empty grid name is not used
        // on this path.
        EvaluationWindow* w = Open({s.button, s.window, "mnuOKBack", "", s.granular, 0, 0, true});
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QStringLiteral("screenshots/%1.png").arg(QLatin1String(s.file))));
        for (FlexGrid* g : w->findChildren<FlexGrid*>()) {
            if (!g->isVisible()) continue;
            EXPECT_EQ(ClippedCells(*g), std::vector<std::string>{}) << g->objectName().toStdString();
            // A grid wider than this small screen: once more at its whole width, every column in view.
            int width = 2 * g->MainView()->frameWidth() + g->MainView()->verticalScrollBar()->sizeHint().width();
            for (int c = 0; c < g->Cols(); ++c)
                width += TwipsToPixelsX(g->ColWidth(c));
            // A grid with no horizontal scrolling is already whole in the window shot and gets no
            // second shot.
            if (g->MainView()->horizontalScrollBar()->maximum() == 0) continue;
            g->resize(width, g->height());
            // The grid scrolls back to its first non-fixed column, so the wide shot starts at the
            // left.
            g->SetLeftCol(g->FixedCols());
            QApplication::processEvents();
            EXPECT_TRUE(
                g->grab().save(QStringLiteral("screenshots/%1_%2.png").arg(QLatin1String(s.file), g->objectName())));
        }
        // OK/Back is called on the window itself, so windows outside kMembers need no action name.
        w->mnuOKBack_Click();
        ProcessDeletes();
    }
}

// The legends are read, never selected: no cell of theirs looks current or selected.
TEST_F(ClassWindowsTest, LegendGridsAreDisplayOnly)
{
    struct Legend {
        const Member& window;
        const char* grid;
    };
    const Legend legends[] = {
        {kReceptorTypes, "GrdCorrectiveActionLegend"}, {kVapour, "GrdCorrectiveActionLegend"},
        {kWaterSupply, "GrdCorrectiveActionLegend"},   {kSoilVapour, "GridSLLegend"},
        {kSoilVapour, "GridCorrectiveAction"},
    };
    for (const Legend& l : legends) {
        SCOPED_TRACE(std::string(l.window.window) + " " + l.grid);
        EvaluationWindow* w = Open(l.window);
        ASSERT_NE(w, nullptr);
        const FlexGrid& g = *Find<FlexGrid>(w, l.grid);
        // A display-only legend takes no selection, so nothing is selected after the window opens.
        EXPECT_TRUE(g.DisplayOnly());
        EXPECT_TRUE(g.MainView()->selectionModel()->selectedIndexes().isEmpty());
        OKBack(w, l.window);
    }
}

}  // namespace
}  // namespace strativa::test
