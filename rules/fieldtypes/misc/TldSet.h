#pragma once

#include <set>
#include <string>
#include <string_view>

namespace sorvikrules_51_0 {

/// Top-level domains in lower case; an internationalised one in its "xn--" form.
using TldSet = std::set<std::string>;

/// Reads a list in the format of the DNS root zone's: a version line, then one domain on each line.
TldSet parseTldListe(std::string_view liste);

/// The domains of the built-in list, read on first use and kept until unload. Any thread may ask.
const TldSet& getTldSet();

}  // namespace sorvikrules_51_0
