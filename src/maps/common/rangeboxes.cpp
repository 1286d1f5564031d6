/*
 * Builds the data-range frame's widgets in twips and moves texts between them and the MapRanges
 * records. The data boxes are read-only. The six range boxes appear in screen order (X minimum, X
 * maximum, x spacing, then the same for Y), while RangeTexts lists both minimums and maximums
 * before the spacings, so SetRangeTexts and RangeTexts reorder them.
 */
#include "maps/common/rangeboxes.h"

#include "platform/windowlayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace strativa {

namespace {

// The caption is 800 twips tall and bottom-aligned, so from a top of 260 a wrapped caption ends at
// 1060, just above the box at 1080.
QLabel* Caption(QWidget* parent, const QString& text, double left, double top, double width)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setWordWrap(true);
    WindowMetrics::Place(label, left, top, width, 800);
    return label;
}

}  // namespace

MapRangeBoxes::MapRangeBoxes(const QString& dataCaption, const QString& unit, QGroupBox* frame,
                             const QString& closeName)
    : QObject(frame)
{
    // Boxes 1150 wide every 1200 leave 50-twip gaps; five boxes from 120 end at 6070, inside the
    // 6200-wide frame.
    constexpr double kBoxWidth = 1150, kStep = 1200;
    auto* data = new QGroupBox(dataCaption, frame);
    data->setObjectName(QStringLiteral("Frame1"));
    const QString dataCaptions[5] = {QStringLiteral("Minimum X"), QStringLiteral("Maximum X"),
                                     QStringLiteral("Minimum Y"), QStringLiteral("Maximum Y"),
                                     QStringLiteral("Minimum distance between data")};
    for (int i = 0; i < 5; ++i) {
        Caption(data, dataCaptions[i] + QStringLiteral(" (ft)"), 120 + i * kStep, 260, kBoxWidth);
        // The data boxes are named Text1_5 to Text1_9.
        data_[static_cast<std::size_t>(i)] =
            PanelBox(data, QStringLiteral("Text1_%1").arg(i + 5), 120 + i * kStep, 1080, kBoxWidth, true);
    }
    // With no unit, maximum_ stays null and ShowDataRanges skips it.
    if (!unit.isEmpty()) {
        auto* heading = new QLabel(QStringLiteral("Maximum Concentration (%1)").arg(unit), data);
        heading->setObjectName(QStringLiteral("Label13_0"));
        WindowMetrics::PlaceLabel(heading, 120, 1500);
        maximum_ = new QLabel(data);
        maximum_->setObjectName(QStringLiteral("Label14_0"));
        WindowMetrics::Place(maximum_, 3200, 1500, 2800, 285);
    }
    status_ = new QLabel(data);
    status_->setObjectName(QStringLiteral("LblStatus"));
    WindowMetrics::Place(status_, 120, 1820, 5800, 285);
    WindowMetrics::Place(data, 120, 300, 6200, 2200);

    auto* range = new QGroupBox(QStringLiteral("Interpolation Range"), frame);
    range->setObjectName(QStringLiteral("Frame2"));
    const QString rangeCaptions[6] = {QStringLiteral("Minimum X"),      QStringLiteral("Maximum X"),
                                      QStringLiteral("x Grid Spacing"), QStringLiteral("Minimum Y"),
                                      QStringLiteral("Maximum Y"),      QStringLiteral("y Grid Spacing")};
    // These are the object-name indices of the range boxes in screen order.
    const int boxIndex[6] = {0, 1, 5, 2, 3, 7};
    // Six boxes 960 wide every 1000 end at 6080 inside the frame.
    constexpr double kRangeStep = 1000, kRangeWidth = 960;
    for (int i = 0; i < 6; ++i) {
        Caption(range, rangeCaptions[i] + QStringLiteral(" (ft)"), 120 + i * kRangeStep, 260, kRangeWidth);
        range_[static_cast<std::size_t>(i)] = PanelBox(range, QStringLiteral("Text2_%1").arg(boxIndex[i]),
                                                       120 + i * kRangeStep, 1080, kRangeWidth, false);
    }
    WindowMetrics::Place(range, 120, 2600, 6200, 1520);

    close_ = new QPushButton(QStringLiteral("Close"), frame);
    close_->setObjectName(closeName);
    // The button's right edge at 6320 lines up with the inner frames (120 + 6200).
    WindowMetrics::Place(close_, 5320, 4220, 1000, 375);
    WindowMetrics::Place(frame, 0, 0, 6440, 4720);
    frame->setAutoFillBackground(true);
}

QLineEdit* MapRangeBoxes::PanelBox(QWidget* parent, const QString& name, double left, double top, double width,
                                   bool readOnly)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    WindowMetrics::Place(box, left, top, width, 315);
    return box;
}

void MapRangeBoxes::ShowDataRanges(const MapRanges::DataRangeTexts& texts)
{
    const QString values[5] = {texts.MinX, texts.MaxX, texts.MinY, texts.MaxY, texts.MinDistance};
    for (std::size_t i = 0; i < data_.size(); ++i)
        data_[i]->setText(values[i]);
    if (maximum_) maximum_->setText(texts.MaxValue);
    status_->setText(texts.Status);
}

void MapRangeBoxes::SetRangeTexts(const ScreenPlot::RangeTexts& t)
{
    // Screen order: the spacing follows each axis's maximum.
    const QString values[6] = {t.MinX, t.MaxX, t.DX, t.MinY, t.MaxY, t.DY};
    for (std::size_t i = 0; i < range_.size(); ++i)
        range_[i]->setText(values[i]);
}

ScreenPlot::RangeTexts MapRangeBoxes::RangeTexts() const
{
    // range_[2] and range_[5] are the spacing boxes, read back as DX and DY.
    return {range_[0]->text(), range_[1]->text(), range_[3]->text(),
            range_[4]->text(), range_[2]->text(), range_[5]->text()};
}

}  // namespace strativa
