#include "util/FilePath.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "platform/Paths.h"
#include "util/Affixes.h"
#include "util/CharacterTable.h"

namespace quor::util {
namespace {

constexpr char SEPARATOR = FilePath::SEPARATOR;
constexpr std::string_view UNC_PREFIX = FilePath::UNC_PREFIX;
/// The length of "C:".
constexpr std::size_t DRIVE_LENGTH = 2;

/// The offset behind the colon of the drive, which may follow the long-path prefix; 0 without a drive.
std::size_t driveEnd(std::string_view path) {
    const std::size_t start = path.starts_with(platform::LONG_PATH_PREFIX) ? platform::LONG_PATH_PREFIX.size() : 0;
    const std::size_t end = start + DRIVE_LENGTH;
    return path.size() >= end && isAsciiLetter(path[start]) && path[start + 1] == ':' ? end : 0;
}

/// The length of a drive, a separator, or both, at the start.
std::size_t localRootLength(std::string_view path) {
    const std::size_t drive = driveEnd(path);
    return path.substr(drive).starts_with(SEPARATOR) ? drive + 1 : drive;
}

/// The same, or the length of server and share with the separator behind them.
std::size_t rootLength(std::string_view path) {
    constexpr std::size_t SHORTEST_UNC_PATH = 5;
    if (path.size() < SHORTEST_UNC_PATH || !path.starts_with(UNC_PREFIX)) {
        return localRootLength(path);
    }
    const std::size_t serverEnd = path.find(SEPARATOR, UNC_PREFIX.size());
    return serverEnd == NO_POSITION ? 0 : std::min(path.find(SEPARATOR, serverEnd + 1), path.size() - 1) + 1;
}

std::size_t nameStart(std::string_view path) {
    const std::size_t separator = path.rfind(SEPARATOR);
    return separator == NO_POSITION ? driveEnd(path) : separator + 1;
}

/// What stands before the name, without the separator unless that belongs to the first `root` bytes.
std::string_view directoryOf(std::string_view path, std::size_t root) {
    const std::size_t name = nameStart(path);
    return path.substr(0, name > root ? name - 1 : root);
}

/// The offset of the name's last dot; the path's length when there is no extension.
std::size_t extensionStart(std::string_view path) {
    const std::size_t start = nameStart(path);
    const std::string_view name = path.substr(start);
    return name == "." || name == ".." ? path.size() : start + std::min(name.rfind('.'), name.size());
}

}  // namespace

FilePath::FilePath(std::string text) : text_(std::move(text)) {
    std::replace(text_.begin(), text_.end(), '/', SEPARATOR);
}

FilePath& FilePath::append(const FilePath& other) {
    text_ += other.text_;
    return *this;
}

FilePath& FilePath::appendComponent(const FilePath& other) {
    const bool needsSeparator =
        !text_.empty() && !other.text_.empty() && text_.back() != SEPARATOR && other.text_.front() != SEPARATOR;
    text_ += needsSeparator ? SEPARATOR + other.text_ : other.text_;
    return *this;
}

void FilePath::split(FilePath& directory, FilePath& name, FilePath& extension) const {
    // A copy, since one of the results may be this path.
    const std::string text = text_;
    const std::string_view path = text;
    const std::size_t start = nameStart(path);
    const std::size_t dot = extensionStart(path);
    directory = directoryOf(path, localRootLength(path));
    const bool namesDirectory = path.ends_with(SEPARATOR) && !directory.text_.ends_with(SEPARATOR);
    name = namesDirectory ? "." : path.substr(start, dot - start);
    extension = path.substr(dot);
}

FilePath FilePath::extension() const {
    return text_.substr(extensionStart(text_));
}

FilePath FilePath::stem() const {
    FilePath directory;
    FilePath name;
    FilePath extension;
    split(directory, name, extension);
    return name;
}

FilePath& FilePath::removeFileName() {
    text_.erase(directoryOf(text_, rootLength(text_)).size());
    return *this;
}

FilePath& FilePath::removeLeadingSeparator() {
    text_.erase(0, text_.starts_with(SEPARATOR) ? 1 : 0);
    return *this;
}

FilePath& FilePath::replaceExtension(std::string_view extension) {
    const FilePath dotted = extension.empty() ? FilePath() : FilePath(ensurePrefix(extension, "."));
    if (const std::size_t dot = extensionStart(text_); dot > nameStart(text_)) {
        text_.erase(dot);
    }
    return append(dotted);
}

FilePath::Kind FilePath::kind() const {
    if (text_.size() <= DRIVE_LENGTH) {
        return OTHER;
    }
    const char third = text_[2];
    if (text_.starts_with(UNC_PREFIX)) {
        return third == '?' || third == '.' ? EXTENDED : UNC;
    }
    return driveEnd(text_) != 0 && third == SEPARATOR ? DRIVE : OTHER;
}

std::ostream& operator<<(std::ostream& out, const FilePath& path) {
    return out << path.str();
}

}  // namespace quor::util
