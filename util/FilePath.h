#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quor::util {

/// A path in backslash notation, in the file-API code page. A value type.
///
/// Every "/" that enters becomes a backslash, so a path of this system is written with backslashes too; only
/// `quor::platform` turns it back. A ":" separates only behind a drive letter and is part of a name elsewhere.
///
///     FilePath("/srv/out/a.tar.gz").split(directory, name, extension);  // \srv\out, a.tar, .gz
class FilePath {
public:
    static constexpr char SEPARATOR = '\\';
    static constexpr std::string_view UNC_PREFIX = R"(\\)";

    enum Location : int { TEMP_DIRECTORY = 0, CURRENT_DIRECTORY = 1 };
    enum Kind : int { EXTENDED = 0, UNC = 1, DRIVE = 2, OTHER = 3 };

    FilePath() = default;
    FilePath(std::string text);
    FilePath(std::string_view text) : FilePath(std::string(text)) {}
    /// Null gives the empty path.
    FilePath(const char* text) : FilePath(std::string(text != nullptr ? text : "")) {}
    /// The directory that a `Location` names; empty for any other number. May throw `QuorException`.
    explicit FilePath(int location);

    FilePath& assign(const FilePath& other) { return *this = other; }

    const std::string& str() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    /// Byte by byte: case and a trailing separator matter.
    bool operator==(const FilePath& other) const = default;
    /// The text is taken as it is, so one with a "/" equals no path.
    bool operator==(const char* text) const { return text_ == (text != nullptr ? text : ""); }

    /// Appends without a separator.
    FilePath& append(const FilePath& other);
    FilePath& append(char c) { return append(std::string(1, c)); }
    /// Appends with a separator in between, unless one side is empty or has one there.
    FilePath& appendComponent(const FilePath& other);
    FilePath operator+(const FilePath& other) const { return FilePath(*this).append(other); }
    FilePath operator+(char c) const { return FilePath(*this).append(c); }
    FilePath operator/(const FilePath& other) const { return FilePath(*this).appendComponent(other); }

    /// The directory keeps its last separator only when it is a root. The extension includes its dot, and a name
    /// that starts with its only dot is all extension. Behind a trailing separator the name is ".".
    void split(FilePath& directory, FilePath& name, FilePath& extension) const;
    FilePath extension() const;
    FilePath stem() const;
    FilePath fileName() const { return stem() + extension(); }

    /// Shortens the path to its directory. A root stays whole.
    FilePath& removeFileName();
    FilePath parent() const { return FilePath(*this).removeFileName(); }
    FilePath& removeLeadingSeparator();
    /// The dot of `extension` is optional; an empty one removes the extension. A dot that starts the name stays.
    FilePath& replaceExtension(std::string_view extension);

    Kind kind() const;
    /// Whether the path names a drive, a server or a device. One that starts with a single separator does not.
    bool isAbsolute() const { return kind() != OTHER; }

    // These ask the operating system and throw `QuorException` on failure.

    /// The path from the root, without "." and "..". Links are not resolved, and the path need not exist.
    FilePath canonical() const;
    /// The canonical path in UTF-16 with a terminating zero, behind the long-path prefix unless it is a UNC path.
    std::vector<char16_t> toWide() const;
    /// A zero-terminated UTF-16 text in the file-API code page. Null gives the empty text.
    static std::string fromWide(const char16_t* text);

private:
    std::string text_;
};

std::ostream& operator<<(std::ostream& out, const FilePath& path);

}  // namespace quor::util
