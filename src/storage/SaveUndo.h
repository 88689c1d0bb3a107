#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace storage {

// Puts back what a save wrote when it fails halfway. While one is alive,
// every slot write, whole-file write and file deletion of storage first
// keeps what it replaces; unless committed, the destructor puts it all back,
// last change first. Putting back needs no new disk space: slots are
// rewritten in place and their file cut to its old length, a replaced or
// deleted file comes back by rename from a link kept to its old content (a
// copy where the file system has no links). An undo made while another is
// alive leaves the work to the outer one.
class SaveUndo {
public:
    SaveUndo();
    ~SaveUndo();
    SaveUndo(const SaveUndo &) = delete;
    SaveUndo &operator=(const SaveUndo &) = delete;

    // The save is complete: nothing will be put back.
    void commit();

private:
    bool m_outermost;
};

// The hooks the writers of storage call before they write or delete. False
// when what would be replaced could not be kept: the change must not go ahead.
bool keepSlotsBeforeWrite(const QString &path, qint64 offset, qint64 length);
bool keepFileBeforeChange(const QString &path);

} // namespace storage
