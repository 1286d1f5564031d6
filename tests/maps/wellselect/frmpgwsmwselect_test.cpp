// The monitoring-well selection window on the map site: opened from the main window, a
// selection started, well labels clicked in and out of a role, the choices stored on
// OK/Back and read back after a save and a reload, and screenshots for the eye.

#include "maps/wellselect/frmpgwsmwselect.h"
#include "maps/wellselect/wellselection.h"

#include "evaluation/classcodes.h"
#include "evaluation/gwireceptors.h"
#include "model/projectfile/projectfileio.h"
#include "platform/flexgrid.h"
#include "platform/picturebox.h"
#include "processing/pipeline.h"
#include "shell/chemtypesrequired.h"
#include "shell/projectload.h"
#include "support/guifixture.h"
#include "support/mapsite.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

constexpr std::int32_t kRed = RGB(255, 0, 0), kBlack = RGB(0, 0, 0);

class WellSelectWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        site() = MapSite();
        ASSERT_EQ(Processing::RecomputeAfterLoad(CurrentProject()), std::vector<QString>{});
        Granular();
    }

    // The general questions window's answer, which a recomputation or a load puts back.
    static void Granular()
    {
        Find(SingleInstance<ChemTypesRequired>::Loaded(), "OptBedrockCategory_1")->click();
        ASSERT_EQ(CurrentProject().site.GeneralOptions.OptBedrockCategory, 1);
    }

    FrmPGWSMWSelect* Open()
    {
        Find<QPushButton>(&main(), "CmdPGWSMWSelect")->click();
        QApplication::processEvents();
        FrmPGWSMWSelect* w = SingleInstance<FrmPGWSMWSelect>::Loaded();
        return w != nullptr && w->isVisible() ? w : nullptr;
    }

    // The first receptor of the table with the geometry (-1 the source, 0 a well, 1 a line), from 1.
    static int ReceptorOf(std::int32_t geometry)
    {
        const VbArray<GWIReceptorRecord>& table = CurrentProject().results.GWIReceptorTable;
        for (int r = 1; r <= table.UBound(); ++r)
            if (table[r].Geometry == geometry) return r;
        return 0;
    }

    static void Start(FrmPGWSMWSelect* w, int receptor, int chem, const char* command)
    {
        Find<QComboBox>(w, "CmboReceptor")->setCurrentIndex(receptor - 1);
        Find<QComboBox>(w, "CmboChemical")->setCurrentIndex(chem - 1);
        Find<QPushButton>(w, command)->click();
    }

    static void PressLabel(QLabel* label)
    {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, label->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(label, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, label->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }

    static std::int32_t Colour(const QLabel* label)
    {
        const QColor c = label->palette().color(QPalette::Active, QPalette::WindowText);
        return RGB(c.red(), c.green(), c.blue());
    }

    static const GWIReceptorRecord& Table(int r) { return CurrentProject().results.GWIReceptorTable[r]; }
};

