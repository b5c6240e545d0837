#pragma once

#include <string>

#include "quorapi/Export.h"
#include "quorapi/plugin/ISteuerfall.h"

namespace quor::plugin2::iface {

/// The receiver that the host will send a request to. It stays the host's; one thread at a time.
class QUORAPI_EXPORT INutzdatenHeader {
public:
    virtual ~INutzdatenHeader() = default;

    virtual void setEmpfaengerId(const std::string& id) = 0;
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
};

/// What the host knows about a request beside its document. It and all it hands out stay the host's; one thread at a
/// time.
class QUORAPI_EXPORT IRequestContext {
public:
    virtual ~IRequestContext() = default;

    virtual INutzdatenHeader* getNutzdatenHeader() = 0;
    /// May be null.
    virtual const ISteuerfall* getSteuerfall() const = 0;
    /// Whether the print is a preview.
    virtual bool isVorschau() const = 0;
    /// The name of the PDF file. With several blocks, "%t" in it stands for a block's name part.
    virtual std::string getPdfDateiname() const = 0;
    virtual std::string getFusstext() const = 0;
    /// Not 0 when each PDF file is named after its block alone.
    virtual int getPdfBlockNaming() const = 0;
};

}  // namespace quor::plugin2::iface
