#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sorvikrules_51_0 {

/// The current position while rules run over repetitions. A value type, except that the parent is not owned: copies
/// point to the same parent, which must outlive them.
class IterationState {
public:
    IterationState() = default;
    IterationState(std::vector<int> indices, std::string name, const IterationState* parent = nullptr);
    IterationState(const IterationState&) = default;
    IterationState(IterationState&&) noexcept = default;
    IterationState& operator=(const IterationState&) = default;
    IterationState& operator=(IterationState&&) noexcept = default;
    /// Virtual, so that generated code may derive from it. Declaring it would drop the implicit moves, hence the four
    /// above.
    virtual ~IterationState() = default;

    /// The USB number, then one index per repetition layer.
    const std::vector<int>& getIndices() const { return indices_; }
    /// Both throw `std::out_of_range` when the state is too short.
    int getIndex(int i) const;
    int getLastIndex() const;
    /// The semantic key of the current repetition when it was reached by key, else empty.
    const std::string& getName() const { return name_; }
    /// The enclosing position, or null.
    const IterationState* getParent() const { return parent_; }
    /// The enclosing position. Throws `std::invalid_argument` when there is none.
    const IterationState& requireParent() const;
    bool isEmpty() const { return indices_.empty() && name_.empty(); }

    /// Becomes a position without a parent. Keeps its memory, so that a loop need not allocate.
    void assign(const std::vector<int>& indices, const std::string& name);
    /// A copy that owns copies of all enclosing positions, for whoever may outlive them.
    std::shared_ptr<const IterationState> snapshot() const;
    void swap(IterationState& other) noexcept;

private:
    std::vector<int> indices_;
    std::string name_;
    const IterationState* parent_ = nullptr;
};

}  // namespace sorvikrules_51_0
