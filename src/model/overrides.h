#pragma once
// The users' entries of the classification windows and the saved settings of the map
// windows. Both are recomputed around, never from: a window matches them back onto its
// freshly built rows by the key of each record.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace strativa {

// The user columns of one row: Confirm. Samp. (1 YES, 0 NO), Corrective Action(s)
// Completed (text), Current Risk (0 blank, 1 N, 2 L, 3 H), To Tier 3 (1 YES, 0 NO).
struct RiskUserColumns {
    std::int32_t ConfirmSampling = 0;
    QString CorrectiveActions;
    std::int32_t CurrentRisk = 0;
    std::int32_t ToTier3 = 0;
    bool operator==(const RiskUserColumns&) const = default;
};

// A saved user row of a table whose rows belong to receptors.
struct RiskUserEntry {
    std::int32_t Kind = 0;
    QString Label;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::int32_t ConfirmSampling = 0;
    QString CorrectiveActions;
    std::int32_t CurrentRisk = 0;
    std::int32_t ToTier3 = 0;
    bool operator==(const RiskUserEntry&) const = default;
};

// A saved user row of the soil vapour and plastic water line table.
struct SVPWLUserInput {
    QString Key;
    std::int32_t RowKind = 0;
    QString CorrectiveActions;
    std::int16_t CurrentRisk = 0;
    std::int16_t ToTier3 = 0;
    std::int16_t SampConfirm = 0;
    bool operator==(const SVPWLUserInput&) const = default;
};

// A saved user column of the water supply well table, every field as shown.
struct WSSUserInfoRecord {
    QString TypeKey, X, Y, ConfirmSampling, CorrectiveActions, CurrentRisk, ToTier3, Monitor;
    bool operator==(const WSSUserInfoRecord&) const = default;
};

// A T (Role 1) or G/Sentry (Role 2) monitoring well chosen for a receptor and chemical.
struct ReceptorWellPair {
    QString Key;
    std::int32_t TypeCode = 0;
    std::int32_t Role = 0;
    std::int32_t Chemical = 0;
    float WellX = 0, WellY = 0;
    bool operator==(const ReceptorWellPair&) const = default;
};

// A map window's print frame as typed; restored only when Saved > 0.
struct MapPrintParameters {
    QString PrintScale, MapX, MapY, PageLeft, PageBottom;
    std::int32_t Saved = 0;
    bool operator==(const MapPrintParameters&) const = default;
};

// A map window's print frame as typed; restored every time the window opens.
struct MapCoordinates {
    QString MapX, MapY, PageLeft, PageBottom, PrintScale;
    bool operator==(const MapCoordinates&) const = default;
};

// A value of variable type as the range boxes keep it: a text, or no value at all
// before its first store.
using RangeValue = std::optional<QString>;

struct InterpolationRange {
    RangeValue MinX, MaxX, MinY, MaxY, XSpacing, YSpacing;
    bool operator==(const InterpolationRange&) const = default;
};

struct MapRangeSettings {
    std::int16_t RangeSaved = 0;
    RangeValue MinX, MaxX, MinY, MaxY, XSpacing, YSpacing;
    std::int16_t WindowSaved = 0;
    std::array<float, 4> Window{};
    bool operator==(const MapRangeSettings&) const = default;
};

}  // namespace strativa
