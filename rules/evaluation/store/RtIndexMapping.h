#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "rules/evaluation/identifiers/RtExternalIdentifier.h"
#include "rules/evaluation/identifiers/RtInternalIdentifier.h"

namespace sorvikrules_51_0 {

class IMetaDataValidierung;

/// Numbers the USBs of a document 1, 2, 3 ... in the order of their first appearance, and maps the numbers back.
///
/// What is numbered is the external USB number or, when the data type has USB index fields ("keyed"), the value of such
/// a field. Equal values share a number across all forms. The way back is recorded under a key: the form, and when
/// keyed also "$" and the form's index.
///
/// One thread at a time. The meta data must outlive it; their errors for an unknown name pass through.
class RtIndexMapping {
public:
    explicit RtIndexMapping(const IMetaDataValidierung* meta);

    /// Numbers the USB when it is new. One that is 0 or absent, or whose field has no USBs, stays as it is.
    int toInternalUsb(const RtInternalIdentifier& identifier);
    int toExternalUsb(const RtInternalIdentifier& identifier) const;
    /// Adds each to `target`, with its name as it stands and its internal USB.
    void toInternalIdentifiers(const std::set<RtExternalIdentifier>& identifiers,
                               std::set<RtInternalIdentifier>& target);
    /// Numbers the USB of an index field's occurrence.
    /// Throws `boost::bad_lexical_cast` when the value is needed and is not a whole number.
    void registerUsbIndexField(const RtInternalIdentifier& identifier, std::string_view wert);

    int assignInternal(const std::string& key, int external);
    /// 1 for a number that was not handed out.
    int externalOf(std::string_view key, int internal) const;
    /// Whether the value already has its number under this key.
    bool isDuplicate(std::string_view key, int value) const;
    /// The value that got this number; "0" when none did.
    std::string valueText(int internal) const;

    /// Whether some USB could not be numbered from its index field, because that was missing or repeated a value.
    bool isUsbIndexFieldsIncorrect() const { return usbIndexFieldsIncorrect_; }
    const std::map<int, int>& getInternToValue() const { return internToValue_; }
    const std::map<int, int>& getValueToIntern() const { return valueToIntern_; }

private:
    struct Correspondence {
        std::map<int, int> internToExtern;
        std::map<int, int> externToIntern;

        void set(int internal, int external);
    };

    /// `unspecifiedAs` stands in for a form index of 0.
    std::string keyOf(const RtInternalIdentifier& identifier, int unspecifiedAs = INDEX_UNSPECIFIED) const;
    const int* findExternal(std::string_view key, int internal) const;
    int numberOf(int value);
    void setMapping(const std::string& key, int external, int value);

    const IMetaDataValidierung* meta_;
    bool keyedMode_;
    std::map<std::string, Correspondence, std::less<>> perKey_;
    std::map<int, int> internToValue_;
    std::map<int, int> valueToIntern_;
    int lastNumber_ = 0;
    bool usbIndexFieldsIncorrect_ = false;
};

}  // namespace sorvikrules_51_0
