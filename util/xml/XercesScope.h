#pragma once

#include <xercesc/util/PlatformUtils.hpp>

namespace quor::util::xml {

/// Keeps Xerces-C initialised while it lives. That is the host's duty, never a plug-in's.
/// Scopes nest; they begin and end while no other thread uses Xerces-C.
class XercesScope {
public:
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }

    XercesScope(const XercesScope&) = delete;
    XercesScope& operator=(const XercesScope&) = delete;
};

}  // namespace quor::util::xml
