/*
 * Builds the error raised for a list longer than kMaxListCount; it names the list and shows the
 * would-be count and the bound with thousands separators.
 */
#include "model/listbound.h"

#include "runtime/format.h"

namespace strativa {

namespace {

QString CountText(long long count)
{
    // The count passes through double, which holds every count up to 2^53 exactly; 32768 is shown
    // as "32,768".
    return Format(static_cast<double>(count), QStringLiteral("###,###,###,###,##0"));
}

}  // namespace

ListTooLong::ListTooLong(const QString& list, long long count)
    : RuntimeError(err::Overflow,
                   QStringLiteral("Overflow: the %1 list would hold %2 entries; a project holds at most %3 in a list, "
                                  "so nothing was changed.")
                       .arg(list, CountText(count), CountText(kMaxListCount)))
{
}

}  // namespace strativa
