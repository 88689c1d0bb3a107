#pragma once

#include <array>
#include <cerrno>

// Every error of the system a save, a put-back, a backup or a restore can
// meet on a file: each has words of its own for the person. The last three
// are a medium gone while in use (a stick pulled, its FUSE process gone).
inline constexpr std::array<int, 18> FileErrors{ENOSPC, EIO,    EACCES, EPERM,        EROFS, ENOENT,
                                                ENOTDIR, ENOTEMPTY, EEXIST, EDQUOT, EFBIG, ENAMETOOLONG,
                                                ELOOP,  EXDEV,  EBUSY,  ENOTCONN,     ENODEV, ENXIO};
