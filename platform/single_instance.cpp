#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

#include "platform/descriptor.h"

namespace platform {

namespace {

constexpr int kConnectTimeout = 1000;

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
    return qEnvironmentVariable("DISPLAY").remove(QRegularExpression(R"(\.\d+$)")).replace(u'/', u'_');
}

}  // namespace

// The system gives up the lock when its process ends, however that happens.
struct SingleInstance::Claim {
    explicit Claim(const QString& lockFile)
        : lock(::open(QFile::encodeName(lockFile), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}

    Descriptor lock;
    QLocalServer doorbell;
};

SingleInstance::SingleInstance(std::function<void()> onSecondStart) {
    const QString folder = privateFolder();
    if (folder.isEmpty()) return;
    const QString name = folder + "/tessarandine" + displayName();

    claim_ = std::make_unique<Claim>(name + ".lock");
    if (::flock(claim_->lock.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        first_ = false;
        claim_.reset();
        QLocalSocket visitor;
        visitor.connectToServer(name);
        visitor.waitForConnected(kConnectTimeout);
        return;
    }

    QLocalServer& doorbell = claim_->doorbell;
    QLocalServer::removeServer(name);
    doorbell.listen(name);
    QObject::connect(&doorbell, &QLocalServer::newConnection, [&doorbell, notify = std::move(onSecondStart)] {
        while (QLocalSocket* visitor = doorbell.nextPendingConnection()) visitor->deleteLater();
        notify();
    });
}

SingleInstance::~SingleInstance() = default;

}  // namespace platform
