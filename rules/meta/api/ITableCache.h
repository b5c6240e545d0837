#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sorvikrules_51_0 {

/// The generated record of one table. An array of them ends with a default record.
struct TabellenDeskriptor {
    const char* name = "";
    std::uint32_t laenge = 0;  ///< Of the unpacked text, in bytes.
    std::uint32_t gepackteLaenge = 0;
    const unsigned char* daten = nullptr;  ///< One zlib stream.
};
static_assert(sizeof(TabellenDeskriptor) == 24 && offsetof(TabellenDeskriptor, gepackteLaenge) == 0x0C);

/// The cells of each column, in row order.
using Tabelle = std::map<std::string, std::vector<std::string>, std::less<>>;

/// The tables of a data type, unpacked once. The generated code owns the cache and keeps it for as long as the meta
/// data that use it. Any thread may read it.
class ITableCache {
public:
    /// Of two tables with one name the first stays. Throws `std::runtime_error` for a damaged table.
    explicit ITableCache(const TabellenDeskriptor* deskriptoren);
    virtual ~ITableCache() = default;

    /// Throws `std::out_of_range` when there is no such table.
    const Tabelle& getTabelle(std::string_view name) const;

private:
    std::map<std::string, Tabelle, std::less<>> tabellen_;
};

/// Throws `std::runtime_error` when the data are damaged or not as long as declared.
Tabelle entpackeTabelle(const TabellenDeskriptor& deskriptor);
/// Reads a header line and rows, with ";" between the cells and no quoting. A table without rows has no columns.
/// Throws `std::runtime_error`, with `name` in the text, for a row of the wrong width.
Tabelle leseCsvTabelle(std::string_view name, std::string_view text);
/// Throws `std::out_of_range` when there is no such column.
const std::vector<std::string>& getSpalte(const Tabelle& tabelle, std::string_view name);

}  // namespace sorvikrules_51_0
