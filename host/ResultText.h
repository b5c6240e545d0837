#pragma once

#include <string_view>

namespace quor::host {

/// What a result code other than 0 means, as one plain line for the user. The text is a constant.
std::string_view describeResult(int code);

}  // namespace quor::host
