#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace storage {

// Reads and writes on a file descriptor at a given offset, whatever the
// system splits them into.

// The bytes at `offset`, fewer at the end of the file; none on an error.
std::optional<QByteArray> readAt(int descriptor, qint64 offset, qint64 length);
// True when every byte was written.
bool writeAt(int descriptor, qint64 offset, QByteArrayView bytes);

// Closes the descriptor it holds when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~Descriptor();
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor(Descriptor &&other) noexcept : m_descriptor(other.m_descriptor) { other.m_descriptor = -1; }
    Descriptor &operator=(Descriptor &&other) noexcept;

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }

private:
    int m_descriptor;
};

} // namespace storage
