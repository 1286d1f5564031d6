#pragma once
// Samples as the user types them, and a realistic site for the processing tests.

#include "evaluation/results.h"
#include "model/project.h"
#include "processing/deriveddata.h"
#include "processing/reporter.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace strativa::test {

// A concentration cell as typed: "N" (not analysed), "<2" (below detection at 2) or a
// number.
ValueTriple Conc(const QString& typed);

// Samples with their keys built. `concs` are the chemicals 1, 2, ... in order; the ones
// not given are "N". A date is a serial day number.
SoilSample SoilAt(const QString& label, double day, float x, float y, const QStringList& concs,
                  const QString& elevation = QStringLiteral("N"));
// freeProduct is the typed letter G, D, W, U or N.
GWSample WaterAt(const QString& label, double day, float x, float y, const QStringList& concs,
                 const QString& freeProduct = QStringLiteral("N"));
SoilGasSample GasAt(const QString& id, double day, float x, float y, const QString& benzene,
                    const QString& toluene = QStringLiteral("N"));

double Day(int year, int month, int day);

// Each list replaced whole, its records numbered in order.
void SetSoilSamples(SiteData& site, const std::vector<SoilSample>& samples);
void SetGWSamples(SiteData& site, const std::vector<GWSample>& samples);
void SetWSSSamples(SiteData& site, const std::vector<GWSample>& samples);
void SetSoilGasSamples(SiteData& site, const std::vector<SoilGasSample>& samples);

// The messages that routines with failure handling of their own reported.
struct RecordedMessages {
    std::vector<QString> texts;
    Processing::Reporter Reporter()
    {
        return [this](const QString& text) { texts.push_back(text); };
    }
};

// Appends a key to ignore list `slot`.
void Ignore(VbArray<IgnoreList>& lists, int slot, const QString& key);

// A small site as a consultant enters it: six monitoring wells sampled five times each,
// ten soil borings of three samples, six soil gas points of four events and three water
// supply wells of four samples, with a few ignored values. The processing tests check
// values computed by hand from it.
SiteData ProcessingSite();

}  // namespace strativa::test
