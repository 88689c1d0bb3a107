#pragma once

#include <QString>

// A real exFAT file system mounted through FUSE (exfat-fuse), as a USB stick
// is where the kernel has no exFAT driver: an image of its own on a free loop
// device, mounted in a folder of its own, owned by the user a child without
// privileges runs as (ChildProcess.h), who reaches it and writes there. It
// goes with the object, unmounted, its loop device detached and its image
// removed, by a process of its own that outlives the test's, so that a test
// killed or crashed leaves none of it behind either. Where it cannot be made
// (not the administrator, no FUSE, no loop device, a program missing, the
// mount refused) `why()` says so and the test skips.
class ExfatMedium {
public:
    ExfatMedium();
    ~ExfatMedium();
    ExfatMedium(const ExfatMedium &) = delete;
    ExfatMedium &operator=(const ExfatMedium &) = delete;

    // Empty once it is mounted; else why not, in one sentence.
    const QString &why() const { return m_why; }
    // Where it is mounted.
    const QString &path() const { return m_mountPoint; }
    // Its loop device ("/dev/loop3").
    const QString &device() const { return m_device; }

    // Pulled out as a stick is: its FUSE process killed, every call on it
    // from then on refused (ENOTCONN) while it stays mounted. Empty, or why
    // it could not be.
    QString pull();
    // Put back once pulled: mounted again at the same folder, as the system
    // mounts a stick put back, after every volume mounted meanwhile. Empty,
    // or why it could not be.
    QString putBack();

private:
    // Makes it and mounts it: empty, or why it could not.
    QString make();
    // Mounts its device at its folder: empty, or why it could not.
    QString mount();
    // Starts the process that releases it: empty, or why it could not.
    QString startRelease();

    QString m_folder;
    QString m_image;
    QString m_mountPoint;
    QString m_device;
    QString m_why;
    int m_release = -1;  // the release begins once it is closed
    int m_released = -1; // it ends once the release is over
};
