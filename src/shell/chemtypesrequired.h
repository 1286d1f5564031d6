#pragma once
// The general questions window: six answers stored when the user leaves it, and the
// bedrock category and soil-source monitoring-well groups, which take effect the moment
// they are clicked. Loaded at start-up and only ever hidden.

#include "platform/workingwindow.h"

#include <array>
#include <cstdint>

class QButtonGroup;

namespace strativa {

class ChemTypesRequired : public WorkingWindow {
    Q_OBJECT
public:
    ChemTypesRequired();

    void StartUp();
    // Shows the option groups as the project holds them (after a reset or a load).
    void ShowOptions();
    // Back to the main window; this window is only hidden.
    void ShutDown() override;

protected:
    bool Form_QueryUnload(bool byUser) override { return byUser; }
    // A failure also leaves the window loaded: back to the main window.
    void AfterError() override { ShutDown(); }

private:
    void BuildLayout();
    QButtonGroup* AddGroup(QWidget* frame, const QString& name, const QString& first, const QString& second,
                           bool stacked, int left, int top);
    void SaveAnswers();
    void mnuOKBack_Click();
    void mnuNext_Click();

    // The six answer groups in the order SSOptGWTehD, Option1, Option6, Option2, Option3, Option4.
    std::array<QButtonGroup*, 6> answerGroups_{};
    QButtonGroup* bedrockGroup_ = nullptr;
    QButtonGroup* soilSourceGroup_ = nullptr;
};

}  // namespace strativa
