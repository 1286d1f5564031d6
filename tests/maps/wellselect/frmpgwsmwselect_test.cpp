// The monitoring-well selection window on the map site: opened from the main window, a
// selection started, well labels clicked in and out of a role, the choices stored on
// OK/Back and read back after a save and a reload, and screenshots for the eye.

#include "maps/wellselect/frmpgwsmwselect.h"
#include "maps/wellselect/welllabellayer.h"
#include "maps/wellselect/wellselection.h"

#include "contour/transforms.h"
#include "evaluation/classcodes.h"
#include "evaluation/gwireceptors.h"
#include "model/projectfile/projectfileio.h"
#include "model/receptors.h"
#include "platform/flexgrid.h"
#include "platform/picturebox.h"
#include "processing/pipeline.h"
#include "processing/samplesites.h"
#include "shell/chemtypesrequired.h"
#include "shell/projectload.h"
#include "support/clippedcaptions.h"
#include "support/guifixture.h"
#include "support/mapsite.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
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

    // A left click on well i's label, near its top-left corner.
    static void PressLabel(FrmPGWSMWSelect* w, int i)
    {
        ClickAt(w->Picture(), w->WellLabels().Rect(i).topLeft() + QPoint(2, 2));
    }

    static std::int32_t Colour(FrmPGWSMWSelect* w, int i) { return w->WellLabels().Colour(i); }

    static const GWIReceptorRecord& Table(int r) { return CurrentProject().results.GWIReceptorTable[r]; }

    // Where the drawing puts well i's label: its top-left corner below and right of the
    // well's circle, in the picture's pixels.
    static QPoint LabelCorner(FrmPGWSMWSelect* w, int i)
    {
        const MWPointRecord& well = CurrentProject().derived.MWPoints[i];
        const ScreenPlot::PointPlace place =
            ScreenPlot::PlaceOf(w->Picture().Picture(), w->GetScreenTransform(), well.X, well.Y);
        EXPECT_TRUE(place.Inside) << "well " << i;
        return w->Picture().ScaleToWidget(place.X + 25, place.Y + 50).toPoint();
    }

    // A mouse event at a point of the picture, sent as the window system sends it: to the
    // widget there, or to `grab`, the widget that took the press that began a drag.
    static void Mouse(PictureBox& picture, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                      Qt::MouseButtons held, QWidget* grab = nullptr)
    {
        QWidget* target = grab != nullptr ? grab : picture.childAt(at);
        if (target == nullptr) target = &picture;
        const QPointF local = target->mapFrom(&picture, QPointF(at));
        QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    // A left click at a point of the picture.
    static void ClickAt(PictureBox& picture, const QPoint& at)
    {
        QWidget* pressed = picture.childAt(at);
        Mouse(picture, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Mouse(picture, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, pressed);
    }

    // A drag with the left button from one point of the picture to another.
    static void DragFromTo(PictureBox& picture, const QPoint& from, const QPoint& to)
    {
        QWidget* pressed = picture.childAt(from);
        if (pressed == nullptr) pressed = &picture;
        Mouse(picture, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        Mouse(picture, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, pressed);
        Mouse(picture, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, pressed);
    }

    // Well i's label as a plain text label draws it over a white ground: the well's label in
    // the picture's font, its text in `colour` while enabled, in the disabled colour while not.
    static QImage PlainLabel(FrmPGWSMWSelect* w, int i, std::int32_t colour, bool enabled)
    {
        QLabel label(CurrentProject().derived.MWPoints[i].Label);
        label.setFont(w->Picture().font());
        QPalette palette = w->Picture().palette();
        const QColor c(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        palette.setColor(QPalette::Active, QPalette::WindowText, c);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, c);
        label.setPalette(palette);
        label.setEnabled(enabled);
        label.adjustSize();
        QImage image(label.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    // Whether the picture as shown has `expected` at well i's label, compared wherever the
    // map under the label is blank (so not where the well's circle lies). An empty
    // `expected` asks that nothing is drawn there.
    static bool ShowsAtLabel(FrmPGWSMWSelect* w, int i, const QImage& expected, QSize size = {})
    {
        const QImage shown = w->Picture().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& map = w->Picture().Image();
        const QPoint corner = LabelCorner(w, i);
        if (!expected.isNull()) size = expected.size();
        int compared = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QPoint at = corner + QPoint(x, y);
                if (!map.rect().contains(at) || QColor(map.pixel(at)) != Qt::white) continue;
                const QRgb want = expected.isNull() ? qRgb(255, 255, 255) : expected.pixel(x, y);
                if (shown.pixel(at) != want) return false;
                ++compared;
            }
        return compared > size.width() * size.height() / 2;
    }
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

    const WellLabelLayer& labels = w->WellLabels();
    ASSERT_TRUE(labels.IsShown(1));
    const ZoomBox before = w->GetZoomBox();
    PressLabel(w, 1);
    EXPECT_EQ(Table(dww).TWellFlags(1, 1), 1);
    EXPECT_EQ(Colour(w, 1), kRed);
    EXPECT_EQ(w->GetZoomBox(), before);
    EXPECT_FALSE(w->Picture().RubberBandVisible());
    PressLabel(w, 1);
    EXPECT_EQ(Table(dww).TWellFlags(1, 1), 0);
    EXPECT_EQ(Colour(w, 1), kBlack);
    PressLabel(w, 1);
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    EXPECT_EQ(w->SelectMode(), 0);
    EXPECT_FALSE(labels.IsEnabled(1));
    EXPECT_EQ(Colour(w, 1), kBlack);
    EXPECT_TRUE(Find<QAction>(w, "mnuOKBack")->isEnabled());
    PressLabel(w, 1);  // no selection running: nothing changes
    EXPECT_EQ(Table(dww).TWellFlags(1, 1), 1);

    // The same well as G/Sentry well: both flags, each selection colouring by its own role.
    Start(w, dww, 1, "CmdSelectGWells");
    EXPECT_EQ(Colour(w, 1), kBlack);
    PressLabel(w, 1);
    EXPECT_EQ(Table(dww).GWellFlags(1, 1), 1);
    EXPECT_EQ(Table(dww).TWellFlags(1, 1), 1);
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WellSelectWindowTest, TheLabelsAreDrawnAtTheirWellsAsPlainTextLabelsInTheColoursOfTheSelection)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    const int wells = CurrentProject().derived.NumMWPoints;
    ASSERT_GE(wells, 4);
    const int dww = ReceptorOf(0);
    Start(w, dww, 1, "CmdSelectTWells");
    ClickAt(w->Picture(), LabelCorner(w, 2) + QPoint(3, 3));
    ASSERT_EQ(Table(dww).TWellFlags(2, 1), 1);
    for (int i = 1; i <= wells; ++i) {
        const QImage plain = PlainLabel(w, i, i == 2 ? kRed : kBlack, true);
        EXPECT_TRUE(ShowsAtLabel(w, i, plain)) << "well " << i;
        // A press reaches the label wherever a plain text label would take it.
        EXPECT_EQ(w->WellLabels().Rect(i), QRect(LabelCorner(w, i), plain.size())) << "well " << i;
    }

    // Done leaves every label disabled; the well is black in the other role's selection.
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    for (int i = 1; i <= wells; ++i)
        EXPECT_TRUE(ShowsAtLabel(w, i, PlainLabel(w, i, kBlack, false))) << "well " << i << " after Done";
    Start(w, dww, 1, "CmdSelectGWells");
    EXPECT_TRUE(ShowsAtLabel(w, 2, PlainLabel(w, 2, kBlack, true)));
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WellSelectWindowTest, NoLabelIsDrawnBeforeASelectionDrawsTheMap)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    const QImage shown = w->Picture().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage blank(shown.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(shown, blank);
}

TEST_F(WellSelectWindowTest, APressOnALabelStaysWithItAndEveryOtherGoesOnToTheMap)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    const int line = ReceptorOf(1);
    Start(w, line, 3, "CmdSelectTWells");
    PictureBox& picture = w->Picture();
    auto* readout = Find<QLineEdit>(w, "XYLOCText");
    const QPoint onLabel = LabelCorner(w, 3) + QPoint(8, 3);
    const QPoint offLabels = LabelCorner(w, 3) + QPoint(-30, -30);
    const ZoomBox none = w->GetZoomBox();

    // A press on a label is the label's click and goes no further; a move over a label with
    // no button held leaves the read-out as it was.
    ClickAt(picture, onLabel);
    EXPECT_EQ(Table(line).TWellFlags(3, 3), 1);
    EXPECT_EQ(w->GetZoomBox(), none);
    Mouse(picture, QEvent::MouseMove, offLabels, Qt::NoButton, Qt::NoButton);
    const QString offText = readout->text();
    EXPECT_FALSE(offText.isEmpty());
    Mouse(picture, QEvent::MouseMove, onLabel, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(readout->text(), offText);

    // A drag that starts on a label reaches neither the zoom box nor the read-out.
    DragFromTo(picture, onLabel, offLabels);
    EXPECT_EQ(Table(line).TWellFlags(3, 3), 0);
    EXPECT_EQ(w->GetZoomBox(), none);
    EXPECT_FALSE(picture.RubberBandVisible());
    EXPECT_EQ(readout->text(), offText);

    // A drag that starts beside the labels draws the zoom box, over a label too, and toggles
    // nothing.
    DragFromTo(picture, offLabels, onLabel);
    EXPECT_EQ(Table(line).TWellFlags(3, 3), 0);
    EXPECT_NE(w->GetZoomBox(), none);
    EXPECT_TRUE(picture.RubberBandVisible());
    EXPECT_NE(readout->text(), offText);

    // After Done a press on a label toggles nothing and still goes no further.
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    const ZoomBox drawn = w->GetZoomBox();
    ClickAt(picture, onLabel);
    EXPECT_EQ(Table(line).TWellFlags(3, 3), 0);
    EXPECT_EQ(w->GetZoomBox(), drawn);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WellSelectWindowTest, OKBackStoresThePairsThatSurviveSaveAndReload)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    const int line = ReceptorOf(1);
    ASSERT_GT(line, 1);
    Start(w, line, 2, "CmdSelectGWells");
    PressLabel(w, 3);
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
    EXPECT_EQ(Colour(w, 3), kRed);
    EXPECT_EQ(Colour(w, 2), kBlack);
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    Start(w, line, 2, "CmdSelectTWells");
    EXPECT_EQ(Colour(w, 3), kBlack);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WellSelectWindowTest, AWellChosenInAClusterComesBackOnThatWellAfterSaveAndReload)
{
    // MW-20 and MW-20D, 5 ft apart, are one well at (102.5, 400); MW-21 stands 5.0 ft east
    // of it, its label over the cluster's.
    std::vector<GWSample> samples;
    for (int i = 1; i <= site().NumGWSamples; ++i)
        samples.push_back(site().GWSamples[i]);
    const double day = Day(2021, 6, 1);
    samples.push_back(WaterAt(QStringLiteral("MW-20"), day, 100, 400, {QStringLiteral("5")}));
    samples.push_back(WaterAt(QStringLiteral("MW-20D"), day, 105, 400, {QStringLiteral("3")}));
    samples.push_back(WaterAt(QStringLiteral("MW-21"), day, 107.5f, 400, {QStringLiteral("2")}));
    SetGWSamples(site(), samples);
    ASSERT_EQ(Processing::RecomputeAfterLoad(CurrentProject()), std::vector<QString>{});
    Granular();
    const DerivedData& d = CurrentProject().derived;
    const int cluster = d.NumMWPoints - 1, mw21 = d.NumMWPoints;
    ASSERT_EQ(d.MWPoints[cluster].X, 102.5f);
    ASSERT_EQ(d.MWPoints[mw21].X, 107.5f);

    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    const int dww = ReceptorOf(0);
    Start(w, dww, 1, "CmdSelectTWells");
    ASSERT_TRUE(w->Picture().rect().contains(LabelCorner(w, cluster) + QPoint(40, 3)));
    ClickAt(w->Picture(), LabelCorner(w, mw21) + QPoint(3, 3));
    ASSERT_EQ(Table(dww).TWellFlags(mw21, 1), 1);
    ASSERT_EQ(Table(dww).TWellFlags(cluster, 1), 0);
    Find<QPushButton>(w, "CmdWellSelectDone")->click();
    Trigger(w, "mnuOKBack");
    ProcessDeletes();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cluster.sva"));
    ProjectFile::SaveProject(site(), path);
    ASSERT_EQ(ProjectFile::LoadProject(CurrentProject(), path).messages, std::vector<QString>{});
    Granular();
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Table(dww).TWellFlags(mw21, 1), 1);
    EXPECT_EQ(Table(dww).TWellFlags(cluster, 1), 0);
    Trigger(w, "mnuOKBack");  // stores the pair for the well it was chosen for once more
    ProcessDeletes();
    ASSERT_EQ(site().GWIReceptorWellPairs.UBound(), 1);
    EXPECT_EQ(site().GWIReceptorWellPairs[1].WellX, 107.5f);
    EXPECT_TRUE(Texts().isEmpty());
}

