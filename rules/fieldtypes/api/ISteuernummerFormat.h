#pragma once

#include <string>

namespace sorvikrules_51_0 {

/// How one Land prints its tax numbers: prefix, office digits, separator 1, district number, separator 2,
/// distinguishing number, separator 3, check digit. Ownership and threads: see `IDefdatenSteuernummer`.
/// Prefix and separators also go into a regular expression as they are, so they must be valid pattern text.
class ISteuernummerFormat {
public:
    virtual ~ISteuernummerFormat() = default;

    /// District and distinguishing number have seven digits together.
    virtual int getBezirkLaenge() const = 0;
    /// How many of the four tax-office digits are shown: the last ones.
    virtual int getFinanzamtStellen() const = 0;
    virtual int getUnterscheidungsnummerLaenge() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrenner1() const = 0;
    virtual std::string getTrenner2() const = 0;
    virtual std::string getTrenner3() const = 0;
};

}  // namespace sorvikrules_51_0
