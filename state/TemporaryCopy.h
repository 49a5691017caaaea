// The temporary files through which a file is replaced: each writer's own, locked while its
// writer lives, and the leftovers of writers that were killed.
#pragma once

#include "state/FileDescriptor.h"

#include <filesystem>

// A new, empty regular file beside the file it is to replace, under a name of its own:
// "<file>.tmp." followed by the process id and a count. It holds an exclusive flock on the file
// from just after its creation until it has been renamed over the file or removed, which tells
// everyone clearing leftovers away that its writer still lives.
class TemporaryCopy {
public:
    // Creates and locks the file; isOpen() tells whether that worked. A name that is taken is
    // passed over for the next; so is one that someone clearing leftovers away took in the
    // instant between its creation and its lock.
    explicit TemporaryCopy(const std::filesystem::path& file);
    // Removes the file, unless it has been renamed over the file it replaces.
    ~TemporaryCopy();
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    bool isOpen() const { return descriptor_.isOpen(); }
    // Where to write the new content; open for writing only.
    int descriptor() const { return descriptor_.get(); }

    // Puts this file in the place of the file it replaces, in one step. Returns false, and
    // leaves both where they are, when the rename fails.
    bool renameOver(const std::filesystem::path& file);

private:
    std::filesystem::path path_;
    FileDescriptor descriptor_;
    bool renamed_ = false;
};

// Removes the temporary files that replacements of the file killed half-way left behind:
// every entry of its folder named "<file>.tmp" (the one name that earlier versions of the game
// used for all writes) or "<file>.tmp.<anything>". A link is removed itself, never what it
// leads to. A regular file is removed only when its lock can be taken, that is when no writer
// holds it any more; a file whose writer still lives is left alone, as is anything else (a
// folder, a FIFO). Nothing is ever opened in a way that could wait.
void removeLeftoverTemporary(const std::filesystem::path& file);