TEST_F(WellSelectWindowTest, AFailedOKBackKeepsThePreviousPairs)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    Start(w, 1, 1, "CmdSelectTWells");
    PressLabel(w, 2);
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

TEST_F(WellSelectWindowTest, OKBackRefusesMoreChoicesThanAProjectKeepsAndTheWindowStaysOpen)
{
    // 200 drinking water wells more, each with a key of its own.
    SiteData& s = site();
    const ReceptorRecord first = s.DWWReceptors[1];
    s.DWWReceptors.RedimPreserve(s.NumDWWReceptors + 200);
    for (int i = 1; i <= 200; ++i) {
        ReceptorRecord& r = s.DWWReceptors[++s.NumDWWReceptors];
        r = first;
        r.Key = first.Key + QString::number(i);
        r.ShortLabel = first.ShortLabel + QString::number(i);
    }
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    // Every well chosen in both roles for every chemical of every receptor, as many clicks would.
    VbArray<GWIReceptorRecord>& table = CurrentProject().results.GWIReceptorTable;
    const int wells = CurrentProject().derived.NumMWPoints;
    auto choose = [&](int first, int last, std::int32_t flag) {
        for (int r = first; r <= last; ++r)
            for (int c = 1; c <= NumChemicals; ++c)
                for (int i = 1; i <= wells; ++i)
                    table[r].TWellFlags(i, c) = table[r].GWellFlags(i, c) = flag;
    };
    choose(1, table.UBound(), 1);
    const int pairs = table.UBound() * NumChemicals * wells * 2;
    ASSERT_GT(pairs, 32767);
    Trigger(w, "mnuOKBack");
    ProcessDeletes();
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("6, Overflow: the T and G/Sentry well choice list would hold %1 "
                                                  "entries; a project holds at most 32,767 in a list, so nothing was "
                                                  "changed.")
                                       .arg(QLocale(QLocale::English, QLocale::UnitedStates).toString(pairs))});
    EXPECT_EQ(site().GWIReceptorWellPairs.UBound(), 0);
    ASSERT_EQ(SingleInstance<FrmPGWSMWSelect>::Loaded(), w);
    EXPECT_TRUE(w->isVisible());

    // With choices taken back the same OK/Back stores them and closes the window.
    choose(2, table.UBound(), 0);
    Trigger(w, "mnuOKBack");
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<FrmPGWSMWSelect>::Loaded(), nullptr);
    EXPECT_EQ(site().GWIReceptorWellPairs.UBound(), NumChemicals * wells * 2);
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

