/*
 * Checks the soil gas map at three levels: the screen picture and the printed page, each drawn
 * from the hand-built HandMap onto a RecordingSurface with fixed font metrics, and then the whole
 * window on the map site. The picture and page tests compare the recorded operations as a string
 * of kind letters first, then walk the operations in that order, checking text, font, colour and
 * position. The window tests load the map site before opening the window, press its handlers
 * directly and read back the picture's pixels, the preview's recorded page, the DXF export and the
 * site's saved settings. A Plot has to come before any check on the drawing, the preview or the
 * file.
 */
#include "maps/plume/soilgascontouring.h"

#include "contour/prtpreviewfrm.h"
#include "contour/transforms.h"
#include "maps/plume/soilgaspage.h"
#include "platform/picturebox.h"
#include "platform/recording.h"
#include "processing/pipeline.h"
#include "runtime/random.h"
#include "support/fixedmetrics.h"
#include "support/guifixture.h"
#include "support/mapsite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace strativa::test {
namespace {

using Kind = DrawOp::Kind;
using SoilGasMap::SoilGasPlot;
using SoilGasMap::SoilGasPoint;

// Twips: 8.5 inches times 1440 is 12240, less two 360-twip margins, gives 11520; 11 inches is
// 15840, less 720, gives 15120.
constexpr float kW = 11520, kH = 15120;  // letter upright, a quarter inch margin
// Under this transform the tests expect a device x equal to the map x and a device y of kH less
// the map y, so map points are written as page positions counted up from the bottom.
const PlotTransform kUnit{0, 0, 0, 0, 1, kH};

// The fonts the page composer is expected to set; the fourth flag is what separates the contour
// label's font from the locations' font.
const FontSpec kTimes8{QStringLiteral("Times New Roman"), 8};
const FontSpec kTimes8BoldItalic{QStringLiteral("Times New Roman"), 8, true, true};
const FontSpec kTimes10{QStringLiteral("Times New Roman"), 10};
const FontSpec kTimes12Bold{QStringLiteral("Times New Roman"), 12, true};

// The contour label's blue (225) is kept apart from the location circles' pure blue, so each can
// be checked on its own.
constexpr std::int32_t kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255),
                       kLabelBlue = RGB(0, 0, 225);

// The kinds of the recorded operations as letters: L line, T text, B box, C circle.
std::string Kinds(const std::vector<DrawOp>& ops)
{
    // Any kind that is not a line, text or box comes out as 'C', so a new kind would read as a
    // circle here.
    std::string s;
    for (const DrawOp& op : ops)
        s += op.kind == Kind::Line ? 'L' : op.kind == Kind::Text ? 'T' : op.kind == Kind::Box ? 'B' : 'C';
    return s;
}

SourceList ListOf(const std::vector<SourceLocationRecord>& records)
{
    // The list is filled from index 1, matching the window tests that read sources from 1 to
    // UBound.
    SourceList list(static_cast<int>(records.size()));
    for (std::size_t k = 0; k < records.size(); ++k)
        list[static_cast<int>(k) + 1] = records[k];
    return list;
}

// Two locations on the page and one off it; one groundwater source of two selected, one soil
// source; on the unit transform a map point is a point of the page counted up from its bottom.
struct HandMap {
    // SG-9 at x = -10 lies off the page, and no case expects it drawn. The numeric value 650000 is
    // expected back as "650,000." in its label, while "N" is printed as it stands.
    std::vector<SoilGasPoint> points = {{1000, 2000, QStringLiteral("SG-3"), QStringLiteral("650000")},
                                        {-10, 100, QStringLiteral("SG-9"), QStringLiteral("1")},
                                        {3000, 4000, QStringLiteral("SG-4"), QStringLiteral("N")}};
    // The last field marks the selection: GWS:B is selected and GWS:T is not, so only GWS:B is
    // expected among the drawn sources.
    SourceList gw = ListOf({{1, 5000, 6000, QStringLiteral("GWS:B"), 1}, {2, 5100, 6000, QStringLiteral("GWS:T"), 0}});
    SourceList soil = ListOf({{3, 7000, 8000, QStringLiteral("SS:B,T"), 1}});
    // Both plots share the chemical and level text. Only drawn has a traced line and page label
    // vertex, and only refused carries a status text.
    SoilGasPlot drawn, refused;

    HandMap()
    {
        drawn.PlottedChem = refused.PlottedChem = 1;
        drawn.ContourDrawn = 1;
        drawn.LevelText = refused.LevelText = QStringLiteral("600,000.");
        drawn.Level.NumLines = 1;
        // Contour arrays are one-based: Redim(1) gives the line at index 1, which is the one
        // filled below.
        drawn.Level.Lines.Redim(1);
        ContourLine& line = drawn.Level.Lines[1];
        line.NumPoints = 3;
        line.X.Redim(3);
        line.Y.Redim(3);
        // Three vertices make two segments, which is the "LL" at the head of each contour case's
        // kinds.
        const float xs[] = {2000, 4000, 4000}, ys[] = {3000, 3000, 5000};
        for (int k = 1; k <= 3; ++k) {
            line.X[k] = xs[k - 1];
            line.Y[k] = ys[k - 1];
        }
        drawn.PageLabelVertex.Redim(1);
        // The page label goes at vertex 2, (4000, 3000), which the page test checks against.
        drawn.PageLabelVertex[1] = 2;
        refused.PlotStatusText = QStringLiteral("maximum measured value < target level");
    }
};

