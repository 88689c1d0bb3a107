#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// A fuzz input is the files a reader takes, in a fixed order, split by the
// byte 0x1E (record separator); a file past the input's parts is absent.
// Lays them down under `folder` (sub-paths in `names`), replacing those of
// the input before.
void layDownFiles(const QString &folder, const QStringList &names, const uint8_t *data, std::size_t size);

// A program folder of its own for the process, removed at its exit.
QString temporaryProgramFolder();
