#pragma once
// The water samples at water supply wells: the groundwater grid over the site's water
// samples, opened below the water supply well receptor window, which checks, stores and
// closes it from its own OK/Back. It has no way out of its own and never hides or shows the
// main window; its messages begin with its data name and a line break.

#include "entry/common/samplegridwindow.h"
#include "model/samples.h"

namespace strativa {

class LWSSGWData : public SampleGridWindow {
    Q_OBJECT
public:
    static constexpr char kDataName[] = "Water Supply Wells, Water Sample Data";

    LWSSGWData();

    // Opens the window with its top edge at `top` twips, reaching the bottom of the work
    // area. False when it failed to open (its message shown, the window unloaded): the
    // caller must then store nothing from it.
    bool StartUp(std::int16_t& mode, float& top);

    // Every row checked into the working list; dataOK 1 when all passed, 0 after the message
    // of the first fault (its cell selected) or of a failure.
    void DataCheck(std::int16_t& dataOK);
    // The first pair of identical samples of the last check: found 1 and the message (the
    // data name, a line break and the pair's grid rows), else found 0 and no message. False
    // when the search failed (its message shown): the caller must not store then.
    bool DuplicateDataCheck(std::int16_t& found, QString& message);
    // The samples of the last check replace the site's water samples, and their sampling
    // points are rebuilt. False when the store failed (the old samples kept).
    bool UpdateGWData();
    std::int16_t FixedColsState() { return Entry().FixColsOn(); }

protected:
    int StoredCount() const override;
    std::vector<QString> StoredTexts(int i, bool sorted) const override;
    bool CheckRows() override;
    QString DuplicateMessage() const override;
    QString DuplicateQuestion() const override { return QString(); }
    void StoreWorking() override;
    void Recompute() override;
    void ClearWorking() override { WorkSamples = {}; }
    bool OwnsMainWindow() const override { return false; }
    void LayOut() override;

private:
    CheckedRows<GWSample> WorkSamples;
    float top_ = 0;
};

}  // namespace strativa
