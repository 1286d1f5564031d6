// The soil and groundwater plume map windows on the map site, driven through their controls:
// opening and its refusals, the chemical list and the level ticks it keeps per chemical,
// Plot and its refusals, the readout, zooming, the point labels, the two OK/Back buttons
// and the settings they keep in the project.

#include "maps/common/zoombox.h"
#include "maps/plume/plumeplot.h"
#include "model/projectfile/projectfileio.h"
#include "plumewindowfixture.h"
#include "runtime/numparse.h"
#include "shell/projectload.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

// Notes every window of the given name that is shown.
class ShowWatch : public QObject {
public:
    // The filter is installed on the whole application, so it sees the Show event of a window that
    // does not exist yet when the watch is made. The destructor removes it, so it never outlives
    // the watch.
    explicit ShowWatch(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }
    ~ShowWatch() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Matching is by objectName, so any widget of that name counts. Returning false lets every
        // event reach its target unchanged.
        if (event->type() == QEvent::Show && watched->objectName() == name_) ++shown;
        return false;
    }

private:
    QString name_;
};

// The level frame's boxes as one line: the default ticks ("x" ticked, "-" not, "n" disabled),
// then each user row's tick and text.
QString LevelBoxes(PlumeContourWindow* w)
{
    // The six default boxes give one character each, for example "x-xnnn". Each of the eight user
    // rows then adds its tick and quoted text, such as " x'2.5'". Comparing two of these strings
    // checks a chemical's whole level panel at once.
    QString s;
    for (int i = 0; i < 6; ++i) {
        auto* box = Child<QCheckBox>(w, QStringLiteral("ChkTL_%1").arg(i));
        s += !box->isEnabled() ? QLatin1Char('n') : box->isChecked() ? QLatin1Char('x') : QLatin1Char('-');
    }
    for (int j = 0; j < 8; ++j) {
        const bool ticked = Child<QCheckBox>(w, QStringLiteral("ChkUserTLs_%1").arg(j))->isChecked();
        s += QStringLiteral(" %1'%2'")
                 .arg(ticked ? QLatin1Char('x') : QLatin1Char('-'))
                 .arg(Child<QLineEdit>(w, QStringLiteral("TxtUserTLs_%1").arg(j))->text());
    }
    return s;
}

// The order is fixed, not sorted by name. RangeBoxes and the saved-range checks compare lists in
// this order.
const char* const kRangeBoxes[] = {"Text2_0", "Text2_1", "Text2_5", "Text2_2", "Text2_3", "Text2_7"};

QStringList RangeBoxes(PlumeContourWindow* w)
{
    QStringList texts;
    for (const char* name : kRangeBoxes)
        texts << Child<QLineEdit>(w, QString::fromLatin1(name))->text();
    return texts;
}

QImage PictureNow(PlumeContourWindow* w)
{
    // Converting to RGB32 lets two paints compare equal pixel for pixel, whatever format the
    // picture keeps.
    return w->Picture().Image().convertToFormat(QImage::Format_RGB32);
}

// True when a blue pixel (smoothed edges included) lies within `radius` pixels of p.
bool BlueNear(const QImage& image, QPointF p, int radius = 6)
{
    // Scans a square (2*radius+1) pixels wide, 13 by default, centred on p. Points that fall off
    // the image are skipped.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy);
            if (!image.rect().contains(q)) continue;
            const QColor c = image.pixelColor(q);
            // These thresholds accept darker or blended blues along with pure blue, and reject
            // red, white and grey.
            if (c.blue() > 150 && c.red() < 120 && c.green() < 120) return true;
        }
    return false;
}

int CountColour(const QImage& image, QColor colour)
{
    // Only exact matches count, so smoothed edge pixels of a line are not included.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) ++n;
    return n;
}

// The view window, to the bit.
void ExpectView(const MapViewExtents& v, float minX, float maxX, float minY, float maxY, const char* what)
{
    // EXPECT_EQ on floats: the view must match exactly, not just be close.
    EXPECT_EQ(v.MinX, minX) << what;
    EXPECT_EQ(v.MaxX, maxX) << what;
    EXPECT_EQ(v.MinY, minY) << what;
    EXPECT_EQ(v.MaxY, maxY) << what;
}

