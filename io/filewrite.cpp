#include "io/filewrite.h"

#include "io/oneline.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all of `bytes` to `fd`, going on after a short write (the next one says why it was
// short); 0, or the system's error number.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        data += written;
        left -= written;
    }
    return 0;
}

// The system's error in the words a user looks for; the system's own text for the rest.
QString reason(int error)
{
    switch (error) {
    case ENOSPC:
        //: why a file could not be written
        return QCoreApplication::translate("ChartFile", "no space is left on the device (the disk is full)");
    case EFBIG:
        //: why a file could not be written: ulimit -f
        return QCoreApplication::translate("ChartFile", "the file size limit was reached");
    case EDQUOT:
        //: why a file could not be written
        return QCoreApplication::translate("ChartFile", "the disk quota is used up");
    default:
        return qt_error_string(error);
    }
}

enum class Kind { File, Stream, Refused };

// What the name leads to, links followed. A name that leads nowhere yet is a file to be made.
Kind kindOf(const QByteArray &path, QString &why)
{
    struct stat info{};
    if (::stat(path.constData(), &info) != 0) {
        if (errno != ELOOP)
            return Kind::File;
        why = qt_error_string(ELOOP);
        return Kind::Refused;
    }
    if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))   // a folder: the file's own error says so
        return Kind::File;
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode))
        return Kind::Stream;
    if (S_ISBLK(info.st_mode))
        //: why a file was not written: the name leads to a disk (a block device)
        why = QCoreApplication::translate("ChartFile", "it is a block device; only files, pipes and character devices are written");
    else if (S_ISSOCK(info.st_mode))
        //: why a file was not written: the name leads to a socket
        why = QCoreApplication::translate("ChartFile", "it is a socket; only files, pipes and character devices are written");
    else
        //: why a file was not written: the name leads to something else than a file
        why = QCoreApplication::translate("ChartFile", "it is not a file; only files, pipes and character devices are written");
    return Kind::Refused;
}

// A stream has no old contents to keep: opened as it is and written whole. A pipe waits for its
// reader, unless one is required: then it is opened without waiting (which fails with ENXIO
// while nobody reads it) and written as usual once open.
QString writeStream(const QByteArray &path, const QByteArray &bytes, PipeReader pipe)
{
    const bool now = pipe == PipeReader::Required;
    const int fd = ::open(path.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (now ? O_NONBLOCK : 0));
    if (fd < 0 && errno == ENXIO && now) {
        struct stat info{};
        if (::stat(path.constData(), &info) == 0 && S_ISFIFO(info.st_mode))
            //: why a file was not written: the name leads to a pipe (FIFO) no program has open
            return QCoreApplication::translate("ChartFile", "nobody is reading the pipe");
    }
    if (fd < 0)
        return reason(errno);
    if (now) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags != -1)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    int error = writeAll(fd, bytes);
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error ? reason(error) : QString();
}

// Until commit() the bytes go to a temporary file beside it; the file itself (new or old) only
// ever holds all of them. QSaveFile keeps the old file's mode and follows a link to it.
QString writeFile(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (const int error = writeAll(file.handle(), bytes)) {
        file.cancelWriting();
        return reason(error);
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace

bool isStandardOutput(const QString &fileName)
{
    return fileName == u'-' || fileName == u"/dev/stdout";
}

QString writeFileBytes(const QString &fileName, const QByteArray &bytes, PipeReader pipe)
{
    // Beyond a file size limit (ulimit -f) a write then fails and is reported, instead of the
    // program being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    if (isStandardOutput(fileName)) {
        if (const int error = writeAll(STDOUT_FILENO, bytes))
            //: %1 is the reason, e.g. "no space is left on the device (the disk is full)"
            return QCoreApplication::translate("ChartFile", "cannot write to standard output: %1").arg(reason(error));
        return {};
    }
    const QByteArray path = QFile::encodeName(fileName);
    QString error;
    switch (kindOf(path, error)) {
    case Kind::File:
        error = writeFile(fileName, bytes);
        break;
    case Kind::Stream:
        error = writeStream(path, bytes, pipe);
        break;
    case Kind::Refused:
        break;
    }
    if (error.isEmpty())
        return {};
    //: %1 is the file name, %2 the system's reason, e.g. "Permission denied"
    return QCoreApplication::translate("ChartFile", "cannot write \"%1\": %2").arg(escaped(fileName), error);
}
