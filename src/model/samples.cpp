/*
 * Joins each sample's typed texts into its key, label or ID upper-cased, so labels that differ
 * only in case give one key.
 */
#include "model/samples.h"

namespace strativa {

QString BuildSampleKey(const SoilSample& s)
{
    QString key = s.Label.toUpper() + s.DateText + s.X.Text + s.Y.Text + s.SoilSampleElevation.Text;
    // Only concentration slots 1 to 7 go into the key; any higher slot is left out.
    for (int c = 1; c <= 7; ++c)
        key += s.ConcText[c];
    return key;
}

QString BuildSampleKey(const GWSample& s)
{
    QString key = s.Label.toUpper() + s.DateText + s.X.Text + s.Y.Text;
    for (int c = 1; c <= 7; ++c)
        key += s.ConcText[c];
    return key;
}

QString BuildSampleKey(const SoilGasSample& s)
{
    return s.SampleID.toUpper() + s.DateText + s.X.Text + s.Y.Text + s.SampleElevation.Text + s.ConcText[1] +
           s.ConcText[2];
}

}  // namespace strativa
