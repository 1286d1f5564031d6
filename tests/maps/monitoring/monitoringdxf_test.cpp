// The drawing file of both monitoring maps: the receptors first, shape then label, then the
// wells' circles and labels, then the title block; at 50 ft to the inch.

#include "maps/monitoring/monitoringmap.h"

#include "maps/common/dxfwriter.h"
#include "model/sitedata.h"

#include <gtest/gtest.h>
#include <QList>
#include <string>
#include <vector>

namespace strativa::MonitoringMaps {
namespace {

// Each entity of the section as one line, its items joined by '|'.
std::vector<std::string> Entities(const QByteArray& file)
{
    // Each line of the file ends in CR LF, so splitting on LF leaves a CR at the end of every item
    // but the empty one after the final LF.
    QList<QByteArray> items = file.split('\n');
    for (QByteArray& item : items)
        item.chop(1);  // the CR
    std::vector<std::string> entities;
    // Items alternate group code and value; the first four items, which come before the first
    // entity, and the last five are never read. A code "0" starts a new entity named by the next
    // item, and every other pair is appended to the current one.
    for (qsizetype i = 4; i + 1 < items.size() - 5; i += 2) {
        if (items[i] == "0")
            entities.push_back(items[i + 1].toStdString());
        else
            entities.back() += "|" + items[i].toStdString() + "|" + items[i + 1].toStdString();
    }
    return entities;
}

std::vector<MonitoringWell> Wells()
{
    // The first well is singled out and the second is not. Its label is moved 2 ft right and 2 ft
    // down from its centre, so 150, 200 gives 152, 198.
    return {{150, 200, QStringLiteral("MW-1A:T,G/Sen."), true}, {300.5f, -12.25f, QStringLiteral("MW-2"), false}};
}

TEST(MonitoringMapDxf, ReceptorsBeforeTheWellsThenTheTitlesTheDifferencesByKind)
{
    SiteData site;
    site.SiteInfo.LustNumber = QStringLiteral("8LTY731");
    // The third field sets the shape: 1 is a line from (0, 40) to (520, 40), labelled 2 ft right
    // of and above its midpoint, at 262, 42; 0 is a point, labelled at 1452, -298.
    const MonitoringMapReceptor line{
        QStringLiteral("PWL / PWL-1 / water line"), QStringLiteral("PWL-1"), 1, 0, 40, 520, 40};
    const MonitoringMapReceptor point{
        QStringLiteral("PWSW/PWS-1/City well"), QStringLiteral("PWS-1"), 0, 1450, -300, 1450, -300};
    // With -1 the receptor draws nothing, so the entities begin with the wells' circles.
    const MonitoringMapReceptor source{QStringLiteral("PGWS / PGWS / PGWS"), QStringLiteral("PGWS"), -1, 0, 0, 0, 0};

    // Each well becomes a circle of radius .5 on layer sv_point at its own map coordinates.
    const std::string circle1 = "CIRCLE| 8 |sv_point| 10 | 150 | 20 | 200 | 30 | 0 | 40 | .5 ";
    const std::string circle2 = "CIRCLE| 8 |sv_point| 10 | 300.5 | 20 |-12.25 | 30 | 0 | 40 | .5 ";
    // The title block is three lines at x 50 and y 200, 195 and 190, then the item line on its own
    // layer at -100, 185.
    const auto titles = [](const char* title, const char* item) {
        const std::string head = "TEXT| 8 |sv_titles| 10 | 50 | 20 | ";
        const std::string tail = " | 30 | 0 | 40 | 3.5 | 1 |";
        return std::vector<std::string>{head + "200" + tail + title, head + "195" + tail + "  SVA,V-1.20, 8LTY731",
                                        head + "190" + tail + "  ",
                                        "TEXT| 8 |sv_noplotlist| 10 |-100 | 20 | 185" + tail + item};
    };
    struct Case {
        const char* name;
        const MonitoringMapKind& kind;
        std::vector<MonitoringMapReceptor> receptors;
        const char* item;
        std::vector<std::string> expected;
    };
    // On the non-granular map a singled-out well's label gains "MP:" and every well label sits 4
    // ft lower than on the granular one, so 198 becomes 196.
    std::vector<Case> cases = {
        {"granular, a line receptor",
         GranularKind(),
         {line},
         "PWL / PWL-1 / water line:Benzene",
         {"LINE| 8 |sv_potrecept| 10 | 0 | 20 | 40 | 30 | 0 | 11 | 520 | 21 | 40 | 31 | 0 ",
          "TEXT| 8 |sv_pot_recepttext| 10 | 262 | 20 | 42 | 30 | 0 | 40 | 2.75 | 1 |PWL-1", circle1, circle2,
          "TEXT| 8 |sv_mwtext| 10 | 152 | 20 | 198 | 30 | 0 | 40 | 3.5 | 1 |MW-1A:T,G/Sen.",
          "TEXT| 8 |sv_mwtext| 10 | 302.5 | 20 |-14.25 | 30 | 0 | 40 | 3.5 | 1 |MW-2"}},
        {"granular, the protected groundwater source: the wells first",
         GranularKind(),
         {source},
         "PGWS / PGWS / PGWS:Benzene",
         {circle1, circle2, "TEXT| 8 |sv_mwtext| 10 | 152 | 20 | 198 | 30 | 0 | 40 | 3.5 | 1 |MW-1A:T,G/Sen.",
          "TEXT| 8 |sv_mwtext| 10 | 302.5 | 20 |-14.25 | 30 | 0 | 40 | 3.5 | 1 |MW-2"}},
        {"non-granular, each receptor shape then label, MP: before a monitored well",
         NonGranularKind(),
         {point, line},
         "",
         {"CIRCLE| 8 |sv_point| 10 | 1450 | 20 |-300 | 30 | 0 | 40 | .5 ",
          "TEXT| 8 |sv_pot_recepttext| 10 | 1452 | 20 |-298 | 30 | 0 | 40 | 2.75 | 1 |PWS-1",
          "LINE| 8 |sv_potrecept| 10 | 0 | 20 | 40 | 30 | 0 | 11 | 520 | 21 | 40 | 31 | 0 ",
          "TEXT| 8 |sv_pot_recepttext| 10 | 262 | 20 | 42 | 30 | 0 | 40 | 2.75 | 1 |PWL-1", circle1, circle2,
          "TEXT| 8 |sv_mwtext| 10 | 152 | 20 | 196 | 30 | 0 | 40 | 3.5 | 1 |MP:MW-1A:T,G/Sen.",
          "TEXT| 8 |sv_mwtext| 10 | 302.5 | 20 |-16.25 | 30 | 0 | 40 | 3.5 | 1 |MW-2"}},
    };
    for (Case& c : cases) {
        // The title block always comes last, after the receptors and the wells.
        const std::vector<std::string> block = titles(c.kind.title.toLatin1().constData(), c.item);
        c.expected.insert(c.expected.end(), block.begin(), block.end());
        MonitoringMapPlot plot;
        plot.Wells = Wells();
        plot.Receptors = c.receptors;
        plot.ItemLine = QString::fromLatin1(c.item);
        DxfWriter dxf;
        // The last argument is the scale, 50 ft to the inch.
        WriteDXFEntities(dxf, c.kind, plot, site, 50);
        EXPECT_EQ(Entities(dxf.FileBytes()), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace strativa::MonitoringMaps
