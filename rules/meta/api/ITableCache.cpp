#include "rules/meta/api/ITableCache.h"

#include <stdexcept>

#include <zlib.h>

#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {

namespace {

template <typename Map>
const typename Map::mapped_type& eintrag(const Map& map, std::string_view name) {
    const auto gefunden = map.find(name);
    if (gefunden == map.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return gefunden->second;
}

std::vector<std::string> leseZellen(std::string_view zeile) {
    std::vector<std::string> zellen;
    StringUtil::split(zeile, ';', zellen);
    for (std::string& zelle : zellen) {
        zelle = StringUtil::trim(zelle);
    }
    return zellen;
}

}  // namespace

ITableCache::ITableCache(const TabellenDeskriptor* deskriptoren) {
    for (const auto* deskriptor = deskriptoren; deskriptor != nullptr && deskriptor->daten != nullptr; ++deskriptor) {
        tabellen_.try_emplace(deskriptor->name, entpackeTabelle(*deskriptor));
    }
}

const Tabelle& ITableCache::getTabelle(std::string_view name) const {
    return eintrag(tabellen_, name);
}

Tabelle entpackeTabelle(const TabellenDeskriptor& deskriptor) {
    std::string text(deskriptor.laenge, '\0');
    uLongf laenge = deskriptor.laenge;
    const int code =
        uncompress(reinterpret_cast<Bytef*>(text.data()), &laenge, deskriptor.daten, deskriptor.gepackteLaenge);
    if (code != Z_OK || laenge != deskriptor.laenge) {
        throw std::runtime_error(std::to_string(code) + " != Z_OK || " + std::to_string(laenge) +
                                 " != static_cast<uLongf>(" + std::to_string(deskriptor.laenge) + ")");
    }
    return leseCsvTabelle(deskriptor.name, text);
}

Tabelle leseCsvTabelle(std::string_view name, std::string_view text) {
    std::vector<std::string> zeilen;
    StringUtil::split(text, '\n', zeilen);
    const std::vector<std::string> kopf = leseZellen(zeilen.front());
    Tabelle tabelle;
    for (auto zeile = zeilen.begin() + 1; zeile != zeilen.end(); ++zeile) {
        if (zeile->empty()) {
            continue;
        }
        std::vector<std::string> zellen = leseZellen(*zeile);
        if (zellen.size() != kopf.size()) {
            throw std::runtime_error("Erroneous csv-file " + std::string(name) + " values " + *zeile +
                                     " do not correspond to header size " + std::to_string(kopf.size()));
        }
        for (std::size_t i = 0; i < kopf.size(); ++i) {
            tabelle[kopf[i]].push_back(std::move(zellen[i]));
        }
    }
    return tabelle;
}

const std::vector<std::string>& getSpalte(const Tabelle& tabelle, std::string_view name) {
    return eintrag(tabelle, name);
}

}  // namespace sorvikrules_51_0
