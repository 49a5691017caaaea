// Bounded reading of a plain file, and whole-file writing that never leaves half a file behind.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Replaces the file with the bytes: they go to a temporary file of this write's own in the same
// folder (see TemporaryCopy), which is flushed to disk and then renamed over the old file, and the
// folder is flushed too, so a crash or a power cut leaves either the old or the new content.
// Leftovers of killed writes are cleared away first, as at start; another writer's temporary
// file is never touched, so two writers at once each put their whole content in place, one after
// the other. Returns false, leaving the old file untouched, when any step up to the rename
// fails. beforeRename, when given, runs between the flush and the rename: tests hold a write
// there while another one runs.
bool replaceFileBytes(const std::filesystem::path& file, std::string_view bytes,
                      const std::function<void()>& beforeRename = {});