// --- The picture ----------------------------------------------------------------------------

// Whatever colour the picture had: the refusal in black at its top left, or the contour red
// with a blue label; the locations in blue, labelled in the contour's red or in black; the
// shown sources black; the scale bar last.
TEST(SoilGasScreenTest, RefusalOrContourThenLocationsSourcesAndScaleBar)
{
    const HandMap map;
    const struct {
        const char* what;
        bool drawn, showGW, showSoil;
        // For example "LLTCTCTCTCTBT" reads as two contour segments and their label, SG-3 and SG-4
        // as circle and text each, GWS:B and SS:B,T the same way, then the scale bar's box and
        // text. GWS:T and SG-9 are absent.
        std::string kinds;  // contour lines and label or the refusal, locations, sources, scale bar
    } cases[] = {
        {"contour, both media", true, true, true, "LLTCTCTCTCTBT"},
        {"refusal, both media", false, true, true, "TCTCTCTCTBT"},
        {"contour, soil only", true, false, true, "LLTCTCTCTBT"},
        {"refusal, no sources", false, false, false, "TCTCTBT"},
    };
    FixedMetrics metrics;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface picture(kW, kH, metrics);
        // A stray foreground colour is set first, so every colour checked below must come from the
        // plotting code and not from the surface.
        picture.ForeColor = RGB(0, 128, 0);
        SoilGasMap::SoilGasScreen screen;
        screen.Plot = c.drawn ? &map.drawn : &map.refused;
        screen.Points = &map.points;
        screen.GWSources = &map.gw;
        screen.SoilSources = &map.soil;
        screen.ShowGW = c.showGW;
        screen.ShowSoil = c.showSoil;
        // The second generator replays the draws the plotter should make, so the expected label
        // vertex can be worked out without reading the plotter's state.
        RandomGenerator random, expectedRandom;
        SoilGasMap::PlotOnScreen(picture, kUnit, screen, random);
        const std::vector<DrawOp>& ops = picture.Page().ops;
        ASSERT_EQ(Kinds(ops), c.kinds);

        std::size_t i = 0;
        if (c.drawn) {
            for (; i < 2; ++i)
                EXPECT_EQ(ops[i].pen.color, kRed);
            // The label centred on a vertex the program's sequence picks: Arial 8.25 of the
            // fixed metrics is 82.5 twips a character.
            const int k = RandomIndex(3, expectedRandom);
            EXPECT_EQ(ops[2].text, QStringLiteral("600,000."));
            EXPECT_EQ(ops[2].pen.color, kLabelBlue);
            // "600,000." is 8 characters of 82.5 twips, or 660 wide, so centring it puts its left
            // edge 330 twips left of the vertex.
            EXPECT_EQ(ops[2].x1, map.drawn.Level.Lines[1].X[k] - 330);
            EXPECT_EQ(ops[2].y1, kH - map.drawn.Level.Lines[1].Y[k]);
            i = 3;
        } else {
            // The refusal replaces both the lines and the label, at the top left and in black.
            EXPECT_EQ(ops[0].text, map.refused.PlotStatusText);
            EXPECT_EQ(ops[0].x1, 0);
            EXPECT_EQ(ops[0].y1, 0);
            EXPECT_EQ(ops[0].pen.color, kBlack);
            i = 1;
        }
        // A contour takes exactly one number, and a refusal takes none, so both generators must
        // end in the same state.
        EXPECT_EQ(random.State(), expectedRandom.State()) << "one number per line, only for a contour";

        // The location labels take the contour's red only while a contour is drawn.
        const std::int32_t labelColour = c.drawn ? kRed : kBlack;
        const struct {
            float x, y;
            const char* label;
        } locations[] = {{1000, 2000, "SG-3:650,000."}, {3000, 4000, "SG-4:N"}};
        for (const auto& l : locations) {
            const DrawOp &circle = ops[i], &label = ops[i + 1];
            EXPECT_EQ(circle.x1, l.x);
            EXPECT_EQ(circle.y1, kH - l.y);
            // A circle's x2 holds its radius, 60 twips.
            EXPECT_EQ(circle.x2, 60) << "radius";
            EXPECT_EQ(circle.pen.color, kBlue);
            EXPECT_EQ(label.text, QString::fromLatin1(l.label));
            EXPECT_EQ(label.x1, l.x) << "at the circle's centre";
            EXPECT_EQ(label.y1, kH - l.y);
            EXPECT_EQ(label.pen.color, labelColour);
            i += 2;
        }
        QStringList sources;
        // Sources come as circle-and-label pairs until the scale bar's box, so the loop stops
        // there and collects the labels in the order drawn.
        for (; ops[i].kind != Kind::Box; i += 2) {
            EXPECT_EQ(ops[i].pen.color, kBlack);
            EXPECT_EQ(ops[i].x2, 60);
            EXPECT_EQ(ops[i + 1].pen.color, kBlack);
            // A source label starts at its circle's centre.
            EXPECT_EQ(ops[i + 1].x1, ops[i].x1);
            sources << ops[i + 1].text;
        }
        QStringList shown;
        if (c.showGW) shown << QStringLiteral("GWS:B");
        if (c.showSoil) shown << QStringLiteral("SS:B,T");
        EXPECT_EQ(sources, shown);
    }
}

