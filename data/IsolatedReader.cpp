#include "data/IsolatedReader.h"

#include "data/DatabaseCodec.h"
#include "data/JetFileReader.h"
#include "data/LeagueSchema.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A sound file of the league's size reads in well under a second; allow for much larger ones.
int timeLimitMs(const QString& path) {
    const qint64 megabytes = QFileInfo(path).size() / (1024 * 1024);
    return 5000 + static_cast<int>(std::min<qint64>(megabytes, 1000)) * 200;
}

QString damaged(const QString& path, const QString& why) {
    return QStringLiteral("La base de datos %1 está dañada: %2.").arg(path, why);
}

bool writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

[[noreturn]] void runChild(int fd, const std::function<ReadResult()>& read) {
    const ReadResult result = read();
    // The first byte says whether the rest is the tables or an error text.
    const QByteArray payload = result.ok()
                                   ? QByteArray(1, 'D') + DatabaseCodec::encode(result.database)
                                   : QByteArray(1, 'E') + result.error.toUtf8();
    const bool sent = writeAll(fd, payload.constData(), payload.size());
    ::close(fd);
    ::_exit(sent ? 0 : 3);
}

// Reads everything the child sends until it closes the pipe or the time is up.
bool readUntilClosed(int fd, int timeLimit, QByteArray& received) {
    QElapsedTimer clock;
    clock.start();
    char buffer[65536];
    for (;;) {
        const qint64 left = timeLimit - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        received.append(buffer, got);
    }
}

} // namespace

ReadResult readLeagueFileIsolated(const QString& path) {
    ReadResult result;
    result.error = jetHeaderProblem(path);
    if (!result.ok())
        return result;
    return readIsolated(
        path, [&path] { return readLeagueFile(path); }, timeLimitMs(path));
}

ReadResult openLeagueDatabase(const QString& path) {
    ReadResult read = readLeagueFileIsolated(path);
    if (read.ok()) {
        const QString problem = schemaProblem(read.database);
        if (!problem.isEmpty())
            read.error = QStringLiteral("La base de datos %1 no sirve: %2.").arg(path, problem);
    }
    return read;
}

ReadResult readIsolated(const QString& path, const std::function<ReadResult()>& read,
                        int timeLimit) {
    ReadResult result;
    int fds[2];
    if (::pipe(fds) != 0)
        return read();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return read();
    }
    if (child == 0) {
        ::close(fds[0]);
        runChild(fds[1], read);
    }
    ::close(fds[1]);

    QByteArray received;
    const bool finished = readUntilClosed(fds[0], timeLimit, received);
    ::close(fds[0]);
    if (!finished)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }

    if (!finished) {
        result.error = damaged(path, QStringLiteral("su lectura no terminó a tiempo"));
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received.isEmpty()) {
        result.error = damaged(path, QStringLiteral("su lectura falló"));
    } else if (received.front() == 'E') {
        result.error = QString::fromUtf8(received.mid(1));
    } else if (std::optional<LeagueDatabase> database = DatabaseCodec::decode(received.mid(1))) {
        result.database = std::move(*database);
    } else {
        result.error = damaged(path, QStringLiteral("su contenido no se pudo leer"));
    }
    return result;
}
