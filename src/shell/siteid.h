#pragma once
// The site identification window: edits the project's SiteInfo record.

#include "platform/workingwindow.h"

#include <array>
#include <cstddef>

class QLineEdit;
class QRadioButton;
class QCheckBox;

namespace strativa {

class SiteID : public WorkingWindow {
    Q_OBJECT
public:
    SiteID();
    void StartUp();

    static constexpr std::size_t kTextBoxCount = 21;

private:
    void BuildLayout();
    void SizeForm();
    void LoadSiteID();
    void SaveSiteID();
    void mnuCancel_Click();
    void mnuOKB_Click();

    std::array<QLineEdit*, kTextBoxCount> textBoxes_{};  // in the order of the fields they edit
    std::array<QRadioButton*, 3> riskOptions_{};
    std::array<QRadioButton*, 2> revisedOptions_{};
    QCheckBox* tier3Check_ = nullptr;
    QCheckBox* corrActionCheck_ = nullptr;
    int grown_ = 0;  // pixels the frames grew to hold their boxes
};

}  // namespace strativa
