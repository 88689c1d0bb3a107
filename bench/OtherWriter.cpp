/*
 * The constructor blocks until the child process reports ready, the destructor until it has ended,
 * and a failure at either point aborts the whole run.
 */
#include "OtherWriter.h"

#include "BenchmarkRun.h"

#include <QTemporaryDir>

OtherWriter::OtherWriter(const QString &besideFolder)
{
    static QTemporaryDir folder(besideFolder + QStringLiteral("-autre-XXXXXX"));
    if (!folder.isValid())
        qFatal("No folder beside the farm for the other writer");
    const qint64 mebibytes = benchrun::smokeRun() ? 4 : 1024;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(DISK_WRITER_FILE),
                    {folder.filePath(QStringLiteral("gros.bin")), QString::number(mebibytes)});
    // With -1 the wait has no time limit, yet a child that exits early still ends it.
    if (!m_process.waitForReadyRead(-1) || !m_process.readLine().startsWith("ready"))
        qFatal("The other writer did not start");
}

OtherWriter::~OtherWriter()
{
    // This only requests the end; the child must itself exit with code 0.
    m_process.terminate();
    if (!m_process.waitForFinished(-1) || m_process.exitCode() != 0)
        qFatal("The other writer failed");
}
