#pragma once

#include <memory>
#include <string>

#include "quorapi/plugin/IFinanzamtAuskunft.h"
#include "quorapi/plugin/INutzdaten.h"
#include "quorapi/plugin/IPrintDatenIterator.h"
#include "quorapi/plugin/IRequestContext.h"

namespace quor::plugin2::iface {

/// One Nutzdatenblock as the print engine sees it. It stays the plug-in's, lives for one call of the engine and is used
/// on that thread only.
///
/// What is asked about a field by name or about its meta data needs the meta data of the data type. Without them, or
/// for a field they do not know, the answer is the empty text, 0 or false, unless stated otherwise.
class QUORAPI_EXPORT IPrintDaten {
public:
    virtual ~IPrintDaten() = default;

    /// Empty when the occurrence has no value.
    virtual std::string getWert(const IPrintIdentifier& identifier) const = 0;
    /// Over all values of the block. The caller owns the iterator.
    [[nodiscard]] virtual IPrintDatenIterator* getIterator() const = 0;
    /// The text that names the occurrence in messages.
    virtual std::string getPfad(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getSbKzZweiterText(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getSbKzErsterText(const IPrintIdentifier& identifier) const = 0;
    /// The display text of an enumeration's value; `wert` itself when there is none.
    virtual std::string getOberflaechenwert(const std::string& feldName, const std::string& wert) const = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getFormat(const IPrintIdentifier& identifier) const = 0;
    /// -1 for a known field that has no decimal places.
    virtual int getNachkommastellen(const IPrintIdentifier& identifier) const = 0;
    virtual std::string getTuliWert(const IPrintIdentifier& identifier) const = 0;
    /// Two marks that a data type may put on an occurrence.
    virtual bool hasOptionA(const IPrintIdentifier& identifier) const = 0;
    virtual bool hasOptionB(const IPrintIdentifier& identifier) const = 0;
    /// Whether an identifier has one index per level of its path rather than always two.
    virtual bool isA12DV() const = 0;
    virtual bool hasTuliDaten() const = 0;
    /// May be null.
    virtual IRequestContext* getRequestContext() const = 0;
    /// What the host gave to the print operation; may be null.
    virtual IFinanzamtAuskunft* getHostObject() const = 0;
    virtual INutzdatenblock* getNutzdatenblock() const = 0;
    /// Sets `iterator` on the first occurrence of the field with this path name, from where it runs to the end of the
    /// block. False when that occurrence has no value, with `iterator` untouched.
    virtual bool findFirst(const std::string& feldName, std::shared_ptr<IPrintDatenIterator>& iterator) const = 0;
    /// Whether `findFirst` would succeed.
    virtual bool existiertFeld(const std::string& feldName) const = 0;
    /// The path name for a unique name or a path name. On false `pfadName` is untouched.
    virtual bool getPfadName(const std::string& feldName, std::string& pfadName) const = 0;
    /// The place of the block among those printed, counted from 0.
    virtual int getIndex() const = 0;
    /// The number of blocks printed.
    virtual int getAnzahl() const = 0;
    /// The PDF file to write, in the file API's code page and with "\" between its components.
    virtual std::string getDateiname() const = 0;
    /// While set, both SbKz texts are empty.
    virtual void setSbKzUnterdrueckt(bool unterdrueckt) = 0;
    /// The value of a field's first occurrence. Throws a `PrintException` when `getPfadName` fails.
    virtual std::string getWertByName(const std::string& feldName) const = 0;
    virtual const std::string& getIdentifierName(const IPrintIdentifier& identifier) const = 0;
};

}  // namespace quor::plugin2::iface
