#pragma once
// The non-granular monitoring plan window: one grid row per monitoring well with its
// Monitor and Risk Class. Plan marks, which only the keys Y, N and Space change, and the
// justification of every NO. OK/Back stores the text and the locations of the wells
// marked NO; it is the only way out (no Cancel, the close box is refused).

#include "platform/workingwindow.h"

#include <cstdint>

class QLabel;
class QPlainTextEdit;

namespace strativa {

class FrmNonGranularGWMonPlan : public WorkingWindow {
    Q_OBJECT
public:
    FrmNonGranularGWMonPlan();

    void StartUp();
    void SizeControls();
    void InitializeGrid();
    void LoadTheGrid();
    // The justification and the two location lists into the site.
    void UpDateMonPlan();

    void GrdMonPlan_KeyPress(int& keyAscii);
    void mnuOKBack_Click();

private:
    QLabel* LblJust = nullptr;
    QLabel* LblGrid = nullptr;
    FlexGrid* GrdMonPlan = nullptr;
    QLabel* LblJustification = nullptr;
    QPlainTextEdit* TxtJustification = nullptr;
    // 1 while the grid shows the "NONE" row of a site without monitoring wells.
    std::int32_t NoWellsFlag = 0;
};

}  // namespace strativa
