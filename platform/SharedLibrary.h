#pragma once

#include <memory>
#include <string_view>

namespace quor::platform {

/// A shared library that stays loaded while the object lives. It can be moved, and any thread may look up symbols.
/// Whatever came from the library, its exceptions too, must be gone before the object is.
/// A failure throws `std::runtime_error` with the loader's text.
class SharedLibrary {
public:
    /// The path may be written with backslashes or with "/". A bare name is a file of the current directory.
    explicit SharedLibrary(std::string_view path);

    /// The address of an exported symbol; never null.
    void* symbol(const char* name) const;

    ///     library.function<bool(IPluginHost*)>("quor_plugin2_initialize")(&host);
    template <typename Signature>
    Signature* function(const char* name) const {
        return reinterpret_cast<Signature*>(symbol(name));
    }

private:
    std::unique_ptr<void, int (*)(void*)> handle_;
};

}  // namespace quor::platform
