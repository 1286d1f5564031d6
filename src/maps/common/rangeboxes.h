#pragma once
// The contents of a map window's data-range frame: the measures of the data (minimum and
// maximum X and Y, the smallest distance, the maximum when the map shows one, the status
// line), the six interpolation range boxes and the Close button. It moves texts between its
// boxes and the records of maps/common/mapranges.

#include "contour/gridrange.h"
#include "maps/common/mapranges.h"

#include <QGroupBox>
#include <QObject>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace strativa {

class MapRangeBoxes : public QObject {
    Q_OBJECT
public:
    // The data frame's caption ("Soil Data") and the unit of its maximum ("mg/kg"; no
    // maximum label when empty), in `frame`, with the Close button named closeName.
    MapRangeBoxes(const QString& dataCaption, const QString& unit, QGroupBox* frame, const QString& closeName);

    void ShowDataRanges(const MapRanges::DataRangeTexts& texts);
    void SetRangeTexts(const ScreenPlot::RangeTexts& texts);
    ScreenPlot::RangeTexts RangeTexts() const;
    QPushButton* CloseButton() const { return close_; }
    // A box of a panel, placed in twips of its parent, 315 twips high.
    static QLineEdit* PanelBox(QWidget* parent, const QString& name, double left, double top, double width,
                               bool readOnly);
    // The first range box (Text2(0)), which takes the focus when the frame is shown.
    QLineEdit* FirstRangeBox() const { return range_[0]; }

private:
    std::array<QLineEdit*, 5> data_{};   // minimum and maximum X and Y, smallest distance
    std::array<QLineEdit*, 6> range_{};  // Text2(0), (1), (5), (2), (3), (7)
    QLabel* maximum_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace strativa
