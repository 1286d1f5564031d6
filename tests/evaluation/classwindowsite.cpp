/*
 * Builds the site that the classification window tests open. It starts from the processing sample
 * site and appends one receptor of each kind through AddReceptor, which grows each count and its
 * list in step. The file-local Ends fills the label, a description with " as surveyed" appended,
 * and both end points. Well, Line and Enclosure then set the key with the builder for their record
 * kind, so each key is built from the already filled record.
 */
#include "classwindowsite.h"

#include "platform/twips.h"
#include "processing/samplesites.h"

#include <QFontMetrics>
#include <QStyle>

namespace strativa::test {

namespace {

// R must carry ShortLabel, Description and the four end coordinates; the key is left for the
// caller, whose builder differs by record kind.
template <class R>
R Ends(const QString& label, float x1, float y1, float x2, float y2)
{
    R r;
    r.ShortLabel = label;
    r.Description = label + QStringLiteral(" as surveyed");
    r.X1 = x1;
    r.Y1 = y1;
    r.X2 = x2;
    r.Y2 = y2;
    return r;
}

}  // namespace

ReceptorRecord Well(const QString& label, float x, float y)
{
    // A well is a point, so both ends get the same coordinates.
    ReceptorRecord r = Ends<ReceptorRecord>(label, x, y, x, y);
    r.Key = BuildWellKey(r);
    return r;
}

ReceptorRecord Line(const QString& label, float x1, float y1, float x2, float y2)
{
    ReceptorRecord r = Ends<ReceptorRecord>(label, x1, y1, x2, y2);
    r.Key = BuildLineKey(r);
    return r;
}

VESReceptorRecord Enclosure(const QString& label, float x1, float y1, float x2, float y2)
{
    VESReceptorRecord r = Ends<VESReceptorRecord>(label, x1, y1, x2, y2);
    r.Key = BuildReceptorKey(r);
    return r;
}

SiteData ClassWindowSite()
{
    SiteData site = ProcessingSite();
    AddReceptor(site.NumDWWReceptors, site.DWWReceptors, Well(QStringLiteral("DW-1"), 1000, 1000));
    AddReceptor(site.NumNDWWReceptors, site.NDWWReceptors, Well(QStringLiteral("NW-1"), 1500, 900));
    ReceptorRecord pwsw = Well(QStringLiteral("PS-1"), 800, 1400);
    // Set before AddReceptor because the list stores the record as it is when passed.
    pwsw.Within1000Ft = 1;
    AddReceptor(site.NumPWSWReceptors, site.PWSWReceptors, pwsw);
    AddReceptor(site.NumPWLReceptors, site.PWLReceptorList, Line(QStringLiteral("PWL-1"), 0, -50, 300, -50));
    // The stream has no maker of its own, so it uses Ends directly and takes its key from
    // BuildReceptorKey, as the enclosures do.
    SWBReceptorRecord stream = Ends<SWBReceptorRecord>(QStringLiteral("CR-1"), -100, 500, 400, 500);
    stream.Key = BuildReceptorKey(stream);
    AddReceptor(site.NumSWBDUBCWReceptors, site.SWBDUBCWReceptors, stream);
    AddReceptor(site.NumACSRReceptors, site.ACSRReceptors, Enclosure(QStringLiteral("BSMT-1"), 40, 10, 60, 10));
    AddReceptor(site.NumPCSRReceptors, site.PCSRReceptors, Enclosure(QStringLiteral("HOUSE-1"), 600, 600, 600, 600));
    // Clearing these answers means they do not say the wells are absent while each of the three
    // well lists above holds one.
    site.DWWNotPresent1000Ft = 0;
    site.NDWWNotPresent1000Ft = 0;
    site.PWSWNotPresent1Mile = 0;
    return site;
}

}  // namespace strativa::test