// --- The page -------------------------------------------------------------------------------

// Fixed metrics: Times 10 is 100 twips a character and 230 a line.
TEST(SoilGasPageTest, LocationsContourLegendThenSourcesToPrint)
{
    const HandMap map;
    const struct {
        const char* what;
        bool drawn, labels;
        SoilGasMap::SourcePrinting printing;
        // For example "CTCTTLLTTTBBCTCT": two locations with labels, then the contour label before
        // its two lines, title, site line and caption, the bar's two boxes, then one source pair
        // per medium printed. A refusal adds a fourth text after the site line instead of the
        // label and lines.
        std::string kinds;  // locations, contour label and lines, legend (refusal) and bar, sources
    } cases[] = {
        {"contour, labels, both media", true, true, {true, true}, "CTCTTLLTTTBBCTCT"},
        {"refusal, no labels, groundwater only", false, false, {true, false}, "CCTTTTBBCT"},
        {"refusal, labels, soil only", false, true, {false, true}, "CTCTTTTTBBCT"},
        {"contour, no labels, no sources", true, false, {false, false}, "CCTLLTTTBB"},
    };
    FixedMetrics metrics;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingSurface page(kW, kH, metrics);
        // Bold and red are set first, so the fonts and the black pens checked below must be set by
        // the composer itself.
        page.SetFontBold(true);
        page.ForeColor = RGB(255, 0, 0);
        SoilGasMap::SoilGasPage composed;
        composed.Plot = c.drawn ? &map.drawn : &map.refused;
        composed.Points = &map.points;
        composed.GWSources = &map.gw;
        composed.SoilSources = &map.soil;
        composed.Labels = c.labels;
        composed.Printing = c.printing;
        // The fourth text is the window's status line, and no case expects it on the page.
        composed.Texts = {QStringLiteral("Soil Gas Contours: Benzene(ug/m3)"), QStringLiteral("Site 7"),
                          QStringLiteral("1 inch = 50 feet"), QStringLiteral("left by the window")};
        SoilGasMap::ComposeSoilGasPage(page, kUnit, composed);
        const std::vector<DrawOp>& ops = page.Page().ops;
        ASSERT_EQ(Kinds(ops), c.kinds);

        std::size_t i = 0;
        for (const char* label : {"SG-3:650,000.", "SG-4:N"}) {
            // On the page the location circles are black, unlike the blue on screen.
            EXPECT_EQ(ops[i].kind, Kind::Circle);
            EXPECT_EQ(ops[i].pen.color, kBlack);
            EXPECT_EQ(ops[i].x2, 60);
            ++i;
            // Without labels each location is a circle only, as in the "CC" cases.
            if (!c.labels) continue;
            EXPECT_EQ(ops[i].text, QString::fromLatin1(label));
            EXPECT_EQ(ops[i].font, kTimes8);
            EXPECT_EQ(ops[i].pen.color, kBlack);
            EXPECT_EQ(ops[i].x1, ops[i - 1].x1);
            EXPECT_EQ(ops[i].y1, ops[i - 1].y1);
            ++i;
        }
        if (c.drawn) {
            // Labelled at the vertex the Plot picked for the page, (4000, 3000): 8 characters
            // of 88 twips in Times 8 bold.
            EXPECT_EQ(ops[i].text, QStringLiteral("600,000."));
            EXPECT_EQ(ops[i].font, kTimes8BoldItalic);
            // 8 characters of 88 twips is 704 wide, so the label starts 352 left of x 4000, at
            // 3648.
            EXPECT_EQ(ops[i].x1, 4000 - 8 * 88 / 2);
            EXPECT_EQ(ops[i].y1, kH - 3000);
            // The label and both segments are black on paper.
            for (std::size_t l = i; l < i + 3; ++l)
                EXPECT_EQ(ops[l].pen.color, kBlack);
            i += 3;
        }
        const DrawOp &title = ops[i], &site = ops[i + 1];
        EXPECT_EQ(title.text, QStringLiteral("Soil Gas Contours: Benzene(ug/m3)"));
        EXPECT_EQ(title.font, kTimes12Bold);
        EXPECT_EQ(title.x1, 700);
        EXPECT_EQ(title.y1, 700);
        EXPECT_EQ(site.text, QStringLiteral("Site 7"));
        EXPECT_EQ(site.font, kTimes10);
        // "Site 7" is 6 characters of 100 twips, so it starts at 11520 - 500 - 600 = 10420 and
        // ends 500 twips short of the right edge.
        EXPECT_EQ(site.x1, kW - 500 - 600);
        i += 2;
        if (!c.drawn) {
            // The refusal, not the window's status text, on the line under the site line.
            EXPECT_EQ(ops[i].text, map.refused.PlotStatusText);
            EXPECT_EQ(ops[i].font, kTimes10);
            EXPECT_EQ(ops[i].x1, 700);
            // One Times 10 line, 230 twips, below the title's 700.
            EXPECT_EQ(ops[i].y1, 700 + 230);
            ++i;
        }
        EXPECT_EQ(ops[i].text, QStringLiteral("1 inch = 50 feet"));
        // The caption's text and the bar's two boxes are skipped, leaving only source pairs to the
        // end of the list.
        i += 3;  // the caption and the bar

        QStringList sources;
        // Every operation left is a source circle followed by its label.
        for (; i < ops.size(); i += 2) {
            EXPECT_EQ(ops[i].pen.color, kBlack);
            EXPECT_EQ(ops[i + 1].font, kTimes8);
            EXPECT_EQ(ops[i + 1].x1, ops[i].x1);
            sources << ops[i + 1].text;
        }
        QStringList printed;
        if (c.printing.GW) printed << QStringLiteral("GWS:B");
        if (c.printing.Soil) printed << QStringLiteral("SS:B,T");
        EXPECT_EQ(sources, printed);
    }
}

