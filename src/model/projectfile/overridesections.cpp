// Override sections: the users' entries of the classification windows, the well choices,
// the point lists of the non-granular plan and the soil gas monitoring plan table.

#include "model/projectfile/sectionkinds.h"

namespace strativa::ProjectFile {

namespace {

using S = SiteData;

const auto kWellPair = [](auto& io, auto& r) {
    using R = ReceptorWellPair;
    Line(io, r, &R::Key, &R::TypeCode, &R::Role, &R::Chemical, &R::WellX, &R::WellY);
};
// A well pair is kept only for a T or G/Sentry role and a chemical 1..7.
const auto kValidWellPair = [](const ReceptorWellPair& p) {
    return (p.Role == 1 || p.Role == 2) && p.Chemical >= 1 && p.Chemical <= NumChemicals;
};

const auto kSVPWLInput = [](auto& io, auto& r) {
    using R = SVPWLUserInput;
    Line(io, r, &R::Key, &R::RowKind, &R::CorrectiveActions, &R::CurrentRisk, &R::ToTier3, &R::SampConfirm);
};

// Section 48: the corrective actions come on a line of their own.
const auto kVaporEntry = [](auto& io, auto& r) {
    using R = RiskUserEntry;
    Line(io, r, &R::Label, &R::Kind, &R::X1, &R::Y1, &R::X2, &R::Y2, &R::ConfirmSampling, &R::CurrentRisk, &R::ToTier3);
    Line(io, r, &R::CorrectiveActions);
};

// Section 61: the end points are not written and stay 0.
const auto kGranEntry = [](auto& io, auto& r) {
    using R = RiskUserEntry;
    Line(io, r, &R::Kind, &R::Label, &R::ConfirmSampling, &R::CorrectiveActions, &R::CurrentRisk, &R::ToTier3);
};

// Confirm. Samp., Corrective Action(s) Completed, Current Risk, To Tier 3.
const auto kUserColumns = [](auto& io, auto& r) {
    using R = RiskUserColumns;
    Line(io, r, &R::ConfirmSampling, &R::CorrectiveActions, &R::CurrentRisk, &R::ToTier3);
};

const auto kWSSInfo = [](auto& io, auto& r) {
    using R = WSSUserInfoRecord;
    Line(io, r, &R::ConfirmSampling, &R::CorrectiveActions, &R::CurrentRisk, &R::ToTier3, &R::TypeKey, &R::X, &R::Y,
         &R::Monitor);
};

const auto kPoint = [](auto& io, auto& r) { Line(io, r, &XYPoint::X, &XYPoint::Y); };

const auto kMPRow = [](auto& io, auto& r) {
    Line(io, r, &SoilGasMPRow::Receptor, &SoilGasMPRow::Frequency, &SoilGasMPRow::Location);
};

// Section 60: the user columns of each receptor type, after its number. A number outside
// the receptor types' arrays is an error.
Section GWIReceptorSummaryUserInfo()
{
    static constexpr const char* kKeyword = "GWIRECEPTORSUMMARYUSERINFO84834";
    Section s{60, kKeyword, OnError::Abort, {}, {}};
    s.write = [](FieldWriter& w, const SiteData& site) {
        for (int i = 1; i <= NumGWIReceptorTypes; ++i) {
            BeginSection(w, kKeyword, Shape::KeywordFirst);
            w.Integer(i);
            Put put(w);
            const RiskUserColumns columns{site.IRCConfirmSampling[i], site.IRCCorrectiveActions[i],
                                          site.IRCCurrentRisk[i], site.IRCToTier3[i]};
            kUserColumns(put, columns);
        }
    };
    s.read = [](FieldReader& r, SiteData& site) {
        Get get(r);
        int i = 0;
        get.Index(i, Width::Bits32, 0, NumGWIReceptorTypes);
        RiskUserColumns c;
        kUserColumns(get, c);
        site.IRCConfirmSampling[i] = c.ConfirmSampling;
        site.IRCCorrectiveActions[i] = std::move(c.CorrectiveActions);
        site.IRCCurrentRisk[i] = c.CurrentRisk;
        site.IRCToTier3[i] = c.ToTier3;
    };
    return s;
}

}  // namespace

void AddOverrideSections(SectionList& sections)
{
    const auto line = Shape::KeywordLine;
    const auto first = Shape::KeywordFirst;
    sections.push_back(PerElement(21, "SVARECEPTTANDGWELLSINFO11508", OnError::Abort, first, &S::GWIReceptorWellPairs,
                                  kWellPair, kValidWellPair));
    sections.push_back(PerElement(33, "SVA05418SVPWLRISKSUMUSERRECEPTINFO", OnError::KeepSilently, first,
                                  &S::SVPWLUserInputs, &S::NumSVPWLUserInputs, kSVPWLInput));
    sections.push_back(
        PerElement(48, "SVA342729GWVAPORUSERRCINFO", OnError::Abort, line, &S::VaporRiskUserEntries, kVaporEntry));
    sections.push_back(Record(59, "SVA84834SOILLEACHRCUSERINFO", line, &S::SLRCUserInfo, kUserColumns));
    sections.push_back(GWIReceptorSummaryUserInfo());
    sections.push_back(
        PerElement(61, "GWIGRANRECLASSUSERINFO854395", OnError::Abort, first, &S::GWIGranReclassUserInfo, kGranEntry));
    sections.push_back(PerElement(68, "NONGRANULARNOTMONITORLOCATION129438", OnError::Abort, first,
                                  &S::NonGranNotMonitoredXY, kPoint));
    sections.push_back(PerElement(69, "545NONGRANULARNOTRISKCLASSMONITORLOCATION534", OnError::Abort, first,
                                  &S::NonGranNotRiskClassXY, kPoint));
    sections.push_back(
        PerElement(82, "573WSSUSERRISKINFO84892", OnError::KeepSilently, first, &S::WSSUserRiskInfo, kWSSInfo));
    sections.push_back(
        PerElement(85, "SVASOILGASMPSUMTABLE47615", OnError::Abort, first, &S::SoilGasMPSumRows, kMPRow));
}

}  // namespace strativa::ProjectFile
