// The title block of every map page, with each of the page's titles, on the printable area
// of either orientation: every text of the block keeps at least a space of the site line's
// font from the site line, measured with the printer's own fonts, and in the print preview
// at every size with the screen's.

#include "contour/prtpreviewfrm.h"
#include "maps/corrective/slcampage.h"
#include "maps/corrective/slcamplot.h"
#include "maps/monitoring/monitoringdrawing.h"
#include "maps/monitoring/monitoringmap.h"
#include "maps/plume/plumepage.h"
#include "maps/plume/plumeplot.h"
#include "maps/plume/soilgasplot.h"
#include "maps/receptorid/gwswbriddraw.h"
#include "maps/receptorid/gwswbridtypes.h"
#include "maps/receptorid/receptordrawing.h"
#include "maps/receptorid/soilgasreceptormap.h"
#include "maps/receptorid/soilvapourmap.h"
#include "model/constants.h"
#include "platform/printerdevice.h"
#include "platform/qtdrawing.h"
#include "platform/recording.h"
#include "support/guifixture.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

namespace strativa::test {
namespace {

// Site lines of a short LUST number and of one as long as they usually run.
const QString kSiteLines[] = {QStringLiteral("SVA,V-1.20, LUST-8812"), QStringLiteral("SVA,V-1.20, LUST-8LTY731")};

// One map page's title block drawn with one of its titles and a site line.
struct TitleBlock {
    const char* page;
    std::vector<QString> titles;
    std::function<void(Surface&, const QString& title, const QString& siteLine)> print;
};

std::vector<QString> Titles(int count, const std::function<QString(int)>& title)
{
    std::vector<QString> titles;
    for (int i = 1; i <= count; ++i)
        titles.push_back(title(i));
    return titles;
}

std::vector<TitleBlock> MapPages()
{
    using PlumeLevels::PlumeMap;
    const auto legend = [](Surface& page, const QString& title, const QString& siteLine) {
        PlumeMaps::PrintLegend(page, {title, siteLine, QStringLiteral("1 inch = 50 feet"), QString()});
    };
    const auto monitoring = [](const MonitoringMaps::MonitoringMapKind& kind) {
        return [&kind](Surface& page, const QString&, const QString& siteLine) {
            MonitoringMaps::PrintMapTitle(page, kind, siteLine, QStringLiteral("Receptor: DW-1, Chemical: Benzene"));
        };
    };
    return {
        {"soil leaching corrective action",
         {SLCorrectiveMap::kPageTitle},
         [](Surface& page, const QString& title, const QString& siteLine) {
             SLCorrectiveMap::PrintSiteTitle(page, title, siteLine);
         }},
        {"soil plume", Titles(7, [](int c) { return PlumeMaps::PageTitle(PlumeMap::Soil, c); }), legend},
        {"groundwater plume", Titles(7, [](int c) { return PlumeMaps::PageTitle(PlumeMap::Groundwater, c); }), legend},
        {"soil gas contours",
         Titles(NumSoilGasChems, [](int c) { return SoilGasMap::PageTitle(Consts().ChemNames[c]); }), legend},
        {"soil vapour receptor ID", Titles(5, SoilVapourMap::MapTitle),
         [](Surface& page, const QString& title, const QString& siteLine) {
             ReceptorDrawing::PrintSiteTitle(page, title, siteLine, true);
         }},
        {"soil gas receptor ID, printed",
         {SoilGasReceptorMap::MapTitle()},
         [](Surface& page, const QString& title, const QString& siteLine) {
             ReceptorDrawing::PrintSiteTitle(page, title, siteLine, false, 11, 9);
         }},
        {"soil gas receptor ID, previewed",
         {SoilGasReceptorMap::MapTitle()},
         [](Surface& page, const QString& title, const QString& siteLine) {
             ReceptorDrawing::PrintSiteTitle(page, title, siteLine, false, 8, 8);
         }},
        {"GW to PWL/SWB, granular", Titles(GWtoPWLSWB::kNumReceptorTypes, GWtoPWLSWB::PlotTitle),
         [](Surface& page, const QString& title, const QString& siteLine) {
             GWtoPWLSWB::PrintSiteTitle(page, title, true, siteLine);
         }},
        {"GW to PWL/SWB, non-granular", Titles(GWtoPWLSWB::kNumReceptorTypes, GWtoPWLSWB::PlotTitle),
         [](Surface& page, const QString& title, const QString& siteLine) {
             GWtoPWLSWB::PrintSiteTitle(page, title, false, siteLine);
         }},
        {"granular monitoring", {MonitoringMaps::GranularKind().title}, monitoring(MonitoringMaps::GranularKind())},
        {"non-granular monitoring",
         {MonitoringMaps::NonGranularKind().title},
         monitoring(MonitoringMaps::NonGranularKind())},
    };
}

// Whether a title line keeps a space's width from the site line: on another row, or apart
// across by at least the space.
bool KeepsApart(const QRectF& title, const QRectF& site, double space)
{
    const bool sameRow = title.top() < site.bottom() && site.top() < title.bottom();
    return !sameRow || title.right() + space <= site.left() || site.right() + space <= title.left();
}

// Each map page's title block drawn with each of its titles and site lines, on the
// printable area of either orientation.
struct DrawnBlock {
    std::string what;
    float width, height;
    QString title, siteLine;
};

void ForEachBlock(const std::function<void(const TitleBlock&, const DrawnBlock&)>& check)
{
    for (const TitleBlock& block : MapPages())
        for (const auto& [width, height] : {std::pair{11520.0f, 15120.0f}, {15120.0f, 11520.0f}})
            for (const QString& siteLine : kSiteLines)
                for (const QString& title : block.titles)
                    check(block, {std::string(block.page) + ": " + title.toStdString() + ", " + siteLine.toStdString() +
                                      (width < height ? ", portrait" : ", landscape"),
                                  width, height, title, siteLine});
}

std::vector<DrawOp>::const_iterator SiteLineOf(const std::vector<DrawOp>& ops, const QString& siteLine)
{
    return std::find_if(ops.begin(), ops.end(),
                        [&](const DrawOp& op) { return op.kind == DrawOp::Kind::Text && op.text == siteLine; });
}

TEST(MapTitleTest, EveryTitleKeepsASpaceFromTheSiteLine)
{
    const FontMetricsSource& metrics = PrinterDevice::Instance().Metrics();
    const auto box = [&](const DrawOp& op) {
        return QRectF(op.x1, op.y1, metrics.TextWidthTwips(op.font, op.text), metrics.LineHeightTwips(op.font));
    };
    ForEachBlock([&](const TitleBlock& block, const DrawnBlock& drawn) {
        SCOPED_TRACE(drawn.what);
        RecordingSurface page(drawn.width, drawn.height, metrics);
        block.print(page, drawn.title, drawn.siteLine);
        const std::vector<DrawOp>& ops = page.Page().ops;
        const auto site = SiteLineOf(ops, drawn.siteLine);
        ASSERT_NE(site, ops.end());
        EXPECT_LE(box(*site).right(), drawn.width) << "the site line stays on the page";
        const float space = metrics.TextWidthTwips(site->font, QStringLiteral(" "));
        int titleLines = 0;
        for (const DrawOp& op : ops) {
            if (op.kind != DrawOp::Kind::Text || &op == &*site) continue;
            titleLines += op.text == drawn.title ? 1 : 0;
            EXPECT_TRUE(KeepsApart(box(op), box(*site), space))
                << op.text.toStdString() << " ends at " << box(op).right() << ", the site line starts at "
                << box(*site).left() << "; a space is " << space;
        }
        EXPECT_EQ(titleLines, 1);
    });
}

// The print preview shows the page measured with the printer's fonts in the screen's fonts,
// scaled to its window: at every size, the ink of each title line stays at least a space of
// the screen's site line font away from the ink of the site line.
using MapTitlePreviewTest = ProgramTest;

// The same text drawn again on another surface, where the page drew it.
void Redraw(Surface& page, const DrawOp& op)
{
    page.SetFontName(op.font.name);
    page.SetFontSize(op.font.size);
    page.SetFontBold(op.font.bold);
    page.SetFontItalic(op.font.italic);
    page.SetFontUnderline(op.font.underline);
    page.SetFontStrikethru(op.font.strikethrough);
    page.ForeColor = op.pen.color;
    page.CurrentX = op.x1;
    page.CurrentY = op.y1;
    page.Print(op.text, false);
}

// The dots of ink (darker than light grey) in a picture, as a rectangle; empty when none.
QRectF Ink(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) >= 200) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRectF() : QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

TEST_F(MapTitlePreviewTest, ThePreviewKeepsTheSpaceAtEverySize)
{
    PrinterDevice& printer = PrinterDevice::Instance();
    PrtPreviewfrm& preview = SingleInstance<PrtPreviewfrm>::Get();
    // The paper's height on the screen in dots: small windows to a tall screen's.
    const int paperHeights[] = {420, 560, 700, 860, 1000, 1150, 1350};
    ForEachBlock([&](const TitleBlock& block, const DrawnBlock& drawn) {
        SCOPED_TRACE(drawn.what);
        printer.SetOrientation(drawn.width < drawn.height ? Orientation::Portrait : Orientation::Landscape);
        const QSizeF sheet = printer.SheetTwips();
        const QRectF area = printer.PrintableRectTwips();
        ASSERT_EQ(area.size(), QSizeF(drawn.width, drawn.height));
        RecordingSurface drawnPage(drawn.width, drawn.height, printer.Metrics());
        block.print(drawnPage, drawn.title, drawn.siteLine);
        const std::vector<DrawOp> ops = drawnPage.Page().ops;
        const auto site = SiteLineOf(ops, drawn.siteLine);
        ASSERT_NE(site, ops.end());
        for (const int paperHeight : paperHeights) {
            SCOPED_TRACE(paperHeight);
            // The client area the paper's size, so the paper fills it.
            const double k = paperHeight / sheet.height();
            const QSize size(qCeil(sheet.width() * k), paperHeight);
            // The rows of the title block, across the printable area.
            const QRect band =
                QRectF((area.left() + 200) * k, (area.top() + 400) * k, (drawn.width - 400) * k, 2000 * k)
                    .toAlignedRect();
            const auto inkOf = [&](const DrawOp& op) {
                Redraw(preview.NewPage(), op);
                QWidget* canvas = preview.takeCentralWidget();
                canvas->resize(size);
                QImage image(band.size(), QImage::Format_RGB32);
                image.fill(Qt::white);
                canvas->render(&image, QPoint(), QRegion(band));
                preview.setCentralWidget(canvas);
                return Ink(image);
            };
            const QRectF siteInk = inkOf(*site);
            ASSERT_FALSE(siteInk.isEmpty());
            // The site line's font as the screen draws it: its height on paper, k dots a twip.
            QWidget* canvas = preview.centralWidget();
            QFont screenFont = ToQFont(site->font);
            screenFont.setPointSizeF(site->font.size * 20 * k * 72 / canvas->logicalDpiY());
            const double space = QFontMetricsF(screenFont, canvas).horizontalAdvance(QLatin1Char(' '));
            for (const DrawOp& op : ops) {
                if (op.kind != DrawOp::Kind::Text || &op == &*site) continue;
                const QRectF ink = inkOf(op);
                EXPECT_TRUE(KeepsApart(ink, siteInk, space))
                    << op.text.toStdString() << " ends at dot " << ink.right() << ", the site line starts at "
                    << siteInk.left() << "; a space is " << space;
            }
        }
    });
}

}  // namespace
}  // namespace strativa::test
