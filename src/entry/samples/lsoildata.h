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

    // The first duplicate pair of the working list as a message; empty without one.
    void DuplicateDataCheck(std::int16_t& found, QString& message) const;

protected:
    int StoredCount() const override;
    std::vector<QString> StoredTexts(int i, bool sorted) const override;
    std::optional<RowFault> CheckGrid() override;
    QString DuplicateMessage() const override;
    QString DuplicateQuestion() const override;
    void StoreWorking() override;
    void Recompute() override;
    void ClearWorking() override { WorkingSamples = {}; }
    void LayOut() override;

private:
    CheckedRows<SoilSample> WorkingSamples;
};

}  // namespace strativa
