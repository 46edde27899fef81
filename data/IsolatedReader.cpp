#include "data/IsolatedReader.h"

#include "data/DatabaseCodec.h"
#include "data/LeagueSchema.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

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

// One reading child as this process sees it.
struct Child {
    pid_t pid = -1;
    int fd = -1; // the pipe's reading end, open while the child sends
    QByteArray received;
    std::optional<ReadResult> result; // once it has ended or been given up
};

// Closes the child's pipe and waits for its end, killing it first if it is given up.
int reap(Child& child, bool kill) {
    ::close(child.fd);
    child.fd = -1;
    if (kill)
        ::kill(child.pid, SIGKILL);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// What a child that closed its pipe came to: its exit status and the bytes it sent.
ReadResult outcome(const QString& path, int status, const QByteArray& received) {
    ReadResult result;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received.isEmpty()) {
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

// Takes what is waiting on the child's pipe; once the child has closed it, its result.
// A pipe that cannot be read counts as a read that never ends.
bool receive(const QString& path, Child& child) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(child.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got > 0) {
            child.received.append(buffer, got);
            return true;
        }
        if (got < 0)
            return false;
        child.result = outcome(path, reap(child, false), std::exchange(child.received, {}));
        return true;
    }
}

// The answer is known once every read before the first failed one has ended.
bool settled(const std::vector<Child>& children) {
    for (const Child& child : children) {
        if (!child.result)
            return false;
        if (!child.result->ok())
            return true;
    }
    return true;
}

// Starts a child for each read; a read that gets no child (no pipe or no process to spare)
// runs here instead.
std::vector<Child> startChildren(const std::vector<std::function<ReadResult()>>& reads) {
    std::vector<Child> children(reads.size());
    for (size_t i = 0; i < reads.size(); ++i) {
        int fds[2];
        const pid_t pid = ::pipe(fds) == 0 ? ::fork() : -2;
        if (pid == 0) {
            ::close(fds[0]);
            for (size_t before = 0; before < i; ++before) {
                if (children[before].fd >= 0)
                    ::close(children[before].fd);
            }
            runChild(fds[1], reads[i]);
        }
        if (pid == -1) {
            ::close(fds[0]);
            ::close(fds[1]);
        }
        if (pid < 0) {
            children[i].result = reads[i]();
            continue;
        }
        ::close(fds[1]);
        children[i].pid = pid;
        children[i].fd = fds[0];
    }
    return children;
}

} // namespace

ReadResult readLeagueFileIsolated(const QString& path) {
    std::vector<std::function<ReadResult()>> reads;
    for (const TableSpec& spec : leagueSchema())
        reads.push_back([&path, &spec] { return readLeagueTables(path, {&spec, 1}); });
    return readIsolatedInParallel(path, reads, timeLimitMs(path));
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
    return readIsolatedInParallel(path, {read}, timeLimit);
}

ReadResult readIsolatedInParallel(const QString& path,
                                  const std::vector<std::function<ReadResult()>>& reads,
                                  int timeLimit) {
    std::vector<Child> children = startChildren(reads);
    QElapsedTimer clock;
    clock.start();
    std::vector<pollfd> waiting;
    std::vector<Child*> senders;
    while (!settled(children)) {
        const qint64 left = timeLimit - clock.elapsed();
        if (left <= 0)
            break;
        waiting.clear();
        senders.clear();
        for (Child& child : children) {
            if (child.fd >= 0) {
                waiting.push_back({child.fd, POLLIN, 0});
                senders.push_back(&child);
            }
        }
        const int ready = ::poll(waiting.data(), waiting.size(), static_cast<int>(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            break;
        bool failed = false;
        for (size_t i = 0; i < waiting.size(); ++i) {
            if (waiting[i].revents != 0 && !receive(path, *senders[i]))
                failed = true;
        }
        if (failed)
            break;
    }
    // The children still reading ran out of time, or come after a read that failed.
    for (Child& child : children) {
        if (!child.result) {
            reap(child, true);
            child.result.emplace().error =
                damaged(path, QStringLiteral("su lectura no terminó a tiempo"));
        }
    }

    ReadResult all;
    for (Child& child : children) {
        if (!child.result->ok()) {
            all.error = child.result->error;
            all.database = LeagueDatabase();
            return all;
        }
        for (Table& table : child.result->database.takeTables())
            all.database.addTable(std::move(table));
    }
    return all;
}
