#pragma once

// The bytes a Chinese system stores for a text in its 8-bit code page, to
// measure snippets by. On Linux Qt's GB18030 codec gives them (GB18030
// equals GBK byte for byte for every character GBK has); the Windows
// build's Qt has no such codec, and the system's code page 936 gives them
// there. Empty where a character has no GBK bytes on Windows.

#include "textencoding.h"

#include <QByteArray>
#include <QStringView>

#ifdef Q_OS_WIN
#include "windowscodec.h"
#endif

namespace tessavel::testing {

inline QByteArray gbkBytes(QStringView text)
{
#ifdef Q_OS_WIN
    return systemCodec().encode(Encoding::Gbk, text).bytes;
#else
    return encodeGb18030(text);
#endif
}

} // namespace tessavel::testing
