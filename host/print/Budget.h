#pragma once

#include <cstddef>

#include "host/print/Element.h"

namespace quor::host {

/// The work that one print may still do, counted in bytes of text. Variables, outputs and pages multiply each other,
/// so a small page description could otherwise ask for any amount of time and memory.
/// It belongs to the thread that prints.
class Budget {
public:
    /// Takes one step over `bytes` bytes off the budget; fails at the element when it is used up.
    void spend(const Element& element, std::size_t bytes = 0) {
        if (bytes >= left_ || STEP > left_ - bytes) {
            element.fail("Die Druckvorlage erzeugt zu viel Inhalt");
        }
        left_ -= bytes + STEP;
    }

private:
    static constexpr std::size_t STEP = 32;

    std::size_t left_ = std::size_t{4} << 20;
};

}  // namespace quor::host
