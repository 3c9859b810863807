#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>

#include <QFile>

#include "platform/descriptor.h"
#include "platform/unicode.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr off_t kLargestFile = off_t{1} << 30;

// Empty for a name that the system would cut short, and so take for another file's.
fs::path nativePath(std::u16string_view path) {
    return path.find(u'\0') == std::u16string_view::npos ? toFileName(path) : std::string();
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : ".";
}

fs::file_type typeOf(const fs::path& path) {
    std::error_code ignored;
    return fs::status(path, ignored).type();
}

enum class Doing { Reading, Writing };

ErrorNumber numberOf(int error, const fs::path& file, Doing doing) {
    if (file.empty()) return ErrorNumber::BadName;
    switch (error) {
        case ENOENT:
            return typeOf(folderOf(file)) == fs::file_type::directory ? ErrorNumber::FileNotFound
                                                                      : ErrorNumber::PathNotFound;
        case ENOTDIR:
        case ELOOP: return ErrorNumber::PathNotFound;
        case ENAMETOOLONG:
        case EILSEQ:
        case EINVAL: return ErrorNumber::BadName;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrorNumber::DiskFull;
        case ENOMEM: return ErrorNumber::OutOfMemory;
        case ENOMEDIUM:
        case ENODEV: return ErrorNumber::DiskNotReady;
        case EIO: return ErrorNumber::DeviceError;
        default: return doing == Doing::Reading ? ErrorNumber::ReadRefused : ErrorNumber::AccessRefused;
    }
}

// Turns the failure of the last system call into a FileError.
void check(bool succeeded, const fs::path& file, Doing doing = Doing::Writing) {
    if (!succeeded) throw FileError{numberOf(errno, file, doing)};
}

constexpr std::string_view kScratchPrefix = ".tessa-";

// A new file under a name that nobody has. It disappears again unless it is renamed.
class ScratchFile {
public:
    explicit ScratchFile(const fs::path& folder)
        : path_(folder / (std::string(kScratchPrefix) + std::to_string(std::random_device()()))),
          file_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)),
          error_(file_.valid() ? 0 : errno) {}
    ~ScratchFile() {
        if (file_.valid()) ::unlink(path_.c_str());
    }

    const fs::path& path() const { return path_; }
    const Descriptor& file() const { return file_; }
    // Why it could not be made.
    int error() const { return error_; }

private:
    fs::path path_;
    Descriptor file_;
    int error_;
};

// A save that was killed or cut off by a power failure leaves its scratch file. One that has not been
// written to for a minute belongs to no save that is still running.
constexpr std::chrono::seconds kAbandonedScratch{60};

bool isScratchName(std::string_view name) {
    if (!name.starts_with(kScratchPrefix) || name.size() == kScratchPrefix.size()) return false;
    name.remove_prefix(kScratchPrefix.size());
    return std::ranges::all_of(name, [](char letter) { return letter >= '0' && letter <= '9'; });
}

