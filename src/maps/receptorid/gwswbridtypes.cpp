/*
 * Turns receptor type numbers 1 to 9 into the chooser codes, names and map titles, and builds each
 * type's receptor list and target levels from the site and the constant tables. Type 1 is the
 * plastic water line and is answered here. Types 2 to 9 go to surface water class k - 1, so type 2
 * is class 0. Each public lookup checks k first, so an out-of-range k raises the error before any
 * class lookup sees it.
 */
#include "maps/receptorid/gwswbridtypes.h"

#include "model/sitedata.h"
#include "model/swbclasses.h"
#include "model/swblists.h"
#include "runtime/errors.h"

namespace strativa::GWtoPWLSWB {

namespace {

void CheckType(int k)
{
    // Both ends of the range are inclusive: k = 0 and k = 10 raise the error, while 1 and 9 pass.
    if (k < 1 || k > kNumReceptorTypes) Raise(err::SubscriptOutOfRange);
}

template <class Record>
void CopyReceptors(const VbArray<Record>& list, int count, VbArray<MapReceptor>& receptors)
{
    // The copy fills positions 1..count, which match positions 1..count of the site's list, so
    // receptors keep the list's order.
    receptors.Redim(count);
    for (int i = 1; i <= count; ++i) {
        const Record& r = list[i];
        MapReceptor& m = receptors[i];
        m.Label = r.ShortLabel;
        m.X1 = r.X1;
        m.Y1 = r.Y1;
        m.X2 = r.X2;
        m.Y2 = r.Y2;
        // The midpoint is the plain average of the two ends. For example, ends (0, 0) and (10, 4)
        // give (5, 2), and a point receptor with equal ends gets its own position.
        m.MidX = (r.X1 + r.X2) / 2;
        m.MidY = (r.Y1 + r.Y2) / 2;
    }
}

}  // namespace

QString ReceptorTypeCode(int k)
{
    CheckType(k);
    // Type 1 never reaches SWBClasses. Every other type subtracts 1 to get its class index.
    return k == kPlasticWaterLine ? QStringLiteral("PWL") : SWBClasses::MapCode(SWBClasses::Class(k - 1));
}

QString ReceptorTypeName(int k)
{
    CheckType(k);
    return k == kPlasticWaterLine ? QStringLiteral("Plastic Water Line")
                                  : SWBClasses::MapTypeName(SWBClasses::Class(k - 1));
}

QString PlotTitle(int k)
{
    CheckType(k);
    return k == kPlasticWaterLine ? QStringLiteral("GW to Plastic Water Line")
                                  : SWBClasses::MapTitle(SWBClasses::Class(k - 1));
}

VbArray<QString> InitializePlotTitles()
{
    VbArray<QString> titles(kNumReceptorTypes);
    for (int k = 1; k <= kNumReceptorTypes; ++k)
        titles[k] = PlotTitle(k);
    return titles;
}

QString BedrockText(bool granular)
{
    return granular ? QStringLiteral("Granular") : QStringLiteral("Non-Granular");
}

QString BedrockLine(bool granular)
{
    return QStringLiteral("Receptor ID Map, ") + BedrockText(granular);
}

VbArray<ReceptorTypeEntry> GetReceptorInfo(const SiteData& site, const ConstantTables& consts)
{
    VbArray<ReceptorTypeEntry> types(kNumReceptorTypes);
    for (int k = 1; k <= kNumReceptorTypes; ++k) {
        for (int c = 1; c <= kMapChems; ++c)
            types[k].TargetLevel[c] =
                k == kPlasticWaterLine ? consts.GWTargetLevels(c, 4) : consts.SWBTargetLevels(c, k - 1);
    }
    CopyReceptors(site.PWLReceptorList, site.NumPWLReceptors, types[kPlasticWaterLine].Receptors);
    // The callback is given a 0-based surface water class. Adding 1 turns it into the type number,
    // so class 0 fills type 2 and class 7 fills type 9.
    SWBLists::ForEach(site, [&](int swbClass, const VbArray<SWBReceptorRecord>& list, std::int16_t count) {
        CopyReceptors(list, count, types[swbClass + 1].Receptors);
    });
    return types;
}

}  // namespace strativa::GWtoPWLSWB
