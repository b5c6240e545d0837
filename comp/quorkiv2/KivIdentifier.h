#pragma once

#include <concepts>
#include <string>
#include <utility>
#include <vector>

#include "comp/quorkiv2/Namespaces.h"
#include "quorapi/plugin/IPrintIdentifier.h"
#include "rules/evaluation/identifiers/IIdentifier.h"
#include "rules/evaluation/identifiers/SpecialIndex.h"

namespace quor::kiv2 {

/// One occurrence of a field in a Nutzdatenblock, for the rules runtime and the print engine alike. A value type.
///
/// Whatever takes indices from outside throws `std::invalid_argument` when there are none.
class KivIdentifier final : public rules::IIdentifier, public iface::IPrintIdentifier {
public:
    static constexpr int NO_USB = rules::INDEX_NONE;

    /// The empty name with the indices 1, 1.
    KivIdentifier() = default;
    KivIdentifier(std::string name, std::vector<int> indices, int usb = NO_USB);
    /// The first occurrence: one index 1 per "/" of the name (so perhaps none), or else two of them.
    /// Only a real bool selects this form; `{1}` is a list of indices.
    KivIdentifier(std::string name, std::same_as<bool> auto onePerLevel) : name_(std::move(name)) {
        if (onePerLevel) {
            indices_ = firstIndices(name_);
        }
    }
    explicit KivIdentifier(const rules::IIdentifier& other);
    /// Null gives the default identifier.
    explicit KivIdentifier(const rules::IIdentifier* other);

    KivIdentifier& operator=(const rules::IIdentifier& other);

    /// One index 1 per "/" of a path name.
    static std::vector<int> firstIndices(const std::string& pfadName);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    [[nodiscard]] KivIdentifier* clone() const override { return new KivIdentifier(*this); }
    /// Always "DEFAULT".
    const std::string& getKennung() const override;

    bool operator==(const rules::IIdentifier& other) const;
    bool operator==(const KivIdentifier& other) const;
    /// By name, then USB number, then indices.
    bool operator<(const rules::IIdentifier& other) const;

private:
    std::string name_;
    std::vector<int> indices_{1, 1};
    int usb_ = NO_USB;
};

}  // namespace quor::kiv2
