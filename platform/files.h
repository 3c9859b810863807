// Files and folders. Paths keep their case and use "/".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// The numbers under which failures are shown to the user.
enum class ErrorNumber {
    None = 0,
    OutOfMemory = 7,
    InvalidFile = 50,
    BadName = 52,
    FileNotFound = 53,
    DeviceError = 57,
    DiskFull = 61,
    PastEndOfFile = 62,
    ReadRefused = 70,  // also what is not a plain file, such as a folder, a pipe or a device
    DiskNotReady = 71,
    AccessRefused = 75,
    PathNotFound = 76,
    InvalidPicture = 481,
    PrinterError = 482,
};

// Thrown by whatever reads or writes, and caught by the command that asked for it.
struct FileError {
    ErrorNumber number = ErrorNumber::None;

    std::u16string description() const;  // in Japanese
};

// Throws FileError.
Bytes readFile(std::u16string_view path);

// Replaces the file all at once or not at all, flushed to disk and with its permissions kept. A read-only
// file is refused. In a folder that refuses new files, a file that may be written is written over in place.
// Throws FileError.
void writeFile(std::u16string_view path, std::span<const std::uint8_t> content);

// Removes a file even if it is read-only. False when it could not.
bool removeFile(std::u16string_view path);

bool isFile(std::u16string_view path);
bool isFolder(std::u16string_view path);

// Whether a new file can be made in the folder. Touches no file that exists.
bool canCreateFileIn(std::u16string_view folder);

// Names without their folder, sorted. Empty when the folder cannot be read.
std::vector<std::u16string> listFiles(std::u16string_view folder);
std::vector<std::u16string> listFolders(std::u16string_view folder);

// A file that is stored inside the program, by its name in assets/README.md. Empty when there is none.
Bytes builtinData(std::string_view name);

}  // namespace platform
