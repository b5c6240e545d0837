#pragma once

#include "quorapi/Export.h"
#include "quorapi/plugin/IServiceContext.h"

namespace quor::plugin2::iface {

/// Gives an `ISettings` that stays the host's.
inline constexpr int FACTORY_ID_SETTINGS = 1;
/// Gives a new `IFileSystemObject` that the caller owns.
inline constexpr int FACTORY_ID_FILESYSTEM = 3;
/// Gives an `IHostLogger` that stays the host's; needs no context.
inline constexpr int FACTORY_ID_LOGGER = 8;
/// Gives an `ILogLevelQuery` that stays the host's; needs no context.
inline constexpr int FACTORY_ID_LOGLEVEL = 9;

/// Answers a pointer to exactly the interface that its id names, or null. Any thread may call it.
using FactoryFunc = void* (*)(IServiceContext* context);

/// The host's factory, or null when it offers none under this id. Any thread may ask.
QUORAPI_EXPORT FactoryFunc getFactoryFuncById(int id);

/// Offers a factory to the plug-ins, or withdraws it with null. A plug-in may keep the first answer it gets, so the
/// host offers its factories before it loads one. Throws `std::out_of_range` for an id beyond those above.
QUORAPI_EXPORT void setFactoryFuncById(int id, FactoryFunc factory);

/// What the factory gives; null without a factory.
///
///     const std::unique_ptr<IFileSystemObject> file(
///         callFactory<IFileSystemObject>(getFactoryFuncById(FACTORY_ID_FILESYSTEM), context));
template <class Interface>
Interface* callFactory(FactoryFunc factory, IServiceContext* context = nullptr) {
    return factory != nullptr ? static_cast<Interface*>(factory(context)) : nullptr;
}

}  // namespace quor::plugin2::iface