// With a selection running the grid shows every well of the site whole, without a scroll
// bar: the window has the room.
TEST_F(WellSelectWindowTest, TheGridShowsEveryWellWhole)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    Start(w, ReceptorOf(1), 1, "CmdSelectTWells");
    QApplication::processEvents();
    const FlexGrid* grid = Find<FlexGrid>(w, "GrdMWInfo");
    EXPECT_EQ(grid->Rows(), CurrentProject().derived.NumMWPoints + 1);
    EXPECT_EQ(ClippedCaptions(grid), std::vector<std::string>{});
}

// The receptor and chemical boxes show every entry whole, the picture right of them.
TEST_F(WellSelectWindowTest, TheListBoxesShowEveryEntryWhole)
{
    FrmPGWSMWSelect* w = Open();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    const auto* panel = Find<QGroupBox>(w, "FraSelectWellType");
    EXPECT_EQ(ClippedCaptions(panel), std::vector<std::string>{});
    EXPECT_GT(w->Picture().x(), panel->geometry().right());
    Start(w, ReceptorOf(1), 1, "CmdSelectTWells");
    QApplication::processEvents();
    EXPECT_GT(w->Picture().x(), Find<QGroupBox>(w, "FraZoom")->geometry().right());
}

// The line above the map is the one place that names the chosen chemical. Where the label is
// too narrow for the whole line (the map site's first well on a screen of 1024 by 768, where
// it runs once more; a description as long as a consultant writes on any screen), the
// receptor is shortened from its end and the whole line is the label's tooltip: the label
// shows its text whole, the role, the receptor's label and the chemical in it.
TEST_F(WellSelectWindowTest, TheSelectionLineShowsTheChemicalWholeAndShortensTheReceptor)
{
    struct Case {
        QString label, description;  // no description: the well as the map site has it
    };
    const Case cases[] = {
        {QStringLiteral("DW-1"), {}},
        {QStringLiteral("DW-3"), QStringLiteral("Private drinking water well at the Hansen farmhouse, 1450 Oak Road, "
                                                "60 ft deep and cased to 40 ft, shared with the tenant house across "
                                                "the road")},
    };
    const QString role = QStringLiteral(" Show/Select G or Sentry Well(s), "),
                  chem = QStringLiteral(", TEH-Waste Oil ");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        if (!c.description.isEmpty()) {
            ReceptorRecord well = site().DWWReceptors[1];
            well.ShortLabel = c.label;
            well.Description = c.description;
            well.X1 = well.X2 = well.X1 + 60;
            well.Key = BuildWellKey(well);
            site().DWWReceptors.RedimPreserve(++site().NumDWWReceptors);
            site().DWWReceptors[site().NumDWWReceptors] = well;
        }
        FrmPGWSMWSelect* w = Open();
        ASSERT_NE(w, nullptr);
        auto* receptors = Find<QComboBox>(w, "CmboReceptor");
        const int index = receptors->findText(c.label + QStringLiteral(":"), Qt::MatchStartsWith);
        ASSERT_GE(index, 0);
        const QString whole = role + receptors->itemText(index) + chem;
        Start(w, index + 1, 6, "CmdSelectGWells");
        const auto* line = Find<QLabel>(w, "LblSelectType");
        const QString shown = line->text();
        EXPECT_TRUE(shown.startsWith(role + c.label + QStringLiteral(":"))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(chem)) << shown.toStdString();
        EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(shown) + 2 * line->margin() + 2 * line->frameWidth(),
                  line->width())
            << shown.toStdString();
        EXPECT_EQ(line->toolTip(), shown == whole ? QString() : whole);
        Find<QPushButton>(w, "CmdWellSelectDone")->click();
        EXPECT_EQ(line->text(), QStringLiteral(" Not Active "));
        EXPECT_EQ(line->toolTip(), QString());
        Trigger(w, "mnuOKBack");
        ProcessDeletes();
    }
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
    PressLabel(w, 1);
    PressLabel(w, 4);
    EXPECT_TRUE(w->grab().save(folder + QStringLiteral("/selecting.png")));
}

}  // namespace
}  // namespace strativa::test