void removeAbandonedScratchFiles(const fs::path& folder) {
    const auto now = std::chrono::system_clock::now();
    std::error_code failed;
    for (fs::directory_iterator entry(folder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        struct stat status {};
        if (!isScratchName(entry->path().filename().native()) ||
            ::lstat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        const auto written = std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
        if (now - written >= kAbandonedScratch) ::unlink(entry->path().c_str());
    }
}

// Saving through a link changes the file that it points to and leaves the link.
fs::path followLinks(const fs::path& path) {
    std::error_code failed;
    const fs::path target = fs::canonical(path, failed);
    return failed ? path : target;
}

// The permission bits are asked as well, because the system lets root write to anything.
bool mayReplace(const fs::path& file, const struct stat& status) {
    return S_ISREG(status.st_mode) && (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::access(file.c_str(), W_OK) == 0;
}

// Only as far as the file system and the user's rights allow.
void copyOwnerAndPermissions(const struct stat& from, const Descriptor& to) {
    std::ignore = ::fchown(to.get(), from.st_uid, from.st_gid);
    ::fchmod(to.get(), from.st_mode & ALLPERMS);
}

bool writeAll(const Descriptor& file, std::span<const std::uint8_t> content) {
    while (!content.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.get(), content.data(), content.size()));
        if (written < 0) return false;
        content = content.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Takes the room that the file will need before a byte of it changes, so that a full disk leaves it whole.
bool reserveRoom(const Descriptor& file, off_t oldSize, std::size_t newSize) {
    if (static_cast<off_t>(newSize) <= oldSize) return true;
    errno = ::posix_fallocate(file.get(), 0, static_cast<off_t>(newSize));
    if (errno == 0) return true;
    const int failure = errno;
    std::ignore = ::ftruncate(file.get(), oldSize);
    errno = failure;
    return false;
}

// For a file in a folder that lets no new file be made beside it, where it cannot be replaced at once.
void writeInPlace(const fs::path& name, const struct stat& old, std::span<const std::uint8_t> content) {
    const Descriptor file(::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    check(file.valid(), name);
    check(reserveRoom(file, old.st_size, content.size()), name);
    check(writeAll(file, content) && ::ftruncate(file.get(), static_cast<off_t>(content.size())) == 0 &&
              ::fsync(file.get()) == 0,
          name);
}

std::vector<std::u16string> listEntries(std::u16string_view folder, fs::file_type type) {
    std::vector<std::u16string> names;
    std::error_code failed;
    for (fs::directory_iterator entry(nativePath(folder), failed), end; !failed && entry != end;
         entry.increment(failed)) {
        if (typeOf(entry->path()) == type) names.push_back(fromFileName(entry->path().filename().native()));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

std::u16string FileError::description() const {
    switch (number) {
        case ErrorNumber::None: return {};
        case ErrorNumber::OutOfMemory: return u"メモリが不足しています。";
        case ErrorNumber::InvalidFile: return u"ファイルの形式が正しくありません。";
        case ErrorNumber::BadName: return u"ファイル名が正しくありません。";
        case ErrorNumber::FileNotFound: return u"ファイルが見つかりません。";
        case ErrorNumber::DeviceError: return u"デバイスの入出力でエラーが発生しました。";
        case ErrorNumber::DiskFull: return u"ディスクの空き容量が不足しています。";
        case ErrorNumber::PastEndOfFile: return u"ファイルにこれ以上データがありません。";
        case ErrorNumber::DiskNotReady: return u"ディスクが準備されていません。";
        case ErrorNumber::ReadRefused:
            return u"ファイルを読み込むことができませんでした。\r\n"
                   u"フォルダや特殊なファイルでないか、読み取り権限があるか確認してください。";
        case ErrorNumber::AccessRefused: return u"ファイルへのアクセスが拒否されました。";
        case ErrorNumber::PathNotFound: return u"パスが見つかりません。";
        case ErrorNumber::InvalidPicture: return u"画像の形式が正しくありません。";
        case ErrorNumber::PrinterError: return u"プリンターのエラーです。";
    }
    return {};
}

Bytes readFile(std::u16string_view path) {
    const fs::path name = nativePath(path);
    // Opening a pipe would otherwise wait for a writer.
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    check(file.valid() && ::fstat(file.get(), &status) == 0, name, Doing::Reading);
    // A folder, a pipe or a device has no size to read up to.
    if (!S_ISREG(status.st_mode)) throw FileError{ErrorNumber::ReadRefused};
    if (status.st_size > kLargestFile) throw FileError{ErrorNumber::OutOfMemory};

    Bytes content(static_cast<std::size_t>(status.st_size));
    for (std::size_t filled = 0; filled < content.size();) {
        const ssize_t count =
            TEMP_FAILURE_RETRY(::read(file.get(), &content[filled], content.size() - filled));
        check(count >= 0, name, Doing::Reading);
        if (count == 0) content.resize(filled);
        filled += static_cast<std::size_t>(count);
    }
    return content;
}

void writeFile(std::u16string_view path, std::span<const std::uint8_t> content) {
    const fs::path name = followLinks(nativePath(path));
    struct stat old {};
    const bool exists = ::stat(name.c_str(), &old) == 0;
    if (exists && !mayReplace(name, old)) throw FileError{ErrorNumber::AccessRefused};

    removeAbandonedScratchFiles(folderOf(name));
    const ScratchFile scratch(folderOf(name));
    const bool folderRefusesNewFiles = scratch.error() == EACCES || scratch.error() == EPERM;
    if (exists && folderRefusesNewFiles) return writeInPlace(name, old, content);

    errno = scratch.error();
    check(scratch.file().valid(), name);
    if (exists) copyOwnerAndPermissions(old, scratch.file());
    check(writeAll(scratch.file(), content) && ::fsync(scratch.file().get()) == 0, name);
    check(::rename(scratch.path().c_str(), name.c_str()) == 0, name);

    const Descriptor folder(::open(folderOf(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid()) ::fsync(folder.get());
}

bool removeFile(std::u16string_view path) {
    return ::unlink(nativePath(path).c_str()) == 0;
}

bool isFile(std::u16string_view path) {
    return typeOf(nativePath(path)) == fs::file_type::regular;
}

bool isFolder(std::u16string_view path) {
    return typeOf(nativePath(path)) == fs::file_type::directory;
}

bool canCreateFileIn(std::u16string_view folder) {
    return isFolder(folder) && ScratchFile(nativePath(folder)).file().valid();
}

std::vector<std::u16string> listFiles(std::u16string_view folder) {
    return listEntries(folder, fs::file_type::regular);
}

std::vector<std::u16string> listFolders(std::u16string_view folder) {
    return listEntries(folder, fs::file_type::directory);
}

Bytes builtinData(std::string_view name) {
    QFile file(QString::fromStdString(":/" + std::string(name)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray content = file.readAll();
    return {content.begin(), content.end()};
}

}  // namespace platform
