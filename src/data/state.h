// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/slots.h"

#include <array>
#include <cstdint>
#include <string>

// Limits of the working state.
inline constexpr int MaxQuestions = 16;
inline constexpr int MaxSamples = 4;
inline constexpr int MaxChoices = 10;
inline constexpr int MaxBlanks = 32;
inline constexpr int MaxCombos = 10;
inline constexpr int MaxAlternatives = 8; ///< of one drop-down list
inline constexpr int MaxTemplateSets = 256;

/// One question of a question library. Texts are bytes in the library's code page.
struct aQuestion
{
    std::string text;
    int16_t sampleCount = 0;
    Slots<std::string, MaxSamples> samples;
    int16_t choiceCount = 0;
    Slots<std::string, MaxChoices> choices;

    bool operator==(const aQuestion &) const = default;
};

/// The question library of one language.
struct aTemplate
{
    std::string name;
    int16_t count = 0;
    Slots<aQuestion, MaxQuestions> questions;

    bool operator==(const aTemplate &) const = default;
};

/// The user's answers to one question.
struct aRecord
{
    int32_t choice = 0;                   ///< 0-based position of the chosen pattern
    Slots<std::string, MaxBlanks> blanks; ///< blank texts, primary pattern first
    Slots<int32_t, MaxCombos> combos;     ///< 0-based alternatives, -1 for none

    bool operator==(const aRecord &) const = default;
};

/// Everything the main window, the wizard and the insertion editor share.
struct WorkingState
{
    aTemplate priTemplate;
    aTemplate secTemplate;
    int16_t priLang = 0;
    int16_t secLang = 0;
    bool bilingual = false;
    bool saved = false;

    std::string startDir;
    std::array<std::string, MaxTemplateSets> setDirs;
    int32_t setCount = 0;
    std::string templatePath;

    Slots<aRecord, MaxQuestions> records;
    Slots<std::string, MaxQuestions> priInsert;
    Slots<std::string, MaxQuestions> secInsert;
    /// The questions that the user skipped and has not answered since: the wizard writes
    /// no sentence for them, and a custom template keeps them skipped.
    Slots<bool, MaxQuestions> skipped;
    Slots<std::string, MaxQuestions> priSentence;
    Slots<std::string, MaxQuestions> secSentence;
    std::string priKeywords;
    std::string secKeywords;
    int16_t qNo = 0;
};

/// The one working state of the program; tests reset it with `state = {}`.
extern WorkingState state;

/// Clears every answer record (first pattern, empty blanks, first alternatives), every
/// insertion and every skip; leaves libraries, sentences, key words and `qNo` alone.
void initRecord(WorkingState &s = state);
