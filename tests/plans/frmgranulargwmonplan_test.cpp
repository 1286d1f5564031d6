// The granular monitoring plan window and its print menu, offscreen, found by name: opened
// from the main window on a granular site, the columns switched in the combo box, the
// print menu's counts, its close box that only hides it, Send To Printer writing page 22
// to a PDF, OK/Back and a failed opening.

#include "plans/frmgranulargwmonplan.h"

#include "evaluation/classcodes.h"
#include "evaluation/evalsites.h"
#include "plans/frmgrangwmonplanprtmenu.h"
#include "platform/flexgrid.h"
#include "shell/chemtypesrequired.h"
#include "support/clippedcaptions.h"
#include "support/clippedcells.h"
#include "support/combos.h"
#include "support/guifixture.h"
#include "support/pdftext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>

namespace strativa::test {
namespace {

// Index 1 is used both for the wells' series and as the combo index of the Benzene column, because
// combo item 0 is the summary.
constexpr int kBenzene = 1;

// Each test starts with the main window shown, the granular bedrock category selected, three
// Benzene wells and one drinking water well paired with a well as its T well.
class GranPlanWindowTest : public ProgramTest {
protected:
    // Granular bedrock; three wells above the protected groundwater source's Benzene level
    // (E wells), MW-1 also the T well of a drinking water well.
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The category is chosen by clicking the option button, as a user would, before any well
        // data is added.
        Find(SingleInstance<ChemTypesRequired>::Loaded(), "OptBedrockCategory_1")->click();
        Project& p = CurrentProject();
        for (int i = 1; i <= 3; ++i) {
            const int w = AddWell(p, 100.0f * static_cast<float>(i), 0);
            MWPointRecord& well = p.derived.MWPoints[w];
            // Each well gets one 500 sample. The grid later shows this blank-padded LatestText as
            // "500".
            SetSeries(well, kBenzene, {500});
            well.Chem[kBenzene].LatestText = QStringLiteral(" 500 ");
            well.Chem[kBenzene].Label = well.Label;
        }
        // Records 500 as the Benzene maximum among the derived groundwater values.
        SetGWMax(p, kBenzene, 500);
        // AppendTo adds DW-1 and raises NumDWWReceptors with it, so the count and the list stay in
        // step.
        AppendTo(site().NumDWWReceptors, site().DWWReceptors, WellReceptor(QStringLiteral("DW-1"), 0, 1000));
        site().GWIReceptorWellPairs.Redim(1);
        // One pairing makes DW-1's row in the Benzene view show role T.
        site().GWIReceptorWellPairs[1] = {site().DWWReceptors[1].Key, ReceptorType::DWW, WellRole::T, kBenzene, 100, 0};
    }

    // Returns nullptr when the window fails to open, which the last test relies on.
    FrmGranularGWMonPlan* Open()
    {
        Find(&main(), "CmdGranGWMonPlan")->click();
        return SingleInstance<FrmGranularGWMonPlan>::Loaded();
    }

    // Reads every column of the row, including column 0.
    static QStringList Row(const FlexGrid& g, int row)
    {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(row, c);
        return cells;
    }
};

TEST_F(GranPlanWindowTest, OpensOnTheSummaryAndShowsEachColumn)
{
    FrmGranularGWMonPlan* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // While the plan is shown, the main window is hidden.
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Granular Bedrock, Groundwater Monitoring Plan"));

    auto* combo = Find<QComboBox>(w, "CmboChemical");
    auto* count = Find<QLabel>(w, "LblNumWells");
    auto* grid = Find<FlexGrid>(w, "GrdMonPlan");
    EXPECT_EQ(Items(combo),
              (QStringList{"Summary, 3 wells", "Benzene, 3 wells", "Toluene, 0 wells", "Ethylbenzene, 0 wells",
                           "Xylenes, 0 wells", "TEH-Diesel, 0 wells", "TEH-Waste Oil, 0 wells"}));
    EXPECT_EQ(combo->currentIndex(), 0);
    // The count label carries a leading blank.
    EXPECT_EQ(count->text(), QStringLiteral(" 3"));
    EXPECT_EQ(grid->Cols(), 7);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 0);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Most Recent\r\nSample\r\n(ug/L)"));
    EXPECT_EQ(grid->TextMatrix(0, 6), QStringLiteral(" \r\nMinimum\r\nFrequency"));
    EXPECT_EQ(grid->ColAlignment(0), GridAlign::Left);
    EXPECT_EQ(grid->ColAlignment(2), GridAlign::Left);
    EXPECT_EQ(grid->ColAlignment(5), GridAlign::Center);
    ASSERT_EQ(grid->Rows(), 1 + 7);
    EXPECT_EQ(Row(*grid, 1), (QStringList{"MW-1", "", "", "", "", "", ""}));
    EXPECT_EQ(Row(*grid, 3), (QStringList{"", "", "DWW/DW-1/DW-1 well", "", "", "", ""}));

