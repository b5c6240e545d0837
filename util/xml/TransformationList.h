#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::util::xml {

/// Computes the new content of an element, on the thread that reads the document.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// Both texts are raw markup: nothing is decoded or escaped.
    virtual std::string transform(const std::string& oldContent) = 0;
};

/// Answers a fixed text.
class StaticTransformationFunction final : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string text) : text_(std::move(text)) {}

    std::string transform(const std::string& /*oldContent*/) override { return text_; }

private:
    std::string text_;
};

/// Says whose content `transformXml` replaces, and learns where the replacements went. It serves one read at a time.
class TransformationList {
public:
    struct Replacement {
        std::size_t offset;  ///< In the output.
        std::size_t length;
        bool operator==(const Replacement&) const = default;
    };
    struct Entry {
        std::string xpath;
        ITransformationFunction* function;
        std::vector<Replacement> replacements;
    };

    /// Both return the index of the new entry. `function` stays the caller's and must outlive the read.
    std::size_t add(std::string xpath, ITransformationFunction* function);
    std::size_t addStatic(std::string xpath, std::string text);

    void addReplacement(std::size_t entry, Replacement replacement);
    /// Empty when there is no such entry.
    std::vector<Replacement> getReplacements(std::size_t entry) const;
    std::vector<Replacement> getReplacements(std::string_view xpath) const;

    const std::vector<Entry>& getEntries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

}  // namespace quor::util::xml