TEST_F(PlumeWindowTest, OpeningIsRefusedWithoutSamplesOrAChemicalOfThreePoints)
{
    struct Case {
        const PlumeKind& kind;
        int samples;
        QString message;
    };
    const Case cases[] = {
        {kSoilPlume, 0, QStringLiteral("No Soil Sample Data has been entered. Contouring cannot be done.")},
        {kGWPlume, 0, QStringLiteral("No Groundwater Sample Data has been entered. Contouring cannot be done.")},
        // Two samples at two places: no chemical has a third point.
        {kSoilPlume, 2,
         QStringLiteral("All chemicals have less than 3 data points selected for contouring. Cannot contour. Must "
                        "first select data to use for Soil Plume Contouring.")},
        {kGWPlume, 2,
         QStringLiteral("All chemicals have less than 3 data points selected for contouring. Cannot contour. Must "
                        "first select data to use for GW Plume Contouring.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind.name << ", " << c.samples << " samples");
        LoadMapSite();
        (c.kind.map == PlumeMap::Soil ? site().NumSoilSamples : site().NumGWSamples) =
            static_cast<std::int16_t>(c.samples);
        Processing::RecomputeAfterLoad(CurrentProject());
        // Both maps get the same print settings, so the checks below show a refused opening
        // changes neither.
        const MapPrintParameters saved{"75", "10", "20", "1.5", "2", 1};
        site().SoilPlumePrintSettings = saved;
        site().GWPlumePrintSettings = saved;
        // The main window is hidden first, so seeing it visible afterwards shows the refusal
        // brought it back.
        main().hide();

        // The watch is made before Open, so even a brief show of the refused window is counted.
        ShowWatch watch(QString::fromLatin1(c.kind.map == PlumeMap::Soil ? "SoilPlumeContour" : "GWPlumeContour"));
        EXPECT_EQ(Open(c.kind), nullptr);
        EXPECT_EQ(Texts(), QStringList{c.message});
        EXPECT_EQ(watch.shown, 0) << "the window is never shown";
        EXPECT_EQ(Loaded(c.kind), nullptr);
        EXPECT_TRUE(main().isVisible());
        EXPECT_EQ(site().SoilPlumePrintSettings, saved);
        EXPECT_EQ(site().GWPlumePrintSettings, saved);
    }
}

TEST_F(PlumeWindowTest, OpensInItsSetUpColumnWithBenzeneChosen)
{
    LoadMapSite();
    for (const PlumeKind& kind : kPlumeKinds) {
        SCOPED_TRACE(kind.name);
        PlumeContourWindow* w = Open(kind);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_FALSE(main().isVisible());
        EXPECT_TRUE(Shown(w, "SSFrame4"));
        EXPECT_FALSE(Shown(w, "PlottingFrame"));
        for (const char* panel : {"TargetLevelFrame", "ContourFrame", "PrintFrame"})
            EXPECT_FALSE(Shown(w, panel)) << panel;

        auto* list = Find<QComboBox>(w, "CmboChemical");
        // Seven entries, with Benzene at index 1 chosen on opening.
        ASSERT_EQ(list->count(), 7);
        EXPECT_EQ(list->currentText(), QStringLiteral("Benzene"));
        EXPECT_EQ(w->SelectedChemical(), 1);
        EXPECT_EQ(Find<QGroupBox>(w, "TargetLevelFrame")->title(),
                  QStringLiteral("Contour Levels (%1): Benzene").arg(QLatin1String(kind.unit)));
        EXPECT_EQ(Find<QGroupBox>(w, "ContourFrame")->title(), QStringLiteral("Data Ranges: Benzene"));
        // On opening, every range box is already filled with a number.
        for (const QString& text : RangeBoxes(w))
            EXPECT_TRUE(IsNumeric(text)) << text.toStdString();

        // The two set-up panels, one at a time.
        Click(w, "cmdShowTLs");
        EXPECT_TRUE(Shown(w, "TargetLevelFrame"));
        // Showing the range panel hides the level panel, so only one set-up panel is ever open.
        Click(w, "cmdShowRange");
        EXPECT_TRUE(Shown(w, "ContourFrame"));
        EXPECT_FALSE(Shown(w, "TargetLevelFrame"));
        // The button that closes the range panel has a different name for each kind.
        Click(w, kind.rangeClose);
        EXPECT_FALSE(Shown(w, "ContourFrame"));
        Click(w, "cmdShowTLs");
        Click(w, "cmdCloseTLs");
        EXPECT_FALSE(Shown(w, "TargetLevelFrame"));

        // No readout before the first Plot.
        Hover(w, QPointF(40, 40));
        EXPECT_EQ(Readout(w), QString());
        // Before any Plot the hover gives no readout, and the plot-done flag is 0.
        EXPECT_EQ(w->GetPlotDone(), 0);

        Click(w, "cmdOKBACK");
        // After OK/BACK the window is deleted here, so the next kind opens a fresh one.
        ProcessDeletes();
    }
}

TEST_F(PlumeWindowTest, PrinterShiftBoxesShowThePairOfThePrintersOrientation)
{
    struct Case {
        Orientation orientation;
        float x, y;
        const char* shownX;
        const char* shownY;
    };
    const Case cases[] = {
        {Orientation::Portrait, 0.25f, 0, "0.25", "0"},
        {Orientation::Landscape, -1.5f, 0.125f, "-1.5", "0.125"},
    };
    LoadMapSite();
    // The portrait and landscape pairs hold different values, so the boxes show which pair was
    // picked.
    site().PrinterShiftXPortrait = 0.25f;
    site().PrinterShiftYPortrait = 0;
    site().PrinterShiftXLandscape = -1.5f;
    site().PrinterShiftYLandscape = 0.125f;
    for (const PlumeKind& kind : kPlumeKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kind.name << " " << c.shownX);
            // The orientation is set before Open because the shift boxes are filled on opening.
            PrinterDevice::Instance().SetOrientation(c.orientation);
            PlumeContourWindow* w = Open(kind);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(Find<QLineEdit>(w, "Text4_4")->text(), QLatin1String(c.shownX));
            EXPECT_EQ(Find<QLineEdit>(w, "Text4_5")->text(), QLatin1String(c.shownY));
            Click(w, "cmdOKBACK");
            ProcessDeletes();
        }
    }
}

