#pragma once
// The soil and groundwater plume map windows opened on the map site, as the main window's
// buttons open them, and the few steps every test of them takes: choosing a chemical,
// Plot, the mouse on the picture, and finding the controls by name.

#include "maps/common/zoombox.h"
#include "maps/plume/gwplumecontour.h"
#include "maps/plume/soilplumecontour.h"
#include "platform/picturebox.h"
#include "processing/pipeline.h"
#include "support/guifixture.h"
#include "support/mapsite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace strativa::test {

using PlumeLevels::PlumeMap;

// What the tests of both windows need to know of each.
struct PlumeKind {
    const char* name;
    PlumeMap map;
    const char* button;      // on the main window
    const char* labelName;   // the point label controls, 1..n
    const char* rangeClose;  // the data-range frame's Close
    const char* unit;
    int points;  // sampling locations on the map site
};

inline const PlumeKind kSoilPlume{
    "soil", PlumeMap::Soil, "CmdSoilPlumeContouring", "bhlbl", "cmdInterpRangeClose", "mg/kg", 10};
inline const PlumeKind kGWPlume{
    "groundwater", PlumeMap::Groundwater, "CmdGWPlumeContour", "MWlbl", "cmdCloseInterpRange", "ug/L", 12};
inline const PlumeKind kPlumeKinds[] = {kSoilPlume, kGWPlume};

inline void PrintTo(const PlumeKind& kind, std::ostream* os)
{
    *os << kind.name;
}

// A control of a window by its name (control arrays as "Name_3").
template <class T = QWidget>
T* Child(QWidget* w, const QString& name)
{
    T* child = w->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << "no control named " << name.toStdString();
    return child;
}

class PlumeWindowTest : public ProgramTest {
protected:
    // The map site with its derived data, as a load leaves it, every default level of
    // benzene ticked on both maps.
    void LoadMapSite()
    {
        site() = MapSite();
        site().SoilPlumeDefaultLevelMask[1] = 0x3F;
        site().GWPlumeDefaultLevelMask[1] = 0x3F;
        ASSERT_EQ(Processing::RecomputeAfterLoad(CurrentProject()), std::vector<QString>{});
    }

    static PlumeContourWindow* Loaded(const PlumeKind& kind)
    {
        if (kind.map == PlumeMap::Soil) return SingleInstance<SoilPlumeContour>::Loaded();
        return SingleInstance<GWPlumeContour>::Loaded();
    }

    // Opened from the main window's button; null when the window refused to open.
    PlumeContourWindow* Open(const PlumeKind& kind)
    {
        Find<QPushButton>(&main(), kind.button)->click();
        QApplication::processEvents();
        ProcessDeletes();
        PlumeContourWindow* w = Loaded(kind);
        return w != nullptr && w->isVisible() ? w : nullptr;
    }

    static void Click(PlumeContourWindow* w, const char* button) { Find<QPushButton>(w, button)->click(); }

    // The chemical chosen in the list as the user chooses it (1 Benzene .. 7).
    static void Choose(PlumeContourWindow* w, int chem)
    {
        auto* list = Find<QComboBox>(w, "CmboChemical");
        list->setCurrentIndex(chem - 1);
        emit list->activated(chem - 1);
    }

    static void Plot(PlumeContourWindow* w) { Click(w, "cmdcontinue"); }

    // The mouse on the picture at a position of the widget (pixels).
    static void Mouse(PlumeContourWindow* w, QEvent::Type type, QPointF pixel, Qt::MouseButtons held)
    {
        PictureBox& picture = w->Picture();
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pixel, picture.mapToGlobal(pixel), button, held, Qt::NoModifier);
        QApplication::sendEvent(&picture, &event);
    }
    static void Press(PlumeContourWindow* w, QPointF p) { Mouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton); }
    static void Drag(PlumeContourWindow* w, QPointF p) { Mouse(w, QEvent::MouseMove, p, Qt::LeftButton); }
    static void Hover(PlumeContourWindow* w, QPointF p) { Mouse(w, QEvent::MouseMove, p, Qt::NoButton); }
    static void Release(PlumeContourWindow* w, QPointF p) { Mouse(w, QEvent::MouseButtonRelease, p, Qt::NoButton); }

    // Where a map point is on the picture under the last drawing's transform, in pixels.
    static QPointF PixelAt(PlumeContourWindow* w, float mapX, float mapY)
    {
        const PlotTransform& xf = w->GetScreenTransform();
        return w->Picture().ScaleToWidget(xf.DeviceX(mapX), xf.PageHeight - xf.UpwardY(mapY));
    }

    static QString Readout(PlumeContourWindow* w) { return Find<QLineEdit>(w, "XYLOCText")->text(); }
    static bool Shown(PlumeContourWindow* w, const char* name) { return Find<QWidget>(w, name)->isVisible(); }
};

}  // namespace strativa::test
