#pragma once

#include <cstddef>
#include <string>

#include "quorapi/plugin/IServiceContext.h"

namespace quor::kiv2::PrintUtils {

/// A page description compiled into the library as a zlib stream. It does not own the bytes.
struct CompiledTemplate {
    const char* data;
    std::size_t compressedLength;
    std::size_t inflatedLength;
};

/// The page description to print with: the host's setting `SETTING_DRUCKVORLAGE`, as a text or as the name of a file,
/// or else the compiled-in one. Any thread may call it.
///
/// Failures of the host's objects are logged and passed over. Answers false only when the stream does not inflate;
/// `pageDescription` then has the inflated length all the same. Throws `QuorException` when the system cannot tell
/// whether the setting names a file.
bool getPageDescription(plugin2::iface::IServiceContext* context, const char* compressed, std::size_t compressedLength,
                        std::size_t inflatedLength, std::string& pageDescription);

/// The same, with the inflated length that `stored` holds.
bool getPageDescription(plugin2::iface::IServiceContext* context, const char* compressed, std::size_t compressedLength,
                        const CompiledTemplate* stored, std::string& pageDescription);

}  // namespace quor::kiv2::PrintUtils
