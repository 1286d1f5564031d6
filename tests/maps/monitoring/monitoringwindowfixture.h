#pragma once
// The two monitoring map windows opened on the map site from the main window's buttons,
// and the steps their tests take: Plot, the mouse on the picture, the controls by name.

#include "evaluation/gwireceptors.h"
#include "maps/monitoring/frmgranreceptormonitoringmap.h"
#include "maps/monitoring/frmnongranularmonitoringmap.h"
#include "platform/picturebox.h"
#include "processing/pipeline.h"
#include "support/guifixture.h"
#include "support/mapsite.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

namespace strativa::test {

class MonitoringMapTest : public ProgramTest {
protected:
    // The map site with its derived data, as a load leaves it.
    void LoadMapSite()
    {
        site() = MapSite();
        ASSERT_EQ(Processing::RecomputeAfterLoad(CurrentProject()), std::vector<QString>{});
    }

    // The well of the derived data whose label is `label`.
    static int Well(const char* label)
    {
        const DerivedData& d = CurrentProject().derived;
        for (int w = 1; w <= d.NumMWPoints; ++w)
            if (d.MWPoints[w].Label == QLatin1String(label)) return w;
        ADD_FAILURE() << "no well " << label;
        return 0;
    }

    // The user's well choices of the protected groundwater source for benzene, stored as the
    // selection window stores them: MW-1 its T and G/Sentry well, MW-2 a G/Sentry well.
    void ChooseSourceWells()
    {
        Project& p = CurrentProject();
        GWIngestion::BuildGWIReceptorTable(p);
        GWIReceptorRecord& source = p.results.GWIReceptorTable[1];
        source.TWellFlags(Well("MW-1"), 1) = 1;
        source.GWellFlags(Well("MW-1"), 1) = 1;
        source.GWellFlags(Well("MW-2"), 1) = 1;
        GWIngestion::StoreReceptorWellPairs(p);
    }

    // The window opened by its button of the main window, in its bedrock category (1
    // granular, 0 non-granular); null when it did not open.
    template <class W>
    W* Open(const char* button, std::int16_t category)
    {
        site().GeneralOptions.OptBedrockCategory = category;
        Find<QPushButton>(&main(), button)->click();
        QApplication::processEvents();
        ProcessDeletes();
        W* w = SingleInstance<W>::Loaded();
        return w != nullptr && w->isVisible() ? w : nullptr;
    }
    FrmGranReceptorMonitoringMap* OpenGranular()
    {
        return Open<FrmGranReceptorMonitoringMap>("CmdGranReceptorMonMap", 1);
    }
    FrmNonGranularMonitoringMap* OpenNonGranular()
    {
        return Open<FrmNonGranularMonitoringMap>("CmdNonGranMonitoringMap", 0);
    }

    static void Click(QWidget* w, const char* button) { Find<QPushButton>(w, button)->click(); }
    static bool Shown(QWidget* w, const char* name) { return Find<QWidget>(w, name)->isVisible(); }
    static QString Text(QWidget* w, const char* name) { return Find<QLineEdit>(w, name)->text(); }

    // The receptor (list index + 1) and chemical chosen in the granular window's lists.
    static void Choose(FrmGranReceptorMonitoringMap* w, int receptor, int chem)
    {
        Find<QComboBox>(w, "CmboReceptors")->setCurrentIndex(receptor - 1);
        Find<QComboBox>(w, "CmboChemical")->setCurrentIndex(chem - 1);
    }

    // The non-granular window's Plot boxes as ticks, row 1 first.
    static std::vector<bool> Ticks(FrmNonGranularMonitoringMap* w)
    {
        auto* grid = Find<QTableWidget>(w, "GrdReceptors");
        std::vector<bool> ticks;
        for (int r = 0; r < grid->rowCount(); ++r)
            ticks.push_back(grid->item(r, 0) != nullptr && grid->item(r, 0)->checkState() == Qt::Checked);
        return ticks;
    }
    static void Tick(FrmNonGranularMonitoringMap* w, int row, bool on)
    {
        Find<QTableWidget>(w, "GrdReceptors")->item(row - 1, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    // The mouse on the picture at a map point under the last drawing's transform.
    static void Mouse(MapFormWindow* w, QEvent::Type type, float mapX, float mapY, Qt::MouseButtons held)
    {
        const PlotTransform& xf = w->GetScreenTransform();
        const QPointF pixel = w->Picture().ScaleToWidget(xf.DeviceX(mapX), xf.PageHeight - xf.UpwardY(mapY));
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pixel, w->Picture().mapToGlobal(pixel), button, held, Qt::NoModifier);
        QApplication::sendEvent(&w->Picture(), &event);
    }
};

}  // namespace strativa::test
