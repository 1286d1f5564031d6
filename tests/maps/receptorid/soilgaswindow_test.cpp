// The groundwater vapour (soil gas) receptor map from the main window: its refusal, the
// Plot on the map site, the picture, the page, the file, and the boxes and masks it keeps.

#include "contour/prtpreviewfrm.h"
#include "maps/receptorid/receptorwindowtest.h"
#include "maps/receptorid/soilgasreceptorid.h"
#include "model/sitetag.h"
#include "platform/picturebox.h"
#include "processing/deriveddata.h"
#include "processing/pipeline.h"
#include "support/clippedcaptions.h"
#include "support/guifixture.h"
#include "support/mapsite.h"
#include "support/pdftext.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace strativa::test {
namespace {

class SoilGasReceptorWindowTest : public ProgramTest {
protected:
    void LoadMapSite()
    {
        site() = MapSite();
        site().SiteInfo.LustNumber = QStringLiteral("8LTY731");
        ASSERT_TRUE(Processing::RecomputeAfterLoad(CurrentProject()).empty());
    }

    SoilGasReceptorID* Open()
    {
        Find(&main(), "CmdGWVaporReceptID")->click();
        QApplication::processEvents();
        return SingleInstance<SoilGasReceptorID>::Loaded();
    }

    static void Click(QWidget* w, const char* button) { Find<QPushButton>(w, button)->click(); }
    static QLineEdit* Box(QWidget* w, const char* name) { return Find<QLineEdit>(w, name); }
    static QCheckBox* Tick(QWidget* w, const QString& name) { return Find<QCheckBox>(w, name.toLatin1().constData()); }

    static void Plot(SoilGasReceptorID* w, const QStringList& range = {"90", "310", "220", "330", "5", "5"})
    {
        if (!Find<QWidget>(w, "PlotFrame")->isVisible()) Click(w, "CmdPlottedOKBack");
        const char* names[] = {"Text2_0", "Text2_1", "Text2_2", "Text2_3", "Text2_5", "Text2_7"};
        for (int i = 0; i < 6; ++i)
            Box(w, names[i])->setText(range[i]);
        Click(w, "CmdPlot");
    }

    static void OpenPrintPanel(SoilGasReceptorID* w)
    {
        Click(w, "cmdPrint");
        Box(w, "txtPrintScale")->setText(QStringLiteral("100"));
        Find<QRadioButton>(w, "optPrintPlacement1_0")->setChecked(true);
    }

    QByteArray Exported(QWidget* w)
    {
        return ExportedThroughPanel(w, dialogs_, dir_.filePath(QStringLiteral("map.dxf")));
    }
    static QStringList Entities(const QByteArray& dxf) { return DxfEntityLayers(dxf); }
    static int Pixels(SoilGasReceptorID* w, QColor want) { return PixelsNear(w->Picture().Image(), want); }

    QTemporaryDir dir_;
};

TEST_F(SoilGasReceptorWindowTest, RefusedWithoutSoilGasData)
{
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(Texts(), QStringList{QStringLiteral("No soil gas data has been entered.")});
    ProcessDeletes();
    EXPECT_EQ(SingleInstance<SoilGasReceptorID>::Loaded(), nullptr);
    EXPECT_TRUE(main().isVisible());
}

// Benzene traced at 600,000 with its buffer, Toluene listed; the range stored at the Plot;
// a receptor box ticked off redraws at the full size without that class.
TEST_F(SoilGasReceptorWindowTest, PlotTracesBenzeneAndListsToluene)
{
    LoadMapSite();
    SoilGasReceptorID* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Box(w, "Text2_0")->text(), QString());  // a new project's empty range
    Plot(w);
    ASSERT_TRUE(Texts().isEmpty());
    ASSERT_EQ(w->GetPlotDone(), 1);
    ASSERT_EQ(w->Plot().NumPlumes, 1);
    EXPECT_EQ(w->Plot().PlumeLabels[1], QStringLiteral("B:600,000."));
    EXPECT_EQ(w->Plot().NotPlottedList, QStringList{QStringLiteral("T: Maximum Conc. < Target Level")});
    EXPECT_TRUE(Find<QWidget>(w, "PlottedFrame")->isVisible());
    EXPECT_FALSE(Find<QWidget>(w, "PlotFrame")->isVisible());
    EXPECT_EQ(site().SGRIDInterpRange.MaxX, QStringLiteral("310"));
    EXPECT_GT(Pixels(w, QColor(255, 0, 0)), 20);
    EXPECT_GT(Pixels(w, QColor(0, 255, 0)), 50);