    // The save below does not create missing folders, so the folder is made first.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    Choose(combo, kBenzene);
    EXPECT_EQ(count->text(), QStringLiteral(" 3"));
    ASSERT_EQ(grid->Rows(), 1 + 7);
    EXPECT_EQ(Row(*grid, 1), (QStringList{"MW-1", "500", "", "", "", "", ""}));
    // The source row shows role E with a 290 target level, while DW-1 shows role T with "N/A".
    EXPECT_EQ(Row(*grid, 2), (QStringList{"", "", "PGWS/PGWS/PGWS", "L", "E", "290", "Once"}));
    EXPECT_EQ(Row(*grid, 3), (QStringList{"", "", "DWW/DW-1/DW-1 well", "L", "T", "N/A", "Annual"}));
    // Runs pending layout and paint events so the grab shows the final grid.
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QStringLiteral("screenshots/granularmonitoringplan.png")));
    EXPECT_EQ(ClippedCells(*grid), std::vector<std::string>{});
    EXPECT_EQ(ClippedCaptions(w), std::vector<std::string>{});

    // No well has Toluene, so the grid shrinks to its heading row.
    Choose(combo, 2);  // Toluene: no well
    EXPECT_EQ(count->text(), QStringLiteral(" 0"));
    EXPECT_EQ(grid->Rows(), 1);

    // The close box does nothing; OK/Back returns to the main window.
    EXPECT_FALSE(UserCloses(w));
    // UserCloses returning false means the close was refused, and the window stays up.
    EXPECT_TRUE(w->isVisible());
    Trigger(w, "mnuOKBack");
    // Runs the deferred deletions, so Loaded reports the unloaded window as gone.
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<FrmGranularGWMonPlan>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
}

