#pragma once
// The soil gas sample window: the site's soil gas samples in the sample grid. OK/Back
// stores without a duplicate question; the derived soil gas data follow every store.

#include "entry/common/samplegridwindow.h"
#include "model/samples.h"

namespace strativa {

class LSoilGasData : public SampleGridWindow {
    Q_OBJECT
public:
    LSoilGasData();

    // Every row checked into the working list; dataOK 1 when all passed, 0 after the
    // message of the first fault (its cell selected).
    void DataCheck(std::int16_t& dataOK);
    std::int16_t FixedColsState() { return Entry().FixColsOn(); }

protected:
    int StoredCount() const override { return NumLoadedSamples; }
    std::vector<QString> StoredTexts(int i, bool sorted) const override;
    bool CheckRows() override;
    QString DuplicateMessage() const override { return QString(); }
    QString DuplicateQuestion() const override { return QString(); }
    void StoreWorking() override { UpdateGlobalData(); }
    void Recompute() override { RecomputeSoilGasData(); }
    void ClearWorking() override;
    void CopyStored() override { CopySoilGasData(); }
    // Opened from the main window (mode 0), it hides the main window while it is open.
    bool OwnsMainWindow() const override { return Mode() == 0; }
    void LayOut() override { SizeFormToScreen(); }

private:
    void SizeFormToScreen();
    // The stored samples the grid shows.
    void CopySoilGasData();
    // The working list replaces the site's soil gas samples, built whole before it does.
    void UpdateGlobalData();
    void RecomputeSoilGasData();

    VbArray<SoilGasSample> LoadedSamples;
    std::int16_t NumLoadedSamples = 0;
    CheckedRows<SoilGasSample> WorkSamples;
};

}  // namespace strativa
