/*
 * Tests QtProgress against real Qt widgets. ShowStep opens one modal box with the step as its
 * label and no buttons, and later steps reuse that same box. Hide removes the box. KeepPainted
 * must deliver paint events that are pending for other windows.
 */
#include "platform/qtprogress.h"
#include "platform/dialogs.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

namespace strativa::test {
namespace {

// Counts paint events so a test can tell whether a pending repaint was delivered.
class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(QtProgress, AModalBoxWithTheStepAndNoCancelButton)
{
    QtProgress progress;
    progress.ShowStep(QStringLiteral("Groundwater contour data"));
    QProgressDialog* box = progress.Box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isModal());
    EXPECT_EQ(box->windowTitle(), QString::fromLatin1(kDefaultTitle));
    EXPECT_EQ(box->labelText(), QStringLiteral("Groundwater contour data"));
    EXPECT_TRUE(box->findChildren<QPushButton*>().isEmpty());
    EXPECT_EQ(box->cursor().shape(), Qt::WaitCursor);

    progress.ShowStep(QStringLiteral("Soil contour data"));
    EXPECT_EQ(progress.Box(), box);
    EXPECT_EQ(box->labelText(), QStringLiteral("Soil contour data"));

    progress.Hide();
    EXPECT_EQ(progress.Box(), nullptr);
    progress.Hide();  // nothing left to hide
}

TEST(QtProgress, KeepPaintedRepaintsTheWindows)
{
    PaintCounter window;
    window.resize(100, 100);
    window.show();
    QCoreApplication::processEvents();
    // The count is taken after the first show has been painted, so the pending repaint is the one
    // update() asks for, and a higher count shows that KeepPainted processed it.
    const int before = window.paints;
    window.update();
    QtProgress progress;
    progress.KeepPainted();
    EXPECT_GT(window.paints, before);
}

}  // namespace
}  // namespace strativa::test
