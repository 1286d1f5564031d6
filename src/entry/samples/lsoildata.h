#pragma once
// The soil sample window: the site's soil samples in the sample grid, with the TPH/TEH
// defaults offered by Y in the use-defaults column.

#include "entry/common/samplegridwindow.h"
#include "model/samples.h"

namespace strativa {

class LSoilData : public SampleGridWindow {
    Q_OBJECT
public:
    LSoilData();

    // Every row checked into the working list; ok 1 when all passed, 0 after the message
    // of the first fault (its cell selected).
    void ValidateGrid(std::int16_t& ok);
    // The first duplicate pair of the working list as a message; empty without one.
    void DuplicateDataCheck(std::int16_t& found, QString& message) const;

    // 1 while the first three columns are frozen.
    std::int16_t FixColsOn() { return Entry().FixColsOn(); }

protected:
    int StoredCount() const override;
    std::vector<QString> StoredTexts(int i, bool sorted) const override;
    bool CheckRows() override;
    QString DuplicateMessage() const override;
    QString DuplicateQuestion() const override;
    void StoreWorking() override { StoreSoilSamples(); }
    void Recompute() override { RecomputeSoilData(); }
    void ClearWorking() override { WorkingSamples = {}; }
    void LayOut() override;

private:
    // The working list replaces the stored list, built whole before it does.
    void StoreSoilSamples();
    // The derived data of the stored samples.
    void RecomputeSoilData();
    // Asks before rows that hold data are deleted.
    void ConfirmDeleteRows(std::int16_t firstRow, std::int16_t lastRow, std::int16_t& confirmed);

    CheckedRows<SoilSample> WorkingSamples;
};

}  // namespace strativa
