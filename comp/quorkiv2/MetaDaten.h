#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "comp/quorkiv2/KivIdentifier.h"
#include "rules/meta/api/IMetaContainer.h"
#include "rules/meta/api/IMetaDatenartVZApp.h"
#include "rules/meta/api/IMetaFeld.h"

namespace quor::kiv2 {

/// Two values of a field's "Feldtyp".
inline constexpr std::string_view FELDTYP_ENUMERATION = "Enumeration";
inline constexpr std::string_view FELDTYP_ZAHL = "Zahl";

// Reads the meta data of a data type, which own all that is found. Any thread may call these functions.
// A value of another kind than expected throws `boost::bad_any_cast` unless stated otherwise.

/// A value that must be set.
template <class T>
const T& metaWert(const rules::IMetaEntity& entity, std::string_view schluessel) {
    return boost::any_cast<const T&>(entity.getWert(schluessel));
}

/// Null when the value is not set.
template <class T>
const T* findMetaWert(const rules::IMetaEntity& entity, std::string_view schluessel) {
    const boost::any& wert = entity.getWert(schluessel);
    return wert.empty() ? nullptr : &boost::any_cast<const T&>(wert);
}

template <class T>
T metaWertOr(const rules::IMetaEntity& entity, std::string_view schluessel, const T& unset) {
    const T* wert = findMetaWert<T>(entity, schluessel);
    return wert != nullptr ? *wert : unset;
}

/// By path name or unique name; null when there is no such field.
const rules::IMetaFeld* findMetaFeld(const rules::IMetaDatenartVZApp& meta, const std::string& feldName);

/// The path name of a field. Every failure is a `std::runtime_error` that names the field.
std::string lookupPfadName(const std::string& feldName, const rules::IMetaDatenartVZApp& meta);
/// The first occurrence of a field. Fails as `lookupPfadName` and the identifier's constructor do.
KivIdentifier identifierFromFeldName(const std::string& feldName, const rules::IMetaDatenartVZApp& meta);

/// Appends the container's own fields, and then those of each container below it in the same way.
void collectMetaFelder(const rules::IMetaContainer& container, std::vector<const rules::IMetaFeld*>& felder);

}  // namespace quor::kiv2
