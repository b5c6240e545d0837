#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include <boost/any.hpp>

namespace sorvikrules_51_0 {

/// The keys that an entity allows.
using SchluesselMenge = std::set<std::string, std::less<>>;

/// A piece of meta data as a bag of properties: the data type, a container or a field.
///
/// The data type owns all its entities. Once built they never change, and any thread may read them.
/// A value must be taken out as exactly the type it was stored with: `int` and `long` are different kinds.
class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    virtual const SchluesselMenge& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    /// Empty for an allowed key without a value; throws `SchluesselNichtDefiniertException` for any other key.
    virtual const boost::any& getWert(std::string_view schluessel) const = 0;
};

/// The value of a key, of an entity or a format, without a copy.
/// Throws `boost::bad_any_cast` when it is unset or not a `T`.
template <typename T, typename Quelle>
const T& wertAls(const Quelle& quelle, std::string_view schluessel) {
    return boost::any_cast<const T&>(quelle.getWert(schluessel));
}

}  // namespace sorvikrules_51_0
