#pragma once
// The data derived from the samples after every load and edit: locations in date order,
// per-location and per-well representatives and series, contour data sets with fitted
// weights and the maxima per chemical. None of it is saved; the processing routines
// rebuild it from the samples and the ignore lists. The defaults are the bounds that an
// empty project gives them.

#include "model/constants.h"
#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa {

// One sampling location: its samples (indices into the sample list) in ascending date.
struct LocationSampleList {
    std::int16_t Count = 0;
    VbArray<std::int16_t> SampleIndex;  // 1..Count
    bool operator==(const LocationSampleList&) const = default;
};

// The representative soil sample of one parameter at one location.
struct SoilLocationChemRecord {
    std::int16_t HasData = 0;
    float X = 0, Y = 0;
    QString Label;
    QString ElevationText;
    double SampleDate = 0;
    std::int16_t ConcCode = 0;
    QString ConcText;
    float ContourValue = 0;  // halved for a below-detection value
    float ConcValue = 0;     // as entered
    bool operator==(const SoilLocationChemRecord&) const = default;
};

inline constexpr int kSoilParameters = 8;  // 1..7 chemicals, 8 sum of BTEX
inline constexpr int kGWParameters = 9;    // 1..7 chemicals, 8 free product, 9 sum of BTEX

struct SoilLocationRecord {
    float X = 0, Y = 0;                       // mean position of all samples, ignored ones included
    QString Label;                            // the distinct labels, upper-cased, joined by one blank
    VbArray<SoilLocationChemRecord> Chem{9};  // 1..8 used
    bool operator==(const SoilLocationRecord&) const = default;
};

// The points of one soil parameter; every array runs 0..Count.
struct SoilContourDataSet {
    std::int16_t Count = 0;
    VbArray<std::int16_t> LocationIndex;
    VbArray<float> X, Y;
    VbArray<QString> Label;
    VbArray<QString> ConcText;
    VbArray<float> ContourValue;
    VbArray<float> FitValue;  // value as entered: the right-hand side of the weight fit
    VbArray<double> SampleDate;
    VbArray<QString> ElevationText;
    VbArray<float> Weight;
    float Range = 0;
    bool operator==(const SoilContourDataSet&) const = default;
};

struct SoilMaxSampleRecord {
    std::int16_t HasData = 0;
    std::int16_t PointIndex = 0;  // the location
    float X = 0, Y = 0;
    QString ConcText;
    float MaxValue = 0;
    QString Label;
    double SampleDate = 0;
    QString ElevationText;
    bool operator==(const SoilMaxSampleRecord&) const = default;
};

// The points of one groundwater or soil gas parameter; every array runs 0..Count.
// Groundwater sets leave FlooredValue at 0..0, soil gas sets FitValue.
struct ContourDataSet {
    std::int16_t Count = 0;
    VbArray<std::int16_t> PointIndex;  // the well, or the soil gas location
    VbArray<float> X, Y;
    VbArray<QString> Label;
    VbArray<QString> ConcText;
    VbArray<float> FitValue;
    VbArray<float> FlooredValue;
    VbArray<float> ConcValue;
    VbArray<double> SampleDate;
    VbArray<float> Weight;
    float Range = 0;
    float MaxValue = 0;  // soil gas only
    bool operator==(const ContourDataSet&) const = default;
};

struct MaxSampleRecord {
    std::int16_t HasData = 0;
    std::int16_t PointIndex = 0;  // groundwater: the well; soil gas: stays 0
    float X = 0, Y = 0;
    QString ConcText;
    float MaxValue = 0;
    QString Label;
    double SampleDate = 0;
    bool operator==(const MaxSampleRecord&) const = default;
};

