#pragma once

#include <memory>
#include <string_view>

#include "host/print/Element.h"

namespace quor::host {

/// The root element of a page description; character data is dropped. Nothing outside the text is opened.
/// Throws `PrintException` for a text that is not XML, has a DTD or is nested too deeply.
/// Xerces-C must be initialised; any thread may call it.
std::unique_ptr<const Element> parseTemplate(std::string_view text);

}  // namespace quor::host
