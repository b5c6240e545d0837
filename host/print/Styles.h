#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "host/print/Callbacks.h"
#include "host/print/Element.h"

namespace quor::host {

/// The `formatvorlagen` of a page description by their ids. It points into the elements, which must outlive it.
/// Faults are thrown as `PrintException`. It belongs to the thread that prints.
class Styles {
public:
    /// `callbacks` must outlive the object.
    Styles(const Element& root, Callbacks& callbacks);

    /// The `vorlage` that an `ausgabe` element prints: the one it names, or the first alternative of a
    /// `bedingtevorlage` whose condition holds. Null when none does.
    const Element* choose(const Element& output) const;

private:
    struct Alternative {
        const Element* condition;  ///< Null in a plain `vorlage`.
        const Element* style;
    };

    std::vector<Alternative> alternativesOf(const Element& style) const;

    Callbacks* callbacks_;
    std::map<std::string_view, std::vector<Alternative>> styles_;
};

}  // namespace quor::host