// One parameter slot at one monitoring well or water-supply-well sampling point.
struct MWPointChemRecord {
    std::int16_t ContourFlag = 0;
    float X = 0, Y = 0;
    QString Label;
    double SampleDate = 0;
    std::int16_t ConcCode = 0;
    QString ConcText;
    float ContourValue = 0;
    float ConcValue = 0;
    std::int16_t EverAboveND = 0;
    std::int16_t HasData = 0;
    std::int16_t LatestSampleIndex = 0;
    float LatestValue = 0;
    QString LatestText;
    float LatestContourValue = 0;
    // Annual series (AnnualSampling::SetAnnualSamplingSeries); empty after every GWMWData.
    std::int16_t AnnualFlag = 0;
    std::int16_t AnnualCount = 0;
    VbArray<std::int16_t> AnnualSampleIndex;
    VbArray<float> AnnualValue;
    VbArray<QString> AnnualText;
    VbArray<double> AnnualDate;
    // Every counted sample, most recent first.
    std::int16_t SeriesCount = 0;
    VbArray<std::int16_t> SeriesSampleIndex;
    VbArray<float> SeriesValue;
    VbArray<QString> SeriesText;
    VbArray<double> SeriesDate;
    std::int16_t ThreeSampleSpan = 0;
    std::int16_t ThreeSamples6Months = 0;
    std::int16_t SteadyDeclining = 0;
    bool operator==(const MWPointChemRecord&) const = default;
};

struct MWPointRecord {
    float X = 0, Y = 0;  // mean position of all samples of the location
    QString Label;
    VbArray<MWPointChemRecord> Chem{9};  // 1..9 (water-supply points fill 1..7)
    bool operator==(const MWPointRecord&) const = default;
};

// The representative value of one soil gas chemical at one location.
struct SoilGasLocationValue {
    double SampleDate = 0;
    QString SampleID;
    QString ConcText;
    float ConcValue = 0;
    std::int32_t HasData = 0;
    float X = 0, Y = 0;
    std::int32_t NumValues = 0;
    bool operator==(const SoilGasLocationValue&) const = default;
};

struct SoilGasLocationRecord {
    VbArray<SoilGasLocationValue> Values{NumSoilGasChems};  // 1 Benzene, 2 Toluene
    std::int32_t AllConfirmed = 0;                          // read in element 0 only
    bool operator==(const SoilGasLocationRecord&) const = default;
};

struct DerivedData {
    // Soil
    VbArray<std::int16_t> SoilSortIndex;
    std::int16_t NumSoilLocations = 0;
    VbArray<LocationSampleList> SoilLocationIndex;
    VbArray<SoilLocationRecord> SoilLocations;
    VbArray<SoilContourDataSet> SoilContourData{kSoilParameters};
    VbArray<SoilMaxSampleRecord> SoilMaxima{NumChemicals};

    // Groundwater and water supply wells
    std::int16_t NumMWPoints = 0;
    std::int16_t NumWSSPoints = 0;
    VbArray<LocationSampleList> GWLocationIndex;
    VbArray<std::int16_t> GWSortIndex;
    VbArray<MWPointRecord> MWPoints;
    VbArray<ContourDataSet> GWContourData{kGWParameters};
    VbArray<MaxSampleRecord> GWMaxima{NumChemicals};
    VbArray<LocationSampleList> WSSLocationIndex;
    VbArray<std::int16_t> WSSSortIndex;
    VbArray<MWPointRecord> WSSPoints;

    // Soil gas
    VbArray<std::int16_t> SoilGasSortedOrder;
    std::int32_t NumSoilGasLocations = 0;
    VbArray<LocationSampleList> SoilGasLocationIndex;
    VbArray<SoilGasLocationRecord> SoilGasLocationValues;
    VbArray<ContourDataSet> SoilGasContourData{NumSoilGasChems};
    // Kept by the reset; every reader rebuilds it before use.
    VbArray<MaxSampleRecord> SoilGasMaxima{NumSoilGasChems};

    bool operator==(const DerivedData&) const = default;
};

// Empties every derived list and array, as a new site has them.
void ResetDerivedData(DerivedData& d);

}  // namespace strativa
