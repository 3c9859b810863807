#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include <QDir>
#include <QSocketNotifier>

#include "platform/descriptor.h"

namespace platform {

namespace {

bool isPrivateFolder(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Empty when there is no folder that other users cannot tamper with.
QString privateFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateFolder(runtime)) return runtime;

    const QString fallback = QDir::tempPath() + "/tessarandine-" + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(fallback), S_IRWXU);
    return isPrivateFolder(fallback) ? fallback : QString();
}

// ":0" and ":0.0" are screens of one display.
QString displayName() {
    QString name = qEnvironmentVariable("DISPLAY");
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > name.lastIndexOf(u':')) name.truncate(dot);
    return name.replace(u'/', u'_');
}

// The doorbell is a named pipe. Opened both ways, it neither waits for its other end nor breaks without one.
int openDoorbell(const QString& path) {
    ::mkfifo(QFile::encodeName(path), S_IRUSR | S_IWUSR);
    return ::open(QFile::encodeName(path), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

// The system gives up the lock when its process ends, however that happens.
struct SingleInstance::Claim {
    explicit Claim(const QString& name)
        : doorbell(openDoorbell(name + ".bell")),
          lock(::open(QFile::encodeName(name + ".lock"), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

    Descriptor doorbell;
    Descriptor lock;
    QSocketNotifier ringing{QSocketNotifier::Read};
};

SingleInstance::SingleInstance(std::function<void()> onSecondStart) {
    const QString folder = privateFolder();
    if (folder.isEmpty()) return;

    claim_ = std::make_unique<Claim>(folder + "/tessarandine" + displayName());
    const int doorbell = claim_->doorbell.get();
    if (::flock(claim_->lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        first_ = false;
        std::ignore = ::write(doorbell, "!", 1);
        claim_.reset();
        return;
    }

    claim_->ringing.setSocket(doorbell);
    claim_->ringing.setEnabled(true);
    QObject::connect(&claim_->ringing, &QSocketNotifier::activated,
                     [doorbell, notify = std::move(onSecondStart)] {
                         if (char ring = 0; ::read(doorbell, &ring, 1) == 1) notify();
                     });
}

SingleInstance::~SingleInstance() = default;

}  // namespace platform
