/*
 * Turns an errno value into a short lowercase phrase that can follow a file name after a colon.
 * SqliteDatabase::failureCause uses it for full disks, denied access, and the system error behind
 * an I/O or open failure. Common values get fixed wording; any other value falls back to the C
 * library's strerror text.
 */
#include "platform/systemerror.h"

#include <cerrno>
#include <cstring>

QString systemErrorText(int errnum)
{
    switch (errnum) {
    case ENOSPC:
        return QStringLiteral("no space left on the device");
    case EDQUOT:
        return QStringLiteral("the disk quota is used up");
    case EROFS:
        return QStringLiteral("the file system is read-only");
    case EACCES:
    // EACCES and EPERM both read as permission denied, so callers need not tell them apart.
    case EPERM:
        return QStringLiteral("permission denied");
    case EIO:
        return QStringLiteral("input/output error on the device");
    case ENOENT:
        return QStringLiteral("the folder does not exist");
    case ENOTDIR:
        return QStringLiteral("a part of the path is not a folder");
    case ELOOP:
        return QStringLiteral("the path is a symbolic link");
    case EEXIST:
        return QStringLiteral("the file already exists");
    case EISDIR:
        return QStringLiteral("the path is a folder");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("too many open files");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long");
    case EFBIG:
        return QStringLiteral("the file is too large");
    case ENOMEM:
        return QStringLiteral("out of memory");
    default:
        break;
    }
    // The fallback text is lowercased at its first letter to match the fixed phrases, so "Device
    // or resource busy" becomes "device or resource busy".
    QString text = QString::fromLocal8Bit(std::strerror(errnum));
    // The check keeps an empty strerror result from being indexed at position zero.
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}
