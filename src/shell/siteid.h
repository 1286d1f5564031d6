#pragma once
// The site identification window: edits the project's SiteInfo record.

#include "platform/workingwindow.h"

#include <array>

class QLineEdit;
class QRadioButton;
class QCheckBox;
class QGroupBox;

namespace strativa {

class SiteID : public WorkingWindow {
    Q_OBJECT
public:
    SiteID();
    void StartUp();

private:
    void BuildLayout();
    QLineEdit* AddField(QWidget* parent, const QString& control, const QString& caption, int left, int top,
                        int labelWidth, int boxWidth);
    void ShutDown();
    void SizeForm();
    void LoadSiteID();
    void SaveSiteID();
    void mnuCancel_Click();
    void mnuOKB_Click();

    QGroupBox* dateFrame_ = nullptr;
    std::array<QRadioButton*, 3> riskOptions_{};
    std::array<QRadioButton*, 2> revisedOptions_{};
    QCheckBox* tier3Check_ = nullptr;
    QCheckBox* corrActionCheck_ = nullptr;
};

}  // namespace strativa
