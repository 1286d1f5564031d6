#pragma once
// Receptor records, the site identification and the small lists of the monitoring plans.

#include <QString>
#include <cstdint>

namespace strativa {

// A drinking, non-drinking or public water supply well, or a plastic water line.
struct ReceptorRecord {
    QString Key;
    QString ShortLabel;
    QString Description;
    std::int16_t NotWithin = 0;     // wells: 1 when the distance column holds N
    std::int16_t Within1000Ft = 0;  // public water supply wells: 1 when within 1,000 ft
    std::int16_t NotReceptor = 0;   // plastic water lines: 1 when "Receptor?" holds N
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const ReceptorRecord&) const = default;
};

// A potential or actual vapour receptor.
struct VESReceptorRecord {
    QString Key;
    QString ShortLabel;
    QString Description;
    float DepthToGW = 0;
    float DepthToFoundation = 0;
    float VolumeToArea = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const VESReceptorRecord&) const = default;
};

// A surface water body receptor line.
struct SWBReceptorRecord {
    QString Key;
    QString ShortLabel;
    QString Description;
    std::int16_t NotReceptor = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool operator==(const SWBReceptorRecord&) const = default;
};

struct SiteInfoRecord {
    QString LustNumber;
    QString USTRegNumber;
    QString SiteName, SiteAddress, SiteCity;
    QString RPName, RPAddress, RPCity, RPState, RPZip, RPPhone;
    QString GWPName, GWPCertNumber, GWPCompany, GWPAddress, GWPCity, GWPState, GWPZip, GWPPhone;
    std::int16_t RiskClass = -1;  // -1 none, 0 High Risk, 1 Low Risk, 2 No Action Required
    std::int16_t RecommendTier3 = 0;
    std::int16_t RecommendCorrAction = 0;
    QString RPSentDate;
    QString AgencySentDate;
    std::int16_t RevisedSCR = -1;  // -1 none, 0 Yes, 1 No
    bool operator==(const SiteInfoRecord&) const = default;
};

struct XYPoint {
    float X = 0, Y = 0;
    bool operator==(const XYPoint&) const = default;
};

struct SoilGasMPRow {
    QString Receptor, Frequency, Location;
    bool operator==(const SoilGasMPRow&) const = default;
};

// Receptor keys: the short label followed by the coordinates (and for vapour receptors
// the depth to groundwater) in the general single-precision text.
QString BuildWellKey(const ReceptorRecord& r);  // ShortLabel, X1, Y1
QString BuildLineKey(const ReceptorRecord& r);  // ShortLabel, X1, Y1, X2, Y2
QString BuildReceptorKey(const VESReceptorRecord& r);
QString BuildReceptorKey(const SWBReceptorRecord& r);

}  // namespace strativa