// Each chemical keeps its own ticks and user rows while the window is open.
TEST_F(PlumeWindowTest, ChoosingAChemicalKeepsTheTicksOfTheOneLeft)
{
    LoadMapSite();
    PlumeContourWindow* w = Open(kGWPlume);
    ASSERT_NE(w, nullptr);
    const QString benzene = LevelBoxes(w);
    // Choose selects by list index. Index 2 is Toluene, index 1 is Benzene.
    Choose(w, 2);
    EXPECT_EQ(Find<QGroupBox>(w, "TargetLevelFrame")->title(), QStringLiteral("Contour Levels (ug/L): Toluene"));
    EXPECT_EQ(Find<QGroupBox>(w, "ContourFrame")->title(), QStringLiteral("Data Ranges: Toluene"));
    const QString toluene = LevelBoxes(w);
    Choose(w, 1);
    EXPECT_EQ(LevelBoxes(w), benzene);

    // Benzene's first level flipped and a user row ticked; Toluene still shows its own.
    auto* first = Find<QCheckBox>(w, "ChkTL_0");
    // The first box must be enabled, or flipping it would not be a user edit.
    ASSERT_TRUE(first->isEnabled());
    first->setChecked(!first->isChecked());
    Find<QCheckBox>(w, "ChkUserTLs_2")->setChecked(true);
    Find<QLineEdit>(w, "TxtUserTLs_2")->setText(QStringLiteral("123"));
    const QString edited = LevelBoxes(w);
    // If the edit left the string unchanged, the checks below would prove nothing.
    ASSERT_NE(edited, benzene);
    Choose(w, 2);
    EXPECT_EQ(LevelBoxes(w), toluene);
    Choose(w, 1);
    EXPECT_EQ(LevelBoxes(w), edited);
    EXPECT_EQ(Find<QGroupBox>(w, "TargetLevelFrame")->title(), QStringLiteral("Contour Levels (ug/L): Benzene"));
}

