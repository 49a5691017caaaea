// Bounded reading of a plain file, and whole-file writing that never leaves half a file behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// What stands at a file's name, as a bounded read finds it.
enum class FileFound {
    Nothing,     // no file of that name, nor a link
    RegularFile, // a plain file, read up to the limit
    Unreadable,  // anything else: not a plain file, or one that cannot be opened or read
};

struct FileHead {
    FileFound found = FileFound::Nothing;
    // The file's first bytes, at most the limit; empty unless a regular file was read.
    std::string bytes;
    // Whether the bytes are the whole file; false when it goes on past the limit.
    bool whole = true;
};

// Reads at most limit bytes from the start of a regular file; a link is followed. Opening never
// waits (a FIFO without a writer would wait for ever), and nothing but a regular file is read (a
// device such as /dev/zero never ends).
FileHead readFileHead(const std::filesystem::path& file, size_t limit);

// Replaces the file with the bytes: they go to a temporary file "<file>.tmp" in the same folder,
// which is flushed to disk and then renamed over the old file, and the folder is flushed too, so
// a crash or a power cut leaves either the old or the new content. A leftover temporary file is
// cleared away first, as at start; anything else at that name (a folder, a FIFO) makes the
// write fail rather than be written into or waited on. Returns false, leaving the old file
// untouched, when any step up to the rename fails.
bool replaceFileBytes(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary file that a replacement killed half-way left behind, when it is a
// regular file or a link; a link is removed itself, never what it leads to.
void removeLeftoverTemporary(const std::filesystem::path& file);
