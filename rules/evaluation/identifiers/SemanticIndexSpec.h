#pragma once

#include <compare>
#include <memory>
#include <string>

namespace sorvikrules_51_0 {

class RtInternalIdentifier;

/// Picks a repetition by its semantic key, the value of its index field, instead of by its number. It is empty, or
/// holds the key as a text, or holds the identifier under which the key is stored. A value type.
class SemanticIndexSpec {
public:
    SemanticIndexSpec() = default;
    explicit SemanticIndexSpec(RtInternalIdentifier identifier);
    explicit SemanticIndexSpec(std::string text);
    SemanticIndexSpec(const SemanticIndexSpec&) = default;
    SemanticIndexSpec(SemanticIndexSpec&&) noexcept = default;
    SemanticIndexSpec& operator=(const SemanticIndexSpec&) = default;
    SemanticIndexSpec& operator=(SemanticIndexSpec&&) noexcept = default;
    /// Virtual, so that generated code may derive from it. Declaring it would drop the implicit moves, hence the four
    /// above.
    virtual ~SemanticIndexSpec() = default;

    bool isEmpty() const { return !isIdentifier() && !isText(); }
    bool isIdentifier() const { return identifier_ != nullptr; }
    bool isText() const { return isText_; }
    /// Null unless `isIdentifier`; lives as long as the spec.
    const RtInternalIdentifier* getIdentifier() const { return identifier_.get(); }
    /// Empty unless `isText`.
    const std::string& getText() const { return text_; }

    void swap(SemanticIndexSpec& other) noexcept;

    bool operator==(const SemanticIndexSpec& other) const;
    /// The empty spec comes first, then identifiers, then texts.
    std::weak_ordering operator<=>(const SemanticIndexSpec& other) const;

private:
    std::shared_ptr<const RtInternalIdentifier> identifier_;  ///< Never changes, so copies may share it.
    std::string text_;
    bool isText_ = false;
};

}  // namespace sorvikrules_51_0