TEST_F(GranPlanWindowTest, PrintMenuCountsHidesAndPrintsPage22)
{
    FrmGranularGWMonPlan* w = Open();
    ASSERT_NE(w, nullptr);
    Find(w, "CmdPrintMenu")->click();
    FrmGranGWMonPlanPrtMenu* menu = SingleInstance<FrmGranGWMonPlanPrtMenu>::Loaded();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Granular Monitoring Plan, Print Menu"));
    const char* captions[] = {"Summary (3 wells)",      "Benzene (3 wells)", "Toluene (0 wells)",
                              "Ethylbenzene (0 wells)", "Xylenes (0 wells)", "TEH-Diesel (0 wells)",
                              "TEH-Waste Oil (0 wells)"};
    for (int i = 0; i < 7; ++i) {
        // The boxes are named ChkChem_0 to ChkChem_6 in combo order, with the summary first.
        auto* box = Find<QCheckBox>(menu, QStringLiteral("ChkChem_%1").arg(i).toLatin1().constData());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromLatin1(captions[i]));
        if (i > 0) {
            // Each box must start below the bottom of the one before, so that no two captions
            // overlap.
            EXPECT_GT(box->y(), menu->Check(i - 1)->geometry().bottom()) << i;
        }
    }
    QApplication::processEvents();
    EXPECT_TRUE(menu->grab().save(QStringLiteral("screenshots/granularmonitoringplan_printmenu.png")));
    EXPECT_EQ(ClippedCaptions(menu), std::vector<std::string>{});

    // The close box and Close hide the menu; the check marks stay.
    menu->Check(0)->setChecked(true);
    menu->Check(kBenzene)->setChecked(true);
    menu->Check(2)->setChecked(true);
    // Closing only hides the menu. Clicking Print Menu again returns the same instance, with its
    // check marks kept.
    EXPECT_FALSE(UserCloses(menu));
    EXPECT_FALSE(menu->isVisible());
    Find(w, "CmdPrintMenu")->click();
    EXPECT_EQ(SingleInstance<FrmGranGWMonPlanPrtMenu>::Loaded(), menu);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(menu->Check(kBenzene)->isChecked());

    // The page goes beside the screenshots, to be looked at.
    const QString path =
        QDir(QStringLiteral("screenshots")).absoluteFilePath(QStringLiteral("granularmonitoringplan.pdf"));
    // Removing an old file first means that the exists check can only pass if this run wrote it.
    QFile::remove(path);
    // Queues the path that the next file dialog will return, so no dialog waits for a user.
    dialogs_.AnswerFile(path);
    Find(menu, "CmdSendToPrinter")->click();
    EXPECT_TRUE(menu->isVisible());  // the menu stays open
    ASSERT_TRUE(QFile::exists(path));
    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 1);
    for (const char* name : {"Granular Bedrock, Groundwater Monitoring Plan", "SVA,V-1.20,", "SUMMARY", "BENZENE",
                             "TOLUENE", "NONE", "PGWS/PGWS/PGWS", "Once"})
        EXPECT_TRUE(pages[0].contains(QString::fromLatin1(name))) << name;
    // Matches 22 only as a separate word, not as part of a longer number.
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QStringLiteral("(^|\\s)22(\\s|$)"))));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +612 x 792"))));

    Find(menu, "CmdClose")->click();
    EXPECT_FALSE(menu->isVisible());
    Trigger(w, "mnuOKBack");
    ProcessDeletes();
    // OK/Back on the plan window also unloads the print menu.
    EXPECT_EQ(SingleInstance<FrmGranGWMonPlanPrtMenu>::Loaded(), nullptr);
    EXPECT_EQ(SingleInstance<FrmGranularGWMonPlan>::Loaded(), nullptr);
}

TEST_F(GranPlanWindowTest, WithoutWellsEveryColumnCountsNone)
{
    // The reset sets the bedrock category back to Non-Granular, so granular must be chosen again
    // before the plan button is used.
    ResetProjectData(CurrentProject());
    Find(SingleInstance<ChemTypesRequired>::Loaded(), "OptBedrockCategory_1")->click();
    FrmGranularGWMonPlan* w = Open();
    ASSERT_NE(w, nullptr);
    auto* combo = Find<QComboBox>(w, "CmboChemical");
    ASSERT_EQ(combo->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(combo->itemText(i).endsWith(QStringLiteral(", 0 wells"))) << i;
        Choose(combo, i);
        EXPECT_EQ(Find<QLabel>(w, "LblNumWells")->text(), QStringLiteral(" 0"));
        EXPECT_EQ(Find<FlexGrid>(w, "GrdMonPlan")->Rows(), 1);
    }
}

TEST_F(GranPlanWindowTest, AFailedOpeningReportsAndReturnsToTheMainWindow)
{
    // The count now claims a fourth well that the list does not hold, which makes the opening
    // fail.
    CurrentProject().derived.NumMWPoints = 4;  // one well more than the list holds
    EXPECT_EQ(Open(), nullptr);
    ProcessDeletes();
    // Texts returns the messages shown. Only this error text is expected, and afterwards the main
    // window is shown again with no plan window loaded.
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Subscript out of range, 9")});
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(SingleInstance<FrmGranularGWMonPlan>::Loaded(), nullptr);
}

}  // namespace
}  // namespace strativa::test