TEST_F(PlumeWindowTest, PlotDrawsTheChosenChemicalAndStartsTheReadout)
{
    LoadMapSite();
    for (const PlumeKind& kind : kPlumeKinds) {
        SCOPED_TRACE(kind.name);
        PlumeContourWindow* w = Open(kind);
        ASSERT_NE(w, nullptr);
        Plot(w);
        EXPECT_TRUE(Texts().isEmpty());
        EXPECT_FALSE(Shown(w, "SSFrame4"));
        EXPECT_TRUE(Shown(w, "PlottingFrame"));
        EXPECT_EQ(Find<QLabel>(w, "lblChemicalPlotted")->text(), QStringLiteral("Chemical Plotted: Benzene"));
        EXPECT_EQ(w->GetPlotDone(), 1);
        EXPECT_EQ(w->Plot().PlottedChem, 1);
        EXPECT_GT(w->Plot().NumLevels, 0);
        const QImage picture = PictureNow(w);
        // Pure red pixels are the traced contour lines.
        EXPECT_GT(CountColour(picture, QColor(255, 0, 0)), 0) << "the traced levels";

        // The readout names the map point under the mouse: the tank pit, then a point 100 ft
        // east and 50 ft south of it.
        Hover(w, PixelAt(w, kMapSourceX, kMapSourceY));
        EXPECT_EQ(Readout(w), QStringLiteral("(150.0, 200.0)"));
        Hover(w, PixelAt(w, kMapSourceX + 100, kMapSourceY - 50));
        EXPECT_EQ(Readout(w), QStringLiteral("(250.0, 150.0)"));
        Click(w, "cmdOKBACK");
        ProcessDeletes();
    }
}