// --- The window -------------------------------------------------------------------------------

// The window on the map site: benzene at most 720,000 at SG-1, toluene under its target.
class SoilGasContouringTest : public ProgramTest {
protected:
    void LoadMapSite()
    {
        site() = MapSite();
        // The site is replaced with the map site, and the recompute must report no problems before
        // the window is opened on it.
        ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    }

    SoilGasContouring* Open()
    {
        Find(&main(), "CmdSoilGasContouring")->click();
        // The fixture expects nullptr here when the window refused to open, as it does with no
        // soil gas data.
        return SingleInstance<SoilGasContouring>::Loaded();
    }

    // The range boxes in the order of RangeTexts: minimum and maximum X and Y, the spacings.
    static std::vector<QLineEdit*> RangeBoxes(SoilGasContouring& w)
    {
        std::vector<QLineEdit*> boxes;
        // The boxes must stay in the same order as the texts that TypeRange and NorthRange give.
        for (const char* name : {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"})
            boxes.push_back(Find<QLineEdit>(&w, name));
        return boxes;
    }
    static QStringList RangeTexts(SoilGasContouring& w)
    {
        QStringList texts;
        for (QLineEdit* box : RangeBoxes(w))
            texts << box->text();
        return texts;
    }
    static void TypeRange(SoilGasContouring& w, const QStringList& texts)
    {
        const std::vector<QLineEdit*> boxes = RangeBoxes(w);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(texts[static_cast<qsizetype>(i)]);
    }

    // Over SG-1, SG-2, SG-3 and SG-5.
    static QStringList NorthRange()
    {
        // In order: X from 100 to 200, Y from 200 to 300, spacings 30 and 10.
        return {QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("200"),
                QStringLiteral("300"), QStringLiteral("30"),  QStringLiteral("10")};
    }

    static void Choose(SoilGasContouring& w, int index)
    {
        Find<QComboBox>(&w, "CmboSGChemical")->setCurrentIndex(index);
        // setCurrentIndex does not emit the combo box's activated signal, so the click handler is
        // called by hand as the user's choice would call it. Index 0 is chemical 1.
        w.CmboSGChemical_Click();
    }

    // Plots with the north range at 50 feet to the inch.
    void PlotNorth(SoilGasContouring& w, int chemIndex)
    {
        Choose(w, chemIndex);
        TypeRange(w, NorthRange());
        // The print scale is typed now so that later print, preview and export checks work at 50
        // feet to the inch.
        Find<QLineEdit>(&w, "txtPrintScale")->setText(QStringLiteral("50"));
        w.CmdPlot_Click();
    }

    // Pixels of the picture that are mostly red, and those that are dark, in a rectangle of
    // pixels (the whole picture when none is given).
    static int Pixels(SoilGasContouring& w, bool red, QRect area = QRect())
    {
        const QImage& image = w.Picture().Image();
        // A null rectangle means the whole picture; the intersection clips any rectangle that runs
        // past its edges.
        if (area.isNull()) area = image.rect();
        area &= image.rect();
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Mostly red means red above 180 with green and blue under 90; dark means all
                // three under 90. The label blue (0, 0, 225) counts as neither.
                if (red ? (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                        : (c.red() < 90 && c.green() < 90 && c.blue() < 90))
                    ++n;
            }
        return n;
    }

    // The pixels about a map point of the picture.
    static QRect Around(SoilGasContouring& w, float x, float y, int half)
    {
        const PlotTransform& xf = w.GetScreenTransform();
        // The map point goes to the device through the screen transform, y is flipped against the
        // page height, and the result is scaled to the picture's pixels.
        const QPointF p = w.Picture().ScaleToWidget(xf.DeviceX(x), xf.PageHeight - xf.UpwardY(y));
        // A square of 2 * half + 1 pixels centred on the point, for example 25 by 25 for half =
        // 12.
        return QRect(static_cast<int>(p.x()) - half, static_cast<int>(p.y()) - half, 2 * half + 1, 2 * half + 1);
    }

    // The DXF file of the print panel's scale, as text.
    static QByteArray Exported(SoilGasContouring& w)
    {
        // The file is read in full before the temporary folder is deleted on return.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("map.dxf"));
        w.WriteDXFFile(path);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // The preview's page.
    static const RecordedPage& Previewed(SoilGasContouring& w)
    {
        // The preview is shown first so that its single instance exists and holds the recorded
        // page.
        w.PrintPreview();
        PrtPreviewfrm* preview = SingleInstance<PrtPreviewfrm>::Loaded();
        EXPECT_NE(preview, nullptr);
        return preview->Recorded();
    }

    static QStringList PageTexts(const RecordedPage& page)
    {
        QStringList texts;
        for (const DrawOp& op : page.ops)
            if (op.kind == Kind::Text) texts << op.text;
        return texts;
    }
};

TEST_F(SoilGasContouringTest, NoSoilGasSampleNoWindow)
{
    // With no soil gas sample the window does not open: one message is shown and the main window
    // stays visible.
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("No soil gas data has been entered.")});
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<SoilGasContouring>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
}

// Benzene chosen with its measures, the range boxes and the source boxes as saved (empty
// boxes when nothing was ever saved), and the close box refused.
TEST_F(SoilGasContouringTest, OpensOnBenzeneWithTheSavedBoxes)
{
    LoadMapSite();
    const QStringList saved = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                               QStringLiteral("40"), QStringLiteral("5"),  QString()};
    const struct {
        const char* what;
        bool save;
        QStringList range;
        std::int32_t gwMask, soilMask;
    } cases[] = {
        {"never saved", false, {"", "", "", "", "", ""}, 0, 0},
        {"saved", true, saved, 1 + 4, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MapRangeSettings& range = site().SGRangeSettings;
        range = MapRangeSettings{};
        if (c.save) {
            range.RangeSaved = 1;
            range.MinX = saved[0];
            range.MaxX = saved[1];
            range.MinY = saved[2];
            range.MaxY = saved[3];
            range.XSpacing = saved[4];
            range.YSpacing = saved[5];
        }
        site().SGGWSourcePlotMask = c.gwMask;
        site().SGSoilSourcePlotMask = c.soilMask;
        SoilGasContouring* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(main().isVisible());
        EXPECT_EQ(RangeTexts(*w), c.range);

        const QComboBox* chem = Find<QComboBox>(w, "CmboSGChemical");
        EXPECT_EQ(chem->count(), 2);
        EXPECT_EQ(chem->currentText(), QStringLiteral("Benzene"));
        // The chemical is one-based, while the combo box's index starts at 0.
        EXPECT_EQ(w->SelectedChemical(), 1);
        EXPECT_EQ(Find<QGroupBox>(w, "ContourFrame")->title(), QStringLiteral("Data Ranges: Benzene"));
        // These boxes show the extent of the points, X from 100 to 300 on the map site, and not
        // the saved range.
        EXPECT_EQ(Find<QLineEdit>(w, "Text1_5")->text(), QStringLiteral("100"));  // minimum X of the points
        EXPECT_EQ(Find<QLineEdit>(w, "Text1_6")->text(), QStringLiteral("300"));

        for (int i = 0; i < kSourceChems; ++i) {
            const QString gw = QStringLiteral("ChkPlotGWSource_%1").arg(i);
            const QString soil = QStringLiteral("ChkPlotSoilSource_%1").arg(i);
            EXPECT_EQ(Find<QCheckBox>(w, gw.toLatin1().constData())->isChecked(), (c.gwMask >> i & 1) == 1) << i;
            EXPECT_EQ(Find<QCheckBox>(w, soil.toLatin1().constData())->isChecked(), (c.soilMask >> i & 1) == 1) << i;
        }
        EXPECT_FALSE(Find<QWidget>(w, "PlotFrame")->isVisible());
        // The close box is refused, so the window stays open.
        EXPECT_FALSE(UserCloses(w));
        EXPECT_TRUE(w->isVisible());
        // The window is shut down and its deletion processed, so that the next case opens a fresh
        // window that reads the settings again.
        w->ShutDown();
        ProcessDeletes();
    }
}

// A Plot draws the chosen chemical; choosing another afterwards shows its measures but
// leaves the drawing, the print panel's line, the page and the file on the plotted one.
TEST_F(SoilGasContouringTest, ThePlottedChemicalStaysUntilTheNextPlot)
{
    LoadMapSite();
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    PlotNorth(*w, 0);
    ASSERT_EQ(w->Plot().ContourDrawn, 1);
    EXPECT_EQ(w->GetPlotDone(), 1);
    EXPECT_TRUE(Find<QWidget>(w, "PlotFrame")->isVisible());
    EXPECT_FALSE(Find<QWidget>(w, "ChemFrame")->isVisible());
    EXPECT_EQ(Find<QLabel>(w, "lblChemicalPlotted")->text(), QStringLiteral(" Benzene "));
    // 100 feet at a spacing of 30 makes 3 whole intervals, and 100 / 3 gives the spacing written
    // back.
    EXPECT_EQ(Find<QLineEdit>(w, "Text2_5")->text(), QStringLiteral("33.33333")) << "3 intervals over 100 ft";
    EXPECT_GT(Pixels(*w, true), 20) << "the contour in red";
    const QImage drawn = w->Picture().Image();
    const QString benzeneMaximum = Find<QLabel>(w, "Label14_0")->text();

    // This returns to the chemical frame so that another chemical can be chosen without plotting.
    w->CmdPlotOKBack_Click();
    EXPECT_TRUE(Find<QWidget>(w, "ChemFrame")->isVisible());
    Choose(*w, 1);
    EXPECT_EQ(w->SelectedChemical(), 2);
    EXPECT_EQ(Find<QGroupBox>(w, "ContourFrame")->title(), QStringLiteral("Data Ranges: Toluene"));
    EXPECT_NE(Find<QLabel>(w, "Label14_0")->text(), benzeneMaximum);
    // Choosing a chemical changes only the measures shown; the plot keeps chemical 1 until the
    // next Plot.
    EXPECT_EQ(w->Plot().PlottedChem, 1);
    EXPECT_EQ(w->Picture().Image(), drawn);

    w->cmdPrint_Click();
    // The print panel names the plotted chemical, not the one chosen.
    EXPECT_EQ(Find<QLabel>(w, "Label4")->text(), QStringLiteral("Benzene"));
    EXPECT_TRUE(PageTexts(Previewed(*w)).contains(QStringLiteral("Soil Gas Contours: Benzene(ug/m3)")));
    const QByteArray file = Exported(*w);
    EXPECT_TRUE(file.contains("Soil Gas Contours: Benzene(ug/m3)"));
    // In the DXF file the location is labelled with its value in brackets, unlike the colon used
    // on the picture.
    EXPECT_TRUE(file.contains("SG-1(720,000.)"));
    EXPECT_TRUE(file.contains("sv_contours"));
    EXPECT_TRUE(Texts().isEmpty());
}

// A range the checks refuse leaves the last drawing as it was; without one there is none.
TEST_F(SoilGasContouringTest, ARefusedRangeKeepsTheDrawing)
{
    LoadMapSite();
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    w->CmdPlot_Click();
    // All the boxes are empty at first, so the first check refuses the Plot and nothing is drawn.
    EXPECT_EQ(Texts(), QStringList{"Interpolation Range: Minimum-X cannot be evaluated as a number. Please re-enter."});
    EXPECT_EQ(w->GetPlotDone(), 0);
    EXPECT_EQ(w->Plot().PlottedChem, 0);
    EXPECT_FALSE(Find<QWidget>(w, "PlotFrame")->isVisible());
    EXPECT_TRUE(Find<QWidget>(w, "ContourFrame")->isVisible());

    PlotNorth(*w, 0);
    ASSERT_EQ(w->Plot().ContourDrawn, 1);
    const QImage drawn = w->Picture().Image();
    const int lines = w->Plot().Level.NumLines;
    w->CmdPlotOKBack_Click();
    Choose(*w, 1);
    // 50 is below the minimum X of 100, so the check refuses the range before any drawing is
    // replaced.
    Find<QLineEdit>(w, "Text2_1")->setText(QStringLiteral("50"));  // under the minimum
    w->CmdPlot_Click();
    EXPECT_EQ(Texts(), QStringList{"Interpolation Range: Maximum X must be greater than Minimum X."});
    EXPECT_EQ(w->Plot().PlottedChem, 1);
    EXPECT_EQ(w->Plot().ContourDrawn, 1);
    // The traced lines, the plotted chemical and the picture all stay those of the benzene Plot.
    EXPECT_EQ(w->Plot().Level.NumLines, lines);
    EXPECT_EQ(w->GetPlotDone(), 1);
    EXPECT_EQ(w->Picture().Image(), drawn);
}

// Toluene's maximum is under its target: the refusal on the picture in black, on the page
// under the site line and in the file; the locations labelled in black.
TEST_F(SoilGasContouringTest, ARefusedPlotShowsItsReasonEverywhere)
{
    LoadMapSite();
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    PlotNorth(*w, 0);
    ASSERT_EQ(w->Plot().ContourDrawn, 1);
    w->CmdPlotOKBack_Click();
    PlotNorth(*w, 1);
    const QString refusal = QStringLiteral("maximum measured value < target level");
    EXPECT_EQ(w->Plot().ContourDrawn, 0);
    EXPECT_EQ(w->Plot().PlotStatusText, refusal);
    EXPECT_EQ(Find<QLabel>(w, "lblChemicalPlotted")->text(), QStringLiteral(" Toluene "));
    // With nothing interpolated, the spacing box keeps the typed 30, not a value worked out from
    // it.
    EXPECT_EQ(Find<QLineEdit>(w, "Text2_5")->text(), QStringLiteral("30")) << "nothing interpolated";
    EXPECT_EQ(Pixels(*w, true), 0) << "no contour, no red label";
    // A strip 200 by 20 pixels at the top left must hold the black refusal text.
    EXPECT_GT(Pixels(*w, false, QRect(0, 0, 200, 20)), 20) << "the refusal at the top left";

    w->cmdPrint_Click();
    EXPECT_EQ(Find<QLabel>(w, "Label4")->text(), QStringLiteral("Toluene"));
    const QStringList texts = PageTexts(Previewed(*w));
    const qsizetype title = texts.indexOf(QStringLiteral("Soil Gas Contours: Toluene(ug/m3)"));
    ASSERT_GE(title, 0);
    // The texts run title, site line, refusal, so the refusal is two texts after the title.
    EXPECT_EQ(texts.value(title + 2), refusal) << "under the site line";
    const QByteArray file = Exported(*w);
    // At 50 feet an inch: 150 ft left of x 50, 15 ft under the title's 200.
    EXPECT_TRUE(file.contains("sv_noplotlist\r\n 10 \r\n-100 \r\n 20 \r\n 185 \r\n"));
    // The DXF file carries the refusal text itself, and no contour entry.
    EXPECT_TRUE(file.contains(refusal.toLatin1()));
    EXPECT_FALSE(file.contains("sv_contours"));
}

// The page is centred on the traced lines when there are any, else on the full view.
TEST_F(SoilGasContouringTest, ThePageIsPlacedByTheContourElseByTheFullView)
{
    LoadMapSite();
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    for (int chem : {1, 2}) {
        SCOPED_TRACE(chem);
        w->CmdPlotOKBack_Click();
        PlotNorth(*w, chem - 1);
        // Only benzene is traced on the north range, so only its contour extents are present.
        const ExtentsRecord contour = w->Extents()[SoilGasMap::kContourExtents];
        EXPECT_EQ(contour.Present, chem == 1 ? 1 : 0);
        // The expected placement box: the contour's extents when present, otherwise the full view.
        const ExtentsRecord& box = contour.Present == 1 ? contour : w->Extents()[kFullExtents];
        const RecordedPage& page = Previewed(*w);

        FixedMetrics metrics;
        RecordingSurface same(page.widthTwips, page.heightTwips, metrics);
        PlotTransform xf;
        // An independent transform is built from the same box at 50 feet to the inch, so the
        // preview's placement can be checked against it.
        ScreenPlot::SetPrinterScale(same, 1, PrintPlacement{box.MinX, box.MaxX, box.MinY, box.MaxY, 50}, xf);
        // The first location is the page's first circle.
        const SoilGasLocationValue& first = CurrentProject().derived.SoilGasLocationValues[1].Values[1];
        ASSERT_FALSE(page.ops.empty());
        // On the page the locations come first, so the first operation is this location's circle.
        EXPECT_EQ(page.ops[0].kind, Kind::Circle);
        EXPECT_FLOAT_EQ(page.ops[0].x1, xf.DeviceX(first.X));
        EXPECT_FLOAT_EQ(page.ops[0].y1, xf.PageHeight - xf.UpwardY(first.Y));
    }
}

// The sources ticked are selected at a Plot and widen its full view; the Show Sources boxes
// redraw at once in the same view.
TEST_F(SoilGasContouringTest, SourcesTickedWidenTheViewAndShowOnTheirBox)
{
    LoadMapSite();
    // Bit 0 ticks the first groundwater box before the window opens, so the box starts ticked.
    site().SGGWSourcePlotMask = 1;  // benzene's groundwater maximum
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    w->CmdSourcesPlotSelect_Click();
    EXPECT_TRUE(Find<QWidget>(w, "FramePlotSources")->isVisible());
    PlotNorth(*w, 0);
    ASSERT_EQ(w->Plot().ContourDrawn, 1);
    const SourceList& gw = w->GWSourceList();
    ASSERT_GE(gw.UBound(), 1);
    const SourceLocationRecord& benzene = gw[1];
    // The source's chemical bits must include bit 0, the same bit ticked in the mask.
    ASSERT_EQ(benzene.ChemBits & 1, 1);
    EXPECT_EQ(benzene.Selected, 1);
    for (int k = 2; k <= gw.UBound(); ++k)
        EXPECT_EQ(gw[k].Selected, 0) << k;
    for (int k = 1; k <= w->SoilSourceList().UBound(); ++k)
        EXPECT_EQ(w->SoilSourceList()[k].Selected, 0) << k;
    const ExtentsRecord sources = w->Extents()[SoilGasMap::kSourceExtents];
    // A single selected source gives a zero-size box at its own point, marked present.
    EXPECT_EQ(sources, (ExtentsRecord{1, benzene.X, benzene.X, benzene.Y, benzene.Y}));
    const ExtentsRecord& view = w->Extents()[kFullExtents];
    EXPECT_TRUE(view.MinX <= benzene.X && benzene.X <= view.MaxX && view.MinY <= benzene.Y && benzene.Y <= view.MaxY);

    const MapViewExtents before = w->GetViewWindow();
    // The source marker lies in a 25 by 25 pixel square about its map point.
    const QRect source = Around(*w, benzene.X, benzene.Y, 12);
    const int shown = Pixels(*w, false, source);
    EXPECT_GT(shown, 5);
    QCheckBox* showGW = Find<QCheckBox>(w, "ChkPlotSources_0");
    showGW->click();
    // Unticking the show box redraws at once with no dark pixels left at the source.
    EXPECT_EQ(Pixels(*w, false, source), 0);
    showGW->click();
    EXPECT_EQ(Pixels(*w, false, source), shown);
    // Hiding and showing the sources leaves the view window exactly as it was.
    const MapViewExtents after = w->GetViewWindow();
    EXPECT_EQ(std::vector<float>({after.MinX, after.MaxX, after.MinY, after.MaxY}),
              std::vector<float>({before.MinX, before.MaxX, before.MinY, before.MaxY}));
}

// OK/Back keeps the source ticks, the print boxes trimmed and the range boxes as they stand,
// empty ones included; the next opening shows them again.
TEST_F(SoilGasContouringTest, OKBackSavesTheBoxesAndTheNextOpeningRestoresThem)
{
    LoadMapSite();
    SoilGasContouring* w = Open();
    ASSERT_NE(w, nullptr);
    // Groundwater box 1 gives mask 2; soil boxes 0 and 4 give 1 + 16.
    Find<QCheckBox>(w, "ChkPlotGWSource_1")->setChecked(true);
    Find<QCheckBox>(w, "ChkPlotSoilSource_0")->setChecked(true);
    Find<QCheckBox>(w, "ChkPlotSoilSource_4")->setChecked(true);
    // The range keeps an empty box, text that is not a number and a padded " 5 ", all saved
    // exactly as typed.
    const QStringList range = {QStringLiteral("100"), QString(), QStringLiteral("200"), QStringLiteral("abc"),
                               QStringLiteral(" 5 "), QString()};
    TypeRange(*w, range);
    // The print boxes are padded so that the check below shows they are saved trimmed.
    Find<QLineEdit>(w, "txtPrintScale")->setText(QStringLiteral(" 40 "));
    Find<QLineEdit>(w, "Text4_0")->setText(QStringLiteral("150 "));
    w->CmdFrmOKBack_Click();
    EXPECT_TRUE(Texts().isEmpty());
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<SoilGasContouring>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());

