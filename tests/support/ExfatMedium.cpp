#include "support/ExfatMedium.h"

#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <climits>
#include <cstring>
#include <ctime>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr const char *MakeExfat = "/usr/sbin/mkfs.exfat";
constexpr const char *LoopSetup = "/usr/sbin/losetup";
constexpr const char *MountExfat = "/usr/sbin/mount.exfat-fuse";
constexpr const char *Unmount = "/usr/bin/umount";
// Sparse: the disk gives it only what the tests write.
constexpr qint64 ImageSize = 64 << 20;

// Runs a program from its absolute path to its end: true when it ended well,
// `said` then its output, else why it did not.
bool ran(const char *program, const QStringList &arguments, QString &said)
{
    QProcess process;
    process.start(QString::fromLatin1(program), arguments);
    const bool ended = process.waitForFinished(60000);
    const bool well = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    said = well ? QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed()
           : ended ? QString::fromLocal8Bit(process.readAllStandardError()).simplified()
                   : process.errorString();
    return well;
}

// What follows runs in the releasing process, forked from a test that has
// threads: only calls that such a child may make.

void runToItsEnd(const char *program, const char *option, const char *operand)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // execv takes the arguments as not const but does not change them.
        char *const arguments[] = {const_cast<char *>(program), const_cast<char *>(option),
                                   const_cast<char *>(operand), nullptr};
        ::execv(program, arguments);
        ::_exit(127);
    }
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
}

// Whether the loop device ("/dev/loop3") still reads the image: once it is
// detached another test may take it for its own.
bool stillBacks(const char *device, const char *image)
{
    const char *name = std::strrchr(device, '/');
    char backing[64] = "/sys/block/";
    std::strncat(backing, name ? name + 1 : device, 16);
    std::strcat(backing, "/loop/backing_file");
    const int file = ::open(backing, O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    char named[PATH_MAX + 1] = {};
    const ssize_t got = ::read(file, named, PATH_MAX);
    ::close(file);
    const std::size_t length = std::strlen(image);
    return got > 0 && std::strncmp(named, image, length) == 0 && (named[length] == '\n' || named[length] == '\0');
}

// Nothing of the test's held but the two ends of its pipes, and nothing
// said: a file of the test's open on the medium would keep it busy.
void keepOnly(int told, int over)
{
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    const int low = told < over ? told : over;
    const int high = told < over ? over : told;
    ::close_range(STDERR_FILENO + 1, low - 1, 0);
    ::close_range(low + 1, high - 1, 0);
    ::close_range(high + 1, ~0U, 0);
}

// Once `told` closes (the medium destroyed, or its process ended), unmounts
// the medium, detaches the loop device named on `told` and removes the
// image and the folders, then closes `over`.
[[noreturn]] void releaseWhenTold(int told, int over, const char *folder, const char *image, const char *mountPoint)
{
    // Out of the test's session, no signal sent to its group stops it.
    ::setsid();
    keepOnly(told, over);
    if (::write(over, "", 1) != 1)
        ::_exit(1);
    char device[32] = {};
    std::size_t named = 0;
    char chunk[32];
    for (ssize_t got; (got = ::read(told, chunk, sizeof chunk)) > 0;)
        for (ssize_t at = 0; at < got && named + 1 < sizeof device; ++at)
            device[named++] = chunk[at];
    // Lazily, so that a process still working there cannot keep it mounted.
    runToItsEnd(Unmount, "--lazy", mountPoint);
    if (device[0] != '\0') {
        // Still held by the exiting FUSE process, it detaches as that ends.
        runToItsEnd(LoopSetup, "--detach", device);
        const timespec nap{0, 10'000'000};
        for (int naps = 0; naps < 1000 && stillBacks(device, image); ++naps)
            ::nanosleep(&nap, nullptr);
    }
    ::unlink(image);
    ::rmdir(mountPoint);
    ::rmdir(folder);
    ::_exit(0);
}

} // namespace

ExfatMedium::ExfatMedium()
{
    m_why = make();
}

ExfatMedium::~ExfatMedium()
{
    if (m_release < 0)
        return;
    ::close(m_release);
    char scrap;
    while (::read(m_released, &scrap, 1) > 0) {
    }
    ::close(m_released);
}

