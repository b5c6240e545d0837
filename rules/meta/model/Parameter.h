#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <boost/any.hpp>

namespace sorvikrules_51_0 {

// The only parameter of a `getWertParams` that takes one text. Each throws `std::runtime_error` for any other list.
// The text stays in `params`, and no state is kept.

/// `bedeutung` names the parameter in the error text.
const std::string& nameParameter(const std::vector<boost::any>& params, std::string_view bedeutung);
const std::string& annotationParameter(const std::vector<boost::any>& params);

}  // namespace sorvikrules_51_0
