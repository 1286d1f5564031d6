#pragma once
// The two panels of a plume map's set-up: the contour level frame (six default levels and
// eight user rows, each with a tick box) and the contents of the data-range frame (the
// chosen chemical's measures and the six interpolation range boxes). Each moves texts and
// ticks between its boxes and the records of the level and range logic.

#include "contour/gridrange.h"
#include "maps/plume/plumedata.h"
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

// Fills a window's data-range frame: the data frame (its caption, "Soil Data", and the
// unit of its maximum, "mg/kg"), the interpolation range boxes and the Close button.
class PlumeRangeBoxes : public QObject {
    Q_OBJECT
public:
    PlumeRangeBoxes(const QString& dataCaption, const QString& unit, QGroupBox* frame, const QString& closeName);

    void ShowDataRanges(const PlumeMaps::DataRangeTexts& texts);
    void SetRangeTexts(const ScreenPlot::RangeTexts& texts);
    ScreenPlot::RangeTexts RangeTexts() const;
    QPushButton* CloseButton() const { return close_; }

private:
    std::array<QLineEdit*, 5> data_{};   // minimum and maximum X and Y, smallest distance
    std::array<QLineEdit*, 6> range_{};  // Text2(0), (1), (5), (2), (3), (7)
    QLabel* maximum_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace strativa
