// The granular receptor details window and its print menu, offscreen, on the map site with
// well choices saved for the protected groundwater source and the drinking water well:
// opened from the main window, the receptor and chemical lists, the T, G/Sentry and E grids
// with their "NONE" and "N/A" rows, the G/Sentry grid's fourth heading, the print menu that
// opening prepares and Print Menu shows (Space flips the selected cells, the close box
// hides it), and a two-page print run read back from the PDF.

#include "plans/frmgwipwlswbreceptordetails.h"

#include "evaluation/classcodes.h"
#include "evaluation/evalsites.h"
#include "evaluation/gwireceptors.h"
#include "plans/frmtgwellsprintmenu.h"
#include "processing/pipeline.h"
#include "receptorwellsite.h"
#include "shell/chemtypesrequired.h"
#include "support/clippedcaptions.h"
#include "support/combos.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/pdftext.h"
#include "support/windowkeys.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>

namespace strativa::test {
namespace {

constexpr int kBenzene = 1, kToluene = 2, kXylenes = 4;

class ReceptorDetailsTest : public ProgramTest {
protected:
    // The map site in granular bedrock. Benzene: MW-1 and MW-7 the T and G/Sentry wells of
    // the protected groundwater source, MW-4 and MW-3 those of the drinking water well DW-1.
    void MapSiteWithChoices()
    {
        site() = MapSite();
        ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
        Granular();
        const QString source = GWIngestion::kPGWSKey, dww = site().DWWReceptors[1].Key;
        site().GWIReceptorWellPairs.Redim(4);
        site().GWIReceptorWellPairs[1] = {source, ReceptorType::PGWS, WellRole::T, kBenzene, 150, 200};
        site().GWIReceptorWellPairs[2] = {source, ReceptorType::PGWS, WellRole::G, kBenzene, 75, 205};
        site().GWIReceptorWellPairs[3] = {dww, ReceptorType::DWW, WellRole::T, kBenzene, 400, 205};
        site().GWIReceptorWellPairs[4] = {dww, ReceptorType::DWW, WellRole::G, kBenzene, 310, 190};
    }
    void Granular() { Find(SingleInstance<ChemTypesRequired>::Loaded(), "OptBedrockCategory_1")->click(); }

    FrmGWIPWLSWBReceptorDetails* Open()
    {
        Find(&main(), "CmdGranBedGWReceptDetails")->click();
        return SingleInstance<FrmGWIPWLSWBReceptorDetails>::Loaded();
    }