    // The sanitary sewer main reaches 500 ft east: without its box the full size shrinks.
    const float wide = w->Extents()[0].MaxX;
    Tick(w, QStringLiteral("ChkReceptorPlot_3"))->click();
    EXPECT_LT(w->Extents()[0].MaxX, wide);
    EXPECT_TRUE(Texts().isEmpty());
}

// The page read back: the title, the site line, the caption and the outcome line; the
// preview holds the same texts.
TEST_F(SoilGasReceptorWindowTest, PrintedPageAndPreview)
{
    LoadMapSite();
    SoilGasReceptorID* w = Open();
    ASSERT_NE(w, nullptr);
    Plot(w);
    OpenPrintPanel(w);
    // Every print box shows its caption whole, under the group's own.
    EXPECT_EQ(ClippedCaptions(Find<QWidget>(w, "PrintFrame")), std::vector<std::string>{});
    Click(w, "cmdPrintPreview");
    PrtPreviewfrm* preview = SingleInstance<PrtPreviewfrm>::Loaded();
    ASSERT_NE(preview, nullptr);
    // The preview sets the title and the site line in 8 points; the printer in 11 and 9.
    const auto sizeOf = [](const RecordedPage& page, const QString& text) {
        for (const DrawOp& op : page.ops)
            if (op.kind == DrawOp::Kind::Text && op.text == text) return op.font.size;
        return 0.0f;
    };
    EXPECT_EQ(sizeOf(preview->Recorded(), SoilGasReceptorMap::MapTitle()), 8.0f);
    EXPECT_EQ(sizeOf(preview->Recorded(), SiteTag(site())), 8.0f);
    const QString previewPdf = dir_.filePath(QStringLiteral("preview.pdf"));
    ASSERT_TRUE(PrinterDevice::Instance().WritePdf({preview->Recorded()}, previewPdf, nullptr));
    const QString pdf = dir_.filePath(QStringLiteral("page.pdf"));
    dialogs_.AnswerFile(pdf);
    Click(w, "CmdPrintThePlot");
    EXPECT_TRUE(Texts().isEmpty());
    const QString page = PdfPageTexts(pdf).value(0);
    for (const QString& line :
         {QStringLiteral("Strativa: Groundwater Vapor to Enclosed Space Receptor Identification Plume:"),
          SiteTag(site()), QStringLiteral("1 inch = 100 feet"), QStringLiteral("T: Maximum Conc. < Target Level"),
          QStringLiteral("SG-1"), QStringLiteral("BSMT-1")})
        EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
    EXPECT_EQ(RunTool(QStringLiteral("pdftotext"), {previewPdf, QStringLiteral("-")}).toStdString(),
              RunTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).toStdString());
}

// The file at 100 ft to the inch: the plume, the buffer in colour 6, receptors of the ticked
// print boxes on the potential receptors' layers, one point per location, the titles and
// the outcome line.
TEST_F(SoilGasReceptorWindowTest, ExportedFile)
{
    LoadMapSite();
    SoilGasReceptorID* w = Open();
    ASSERT_NE(w, nullptr);
    Plot(w);
    OpenPrintPanel(w);
    Tick(w, QStringLiteral("Check1_0"))->setChecked(false);
    Tick(w, QStringLiteral("Check1_2"))->setChecked(false);
    const QByteArray dxf = Exported(w);
    EXPECT_TRUE(Texts().isEmpty());
    const QStringList e = Entities(dxf);
    EXPECT_TRUE(e.contains(QStringLiteral("POLYLINE sv_contours")));
    EXPECT_TRUE(e.contains(QStringLiteral("CIRCLE sv_50ft")));
    EXPECT_EQ(e.count(QStringLiteral("CIRCLE sv_point")), CurrentProject().derived.NumSoilGasLocations);
    EXPECT_EQ(e.count(QStringLiteral("TEXT sv_mwtext")), 0);
    EXPECT_EQ(e.count(QStringLiteral("LINE sv_potrecept")), 3);  // CSR, SSR and SSNR
    EXPECT_EQ(e.count(QStringLiteral("TEXT sv_pot_recepttext")), 3);
    EXPECT_FALSE(e.contains(QStringLiteral("LINE sv_actrecept")));
    EXPECT_EQ(e.count(QStringLiteral("TEXT sv_titles")), 3);
    EXPECT_EQ(e.count(QStringLiteral("TEXT sv_noplotlist")), 1);
    EXPECT_TRUE(dxf.contains("Receptor ID Map"));
    EXPECT_FALSE(Find<QWidget>(w, "PrintFrame")->isVisible());

    // Nothing traced: no polyline, buffer or line label; points, titles and the notes stay.
    Plot(w, {"1000", "1200", "1000", "1200", "20", "20"});
    ASSERT_EQ(w->Plot().NumPlumes, 0);
    OpenPrintPanel(w);
    const QStringList none = Entities(Exported(w));
    for (const char* kind : {"POLYLINE sv_contours", "CIRCLE sv_50ft", "TEXT sv_context"})
        EXPECT_FALSE(none.contains(QString::fromLatin1(kind))) << kind;
    EXPECT_EQ(none.count(QStringLiteral("TEXT sv_titles")), 3);
    EXPECT_EQ(none.count(QStringLiteral("TEXT sv_noplotlist")), 2);
}

