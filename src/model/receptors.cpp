/*
 * Builds identity keys for receptor records by appending the single-precision text of their
 * coordinates to the short label, and for vapour receptors also the depth to groundwater.
 */
#include "model/receptors.h"

#include "runtime/numbertext.h"

namespace strativa {

QString BuildWellKey(const ReceptorRecord& r)
{
    return r.ShortLabel + SingleText(r.X1) + SingleText(r.Y1);
}

QString BuildLineKey(const ReceptorRecord& r)
{
    return r.ShortLabel + SingleText(r.X1) + SingleText(r.Y1) + SingleText(r.X2) + SingleText(r.Y2);
}

QString BuildReceptorKey(const VESReceptorRecord& r)
{
    // Adds DepthToGW to the line key's parts, so two vapour receptors at one place with different
    // depths get different keys.
    return r.ShortLabel + SingleText(r.X1) + SingleText(r.Y1) + SingleText(r.X2) + SingleText(r.Y2) +
           SingleText(r.DepthToGW);
}

QString BuildReceptorKey(const SWBReceptorRecord& r)
{
    return r.ShortLabel + SingleText(r.X1) + SingleText(r.Y1) + SingleText(r.X2) + SingleText(r.Y2);
}

}  // namespace strativa
