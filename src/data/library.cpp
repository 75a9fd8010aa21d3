// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/library.h"

#include "data/tokenizers.h"

#include <cassert>

namespace {

constexpr uint32_t inverseModulo224(uint32_t m)
{
    for (uint32_t candidate = 1; candidate < 224; ++candidate)
        if (m * candidate % 224 == 1)
            return candidate;
    return 0;
}

constexpr uint32_t InverseMultiplier = inverseModulo224(ScrambleMultiplier);
static_assert(InverseMultiplier != 0, "the multiplier must be invertible modulo 224");

/// Takes one line into `t`. False at a 17th Question line: it and everything after it are
/// ignored, so that its samples and patterns do not join the 16th question.
bool readKeywordLine(aTemplate &t, std::string line)
{
    const std::string keyword = nextWord(line);
    if (keyword == "Question") {
        if (t.count >= MaxQuestions)
            return false;
        aQuestion &q = t.questions[++t.count];
        nextWord(line); // the question's number is its position, not this word
        q.text = std::move(line);
    } else if (keyword == "Sample:") {
        if (t.count == 0)
            return true;
        aQuestion &q = t.questions[t.count];
        if (q.sampleCount < MaxSamples)
            q.samples[++q.sampleCount] = std::move(line);
    } else if (keyword == "Choice") {
        if (t.count == 0)
            return true;
        aQuestion &q = t.questions[t.count];
        if (q.choiceCount >= MaxChoices)
            return true;
        nextWord(line); // the pattern's number is its position, not this word
        q.choices[++q.choiceCount] = std::move(line);
    }
    return true;
}

} // namespace

uint8_t descrambleByte(uint8_t stored)
{
    const uint32_t product = (uint32_t{stored} - 32u) * ScrambleMultiplier;
    return static_cast<uint8_t>(product % 224u + 32u);
}

uint8_t scrambleByte(uint8_t plain)
{
    assert(plain >= 32);
    return static_cast<uint8_t>((uint32_t{plain} - 32u) * InverseMultiplier % 224u + 32u);
}

std::string descrambleLine(TextLineReader &file)
{
    std::string line = file.readLine();
    for (char &c : line)
        c = static_cast<char>(descrambleByte(static_cast<uint8_t>(c)));
    return line;
}

std::string scrambleLine(std::string_view plain)
{
    std::string stored(plain);
    for (char &c : stored)
        c = static_cast<char>(scrambleByte(static_cast<uint8_t>(c)));
    return stored;
}

aTemplate loadLibrary(std::string_view bytes)
{
    aTemplate t;
    TextLineReader file(bytes);
    std::string header = descrambleLine(file);
    t.name = nextWord(header);
    while (!file.atEnd())
        if (!readKeywordLine(t, descrambleLine(file)))
            break;
    return t;
}

aTemplate loadLibraryFile(const std::filesystem::path &path)
{
    return loadLibrary(readFileBytes(path).value_or(std::string{}));
}