    static QStringList Items(QComboBox* combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // The data rows of a grid, cells joined by "|".
    static QStringList Rows(const FlexGrid* g)
    {
        QStringList rows;
        for (int r = 1; r < g->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->Cols(); ++c)
                cells << g->TextMatrix(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The well's Benzene row texts as the derived data hold them.
    static QString Latest(const char* label, int chem = kBenzene)
    {
        const DerivedData& d = CurrentProject().derived;
        for (int w = 1; w <= d.NumMWPoints; ++w)
            if (d.MWPoints[w].Chem[chem].Label == QLatin1String(label)) return d.MWPoints[w].Chem[chem].LatestText;
        ADD_FAILURE() << "no well " << label;
        return {};
    }
    static QString Box(QWidget* w, const char* name) { return Find<QLineEdit>(w, name)->text(); }
};

TEST_F(ReceptorDetailsTest, OpensOnTheSourceWithBenzeneAndShowsEachReceptorsWells)
{
    MapSiteWithChoices();
    FrmGWIPWLSWBReceptorDetails* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Granular Bedrock, GW Ingestion, PWL, SWB Receptor Details"));

    auto* receptors = Find<QComboBox>(w, "CmboReceptors");
    auto* chemicals = Find<QComboBox>(w, "CmboChemical");
    EXPECT_EQ(Items(chemicals),
              (QStringList{"Benzene", "Toluene", "Ethylbenzene", "Xylenes", "TEH-Diesel", "TEH-Waste Oil"}));
    const QStringList items = Items(receptors);
    ASSERT_EQ(items.size(), CurrentProject().results.GWIReceptorTable.UBound());
    EXPECT_EQ(
        items.mid(0, 5),
        (QStringList{"PGWS / PGWS / PGWS", "DWW / DW-1 / Private drinking water well, 1420 Oak Road",
                     "NDWW / IW-1 / Irrigation well, Riverside Nursery", "PWSW / PWS-1 / City of Milford well no. 3",
                     "PWL / PWL-1 / 2-in. PVC water service, Main Street"}));
    EXPECT_EQ(receptors->currentIndex(), 0);
    EXPECT_EQ(chemicals->currentIndex(), 0);

    // The source with Benzene: its level everywhere; the E wells are the wells above 290.01
    // that are neither its T nor its G/Sentry well (MW-6, at 290, is not one).
    auto* tGrid = Find<FlexGrid>(w, "GrdTWells");
    auto* gGrid = Find<FlexGrid>(w, "GrdGWells");
    auto* eGrid = Find<FlexGrid>(w, "GrdEWells");
    EXPECT_EQ(Box(w, "TxtRisk"), QStringLiteral(" L"));
    EXPECT_EQ(Box(w, "TxtTWellTargetLevel"), QStringLiteral(" 290"));
    EXPECT_EQ(Box(w, "TxtGWellTargetLevel"), QStringLiteral(" 290"));
    EXPECT_EQ(Box(w, "TxtEWellTargetLevel"), QStringLiteral(" 290"));
    EXPECT_EQ(tGrid->TextMatrix(0, 4), QStringLiteral("Ever\r\nAbove\r\nNon-Detect?"));
    EXPECT_EQ(tGrid->TextMatrix(0, 0), QStringLiteral("Well\r\nLabel"));
    EXPECT_EQ(Rows(tGrid), QStringList{QStringLiteral("MW-1|%1|NO|NO|YES").arg(Latest("MW-1"))});
    EXPECT_EQ(gGrid->TextMatrix(0, 3), QStringLiteral(" \r\nSteady &\r\nDeclining"));
    EXPECT_EQ(Rows(gGrid), QStringList{QStringLiteral("MW-7|%1|NO|NO").arg(Latest("MW-7"))});
    QStringList eRows = Rows(eGrid);
    eRows.sort();
    EXPECT_EQ(eRows,
              (QStringList{QStringLiteral("MW-2|%1").arg(Latest("MW-2")), QStringLiteral("MW-3|%1").arg(Latest("MW-3")),
                           QStringLiteral("MW-5|%1").arg(Latest("MW-5"))}));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    QApplication::processEvents();
    EXPECT_TRUE(w->grab().save(QStringLiteral("screenshots/receptordetails.png")));
    EXPECT_EQ(ClippedCaptions(w), std::vector<std::string>{});

    // The drinking water well: "N/A" for its T and E levels and an E grid of one "N/A" row;
    // column 3 of the G/Sentry grid is the span test ("NO": no three samples at six months).
    Choose(receptors, 1);
    EXPECT_EQ(Box(w, "TxtTWellTargetLevel"), QStringLiteral(" N/A"));
    EXPECT_EQ(Box(w, "TxtEWellTargetLevel"), QStringLiteral("N/A"));
    EXPECT_EQ(Rows(eGrid), QStringList{QStringLiteral("N/A|")});
    EXPECT_EQ(gGrid->TextMatrix(0, 3), QStringLiteral("3 Samples\r\n@ 6 Months\r\n<=TL"));
    EXPECT_EQ(Rows(tGrid), QStringList{QStringLiteral("MW-4|%1|NO|NO|YES").arg(Latest("MW-4"))});
    EXPECT_EQ(Rows(gGrid), QStringList{QStringLiteral("MW-3|%1|NO|NO").arg(Latest("MW-3"))});

    // The public water supply well reads the span test too; with no wells chosen both of
    // its grids show "NONE". The plastic water line is back to steady and declining.
    Choose(receptors, 3);
    EXPECT_EQ(gGrid->TextMatrix(0, 3), QStringLiteral("3 Samples\r\n@ 6 Months\r\n<=TL"));
    EXPECT_EQ(Rows(tGrid), QStringList{QStringLiteral("NONE||||")});
    EXPECT_EQ(Rows(gGrid), QStringList{QStringLiteral("NONE|||")});
    Choose(receptors, 4);
    EXPECT_EQ(gGrid->TextMatrix(0, 3), QStringLiteral(" \r\nSteady &\r\nDeclining"));

    // A surface water class without a Xylenes level: " N/A" in the G/Sentry box.
    Choose(receptors, 5);
    Choose(chemicals, kXylenes - 1);
    EXPECT_EQ(Box(w, "TxtGWellTargetLevel"), QStringLiteral(" N/A"));
    // The source with Toluene: no well chosen.
    Choose(receptors, 0);
    Choose(chemicals, kToluene - 1);
    EXPECT_EQ(Rows(tGrid), QStringList{QStringLiteral("NONE||||")});
    EXPECT_EQ(Rows(gGrid), QStringList{QStringLiteral("NONE|||")});
    EXPECT_TRUE(dialogs_.TakeMessages().empty());

    // The close box does nothing; OK/Back returns to the main window and unloads the menu.
    EXPECT_FALSE(UserCloses(w));
    EXPECT_TRUE(w->isVisible());
    Trigger(w, "mnuOKBack");
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<FrmGWIPWLSWBReceptorDetails>::Loaded(), nullptr);
    EXPECT_EQ(SingleInstance<FrmTGWellsPrintMenu>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
}

TEST_F(ReceptorDetailsTest, TheChemicalListsClickBeforeTheReceptorsExistShowsNothing)
{
    FrmGWIPWLSWBReceptorDetails& w = SingleInstance<FrmGWIPWLSWBReceptorDetails>::Get();
    w.LoadChemDDL();
    EXPECT_EQ(Find<QComboBox>(&w, "CmboChemical")->count(), 6);
    EXPECT_EQ(Find<QComboBox>(&w, "CmboReceptors")->count(), 0);
    EXPECT_EQ(Box(&w, "TxtRisk"), QString());
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    w.Unload();
    ProcessDeletes();
}

TEST_F(ReceptorDetailsTest, WithoutReceptorsOrWellsTheSourceAloneShowsNone)
{
    Granular();
    FrmGWIPWLSWBReceptorDetails* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Items(Find<QComboBox>(w, "CmboReceptors")), QStringList{"PGWS / PGWS / PGWS"});
    EXPECT_EQ(Box(w, "TxtRisk"), QStringLiteral(" NSC"));
    EXPECT_EQ(Rows(Find<FlexGrid>(w, "GrdTWells")), QStringList{"NONE||||"});
    EXPECT_EQ(Rows(Find<FlexGrid>(w, "GrdGWells")), QStringList{"NONE|||"});
    EXPECT_EQ(Rows(Find<FlexGrid>(w, "GrdEWells")), QStringList{"NONE|"});
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
}

TEST_F(ReceptorDetailsTest, PrintMenuIsPreparedHiddenFlipsTheSelectedCellsAndKeepsItsMarksWhileHidden)
{
    MapSiteWithChoices();
    FrmGWIPWLSWBReceptorDetails* w = Open();
    ASSERT_NE(w, nullptr);
    FrmTGWellsPrintMenu* menu = SingleInstance<FrmTGWellsPrintMenu>::Loaded();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->isVisible());
    Trigger(w, "FrmPrintMenu");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Granular Bedrock, Monitoring Well Print Menu"));

    auto* grid = Find<FlexGrid>(menu, "GrdTGWellPrintMenu");
    const int n = CurrentProject().results.GWIReceptorTable.UBound();
    ASSERT_EQ(grid->Rows(), n + 1);
    ASSERT_EQ(grid->Cols(), 7);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedCols(), 1);
    QStringList heading;
    for (int c = 1; c < 7; ++c)
        heading << grid->TextMatrix(0, c);
    EXPECT_EQ(heading, (QStringList{"B", "T", "E", "X", "TEH-D", "TEH-WO"}));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("PGWS | PGWS | PGWS"));
    EXPECT_EQ(grid->TextMatrix(2, 0), QStringLiteral("DWW | DW-1 | Private drinking water well, 1420 Oak Road"));
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c < 7; ++c)
            ASSERT_EQ(grid->TextMatrix(r, c), QStringLiteral("NO")) << r << " " << c;

