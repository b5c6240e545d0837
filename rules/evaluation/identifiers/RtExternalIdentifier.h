#pragma once

#include <string>
#include <vector>

#include "rules/evaluation/identifiers/IIdentifier.h"

namespace sorvikrules_51_0 {

/// A field occurrence in the numbering of the data document. A value type.
class RtExternalIdentifier : public IIdentifier {
public:
    explicit RtExternalIdentifier(const IIdentifier& other);
    RtExternalIdentifier(std::string name, int index1, int index2, int usb);
    RtExternalIdentifier(std::string name, std::vector<int> indices, int usb);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndices() const override { return indices_; }
    int getUsb() const override { return usb_; }
    [[nodiscard]] IIdentifier* clone() const override;

    virtual void setUsb(int usb) { usb_ = usb; }
    void setIndices(const std::vector<int>& indices) { indices_ = indices; }

    bool operator==(const RtExternalIdentifier& other) const;
    /// By name, then USB number, then indices.
    bool operator<(const RtExternalIdentifier& other) const;

private:
    int usb_;
    std::vector<int> indices_;
    std::string name_;
};

}  // namespace sorvikrules_51_0