// A new project ticks every box; OK/Back stores the masks, the range boxes (quotes replaced,
// not checked) and the print boxes, and the next opening shows them.
TEST_F(SoilGasReceptorWindowTest, MasksAndBoxesKeptThroughOKBack)
{
    LoadMapSite();
    ASSERT_EQ(site().SGRIDReceptorPlotMask, -1);
    SoilGasReceptorID* w = Open();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Tick(w, QStringLiteral("ChkReceptorPlot_%1").arg(i))->isChecked()) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Tick(w, QStringLiteral("Check1_%1").arg(i))->isChecked()) << i;
    Tick(w, QStringLiteral("ChkReceptorPlot_1"))->setChecked(false);
    Tick(w, QStringLiteral("ChkReceptorPlot_2"))->setChecked(false);
    for (int i = 0; i < 5; ++i)
        Tick(w, QStringLiteral("Check1_%1").arg(i))->setChecked(false);
    Box(w, "Text2_0")->setText(QStringLiteral("1\"0"));
    Box(w, "txtPrintScale")->setText(QStringLiteral(" 75 "));
    Click(w, "CmdFrmOKBack");
    ProcessDeletes();
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(site().SGRIDReceptorPlotMask, 9);
    EXPECT_EQ(site().SGRIDReceptorPrintMask, 0);
    EXPECT_EQ(site().SGRIDInterpRange.MinX, QStringLiteral("1''0"));
    EXPECT_EQ(site().SGRIDMapCoordinates.PrintScale, QStringLiteral("75"));

    w = Open();
    ASSERT_NE(w, nullptr);
    const bool plotTicks[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Tick(w, QStringLiteral("ChkReceptorPlot_%1").arg(i))->isChecked(), plotTicks[i]) << i;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Tick(w, QStringLiteral("Check1_%1").arg(i))->isChecked()) << i;
    EXPECT_EQ(Box(w, "Text2_0")->text(), QStringLiteral("1''0"));
    EXPECT_EQ(Box(w, "txtPrintScale")->text(), QStringLiteral("75"));
    Click(w, "CmdFrmOKBack");
    ProcessDeletes();
}

// The window at each stage, for the eye: screenshots/receptorid/ in the working folder.
TEST_F(SoilGasReceptorWindowTest, Screenshots)
{
    LoadMapSite();
    const QString folder = QStringLiteral("screenshots/receptorid");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto save = [&](QWidget* window, const char* name) {
        QApplication::processEvents();
        EXPECT_TRUE(window->grab().save(folder + QStringLiteral("/sg_%1.png").arg(QLatin1String(name)))) << name;
    };
    SoilGasReceptorID* w = Open();
    ASSERT_NE(w, nullptr);
    Click(w, "CmdInterpolationRange");
    save(w, "1_range");
    Plot(w);
    ASSERT_EQ(w->GetPlotDone(), 1);
    save(w, "2_plotted");
    const PlotTransform& xf = w->GetScreenTransform();
    w->PlotPicture_MouseDown(1, 0, xf.DeviceX(120), xf.PageHeight - xf.UpwardY(320));
    w->PlotPicture_MouseMove(1, 0, xf.DeviceX(260), xf.PageHeight - xf.UpwardY(200));
    w->PlotPicture_MouseUp(1, 0, 0, 0);
    Click(w, "CmdZoomIn");
    save(w, "3_zoomed");
    OpenPrintPanel(w);
    save(w, "4_print_frame");
    Click(w, "cmdPrintPreview");
    ASSERT_NE(SingleInstance<PrtPreviewfrm>::Loaded(), nullptr);
    save(SingleInstance<PrtPreviewfrm>::Loaded(), "5_preview");
    EXPECT_TRUE(Texts().isEmpty());
}

}  // namespace
}  // namespace strativa::test