    EXPECT_EQ(site().SGGWSourcePlotMask, 2);
    EXPECT_EQ(site().SGSoilSourcePlotMask, 1 + 16);
    const MapRangeSettings& saved = site().SGRangeSettings;
    EXPECT_EQ(saved.RangeSaved, 1);
    // Each saved range value is read through its wrapper and compared with the texts as typed,
    // spaces and all.
    EXPECT_EQ(QStringList({*saved.MinX, *saved.MaxX, *saved.MinY, *saved.MaxY, *saved.XSpacing, *saved.YSpacing}),
              range);
    EXPECT_EQ(site().SGPrintSettings.PrintScale, QStringLiteral("40"));
    EXPECT_EQ(site().SGPrintSettings.MapX, QStringLiteral("150"));
    EXPECT_EQ(site().SGPrintSettings.Saved, 1);

    w = Open();
    ASSERT_NE(w, nullptr);
    // The next opening shows the range, ticks and trimmed print boxes that were saved.
    EXPECT_EQ(RangeTexts(*w), range);
    EXPECT_TRUE(Find<QCheckBox>(w, "ChkPlotGWSource_1")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(w, "ChkPlotGWSource_0")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(w, "ChkPlotSoilSource_4")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(w, "txtPrintScale")->text(), QStringLiteral("40"));
    EXPECT_EQ(Find<QLineEdit>(w, "Text4_0")->text(), QStringLiteral("150"));

    // Boxes all empty are saved as empty texts, still marked saved.
    TypeRange(*w, {"", "", "", "", "", ""});
    w->CmdFrmOKBack_Click();
    // Six empty boxes still count as a saved range, with empty texts.
    EXPECT_EQ(site().SGRangeSettings.RangeSaved, 1);
    EXPECT_EQ(site().SGRangeSettings.MinX, QString());
}

}  // namespace
}  // namespace strativa::test