// A refused Plot says why, shows the panel to put it right and keeps the map drawn before.
TEST_F(PlumeWindowTest, ARefusedPlotKeepsThePreviousMap)
{
    struct Case {
        const char* name;
        std::function<void(PlumeContourWindow*)> change;
        QString message;
        const char* panelShown;
    };
    const Case cases[] = {
        {"chemical of no data", [](PlumeContourWindow* w) { Choose(w, 5); },
         QStringLiteral("There are less than 3 data points. Chemical cannot be contoured."), nullptr},
        {"range box not a number",
         [](PlumeContourWindow* w) { Find<QLineEdit>(w, "Text2_0")->setText(QStringLiteral("abc")); },
         QStringLiteral("Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter."),
         "ContourFrame"},
        {"no level ticked",
         [](PlumeContourWindow* w) {
             for (QCheckBox* box : Find<QGroupBox>(w, "TargetLevelFrame")->findChildren<QCheckBox*>())
                 box->setChecked(false);
         },
         QStringLiteral("No Levels have been specified for contouring."), "TargetLevelFrame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadMapSite();
        PlumeContourWindow* w = Open(kGWPlume);
        ASSERT_NE(w, nullptr);
        // A good first Plot sets the picture, level count and chemical that the refusal must keep.
        Plot(w);
        const QImage before = PictureNow(w);
        const int levels = w->Plot().NumLevels;
        // cmdOkayBack returns to the set-up column, where the change below can be made.
        Click(w, "cmdOkayBack");
        c.change(w);
        Plot(w);
        EXPECT_EQ(Texts(), QStringList{c.message});
        if (c.panelShown != nullptr) {
            EXPECT_TRUE(Shown(w, c.panelShown));
        }
        EXPECT_TRUE(Shown(w, "SSFrame4"));
        EXPECT_FALSE(Shown(w, "PlottingFrame"));
        // Everything from the earlier Plot stays: the done flag, the chemical, the level count,
        // the label and the picture, pixel for pixel.
        EXPECT_EQ(w->GetPlotDone(), 1);
        EXPECT_EQ(w->Plot().PlottedChem, 1);
        EXPECT_EQ(w->Plot().NumLevels, levels);
        EXPECT_EQ(Find<QLabel>(w, "lblChemicalPlotted")->text(), QStringLiteral("Chemical Plotted: Benzene"));
        EXPECT_EQ(PictureNow(w), before);
        w->ShutDown();
        ProcessDeletes();
    }
}

// A Plot that lasts over half a second shows the progress box with the step under way, as a
// recompute does, and takes it off the screen before anything else; a quick one shows none.
TEST_F(PlumeWindowTest, ALongPlotShowsTheProgressOfItsSteps)
{
    // The tick is given to the test progress box before Plot. At 0 the log stays empty. At 1000 it
    // shows the grid step, then each of the four level steps with a paint after each, then a hide.
    const struct {
        qint64 tick;
        std::vector<QString> log;
    } cases[] = {
        {0, {}},
        {1000,
         {"show: Interpolation grid", "paint", "show: Contour level 1 of 4", "paint", "show: Contour level 2 of 4",
          "paint", "show: Contour level 3 of 4", "paint", "show: Contour level 4 of 4", "paint", "hide"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tick);
        LoadMapSite();
        PlumeContourWindow* w = Open(kGWPlume);
        ASSERT_NE(w, nullptr);
        progress_.TakeLog();
        progress_.SetTick(c.tick);
        Plot(w);
        // The tick is reset to 0 right after Plot, so the remaining steps and the next case run at
        // tick 0.
        progress_.SetTick(0);
        EXPECT_EQ(progress_.TakeLog(), c.log);
        EXPECT_FALSE(progress_.Shown());
        EXPECT_EQ(w->GetPlotDone(), 1);
        // Four levels fall within the interpolated values, matching "of 4" in the log.
        EXPECT_EQ(w->Plot().NumLevels, 4) << "the levels within the interpolated values";
        w->ShutDown();
        ProcessDeletes();
    }
}

// A user level beyond a single is refused in the runtime's words with its row and limit; the
// level panel stays open with the row's box selected, on both maps, and the next Plot says
// the same once more with the panel still there to mend it.
TEST_F(PlumeWindowTest, ALevelBeyondASingleKeepsThePanelOpenWithItsBoxSelected)
{
    for (const PlumeKind& kind : kPlumeKinds) {
        SCOPED_TRACE(kind.name);
        LoadMapSite();
        PlumeContourWindow* w = Open(kind);
        ASSERT_NE(w, nullptr);
        Find<QCheckBox>(w, "ChkUserTLs_2")->setChecked(true);
        auto* box = Find<QLineEdit>(w, "TxtUserTLs_2");
        // 1E+39 is above the float limit 3.402823E+38. Index 2 is named as row 3 in the message.
        box->setText(QStringLiteral("1E+39"));
        // A second attempt shows that the refusal repeats and the panel stays open to mend it.
        for (int attempt = 0; attempt < 2; ++attempt) {
            // Deselecting before each Plot shows that the selection checked below comes from the
            // refused Plot itself.
            box->deselect();
            Plot(w);
            const std::vector<MessageRequest> shown = dialogs_.TakeMessages();
            ASSERT_EQ(shown.size(), 1U);
            EXPECT_EQ(shown[0].text,
                      QStringLiteral("6 Overflow: User Specified Contour Level, 3, must be at most 3.402823E+38."));
            EXPECT_FALSE(shown[0].title.isEmpty());
            EXPECT_TRUE(Shown(w, "TargetLevelFrame"));
            EXPECT_EQ(box->selectedText(), QStringLiteral("1E+39"));
            EXPECT_TRUE(Shown(w, "SSFrame4"));
            // No Plot ever happened, so the done flag stays 0.
            EXPECT_EQ(w->GetPlotDone(), 0);
        }
        w->ShutDown();
        ProcessDeletes();
    }
}

// After a Plot the chemical list only prepares the next one: the map, its label, and what
// the print panel names stay those of the chemical plotted.
TEST_F(PlumeWindowTest, ChoosingAnotherChemicalAfterAPlotChangesOnlyTheCaptions)
{
    LoadMapSite();
    PlumeContourWindow* w = Open(kSoilPlume);
    ASSERT_NE(w, nullptr);
    Plot(w);
    const QImage before = PictureNow(w);
    Click(w, "cmdOkayBack");
    // Choosing Toluene after the plot changes only the two set-up captions.
    Choose(w, 2);
    EXPECT_EQ(Find<QGroupBox>(w, "TargetLevelFrame")->title(), QStringLiteral("Contour Levels (mg/kg): Toluene"));
    EXPECT_EQ(Find<QGroupBox>(w, "ContourFrame")->title(), QStringLiteral("Data Ranges: Toluene"));
    EXPECT_EQ(Find<QLabel>(w, "lblChemicalPlotted")->text(), QStringLiteral("Chemical Plotted: Benzene"));
    EXPECT_EQ(w->Plot().PlottedChem, 1);
    EXPECT_EQ(PictureNow(w), before);
    // Opening the print panel shows that it names the chemical plotted, not the one now chosen in
    // the list.
    w->cmdPrint_Click();
    EXPECT_EQ(Find<QLabel>(w, "Label4")->text(),
              QStringLiteral("Chemical which will be printed (Chemical Plotted): Benzene"));
}

TEST_F(PlumeWindowTest, ZoomShowsTheBoxAndFullScreenTheWholePlot)
{
    LoadMapSite();
    for (const PlumeKind& kind : kPlumeKinds) {
        SCOPED_TRACE(kind.name);
        PlumeContourWindow* w = Open(kind);
        ASSERT_NE(w, nullptr);
        Plot(w);
        // The first extents record is the full plot. Full Screen must bring back exactly these
        // bounds.
        const ExtentsRecord full = w->Plot().Extents[0];
        ExpectView(w->GetViewWindow(), full.MinX, full.MaxX, full.MinY, full.MaxY, "after Plot");

        // A click without a drag: a square of the smallest side from the point clicked.
        const QPointF at = PixelAt(w, kMapSourceX, kMapSourceY);
        // A press and release at one point give a box with no size. Redraw then shows one map unit
        // on each side, from mapX to mapX + 1.
        Press(w, at);
        Release(w, at);
        const ZoomBox clicked = w->GetZoomBox();
        float mapX = 0, mapY = 0;
        // The box corner is turned back into map units to check it lies on the tank pit within
        // 0.01.
        MapForm::PictureToMap(w->GetScreenTransform(), clicked.X1, clicked.Y1, mapX, mapY);
        EXPECT_NEAR(mapX, kMapSourceX, 0.01);
        EXPECT_NEAR(mapY, kMapSourceY, 0.01);
        Click(w, "cmdRedraw");
        ExpectView(w->GetViewWindow(), mapX, mapX + 1, mapY, mapY + 1, "click");
        EXPECT_EQ(w->GetZoomBox(), clicked) << "a zoom leaves the box alone";

        Click(w, "cmdFulScrn");
        ExpectView(w->GetViewWindow(), full.MinX, full.MaxX, full.MinY, full.MaxY, "Full Screen");

        // A box dragged from any corner to the opposite one gives the same view.
        const QPointF a = PixelAt(w, 100, 250);  // upper left on the map
        const QPointF b = PixelAt(w, 300, 150);  // lower right
        // Four drag directions, including both diagonals swapped, must all give the 100 to 300 by
        // 150 to 250 view.
        const QPointF corners[][2] = {
            {a, b}, {b, a}, {{a.x(), b.y()}, {b.x(), a.y()}}, {{b.x(), a.y()}, {a.x(), b.y()}}};
        std::optional<MapViewExtents> first;
        for (const auto& [from, to] : corners) {
            // Full Screen before each drag makes every drag start from the same full view, not
            // from inside the last zoom.
            Click(w, "cmdFulScrn");
            Press(w, from);
            // A drag through the midpoint is enough to show the rubber band before release. Redraw
            // then takes it away.
            Drag(w, (from + to) / 2);
            Drag(w, to);
            EXPECT_TRUE(w->Picture().RubberBandVisible());
            Release(w, to);
            Click(w, "cmdRedraw");
            EXPECT_FALSE(w->Picture().RubberBandVisible());
            const MapViewExtents v = w->GetViewWindow();
            EXPECT_NEAR(v.MinX, 100, 0.01);
            EXPECT_NEAR(v.MaxX, 300, 0.01);
            EXPECT_NEAR(v.MinY, 150, 0.01);
            EXPECT_NEAR(v.MaxY, 250, 0.01);
            // The first view is kept, and every later direction must match it exactly.
            if (!first) first = v;
            ExpectView(v, first->MinX, first->MaxX, first->MinY, first->MaxY, "drag");
        }

        // A second zoom within the first.
        const QPointF c = PixelAt(w, 140, 210);
        const QPointF d = PixelAt(w, 160, 190);
        Press(w, c);
        Drag(w, d);
        Release(w, d);
        Click(w, "cmdRedraw");
        const MapViewExtents twice = w->GetViewWindow();
        EXPECT_NEAR(twice.MinX, 140, 0.01);
        EXPECT_NEAR(twice.MaxX, 160, 0.01);
        EXPECT_NEAR(twice.MinY, 190, 0.01);
        EXPECT_NEAR(twice.MaxY, 210, 0.01);

        Click(w, "cmdFulScrn");
        // One Full Screen returns the whole plot even after two nested zooms.
        ExpectView(w->GetViewWindow(), full.MinX, full.MaxX, full.MinY, full.MaxY, "Full Screen after two zooms");
        Click(w, "cmdOKBACK");
        ProcessDeletes();
    }
}

TEST_F(PlumeWindowTest, PointLabelsShowOnlyWhenAskedAndOnlyInsideTheView)
{
    LoadMapSite();
    for (const PlumeKind& kind : kPlumeKinds) {
        SCOPED_TRACE(kind.name);
        PlumeContourWindow* w = Open(kind);
        ASSERT_NE(w, nullptr);
        Plot(w);
        // The points of chemical 1 in the order the labels are numbered, label i matching points[i
        // - 1].
        const std::vector<MapPoint> points = PlumeMaps::PlumePoints(CurrentProject().derived, kind.map, 1);
        ASSERT_EQ(static_cast<int>(points.size()), kind.points);
        auto label = [&](int i) {
            return Child<QLabel>(w, QStringLiteral("%1_%2").arg(QLatin1String(kind.labelName)).arg(i));
        };
        // A caption is MW or SB, a number, a colon, and then either a value (possibly with a
        // leading "<") written with digits, commas and a dot, or ND, NA or N.
        const QRegularExpression caption(QStringLiteral("^(MW|SB)-\\d+:(<?[\\d,.]+|ND|NA|N)$"));
        for (int i = 1; i <= kind.points; ++i) {
            EXPECT_TRUE(label(i)->isVisible()) << i;
            EXPECT_TRUE(caption.match(label(i)->text()).hasMatch()) << label(i)->text().toStdString();
        }
        if (kind.map == PlumeMap::Groundwater) {
            // A value is written with a thousands comma and a trailing dot, as in "4,800.".
            EXPECT_EQ(label(1)->text(), QStringLiteral("MW-1:4,800."));
        }

        // This option hides every label. Each point is still drawn as a blue circle at its place.
        Find<QRadioButton>(w, "OptPlotLabel1_1")->click();
        const QImage noLabels = PictureNow(w);
        for (int i = 1; i <= kind.points; ++i) {
            EXPECT_FALSE(label(i)->isVisible()) << i;
            const auto& p = points[static_cast<std::size_t>(i - 1)];
            EXPECT_TRUE(BlueNear(noLabels, PixelAt(w, p.X, p.Y))) << "circle " << i;
        }

        // Zoomed on the tank pit, only the points the picture shows get their label back.
        const QPointF a = PixelAt(w, 130, 215);
        const QPointF b = PixelAt(w, 200, 185);
        Press(w, a);
        Drag(w, b);
        Release(w, b);
        Click(w, "cmdRedraw");
        Find<QRadioButton>(w, "OptPlotLabel1_0")->click();
        const PictureBox& picture = w->Picture();
        int inside = 0;
        for (int i = 1; i <= kind.points; ++i) {
            const auto& p = points[static_cast<std::size_t>(i - 1)];
            const QPointF at = PixelAt(w, p.X, p.Y);
            // A point counts as shown when its pixel lies inside the picture box's rectangle.
            const bool in = picture.rect().contains(at.toPoint());
            inside += in ? 1 : 0;
            EXPECT_EQ(label(i)->isVisible(), in) << label(i)->text().toStdString();
        }
        // At least one point inside and one outside, so both ways of the rule are checked.
        EXPECT_GT(inside, 0);
        EXPECT_LT(inside, kind.points);
        Click(w, "cmdOKBACK");
        ProcessDeletes();
    }
}

TEST_F(PlumeWindowTest, OkayBackReturnsToTheSetUpColumnWithTheMapKept)
{
    LoadMapSite();
    PlumeContourWindow* w = Open(kGWPlume);
    ASSERT_NE(w, nullptr);
    Plot(w);
    Click(w, "cmdPrint");
    const QImage map = PictureNow(w);
    // cmdOkayBack from the print panel closes it too. The window stays open with the map and the
    // readout unchanged.
    Click(w, "cmdOkayBack");
    EXPECT_TRUE(Shown(w, "SSFrame4"));
    EXPECT_FALSE(Shown(w, "PlottingFrame"));
    EXPECT_FALSE(Shown(w, "PrintFrame"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(PictureNow(w), map);
    EXPECT_EQ(w->GetPlotDone(), 1);
    Hover(w, PixelAt(w, kMapSourceX, kMapSourceY));
    EXPECT_EQ(Readout(w), QStringLiteral("(150.0, 200.0)"));
    EXPECT_TRUE(Texts().isEmpty());
}

// OK/BACK keeps the levels, the range, the plot window and the print texts in the site:
// the window opens with them again, and so after a save and a reload of the project.
TEST_F(PlumeWindowTest, OkBackKeepsTheSettingsThroughReopeningAndTheProjectFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const PlumeKind& kind : kPlumeKinds) {
        SCOPED_TRACE(kind.name);
        LoadMapSite();
        PlumeContourWindow* w = Open(kind);
        ASSERT_NE(w, nullptr);
        // UserCloses returns whether the close box closed the window. This one refuses it.
        EXPECT_FALSE(UserCloses(w)) << "the close box is refused";
        EXPECT_TRUE(w->isVisible());

        // Benzene: the first applicable default level flipped, a user level ticked; Toluene: a
        // user text left unticked.
        auto* first = Find<QCheckBox>(w, "ChkTL_0");
        first->setChecked(!first->isChecked());
        Find<QCheckBox>(w, "ChkUserTLs_0")->setChecked(true);
        Find<QLineEdit>(w, "TxtUserTLs_0")->setText(QStringLiteral("2.5"));
        const QString benzene = LevelBoxes(w);
        Choose(w, 2);
        // The Toluene user text is typed but left unticked, to check that an unticked row's text
        // is also kept.
        Find<QLineEdit>(w, "TxtUserTLs_3")->setText(QStringLiteral("77"));
        const QString toluene = LevelBoxes(w);
        Choose(w, 1);
        // Text2_0 is the Minimum-X range box. A Plot with 20 there stores that value in the saved
        // range.
        Find<QLineEdit>(w, "Text2_0")->setText(QStringLiteral("20"));
        Plot(w);
        ASSERT_TRUE(Texts().isEmpty());
        const QStringList range = RangeBoxes(w);
        EXPECT_EQ(range[0], QStringLiteral("20"));
        const MapViewExtents view = w->GetViewWindow();
        Click(w, "cmdOkayBack");
        // The spaces around the scale and the texts check that they are trimmed when stored.
        Find<QLineEdit>(w, "txtPrintScale")->setText(QStringLiteral(" 40 "));
        const char* texts[] = {" 100", "200 ", "1", " 2 "};
        for (int i = 0; i < 4; ++i)
            Child<QLineEdit>(w, QStringLiteral("Text4_%1").arg(i))->setText(QString::fromLatin1(texts[i]));

        // The QPointer becomes null once OK/BACK has deleted the window.
        QPointer<PlumeContourWindow> closing(w);
        main().hide();
        Click(w, "cmdOKBACK");
        ProcessDeletes();
        EXPECT_TRUE(closing.isNull());
        EXPECT_TRUE(main().isVisible());
        const MapPrintParameters& print =
            kind.map == PlumeMap::Soil ? site().SoilPlumePrintSettings : site().GWPlumePrintSettings;
        // Stored order: the trimmed scale, then the four trimmed texts, then Saved set to 1.
        EXPECT_EQ(print, (MapPrintParameters{"40", "100", "200", "1", "2", 1}));
        const MapRangeSettings& saved =
            kind.map == PlumeMap::Soil ? site().SoilPlumeRangeSettings : site().GWPlumeRangeSettings;
        EXPECT_EQ(saved.RangeSaved, 1);
        EXPECT_EQ(saved.WindowSaved, 1);
        EXPECT_EQ(saved.MinX, std::optional<QString>(QStringLiteral("20")));

        const QString path = dir.filePath(QStringLiteral("%1.sva").arg(QLatin1String(kind.name)));
        // The first pass reopens from the site in memory. The second saves the site to a file in
        // the temporary folder and loads it back, with no load messages.
        for (const char* when : {"reopened", "reloaded"}) {
            SCOPED_TRACE(when);
            if (QLatin1String(when) == QLatin1String("reloaded")) {
                ProjectFile::SaveProject(site(), path);
                const ProjectFile::LoadReport report = ProjectFile::LoadProject(CurrentProject(), path);
                EXPECT_EQ(report.messages, std::vector<QString>{});
            }
            w = Open(kind);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(LevelBoxes(w), benzene);
            Choose(w, 2);
            EXPECT_EQ(LevelBoxes(w), toluene);
            // The range boxes show the values present right after the Plot, including the 20 typed
            // into Minimum-X.
            EXPECT_EQ(RangeBoxes(w), range);
            EXPECT_EQ(Find<QLineEdit>(w, "txtPrintScale")->text(), QStringLiteral("40"));
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(Child<QLineEdit>(w, QStringLiteral("Text4_%1").arg(i))->text(),
                          QString::fromLatin1(texts[i]).trimmed());
            // The kept range draws the same map.
            Choose(w, 1);
            Plot(w);
            EXPECT_TRUE(Texts().isEmpty());
            // Plotting Benzene again with the kept range must give the same full view exactly.
            ExpectView(w->GetViewWindow(), view.MinX, view.MaxX, view.MinY, view.MaxY, "full view");
            Click(w, "cmdOKBACK");
            ProcessDeletes();
        }
    }
}

}  // namespace
}  // namespace strativa::test
