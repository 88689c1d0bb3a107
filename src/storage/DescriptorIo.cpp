/*
 * Repeats pread and pwrite until the range is done, the file ends or a call fails, and gives a
 * descriptor one owner that closes it. Offsets go with each call, so the descriptor's own position
 * is neither used nor moved.
 */
#include "storage/DescriptorIo.h"

#include <cerrno>
#include <unistd.h>

namespace storage {

std::optional<QByteArray> readAt(int descriptor, qint64 offset, qint64 length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 got = 0;
    while (got < length) {
        const ssize_t read = ::pread(descriptor, bytes.data() + got, std::size_t(length - got), offset + got);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        // End of file: 10 bytes asked at offset 95 of a 100-byte file give 5.
        if (read == 0)
            break;
        got += read;
    }
    bytes.truncate(got);
    return bytes;
}

bool writeAt(int descriptor, qint64 offset, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::pwrite(descriptor, bytes.data(), std::size_t(bytes.size()), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
        offset += written;
    }
    return true;
}

Descriptor::~Descriptor()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Descriptor &Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = other.m_descriptor;
        // Without this, both objects would close the same descriptor.
        other.m_descriptor = -1;
    }
    return *this;
}

} // namespace storage
