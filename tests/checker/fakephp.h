#pragma once

// A stand-in for php in its own process: a shell script that reads the text
// like `php -l`, notes its process id, and answers only once the test opens
// its gate, so that a test decides when php is done instead of guessing
// with a sleep.

#include <QDir>
#include <QtGlobal>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#ifndef Q_OS_WIN
#include <cerrno>
#include <signal.h>
#endif

namespace tessavel::testing {

class FakePhp
{
public:
    // answer: what the script prints once the gate opens; exitCode: its
    // exit status then. hang: it never answers, whatever the gate.
    FakePhp(const QByteArray &answer, int exitCode, bool hang = false)
    {
        const QByteArray dir = m_dir.path().toUtf8();
        QByteArray script = "#!/bin/sh\necho $$ >> '" + dir + "/pids'\ncat > '" + dir + "/input.php'\n";
        if (hang)
            script += "exec sleep 60\n";
        script += "while [ ! -e '" + dir + "/go' ]; do sleep 0.02; done\n"
                  "printf '%s\\n' '" + answer + "'\nexit " + QByteArray::number(exitCode) + "\n";
        QFile file(program());
        if (file.open(QIODevice::WriteOnly)) {
            file.write(script);
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    QString program() const { return m_dir.filePath(QStringLiteral("php")); }
    void openGate() const { QFile(m_dir.filePath(QStringLiteral("go"))).open(QIODevice::WriteOnly); }

    // The process ids of the runs so far, first run first.
    QList<qint64> pids() const
    {
        QFile file(m_dir.filePath(QStringLiteral("pids")));
        QList<qint64> ids;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    ids.append(line.toLongLong());
            }
        }
        return ids;
    }

    QByteArray input() const
    {
        QFile file(m_dir.filePath(QStringLiteral("input.php")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

#ifdef Q_OS_WIN
    static constexpr bool kRuns = false; // a shell script is no program there
    static bool isAlive(qint64) { return false; }
#else
    static constexpr bool kRuns = true;
    static bool isAlive(qint64 pid) { return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH; }
#endif

private:
    QTemporaryDir m_dir;
};

// What php prints for a parse error on a line of its input.
inline QByteArray phpParseError(int line)
{
    return "PHP Parse error:  syntax error, unexpected integer \"2\" in Standard input code on line "
        + QByteArray::number(line);
}

} // namespace tessavel::testing
