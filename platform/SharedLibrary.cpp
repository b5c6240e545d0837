/*
 * Loads a shared library and looks up its symbols, turning a null result from the loader into an
 * exception. The handle closes the library when its owner goes.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "platform/Paths.h"

namespace quor::platform {
namespace {

void* orThrowLoaderError(void* result) {
    if (result == nullptr) {
        // No text means that the lookup succeeded but the symbol's value is null.
        const char* text = dlerror();
        throw std::runtime_error(text != nullptr ? text : "Das Symbol hat keine Adresse");
    }
    return result;
}

void* load(std::string_view path) {
    std::string file = toSystemPath(path);
    // The loader would look for a bare name along its search path.
    if (file.find('/') == std::string::npos) {
        file.insert(0, "./");
    }
    // RTLD_NOW makes unresolved functions fail here instead of at their first call.
    return orThrowLoaderError(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

}  // namespace

SharedLibrary::SharedLibrary(std::string_view path) : handle_(load(path), dlclose) {}

void* SharedLibrary::symbol(const char* name) const {
    return orThrowLoaderError(dlsym(handle_.get(), name));
}

}  // namespace quor::platform