    // Space flips each selected cell; another key or a cell of another text changes nothing
    // else, and a blank-padded "NO" reads as "NO".
    grid->SetTextMatrix(1, 2, QStringLiteral("YES"));
    grid->SetTextMatrix(2, 2, QStringLiteral(" NO "));
    grid->SetCurrentCell(1, 1);
    grid->SetSelection({1, 1, 2, 2});
    Type(*grid, QLatin1Char('y'));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("NO"));
    Type(*grid, QLatin1Char(' '));
    EXPECT_EQ(Rows(grid).mid(0, 2), (QStringList{"PGWS | PGWS | PGWS|YES|NO|NO|NO|NO|NO",
                                                 "DWW | DW-1 | Private drinking water well, 1420 Oak Road|YES|YES|"
                                                 "NO|NO|NO|NO"}));
    QApplication::processEvents();
    EXPECT_TRUE(menu->grab().save(QStringLiteral("screenshots/receptordetails_printmenu.png")));
    EXPECT_EQ(ClippedCaptions(menu), std::vector<std::string>{});

    // The close box and Close hide the menu; Print Menu shows it again with its marks.
    EXPECT_FALSE(UserCloses(menu));
    EXPECT_FALSE(menu->isVisible());
    Trigger(w, "FrmPrintMenu");
    EXPECT_EQ(SingleInstance<FrmTGWellsPrintMenu>::Loaded(), menu);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("YES"));
    Find(menu, "CmdClose")->click();
    EXPECT_FALSE(menu->isVisible());

    // Closing and opening the details window again starts with every cell "NO".
    Trigger(w, "mnuOKBack");
    ProcessDeletes();
    w = Open();
    ASSERT_NE(w, nullptr);
    menu = SingleInstance<FrmTGWellsPrintMenu>::Loaded();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Find<FlexGrid>(menu, "GrdTGWellPrintMenu")->TextMatrix(1, 1), QStringLiteral("NO"));
}

