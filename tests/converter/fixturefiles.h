#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringEncoder>

#ifdef Q_OS_WIN
#include "codec.h"
#endif

// Bytes of fixture files, made by the tests from text.
namespace fixture {

// On Linux through Qt's own converters, apart from the engine's; the
// Windows build's Qt has none for these encodings, and the system's code
// pages make the bytes there (empty where the system lacks the encoding).
inline QByteArray gbk(const QString &text)
{
#ifdef Q_OS_WIN
    return tessavel::systemCodec().encode(tessavel::Encoding::Gbk, text).bytes;
#else
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
#endif
}

inline QByteArray gb18030(const QString &text)
{
#ifdef Q_OS_WIN
    return tessavel::systemCodec().encode(tessavel::Encoding::Gb18030, text).bytes;
#else
    QStringEncoder encoder("GB18030", QStringConverter::Flag::Stateless);
    return encoder.encode(text);
#endif
}

inline QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

inline void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

} // namespace fixture
