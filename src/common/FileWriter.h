#pragma once
// Every file the product writes goes through here. New content is written and flushed to the
// disk before it takes the target's name in one rename, so a failed write, a kill or a power cut
// leaves either the old file or the new one, whole. Temporary files have no name while they are
// written where the file system allows that, and otherwise names of the writer's own that the
// next write of the same target tidies away. Failures throw FileError.
#include "common/FileReader.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An existing target keeps its permissions; a new one gets 0666 less the umask.
void Write_File_Replacing(const std::string& path, std::string_view bytes);

// How far a write goes before it returns. Either way the new content reaches the disk before it
// replaces the old, so a power cut never leaves a file half new. Synced writes also wait until
// the replacement itself is on the disk, so that it survives a power cut right after the call;
// after a Cached write such a power cut may bring the previous content back, which suits files
// that are rebuilt from others on every use (the bank images).
enum class Write_Durability { Synced, Cached };

// Writes several files, each as Write_File_Replacing does. When anything fails, all of them keep
// their previous content: the old files are kept under second names (hard links, or copies where
// the file system has no hard links) until every new one is in place. A kill part way through
// can leave some files replaced and others not; files that must change together belong in one
// folder and are written with Replace_Files_In_Folder.
// The bytes are only looked at during the call, so views of the caller's buffers do.
void Write_Files_Together(const std::vector<std::pair<std::string, std::string_view>>& files,
                          Write_Durability durability = Write_Durability::Synced);

// Replaces the files named in `files` (plain names, no folders) inside `folder` all together:
// against failures, kills and power cuts alike, the folder holds at every moment either all of
// the previous files or all of the new ones. Everything else in the folder is kept. How, and what it costs:
// the new files go into a new folder beside `folder`, which receives hard links to (or, where
// there are none, copies of) everything else in `folder`; the two folders then swap names in
// one step, and the previous one is removed. Where the file system cannot swap two names, the
// folder is renamed away and the new one renamed in its place; a kill between those two renames
// leaves no `folder` for a moment, and the next call puts the previous one back before anything
// else. A `folder` that is a symbolic link is replaced where the link points. What another
// program puts into the folder while this runs may end up in the previous folder and go with it.
// Throws FileError when `folder` does not exist, when one of the files is a folder there, when
// something in the folder cannot be kept in the new one, when the folder's parent may not be
// written, or when another file system is mounted on the folder.
void Replace_Files_In_Folder(const std::string& folder,
                             const std::vector<std::pair<std::string, std::string_view>>& files,
                             Write_Durability durability = Write_Durability::Synced);
