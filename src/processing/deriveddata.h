#pragma once
// The data derived from the samples after every load and edit. The records are filled
// in by the processing routines; here they are declared with the bounds that an empty
// project gives them.

#include "runtime/vbarray.h"
#include "shell/constants.h"

#include <cstdint>

namespace strativa {

struct SoilLocationRecord {
    bool operator==(const SoilLocationRecord&) const = default;
};
struct SoilContourDataSet {
    bool operator==(const SoilContourDataSet&) const = default;
};
struct ContourDataSet {
    bool operator==(const ContourDataSet&) const = default;
};
struct SoilMaxSampleRecord {
    bool operator==(const SoilMaxSampleRecord&) const = default;
};
struct MaxSampleRecord {
    bool operator==(const MaxSampleRecord&) const = default;
};
struct MWPointRecord {
    bool operator==(const MWPointRecord&) const = default;
};
struct SoilGasLocationValue {
    bool operator==(const SoilGasLocationValue&) const = default;
};
struct SoilGasLocationRecord {
    VbArray<SoilGasLocationValue> Values{NumSoilGasChems};
    bool operator==(const SoilGasLocationRecord&) const = default;
};

struct DerivedData {
    // Soil
    VbArray<std::int16_t> SoilSortIndex;
    std::int16_t NumSoilLocations = 0;
    VbArray<std::int16_t> SoilLocationIndex;
    VbArray<SoilLocationRecord> SoilLocations;
    VbArray<SoilContourDataSet> SoilContourData{NumChemicals + 1};
    VbArray<SoilMaxSampleRecord> SoilMaxima{NumChemicals};

    // Groundwater and water supply wells
    std::int16_t NumMWPoints = 0;
    std::int16_t NumWSSPoints = 0;
    VbArray<std::int16_t> GWLocationIndex;
    VbArray<std::int16_t> GWSortIndex;
    VbArray<MWPointRecord> MWPoints;
    VbArray<ContourDataSet> GWContourData{9};
    VbArray<MaxSampleRecord> GWMaxima{NumChemicals};
    VbArray<std::int16_t> WSSLocationIndex;
    VbArray<std::int16_t> WSSSortIndex;
    VbArray<MWPointRecord> WSSPoints;

    // Soil gas
    VbArray<std::int16_t> SoilGasSortedOrder;
    std::int16_t NumSoilGasLocations = 0;
    VbArray<std::int16_t> SoilGasLocationIndex;
    VbArray<SoilGasLocationRecord> SoilGasLocationValues;
    VbArray<ContourDataSet> SoilGasContourData{NumSoilGasChems};

    bool operator==(const DerivedData&) const = default;
};

}  // namespace strativa