QString ExfatMedium::make()
{
    if (::geteuid() != 0)
        return u"the test does not run as the administrator (root), who alone attaches a loop device and mounts it"_qs;
    for (const char *program : {MakeExfat, LoopSetup, MountExfat, Unmount})
        if (::access(program, X_OK) != 0)
            return QString::fromLatin1(program) + u" is missing (scripts/setup installs it)"_qs;
    if (::access("/dev/fuse", R_OK | W_OK) != 0)
        return u"this system has no FUSE device (/dev/fuse): "_qs + QString::fromLocal8Bit(std::strerror(errno));
    QTemporaryDir folder(anyUserTemporaryFolder() + u"/exfat-XXXXXX"_qs);
    if (!folder.isValid())
        return u"no folder for the medium could be made: "_qs + folder.errorString();
    folder.setAutoRemove(false);
    m_folder = folder.path();
    m_image = m_folder + u"/image"_qs;
    m_mountPoint = m_folder + u"/medium"_qs;
    if (const QString why = startRelease(); !why.isEmpty()) {
        QDir(m_folder).removeRecursively();
        return why;
    }
    // From here on the release takes away whatever was made.
    QFile image(m_image);
    if (!QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                             | QFile::ExeOther)
        || !QDir().mkdir(m_mountPoint) || !image.open(QIODevice::WriteOnly) || !image.resize(ImageSize))
        return u"no image could be made in "_qs + m_folder + u": "_qs + image.errorString();
    image.close();
    QString said;
    if (!ran(MakeExfat, {m_image}, said))
        return u"no exFAT file system could be made: "_qs + said;
    if (!ran(LoopSetup, {u"--find"_qs, u"--show"_qs, m_image}, said))
        return u"no loop device could be attached: "_qs + said;
    m_device = said;
    const QByteArray device = QFile::encodeName(m_device);
    if (::write(m_release, device.constData(), std::size_t(device.size())) != device.size())
        return u"the loop device could not be told to the release"_qs;
    return mount();
}

namespace {

// The FUSE process that serves `device`: the one running the mount program
// with it among its arguments; 0 when none does.
pid_t fuseProcessOf(const QString &device)
{
    for (const QString &pid : QDir(u"/proc"_qs).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile command(u"/proc/"_qs + pid + u"/cmdline"_qs);
        if (!pid.toInt() || !command.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = command.readAll().split('\0');
        if (!arguments.isEmpty() && arguments.front().endsWith("mount.exfat-fuse")
            && arguments.contains(QFile::encodeName(device)))
            return pid.toInt();
    }
    return 0;
}

} // namespace

QString ExfatMedium::mount()
{
    const QString owner = QString::number(UnprivilegedId);
    const QString options = u"uid="_qs + owner + u",gid="_qs + owner + u",umask=0022"_qs;
    QString said;
    if (!ran(MountExfat, {u"-o"_qs, options, m_device, m_mountPoint}, said))
        return u"the exFAT medium could not be mounted: "_qs + said;
    return {};
}

QString ExfatMedium::pull()
{
    const pid_t fuse = fuseProcessOf(m_device);
    if (fuse == 0)
        return u"no FUSE process serves "_qs + m_device;
    // Told once it has ended, by a descriptor of the process itself.
    const int ended = int(::syscall(SYS_pidfd_open, fuse, 0));
    if (ended < 0 || ::kill(fuse, SIGKILL) != 0)
        return u"the FUSE process of "_qs + m_device + u" could not be killed: "_qs
               + QString::fromLocal8Bit(std::strerror(errno));
    pollfd gone{ended, POLLIN, 0};
    const bool over = ::poll(&gone, 1, 60000) == 1;
    ::close(ended);
    return over ? QString() : u"the FUSE process of "_qs + m_device + u" did not end"_qs;
}

QString ExfatMedium::putBack()
{
    QString said;
    if (!ran(Unmount, {u"--lazy"_qs, m_mountPoint}, said))
        return u"the pulled medium could not be unmounted: "_qs + said;
    return mount();
}

QString ExfatMedium::startRelease()
{
    int told[2];
    int over[2];
    if (::pipe2(told, O_CLOEXEC) != 0)
        return u"no pipe to the process that releases the medium"_qs;
    if (::pipe2(over, O_CLOEXEC) != 0) {
        ::close(told[0]);
        ::close(told[1]);
        return u"no pipe from the process that releases the medium"_qs;
    }
    const QByteArray folder = QFile::encodeName(m_folder);
    const QByteArray image = QFile::encodeName(m_image);
    const QByteArray mountPoint = QFile::encodeName(m_mountPoint);
    // Forked twice, it is no child of the test's, which a killing of the test
    // and its children would end.
    const pid_t starter = ::fork();
    if (starter == 0) {
        if (::fork() == 0) {
            ::close(told[1]);
            ::close(over[0]);
            releaseWhenTold(told[0], over[1], folder.constData(), image.constData(), mountPoint.constData());
        }
        ::_exit(0);
    }
    ::close(told[0]);
    ::close(over[1]);
    int status = 0;
    if (starter > 0)
        ::waitpid(starter, &status, 0);
    // It says it is there before anything is made that it should release.
    char ready;
    if (::read(over[0], &ready, 1) != 1) {
        ::close(told[1]);
        ::close(over[0]);
        return u"the process that releases the medium could not start"_qs;
    }
    m_release = told[1];
    m_released = over[0];
    return {};
}
