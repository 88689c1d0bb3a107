// Says on its output what the file system of the folder it is given does with
// each call of callsIn (MediumCalls.h): the child the tests start under the
// shim.

#include "support/MediumCalls.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: calls_in_folder FOLDER\n", stderr);
        return 2;
    }
    const QByteArray lines = asLines(callsIn(QFile::decodeName(argv[1]))).toUtf8();
    return std::fwrite(lines.constData(), 1, std::size_t(lines.size()), stdout) == std::size_t(lines.size()) ? 0 : 1;
}
