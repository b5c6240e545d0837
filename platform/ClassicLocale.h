#pragma once

#include <locale.h>

namespace quor::platform {

/// Makes the C library work in the classic locale on the calling thread, for as long as it lives.
class ClassicLocale {
public:
    ClassicLocale();
    ~ClassicLocale();

    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;

private:
    locale_t classic_;
    locale_t previous_;
};

}  // namespace quor::platform
