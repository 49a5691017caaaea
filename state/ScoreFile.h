// The score file "Z_Pik.dat": the best score and its holder, two CR LF lines in code page 932.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The file's name inside the program folder.
inline constexpr std::string_view kScoreFileName = "Z_Pik.dat";

// The most of the file that is ever read. The game writes a few dozen bytes; the bound keeps a
// file that never ends (a link to a device, say) from filling the memory.
inline constexpr size_t kScoreFileReadLimit = 4096;

struct ScoreRecord {
    int32_t hiScore = 0;
    // The holder's name in UTF-8.
    std::string hiName;

    friend bool operator==(const ScoreRecord&, const ScoreRecord&) = default;
};

// What a new or unreadable score file holds.
inline constexpr int32_t kDefaultHiScore = 300;
inline constexpr std::string_view kDefaultHiName = "ぽこぺん　ぴぴ";

// Reads the best score from line 1 and its holder from line 2. When the file is missing, ends
// before line 2, or line 1 holds a number outside the 32-bit signed range, the file is written
// anew with the defaults and the defaults are returned; they are returned also when that
// writing fails, so the game can always start. A line 1 that is not a number reads as 0.
// Something that cannot be read gives the defaults too but is left exactly as it is: no regular
// file (a FIFO, a folder, a link to a device), one that exists but cannot be opened, and one that
// goes on past the read limit before both lines have ended.
ScoreRecord readScoreFile(const std::filesystem::path& file);

// Replaces the file with the score (with one leading blank when not negative) and the holder.
// Returns false, leaving the old file as it was, when the name has no code page 932 form or
// the file cannot be written.
bool writeScoreFile(const std::filesystem::path& file, int32_t hiScore,
                    std::string_view hiNameUtf8);
