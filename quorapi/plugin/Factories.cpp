/*
 * Keeps the host's factories in a table indexed by id, where an entry without a factory is null.
 */
#include "quorapi/plugin/Factories.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace quor::plugin2::iface {
namespace {

constexpr int FACTORY_ID_COUNT = FACTORY_ID_LOGLEVEL + 1;

constinit std::array<std::atomic<FactoryFunc>, FACTORY_ID_COUNT> factories{};

}  // namespace

FactoryFunc getFactoryFuncById(int id) {
    return id >= 0 && id < FACTORY_ID_COUNT ? factories[static_cast<std::size_t>(id)].load() : nullptr;
}

void setFactoryFuncById(int id, FactoryFunc factory) {
    // A negative id becomes a huge index, so at throws for it too.
    factories.at(static_cast<std::size_t>(id)) = factory;
}

}  // namespace quor::plugin2::iface
