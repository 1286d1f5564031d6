#pragma once
// The groundwater sample window: the site's samples at monitoring wells in the sample grid,
// with the free-product defaults offered by Y in the use-defaults column.

#include "entry/common/samplegridwindow.h"
#include "model/samples.h"

namespace strativa {

class LGWData : public SampleGridWindow {
    Q_OBJECT
public:
    LGWData();

    // Every row checked into the working list; dataOK 1 when all passed, 0 after the message
    // of the first fault (its cell selected).
    void DataCheck(std::int16_t& dataOK);
    // The first duplicate pair of the working list as a message; empty without one.
    void DuplicateDataCheck(std::int16_t& found, QString& message) const;

    // 1 while the first three columns are frozen.
    std::int16_t FixedColsState() { return Entry().FixColsOn(); }

protected:
    int StoredCount() const override;
    std::vector<QString> StoredTexts(int i, bool sorted) const override;
    bool CheckRows() override;
    QString DuplicateMessage() const override;
    QString DuplicateQuestion() const override;
    void StoreWorking() override { UpdateGWData(); }
    void Recompute() override { UpdateDerivedGWData(); }
    void ClearWorking() override { WorkSamples = {}; }
    void LayOut() override;

private:
    // The working list replaces the stored list, built whole before it does.
    void UpdateGWData();
    // The derived data of the stored samples.
    void UpdateDerivedGWData();
    // Asks before rows that hold data are deleted.
    void DeleteRowsDataCheck(std::int16_t firstRow, std::int16_t lastRow, std::int16_t& confirmed);

    CheckedRows<GWSample> WorkSamples;
};

}  // namespace strativa
