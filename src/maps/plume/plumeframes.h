#pragma once
// The contour level frame of a plume map's set-up: six default levels and eight user rows,
// each with a tick box. It moves texts and ticks between its boxes and the records of the
// level logic. The data-range frame's contents are maps/common/rangeboxes.

#include "maps/plume/plumelevels.h"

#include <QGroupBox>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace strativa {

class PlumeLevelFrame : public QGroupBox {
    Q_OBJECT
public:
    PlumeLevelFrame(PlumeLevels::PlumeMap map, QWidget* parent);

    void Show(const PlumeLevels::LevelBoxes& boxes);
    PlumeLevels::LevelBoxes Boxes() const;
    void ShowMaximum(const QString& text);
    // The user level box of a row (0..7) gets the focus with its text selected.
    void SelectUserText(int row);
    QPushButton* CloseButton() const { return close_; }

private:
    std::array<QCheckBox*, PlumeLevels::kNumDefaultLevels> ChkTL{};
    std::array<QCheckBox*, PlumeLevels::kNumUserRows> ChkUserTLs{};
    std::array<QLineEdit*, PlumeLevels::kNumUserRows> TxtUserTLs{};
    QLabel* maximum_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace strativa
