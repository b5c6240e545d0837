/*
 * Hands out consecutive internal USB numbers and finds the external ones again. The maps between
 * values and numbers are shared by the whole document, while perKey_ records which external number
 * belongs to which internal one in a single form. In keyed mode registerUsbIndexField should see
 * an index field before toInternalUsb meets its USB, because an unknown external number then gets
 * a number without a value and sets the error flag. Both ways of numbering draw on lastNumber_, so
 * their numbers do not collide.
 */
#include "rules/evaluation/store/RtIndexMapping.h"

#include <utility>

#include "rules/evaluation/identifiers/IndexVectors.h"
#include "rules/evaluation/store/Lookup.h"
#include "rules/evaluation/store/MetaQueries.h"
#include "rules/meta/text/StringUtil.h"

namespace sorvikrules_51_0 {
namespace {

bool isUnnumbered(int usb) {
    return usb == INDEX_UNSPECIFIED || usb == INDEX_NONE;
}

int valueOr(const int* value, int fallback) {
    return value != nullptr ? *value : fallback;
}

}  // namespace

RtIndexMapping::RtIndexMapping(const IMetaDataValidierung* meta) : meta_(meta), keyedMode_(hasUsbIndexFields(*meta)) {}

int RtIndexMapping::toInternalUsb(const RtInternalIdentifier& identifier) {
    const int usb = identifier.getUsb();
    if (isUnnumbered(usb) || meta_->getMaxUSB(identifier.getName()) == KEIN_MAX_USB) {
        return usb;
    }
    // A form index of 0 is taken as 1, so in keyed mode the key ends in "$1".
    return assignInternal(keyOf(identifier, 1), usb);
}

int RtIndexMapping::toExternalUsb(const RtInternalIdentifier& identifier) const {
    return externalOf(keyOf(identifier), identifier.getUsb());
}

void RtIndexMapping::toInternalIdentifiers(const std::set<RtExternalIdentifier>& identifiers,
                                           std::set<RtInternalIdentifier>& target) {
    for (const RtExternalIdentifier& external : identifiers) {
        RtInternalIdentifier identifier(external.getName(), external.getIndices(), external.getUsb());
        identifier.setUsb(toInternalUsb(identifier));
        target.insert(std::move(identifier));
    }
}

void RtIndexMapping::registerUsbIndexField(const RtInternalIdentifier& identifier, std::string_view wert) {
    const int usb = identifier.getUsb();
    if (!keyedMode_) {
        // Without index fields the external number is itself the value, and the text is not
        // parsed.
        setMapping(keyOf(identifier), usb, usb);
    } else if (StringUtil::indexOf(meta_->getUSBIndexFeldNamen(), identifier.getName()) >= 0) {
        const std::string key = keyOf(identifier);
        const int value = parseIndex(wert);
        // A value repeated under one key keeps its first mapping and sets the flag. The same value
        // under another key is accepted and shares the number.
        if (isDuplicate(key, value)) {
            usbIndexFieldsIncorrect_ = true;
        } else {
            setMapping(key, usb, value);
        }
    }
}

int RtIndexMapping::assignInternal(const std::string& key, int external) {
    Correspondence& usbs = perKey_[key];
    if (const int* known = findIn(usbs.externToIntern, external)) {
        return *known;
    }
    // When keyed, the index field should have numbered it.
    usbIndexFieldsIncorrect_ |= keyedMode_;
    // Not keyed, external number 5 gets the same internal number in each form. Keyed, the new
    // number enters no value map, so valueText gives "0" for it.
    const int number = keyedMode_ ? ++lastNumber_ : numberOf(external);
    usbs.set(number, external);
    return number;
}

int RtIndexMapping::externalOf(std::string_view key, int internal) const {
    if (isUnnumbered(internal)) {
        return internal;
    }
    // Not keyed, value and external number are the same, so the key plays no part.
    return valueOr(keyedMode_ ? findExternal(key, internal) : findIn(internToValue_, internal), 1);
}

bool RtIndexMapping::isDuplicate(std::string_view key, int value) const {
    const int* number = findIn(valueToIntern_, value);
    return number != nullptr && findExternal(key, *number) != nullptr;
}

std::string RtIndexMapping::valueText(int internal) const {
    return intToString(valueOr(findIn(internToValue_, internal), 0));
}

void RtIndexMapping::Correspondence::set(int internal, int external) {
    // If an external number is set again with another internal one, the older internal number
    // still leads back to it.
    internToExtern[internal] = external;
    externToIntern[external] = internal;
}

std::string RtIndexMapping::keyOf(const RtInternalIdentifier& identifier, int unspecifiedAs) const {
    std::string key = getFormName(identifier.getName(), *meta_);
    if (keyedMode_) {
        const int index = indexAt(identifier.getIndices(), 0);
        key.append("$").append(intToString(index == INDEX_UNSPECIFIED ? unspecifiedAs : index));
    }
    return key;
}

const int* RtIndexMapping::findExternal(std::string_view key, int internal) const {
    const Correspondence* usbs = findIn(perKey_, key);
    return usbs == nullptr ? nullptr : findIn(usbs->internToExtern, internal);
}

int RtIndexMapping::numberOf(int value) {
    // The entry starts as 0 and is filled only when new, so the values 9, 4, 9 get 1, 2, 1.
    const auto [entry, isNew] = valueToIntern_.try_emplace(value);
    if (isNew) {
        entry->second = ++lastNumber_;
        internToValue_[lastNumber_] = value;
    }
    return entry->second;
}

void RtIndexMapping::setMapping(const std::string& key, int external, int value) {
    perKey_[key].set(numberOf(value), external);
}

}  // namespace sorvikrules_51_0
