/*
 * Builds real meta data from the records of a test. The constructor takes over the records, packs
 * their tables into a cache, closes the lists and then creates the app on top of them. Since the
 * app is given pointers into `records_`, the lists must not change afterwards.
 */
#include "tests/support/rules/TestDatenart.h"

#include <stdexcept>
#include <utility>

#include <zlib.h>

namespace sorvikrules_51_0::test {

namespace {

std::unique_ptr<ITableCache> baueTabellen(const std::map<std::string, std::string>& texte) {
    if (texte.empty()) {
        return nullptr;
    }
    std::vector<std::vector<unsigned char>> daten;
    std::vector<TabellenDeskriptor> deskriptoren;
    for (const auto& [name, text] : texte) {
        // The descriptors point to the packed bytes. These stay where they are when `daten` grows,
        // because the inner vectors are moved, not copied.
        const auto& gepackt = daten.emplace_back(packe(text));
        deskriptoren.push_back({name.c_str(), static_cast<std::uint32_t>(text.size()),
                                static_cast<std::uint32_t>(gepackt.size()), gepackt.data()});
    }
    deskriptoren.emplace_back();
    return std::make_unique<ITableCache>(deskriptoren.data());
}

}  // namespace

std::vector<unsigned char> packe(std::string_view text) {
    // An upper bound at first; `compress` replaces it with the real length, to which the buffer is
    // then cut.
    uLongf laenge = compressBound(text.size());
    std::vector<unsigned char> daten(laenge);
    if (compress(daten.data(), &laenge, reinterpret_cast<const Bytef*>(text.data()), text.size()) != Z_OK) {
        throw std::runtime_error("compress failed");
    }
    daten.resize(laenge);
    return daten;
}

// Reads `records_`, not the parameter, which is already moved from. This needs `records_` to be
// declared before `tabellen_`.
TestDatenart::TestDatenart(Records records) : records_(std::move(records)), tabellen_(baueTabellen(records_.tabellen)) {
    // The closing entries must come before `data()` is taken, as appending may move the list.
    records_.container.emplace_back();
    records_.felder.emplace_back();
    const MetaFeldDefinition* const felder[] = {records_.felder.data(), nullptr};
    app_ =
        std::make_unique<MetaDatenartVZApp>(&records_.deskriptor, felder, records_.container.data(), tabellen_.get());
}

const MetaFeld& TestDatenart::metaFeld(std::string_view name) const {
    return dynamic_cast<const MetaFeld&>(*meta().getMetaFeld(name));
}

}  // namespace sorvikrules_51_0::test
