#include "maps/plume/plumeframes.h"

#include "platform/windowlayout.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace strativa {

using namespace PlumeLevels;

namespace {

QLineEdit* Box(QWidget* parent, const QString& name, double left, double top, double width, bool readOnly)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    WindowMetrics::Place(box, left, top, width, 315);
    return box;
}

QLabel* Caption(QWidget* parent, const QString& text, double left, double top, double width)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setWordWrap(true);
    WindowMetrics::Place(label, left, top, width, 800);
    return label;
}

}  // namespace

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
        ChkTL[static_cast<std::size_t>(i)] = new QCheckBox(QStringLiteral("Check1"), this);
        ChkTL[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("ChkTL_%1").arg(i));
        WindowMetrics::Place(ChkTL[static_cast<std::size_t>(i)], 150, 600 + i * 360, 1400, 300);
    }
    for (int j = 0; j < kNumUserRows; ++j) {
        ChkUserTLs[static_cast<std::size_t>(j)] = new QCheckBox(this);
        ChkUserTLs[static_cast<std::size_t>(j)]->setObjectName(QStringLiteral("ChkUserTLs_%1").arg(j));
        WindowMetrics::Place(ChkUserTLs[static_cast<std::size_t>(j)], 1700, 605 + j * 360, 300, 300);
        TxtUserTLs[static_cast<std::size_t>(j)] =
            Box(this, QStringLiteral("TxtUserTLs_%1").arg(j), 2000, 600 + j * 360, 1300, false);
    }
    const double bottom = 600 + kNumUserRows * 360;
    auto* heading = new QLabel(QStringLiteral("Maximum Concentration (%1)").arg(LevelUnit(map)), this);
    heading->setObjectName(QStringLiteral("Label13_1"));
    WindowMetrics::PlaceLabel(heading, 150, bottom + 60);
    maximum_ = new QLabel(this);
    maximum_->setObjectName(QStringLiteral("Label14_1"));
    WindowMetrics::Place(maximum_, 150, bottom + 330, 1600, 285);
    // As wide as the longest caption a chemical gives the frame.
    double width = 3450;
    for (int chem = 1; chem <= kNumChems; ++chem)
        width = std::max(width, WindowMetrics::TextWidth(this, LevelFrameCaption(map, chem)) + 400);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("cmdCloseTLs"));
    WindowMetrics::Place(close_, width - 1150, bottom + 700, 1000, 375);
    WindowMetrics::Place(this, 0, 0, width, bottom + 1200);
    setAutoFillBackground(true);
    hide();
}

void PlumeLevelFrame::Show(const LevelBoxes& boxes)
{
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
    QLineEdit* box = TxtUserTLs.at(static_cast<std::size_t>(row));
    box->setFocus();
    box->selectAll();
}

PlumeRangeBoxes::PlumeRangeBoxes(const QString& dataCaption, const QString& unit, QGroupBox* frame,
                                 const QString& closeName)
    : QObject(frame)
{
    constexpr double kBoxWidth = 1150, kStep = 1200;
    auto* data = new QGroupBox(dataCaption, frame);
    data->setObjectName(QStringLiteral("Frame1"));
    const QString dataCaptions[5] = {QStringLiteral("Minimum X"), QStringLiteral("Maximum X"),
                                     QStringLiteral("Minimum Y"), QStringLiteral("Maximum Y"),
                                     QStringLiteral("Minimum distance between data")};
    for (int i = 0; i < 5; ++i) {
        Caption(data, dataCaptions[i] + QStringLiteral(" (ft)"), 120 + i * kStep, 260, kBoxWidth);
        data_[static_cast<std::size_t>(i)] =
            Box(data, QStringLiteral("Text1_%1").arg(i + 5), 120 + i * kStep, 1080, kBoxWidth, true);
    }
    auto* heading = new QLabel(QStringLiteral("Maximum Concentration (%1)").arg(unit), data);
    heading->setObjectName(QStringLiteral("Label13_0"));
    WindowMetrics::PlaceLabel(heading, 120, 1500);
    maximum_ = new QLabel(data);
    maximum_->setObjectName(QStringLiteral("Label14_0"));
    WindowMetrics::Place(maximum_, 3200, 1500, 2800, 285);
    status_ = new QLabel(data);
    status_->setObjectName(QStringLiteral("LblStatus"));
    WindowMetrics::Place(status_, 120, 1820, 5800, 285);
    WindowMetrics::Place(data, 120, 300, 6200, 2200);

    auto* range = new QGroupBox(QStringLiteral("Interpolation Range"), frame);
    range->setObjectName(QStringLiteral("Frame2"));
    const QString rangeCaptions[6] = {QStringLiteral("Minimum X"),      QStringLiteral("Maximum X"),
                                      QStringLiteral("x Grid Spacing"), QStringLiteral("Minimum Y"),
                                      QStringLiteral("Maximum Y"),      QStringLiteral("y Grid Spacing")};
    const int boxIndex[6] = {0, 1, 5, 2, 3, 7};
    constexpr double kRangeStep = 1000, kRangeWidth = 960;
    for (int i = 0; i < 6; ++i) {
        Caption(range, rangeCaptions[i] + QStringLiteral(" (ft)"), 120 + i * kRangeStep, 260, kRangeWidth);
        range_[static_cast<std::size_t>(i)] =
            Box(range, QStringLiteral("Text2_%1").arg(boxIndex[i]), 120 + i * kRangeStep, 1080, kRangeWidth, false);
    }
    WindowMetrics::Place(range, 120, 2600, 6200, 1520);

    close_ = new QPushButton(QStringLiteral("Close"), frame);
    close_->setObjectName(closeName);
    WindowMetrics::Place(close_, 5320, 4220, 1000, 375);
    WindowMetrics::Place(frame, 0, 0, 6440, 4720);
    frame->setAutoFillBackground(true);
}

void PlumeRangeBoxes::ShowDataRanges(const PlumeMaps::DataRangeTexts& texts)
{
    const QString values[5] = {texts.MinX, texts.MaxX, texts.MinY, texts.MaxY, texts.MinDistance};
    for (std::size_t i = 0; i < data_.size(); ++i)
        data_[i]->setText(values[i]);
    maximum_->setText(texts.MaxValue);
    status_->setText(texts.Status);
}

void PlumeRangeBoxes::SetRangeTexts(const ScreenPlot::RangeTexts& t)
{
    const QString values[6] = {t.MinX, t.MaxX, t.DX, t.MinY, t.MaxY, t.DY};
    for (std::size_t i = 0; i < range_.size(); ++i)
        range_[i]->setText(values[i]);
}

ScreenPlot::RangeTexts PlumeRangeBoxes::RangeTexts() const
{
    return {range_[0]->text(), range_[1]->text(), range_[3]->text(),
            range_[4]->text(), range_[2]->text(), range_[5]->text()};
}

}  // namespace strativa
