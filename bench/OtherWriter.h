#pragma once

#include <QProcess>
#include <QString>

// Another program writing to the same disk (bare/DiskWriter.c): it rewrites
// a large file in place, 1 MiB at a time (1 GiB; 4 MiB in the smoke run),
// and flushes it at the end of each pass: a disk as busy as a laptop copying
// photos. Alive from the moment it has written its file whole once to the
// moment it goes, when it stops and waits for its last pass to reach the
// disk. Its file lies in a folder beside the first folder the process gives
// (on its file system), kept for the process, so that each writer rewrites
// it in place.
class OtherWriter {
public:
    explicit OtherWriter(const QString &besideFolder);
    ~OtherWriter();
    OtherWriter(const OtherWriter &) = delete;
    OtherWriter &operator=(const OtherWriter &) = delete;

private:
    QProcess m_process;
};
