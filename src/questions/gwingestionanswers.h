#pragma once
// The seven groundwater ingestion answers as the window holds them: one selection per
// Yes/No pair (0 Yes, 1 No, -1 none), kept in the site data as "not" flags (1 for No, 0 for
// Yes). The two public water supply well questions are linked: wells within 1,000 feet
// imply wells within 1 mile, and no wells within 1 mile imply none within 1,000 feet.

#include "model/sitedata.h"

#include <array>
#include <cstdint>

namespace strativa {

class GWIngestionAnswers {
public:
    // The pairs in their load order.
    enum Pair { DWW, NDWW, PWSW, PWSW1000Ft, WWSurvey, PWSWSurvey, PGWSIC, kPairs };
    static constexpr int kYes = 0;
    static constexpr int kNo = 1;

    int Selected(Pair pair) const { return selected_[pair]; }
    // A click on an option: it becomes selected and, when it was not selected before, the
    // pair's click rule runs (the link between the two public water supply well pairs).
    void Select(Pair pair, int option);

    // Sets the pairs from the flags in load order, each selection running its click rule:
    // the first three select Yes, then No for a flag of 1; the last four select No, then
    // Yes for a flag of 0.
    void Load(const SiteData& site);
    // The first three flags are 1 only when No is selected, the last four 0 only when Yes is.
    void Store(SiteData& site) const;

    static std::int32_t SiteData::*Flag(Pair pair);
    // Whether the pair loads Yes first (the three well questions) or No first.
    static bool YesFirst(Pair pair) { return pair <= PWSW; }

private:
    std::array<int, kPairs> selected_{-1, -1, -1, -1, -1, -1, -1};
};

}  // namespace strativa
