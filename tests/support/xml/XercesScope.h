#pragma once

#include <xercesc/util/PlatformUtils.hpp>

namespace quor::util::xml::test {

/// Plays the host's part: keeps Xerces-C initialised while it lives. Scopes nest.
class XercesScope {
public:
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
    XercesScope(const XercesScope&) = delete;
    XercesScope& operator=(const XercesScope&) = delete;
};

}  // namespace quor::util::xml::test