TEST_F(ReceptorDetailsTest, AFailedOpeningReportsAndClosesBothWindows)
{
    Granular();
    AddWell(CurrentProject(), 0, 0);
    CurrentProject().derived.NumMWPoints = 2;  // one well more than the list holds
    EXPECT_EQ(Open(), nullptr);
    ProcessDeletes();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Subscript out of range, 9")});
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(SingleInstance<FrmGWIPWLSWBReceptorDetails>::Loaded(), nullptr);
    EXPECT_EQ(SingleInstance<FrmTGWellsPrintMenu>::Loaded(), nullptr);
}

TEST_F(ReceptorDetailsTest, SendToPrinterWritesTheMarkedBlocksToOnePdfOfTwoPages)
{
    Granular();
    site().SiteInfo.LustNumber = QStringLiteral("LUST-42");
    // The drinking water well's 40 T wells: its block, estimated past what page 1 has left
    // under the source's block, takes page 2.
    ReceptorWellSite(CurrentProject(), 40);
    FrmGWIPWLSWBReceptorDetails* w = Open();
    ASSERT_NE(w, nullptr);
    Trigger(w, "FrmPrintMenu");
    FrmTGWellsPrintMenu* menu = SingleInstance<FrmTGWellsPrintMenu>::Loaded();
    ASSERT_NE(menu, nullptr);
    auto* grid = Find<FlexGrid>(menu, "GrdTGWellPrintMenu");
    grid->SetCurrentCell(kTablesSource, kBenzene);
    grid->SetSelection({kTablesSource, kBenzene, kTablesDrinkingWell, kBenzene});
    Type(*grid, QLatin1Char(' '));

    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    const QString path = QDir(QStringLiteral("screenshots")).absoluteFilePath(QStringLiteral("monitoringwells.pdf"));
    QFile::remove(path);
    dialogs_.AnswerFile(path);
    Find(menu, "cmdSendToPrinter")->click();
    EXPECT_TRUE(dialogs_.TakeMessages().empty());
    ASSERT_TRUE(QFile::exists(path));
    const QStringList pages = PdfPageTexts(path);
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        EXPECT_TRUE(page.contains(QStringLiteral("SVA,V-1.20, LUST-42")));
        EXPECT_TRUE(
            page.contains(QStringLiteral("GRANULAR BEDROCK, GW INGESTION, GW TO PWL, GW TO SWB, MONITORING WELLS")));
    }
    for (const char* text : {"PGWS / PGWS / PGWS", "Risk: L", "T Well Target Level (ug/L): 290", "E Wells", "MW-3"})
        EXPECT_TRUE(pages[0].contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(pages[0].contains(QStringLiteral("DW-1")));
    for (const char* text : {"DWW / DW-1 / DW-1 well", "T Well Target Level (ug/L): N/A", "6 months <=TL", "MW-43"})
        EXPECT_TRUE(pages[1].contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(pages[1].contains(QStringLiteral("E Wells")));
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size: +612 x 792"))));
}

}  // namespace
}  // namespace strativa::test
