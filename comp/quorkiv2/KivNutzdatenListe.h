#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "comp/quorkiv2/KivDaten.h"
#include "quorapi/plugin/INutzdaten.h"

namespace quor::kiv2 {

/// Owns the Nutzdatenbloecke of a request, in the order of printing. One thread at a time.
class KivNutzdatenListe final : public iface::INutzdaten {
public:
    /// The block must not be null.
    void add(std::unique_ptr<KivDaten> block) { bloecke_.push_back(std::move(block)); }
    std::size_t size() const { return bloecke_.size(); }
    /// Counted from 0; the block stays the list's. Throws `std::out_of_range` past the end.
    KivDaten* at(std::size_t index) { return blockAt(index); }
    const KivDaten* at(std::size_t index) const { return blockAt(index); }

    void logContent() const override;

private:
    KivDaten* blockAt(std::size_t index) const;

    std::vector<std::unique_ptr<KivDaten>> bloecke_;
};

}  // namespace quor::kiv2
