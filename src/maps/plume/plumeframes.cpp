/*
 * Builds the contour level frame and moves level ticks and texts between its boxes and a
 * LevelBoxes record. The constructor places every child in window-layout units and leaves the
 * frame hidden: a tick box per default level, a tick and a text box per user row, the maximum
 * readout and a Close button. Show fills the boxes from one chemical's record, and Boxes reads
 * them back in the same shape. Rows sit 360 units apart, so the frame's height grows with
 * kNumUserRows.
 */
#include "maps/plume/plumeframes.h"

#include "maps/common/rangeboxes.h"
#include "platform/windowlayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace strativa {

using namespace PlumeLevels;

PlumeLevelFrame::PlumeLevelFrame(PlumeMap map, QWidget* parent)
    : QGroupBox(QStringLiteral("Contour Levels (%1)").arg(LevelUnit(map)), parent)
{
    setObjectName(QStringLiteral("TargetLevelFrame"));
    auto* defaults = new QLabel(QStringLiteral("Defaults"), this);
    defaults->setObjectName(QStringLiteral("Label1"));
    WindowMetrics::PlaceLabel(defaults, 150, 300);
    auto* user = new QLabel(QStringLiteral("User Specified"), this);
    user->setObjectName(QStringLiteral("Label2"));
    WindowMetrics::PlaceLabel(user, 1700, 300);
    for (int i = 0; i < kNumDefaultLevels; ++i) {
        // The caption "Check1" only lasts until Show sets the chemical's default level text.
        ChkTL[static_cast<std::size_t>(i)] = new QCheckBox(QStringLiteral("Check1"), this);
        ChkTL[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("ChkTL_%1").arg(i));
        WindowMetrics::Place(ChkTL[static_cast<std::size_t>(i)], 150, 600 + i * 360, 1400, 300);
    }
    for (int j = 0; j < kNumUserRows; ++j) {
        ChkUserTLs[static_cast<std::size_t>(j)] = new QCheckBox(this);
        ChkUserTLs[static_cast<std::size_t>(j)]->setObjectName(QStringLiteral("ChkUserTLs_%1").arg(j));
        // The tick box sits 5 units below its text box, which is at 600 + j·360; for row 2 that is
        // 1325 against 1320.
        WindowMetrics::Place(ChkUserTLs[static_cast<std::size_t>(j)], 1700, 605 + j * 360, 300, 300);
        TxtUserTLs[static_cast<std::size_t>(j)] =
            MapRangeBoxes::PanelBox(this, QStringLiteral("TxtUserTLs_%1").arg(j), 2000, 600 + j * 360, 1300, false);
    }
    // The bottom of the last row's slot; with 8 rows this is 600 + 8·360 = 3480, and the heading,
    // readout and Close button are placed below it.
    const double bottom = 600 + kNumUserRows * 360;
    auto* heading = new QLabel(QStringLiteral("Maximum Concentration (%1)").arg(LevelUnit(map)), this);
    heading->setObjectName(QStringLiteral("Label13_1"));
    WindowMetrics::PlaceLabel(heading, 150, bottom + 60);
    maximum_ = new QLabel(this);
    maximum_->setObjectName(QStringLiteral("Label14_1"));
    WindowMetrics::Place(maximum_, 150, bottom + 330, 1600, 285);
    // As wide as the longest caption a chemical gives the frame.
    double width = 3450;
    // The width is the larger of 3450 and the widest caption of any chemical plus 400, so
    // switching chemicals does not have to resize the frame.
    for (int chem = 1; chem <= kNumChems; ++chem)
        width = std::max(width, WindowMetrics::TextWidth(this, LevelFrameCaption(map, chem)) + 400);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("cmdCloseTLs"));
    // Close is right-aligned: width - 1150 + 1000 puts its right edge 150 units inside the frame.
    WindowMetrics::Place(close_, width - 1150, bottom + 700, 1000, 375);
    WindowMetrics::Place(this, 0, 0, width, bottom + 1200);
    // A filled background lets the frame cover what lies beneath it once shown.
    setAutoFillBackground(true);
    hide();
}

void PlumeLevelFrame::Show(const LevelBoxes& boxes)
{
    // Enabled, ticked and caption are set one by one from the record, so what the boxes show is
    // exactly what the level logic decided.
    for (std::size_t i = 0; i < ChkTL.size(); ++i) {
        ChkTL[i]->setEnabled(boxes.DefaultEnabled[i]);
        ChkTL[i]->setChecked(boxes.DefaultTicked[i]);
        ChkTL[i]->setText(boxes.DefaultCaption[i]);
    }
    for (std::size_t j = 0; j < ChkUserTLs.size(); ++j) {
        ChkUserTLs[j]->setChecked(boxes.UserTicked[j]);
        TxtUserTLs[j]->setText(boxes.UserText[j]);
    }
}

// Reads back the same fields Show wrote, so Boxes right after Show returns the same record when
// the user has changed nothing.
LevelBoxes PlumeLevelFrame::Boxes() const
{
    LevelBoxes boxes;
    for (std::size_t i = 0; i < ChkTL.size(); ++i) {
        boxes.DefaultCaption[i] = ChkTL[i]->text();
        boxes.DefaultEnabled[i] = ChkTL[i]->isEnabled();
        boxes.DefaultTicked[i] = ChkTL[i]->isChecked();
    }
    for (std::size_t j = 0; j < ChkUserTLs.size(); ++j) {
        boxes.UserTicked[j] = ChkUserTLs[j]->isChecked();
        boxes.UserText[j] = TxtUserTLs[j]->text();
    }
    return boxes;
}

void PlumeLevelFrame::ShowMaximum(const QString& text)
{
    maximum_->setText(text);
}

void PlumeLevelFrame::SelectUserText(int row)
{
    // at() throws std::out_of_range for a row outside the array instead of reading past its end.
    QLineEdit* box = TxtUserTLs.at(static_cast<std::size_t>(row));
    box->setFocus();
    box->selectAll();
}

}  // namespace strativa
