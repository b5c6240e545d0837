#pragma once

#include <compare>
#include <string>
#include <vector>

#include "rules/evaluation/identifiers/SemanticIndexSpec.h"
#include "rules/evaluation/identifiers/SpecialIndex.h"

namespace sorvikrules_51_0 {

class IterationRange;
class IterationState;

/// The runtime's own key of a field or container occurrence. A value type.
///
/// The name is a field's unique name or a container's path. For a field the last index is its row. A semantic spec
/// selects the repetition of the layer marked `INDEX_ALL`. A target names the column of the field's value table that is
/// read in place of the value; it takes no part in equality, order and hash.
class RtInternalIdentifier {
public:
    /// The identifier of nothing: no name, no indices, no USB number.
    RtInternalIdentifier() = default;
    RtInternalIdentifier(std::string name, std::vector<int> indices, int usb);
    RtInternalIdentifier(std::string name, std::vector<int> indices, int usb, std::string target,
                         SemanticIndexSpec spec);
    /// Throws `std::out_of_range` when `usbAndIndices` is empty.
    RtInternalIdentifier(std::string name, const std::vector<int>& usbAndIndices, std::string target,
                         SemanticIndexSpec spec);
    RtInternalIdentifier(const RtInternalIdentifier&) = default;
    RtInternalIdentifier(RtInternalIdentifier&&) noexcept = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier&) = default;
    RtInternalIdentifier& operator=(RtInternalIdentifier&&) noexcept = default;
    /// Virtual, so that generated code may derive from it. Declaring it would drop the implicit moves, hence the four
    /// above.
    virtual ~RtInternalIdentifier() = default;

    int getUsb() const { return usb_; }
    const std::vector<int>& getIndices() const { return indices_; }
    const std::string& getName() const { return name_; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return semanticIndexSpec_; }
    const std::string& getTarget() const { return target_; }
    void setUsb(int usb) { usb_ = usb; }
    void setIndices(const std::vector<int>& indices) { indices_ = indices; }

    std::vector<int> getUsbAndIndices() const;
    void appendUsbAndIndices(std::vector<int>& out) const;
    /// The USB number and every index but the last.
    std::vector<int> getUsbAndRowPrefix() const;
    /// Throws `std::out_of_range` when there are no indices.
    int getLastIndex() const;
    bool isContainerPath() const { return name_.starts_with('/'); }

    /// The range of just this occurrence, with `INDEX_CURRENT` taken from the state. Defined with `IterationRange`.
    IterationRange makeRange(const IterationState& state) const;

    bool operator==(const RtInternalIdentifier& other) const;
    /// Lengths before contents: name length, number of indices, USB number, indices, name, spec.
    std::weak_ordering operator<=>(const RtInternalIdentifier& other) const;

private:
    int usb_ = INDEX_NONE;
    std::vector<int> indices_;
    std::string name_;
    SemanticIndexSpec semanticIndexSpec_;
    std::string target_;
};

}  // namespace sorvikrules_51_0
