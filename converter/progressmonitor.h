#pragma once

#include <QMutex>
#include <QString>
#include <atomic>

namespace tessavel::converter {

// Shared between the threads that do the work and whoever watches it: the
// window polls it from its own thread, the command line not at all.
class ProgressMonitor
{
public:
    std::atomic<qint64> filesTotal{0};
    std::atomic<qint64> filesDone{0};
    std::atomic<qint64> bytesTotal{0};
    std::atomic<qint64> bytesDone{0};
    std::atomic<bool> cancelRequested{false};

    void setCurrentFile(const QString &path)
    {
        QMutexLocker lock(&m_mutex);
        m_current = path;
    }
    QString currentFile() const
    {
        QMutexLocker lock(&m_mutex);
        return m_current;
    }
    void reset()
    {
        filesTotal = filesDone = bytesTotal = bytesDone = 0;
        cancelRequested = false;
        setCurrentFile({});
    }

private:
    mutable QMutex m_mutex;
    QString m_current;
};

} // namespace tessavel::converter