TEST_F(WellSelectWindowTest, OpensIdleOnTheProtectedSourceAndRefusesTheCloseBox)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    auto* receptors = Find<QComboBox>(w, "CmboReceptor");
    EXPECT_EQ(receptors->count(), CurrentProject().results.GWIReceptorTable.UBound());
    EXPECT_EQ(receptors->currentText(), QStringLiteral("PGWS:PGWS"));
    auto* chems = Find<QComboBox>(w, "CmboChemical");
    ASSERT_EQ(chems->count(), 6);
    EXPECT_EQ(chems->itemText(5), QStringLiteral("TEH-Waste Oil"));
    EXPECT_EQ(Find<QLabel>(w, "LblSelectType")->text(), QStringLiteral(" Not Active "));
    EXPECT_EQ(Find<FlexGrid>(w, "GrdMWInfo")->Rows(), 2);  // filled when a selection starts
    EXPECT_EQ(w->WellLabelCount(), CurrentProject().derived.NumMWPoints);
    EXPECT_EQ(w->MapPlotted(), 0);
    EXPECT_TRUE(Find<QAction>(w, "mnuOKBack")->isEnabled());
    EXPECT_FALSE(UserCloses(w));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WellSelectWindowTest, ALabelPressTogglesTheRunningRoleAndNeverStartsAZoomBox)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    const int dww = ReceptorOf(0);
    ASSERT_GT(dww, 1);
    Start(w, dww, 1, "CmdSelectTWells");
    EXPECT_EQ(w->SelectMode(), WellRole::T);
    EXPECT_EQ(w->MapPlotted(), 1);
    EXPECT_TRUE(Find<QWidget>(w, "FraZoom")->isVisible());
    EXPECT_FALSE(Find<QWidget>(w, "FraSelectWellType")->isVisible());
    EXPECT_FALSE(Find<QAction>(w, "mnuOKBack")->isEnabled());
    EXPECT_EQ(Find<QLabel>(w, "LblSelectType")->text(), QStringLiteral(" Show/Select T Well(s), ") +
                                                            Find<QComboBox>(w, "CmboReceptor")->currentText() +
                                                            QStringLiteral(", Benzene "));
    // The grid is filled for the receptor's levels.
    auto* grid = Find<FlexGrid>(w, "GrdMWInfo");
    ASSERT_EQ(grid->Rows(), CurrentProject().derived.NumMWPoints + 1);
    EXPECT_EQ(grid->TextMatrix(1, 0), CurrentProject().derived.MWPoints[1].Label);
    EXPECT_EQ(grid->TextMatrix(1, 1),
              WellSelect::WellMark(CurrentProject().derived.MWPoints[1].Chem[1], Table(dww).TargetLevels[1]));

    QLabel* label = w->WellLabel(1);
    ASSERT_TRUE(label->isVisible());
    const ZoomBox before = w->GetZoomBox();
    PressLabel(label);
    EXPECT_EQ(Table(dww).TWellFlags(1, 1), 1);
    EXPECT_EQ(Colour(label), kRed);
    EXPECT_EQ(w->GetZoomBox(), before);
    EXPECT_FALSE(w->Picture().RubberBandVisible());
    PressLabel(label);
    EXPECT_EQ(Table(dww).TWellFlags(1, 1), 0);
    EXPECT_EQ(Colour(label), kBlack);
    PressLabel(label);
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    EXPECT_EQ(w->SelectMode(), 0);
    EXPECT_FALSE(label->isEnabled());
    EXPECT_EQ(Colour(label), kBlack);
    EXPECT_TRUE(Find<QAction>(w, "mnuOKBack")->isEnabled());
    PressLabel(label);  // no selection running: nothing changes
    EXPECT_EQ(Table(dww).TWellFlags(1, 1), 1);

    // The same well as G/Sentry well: both flags, each selection colouring by its own role.
    Start(w, dww, 1, "CmdSelectGWells");
    EXPECT_EQ(Colour(label), kBlack);
    PressLabel(label);
    EXPECT_EQ(Table(dww).GWellFlags(1, 1), 1);
    EXPECT_EQ(Table(dww).TWellFlags(1, 1), 1);
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WellSelectWindowTest, OKBackStoresThePairsThatSurviveSaveAndReload)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    const int line = ReceptorOf(1);
    ASSERT_GT(line, 1);
    Start(w, line, 2, "CmdSelectGWells");
    PressLabel(w->WellLabel(3));
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    Trigger(w, "mnuOKBack");
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<FrmPGWSMWSelect>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
    ASSERT_EQ(site().GWIReceptorWellPairs.UBound(), 1);
    const ReceptorWellPair pair = site().GWIReceptorWellPairs[1];
    EXPECT_EQ(pair.Role, WellRole::G);
    EXPECT_EQ(pair.Chemical, 2);
    EXPECT_EQ(pair.WellX, CurrentProject().derived.MWPoints[3].X);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("site.sva"));
    ProjectFile::SaveProject(site(), path);
    ASSERT_EQ(ProjectFile::LoadProject(CurrentProject(), path).messages, std::vector<QString>{});
    ASSERT_EQ(site().GWIReceptorWellPairs.UBound(), 1);
    Granular();

    w = Open();
    ASSERT_NE(w, nullptr);
    Start(w, line, 2, "CmdSelectGWells");
    EXPECT_EQ(Colour(w->WellLabel(3)), kRed);
    EXPECT_EQ(Colour(w->WellLabel(2)), kBlack);
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    Start(w, line, 2, "CmdSelectTWells");
    EXPECT_EQ(Colour(w->WellLabel(3)), kBlack);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WellSelectWindowTest, AFailedOKBackKeepsThePreviousPairs)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    Start(w, 1, 1, "CmdSelectTWells");
    PressLabel(w->WellLabel(2));
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    const VbArray<ReceptorWellPair> before = site().GWIReceptorWellPairs;
    // A well the table's flags do not cover: the store fails before it replaces anything.
    DerivedData& d = CurrentProject().derived;
    d.MWPoints.RedimPreserve(d.NumMWPoints + 1);
    ++d.NumMWPoints;
    Trigger(w, "mnuOKBack");
    ProcessDeletes();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("Subscript out of range, 9")});
    EXPECT_TRUE(site().GWIReceptorWellPairs == before);
    EXPECT_EQ(SingleInstance<FrmPGWSMWSelect>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
}

TEST_F(WellSelectWindowTest, ASiteWithoutWellsHasOneEmptyRowAndDrawsOnlyTheReceptor)
{
    site().GWSamples.Redim(0);
    site().NumGWSamples = 0;
    ASSERT_EQ(Processing::RecomputeAfterLoad(CurrentProject()), std::vector<QString>{});
    Granular();
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    auto* grid = Find<FlexGrid>(w, "GrdMWInfo");
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 0), QString());
    EXPECT_EQ(w->WellLabelCount(), 0);
    EXPECT_EQ(w->RangeBoxes()[1], (ExtentsRecord{1, 0, 100, 0, 100}));
    Start(w, ReceptorOf(0), 1, "CmdSelectTWells");
    EXPECT_EQ(w->MapPlotted(), 1);
    EXPECT_TRUE(Texts().isEmpty());
}

// The window idle and with a selection running, for the eye: screenshots/wellselect/.
TEST_F(WellSelectWindowTest, Screenshots)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    const QString folder = QStringLiteral("screenshots/wellselect");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(w->grab().save(folder + QStringLiteral("/idle.png")));
    Start(w, ReceptorOf(1), 1, "CmdSelectTWells");
    PressLabel(w->WellLabel(1));
    PressLabel(w->WellLabel(4));
    EXPECT_TRUE(w->grab().save(folder + QStringLiteral("/selecting.png")));
}

}  // namespace
}  // namespace strativa::test
