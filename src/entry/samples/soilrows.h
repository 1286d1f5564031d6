#pragma once
// The soil sample grid without its window: its columns, the texts a stored sample shows,
// the row check, the TPH/TEH defaults and the store.

#include "entry/common/entrylayout.h"
#include "entry/common/rowcheck.h"
#include "model/sitedata.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace strativa::SoilRows {

// 17 columns; logical fields 14, 15, 16 (static water, ground surface, soil sample
// elevation) stand in grid columns 16, 14, 15; field 13 is the use-defaults column.
const EntryLayout& Layout();

// The texts of a stored sample by logical field 1 to 16 (element 0 empty), as stored.
std::vector<QString> FieldTexts(const SoilSample& s);

// Every non-blank row parsed into a sample, or the first fault.
CheckedRows<SoilSample> Check(const GridText& grid);

// The site's soil list becomes the checked samples (blank rows gone, grid order): the new
// list is built whole before it replaces the old one.
void Store(SiteData& site, const std::vector<SoilSample>& samples);

// The TEH-D, TEH-WO and TPH texts read for the defaults: element 0 counts the cells whose
// text begins with N or n,
// elements 1 to 3 hold the values (-1 for "N"). Nothing when a text is no number (empty
// included, or beyond the single range) or its value is 0.0001 or less.
std::optional<std::array<float, 4>> GetTEHTPHValues(const QString& tehD, const QString& tehWO, const QString& tph);

// The default Benzene, Toluene, Ethylbenzene and Xylenes texts for those values (elements
// 0 to 3): the largest of 0, TEH-D x f, TEH-WO x f and TPH x g, in the general single form.
std::array<QString, 4> DefaultTexts(const std::array<float, 4>& values);

}  // namespace strativa::SoilRows
