#pragma once
// Sample records: soil, groundwater (monitoring wells and water supply wells) and soil gas.

#include "runtime/vbarray.h"

#include <QString>
#include <cstdint>

namespace strativa {

// A typed quantity: Code 0 = "N" (not analysed, no value), 1 = a number, 2 = below
// detection ("<" and the limit). Value is -999 for "N" in a concentration cell and -1 in a
// plain number cell.
struct ValueTriple {
    std::int16_t Code = 0;
    QString Text;
    float Value = 0.0f;
    bool operator==(const ValueTriple&) const = default;
};

inline constexpr int kSoilConcSlots = 8;     // 1..7 chemicals, 8 sum of BTEX
inline constexpr int kGWConcSlots = 9;       // 1..7 chemicals, 8 free product, 9 sum of BTEX
inline constexpr int kSoilGasConcSlots = 2;  // 1 Benzene, 2 Toluene

struct SoilSample {
    std::int16_t RecordNumber = 0;
    QString SampleKey;
    QString Label;
    std::int16_t DateCode = 0;
    QString DateText;
    double SampleDate = 0.0;
    ValueTriple X, Y;
    ValueTriple SoilSampleElevation;
    ValueTriple StaticWaterElevation;
    ValueTriple GroundSurfaceElevation;
    ValueTriple Reserved1, Reserved2;
    std::int16_t UseDefaultsCode = 0;
    QString UseDefaultsText;
    VbArray<std::int16_t> ConcCode{kSoilConcSlots};
    VbArray<QString> ConcText{kSoilConcSlots};
    VbArray<float> ConcValue{kSoilConcSlots};
    ValueTriple TPH;
    bool operator==(const SoilSample&) const = default;
};

// A groundwater sample at a monitoring well, or a water sample at a water supply well.
struct GWSample {
    std::int16_t RecordNumber = 0;
    QString SampleKey;
    QString Label;
    std::int16_t DateCode = 0;
    QString DateText;
    double SampleDate = 0.0;
    ValueTriple X, Y;
    ValueTriple StaticWaterElevation;
    ValueTriple GroundSurfaceElevation;
    ValueTriple TopOfScreenElevation;
    ValueTriple TopOfCasingElevation;
    ValueTriple HydraulicConductivity;
    ValueTriple TDS;
    std::int16_t FreeProductCode = 0;  // 1 G, 2 D, 3 W, 4 U, 5 N
    QString FreeProductText;
    std::int16_t UseFPDefaultsCode = 0;  // 1 Y, 2 N
    QString UseFPDefaultsText;
    VbArray<std::int16_t> ConcCode{kGWConcSlots};
    VbArray<QString> ConcText{kGWConcSlots};
    VbArray<float> ConcValue{kGWConcSlots};
    bool operator==(const GWSample&) const = default;
};

struct SoilGasSample {
    std::int16_t RecordNumber = 0;
    QString SampleKey;
    QString ReceptorsEvaluated;
    QString SampleID;
    std::int16_t DateCode = 0;
    QString DateText;
    double SampleDate = 0.0;
    ValueTriple X, Y;
    ValueTriple SampleElevation;
    ValueTriple StaticWaterElevation;
    ValueTriple GroundSurfaceElevation;
    ValueTriple TopOfScreenElevation;
    ValueTriple TopOfCasingElevation;
    VbArray<std::int16_t> ConcCode{kSoilGasConcSlots};
    VbArray<QString> ConcText{kSoilGasConcSlots};
    VbArray<float> ConcValue{kSoilGasConcSlots};
    bool operator==(const SoilGasSample&) const = default;
};

// The keys of the samples excluded from evaluation for one chemical column.
struct IgnoreList {
    std::int16_t Count = 0;
    VbArray<QString> SampleKeys;  // 0..Count, used from 1
    bool operator==(const IgnoreList&) const = default;
};

// The sample key: what the user typed, joined without separators.
QString BuildSampleKey(const SoilSample& s);
QString BuildSampleKey(const GWSample& s);
QString BuildSampleKey(const SoilGasSample& s);

}  // namespace strativa
