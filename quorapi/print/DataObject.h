#pragma once

#include <string>

#include "quorapi/Export.h"
#include "quorapi/print/BaseObject.h"

namespace quor::print2 {

// What an engine that walks through the data shows to conditions. Such an engine implements both.
// Ownership and threads: see `BaseObject`.

/// The piece of data about to be printed.
class QUORAPI_EXPORT DataObject : public BaseObject {
public:
    virtual bool hasKennzahl() const = 0;
    /// Whether it has a Mehrfachzeilenindex, the number of its line among repeated ones.
    virtual bool hasMzi() const = 0;
    virtual int getMzi() const = 0;
    /// Whether it lies in an Untersachbereich.
    virtual bool hasUsb() const = 0;
};

/// A section of the form.
class QUORAPI_EXPORT Sachbereich : public BaseObject {
public:
    virtual bool isValid() const = 0;
    virtual std::string getName() const = 0;
};

}  // namespace quor::print2
