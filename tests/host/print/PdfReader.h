#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/print/Geometry.h"
#include "tests/support/platform/Command.h"
#include "util/StringReplace.h"

namespace quor::host::test {

using platform::test::CommandResult;
using platform::test::runCommand;

// PDF files as programs other than ours read them.

/// The text in the order of drawing, with a form feed behind each page. Expects the file to be sound.
inline std::string readPdfText(const std::string& file) {
    const CommandResult check = runCommand({"qpdf", "--check", file});
    EXPECT_TRUE(check.succeeded) << check.output;
    return util::replaceAll(runCommand({"pdftotext", "-raw", "-enc", "UTF-8", file, "-"}).output, "\n\f", "\f");
}

/// For comparing text that is wrapped or slanted: the reader gives the latter one letter to a line.
inline std::string withoutSpace(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

struct Word {
    std::string text;
    Point topLeft;
    Point bottomRight;
};

inline std::vector<Word> readPdfWords(const std::string& file) {
    std::istringstream lines(runCommand({"pdftotext", "-raw", "-bbox", "-enc", "UTF-8", file, "-"}).output);
    std::vector<Word> words;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("<word ") == std::string::npos) {
            continue;
        }
        const auto millimetres = [&line](const std::string& name) {
            double points = 0;
            std::istringstream number(line.substr(line.find('"', line.find(name)) + 1));
            number.imbue(std::locale::classic());
            number >> points;
            return points * MM_PER_POINT;
        };
        const std::size_t start = line.find('>') + 1;
        words.push_back({line.substr(start, line.rfind('<') - start),
                         {millimetres("xMin"), millimetres("yMin")},
                         {millimetres("xMax"), millimetres("yMax")}});
    }
    return words;
}

}  // namespace quor::host::test
