// insertAtCaret of a ten-fragment snippet behind 1 KB, 1 MB and 10 MB of
// text, and "复制" of 10 MB. Prints medians in microseconds.

#include "clipboard.h"
#include "outputeditor.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tessavel;

namespace {

constexpr Fragment kTenFragments[] = {
    u"{pc:content action=\"lists\" catid=\"$catid\" num=\"20\" order=\"id DESC\" page=\"$page\"}\r\n",
    u"{loop $data $r}\r\n",
    u"<li>\r\n",
    u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n",
    u"<span>{date('Y-m-d',$r[inputtime])}</span>\r\n",
    u"</li>\r\n",
    u"{if $n%5 ==0}<li class=\"bk20 hr\"></li>{/if}\r\n",
    u"{/loop}\r\n",
    u"{$pages}\r\n",
    u"{/pc}",
};

QString filler(qsizetype bytes)
{
    const QString line = QStringLiteral("<a href=\"{$r[url]}\">{$r[title]} 文章标题</a>\r\n");
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() * 2 < bytes) // UTF-16: two bytes a character
        text += line;
    return text;
}

double medianUs(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    for (const qsizetype size : {qsizetype(1) << 10, qsizetype(1) << 20, qsizetype(10) << 20}) {
        OutputEditor editor;
        editor.resize(408, 182);
        editor.show();
        editor.insertAtCaret(filler(size));
        QApplication::processEvents();
        std::vector<double> samples;
        for (int i = 0; i < 51; ++i) {
            QElapsedTimer timer;
            timer.start();
            editor.insertSnippet(kTenFragments);
            samples.push_back(timer.nsecsElapsed() / 1000.0);
        }
        std::printf("insert_snippet_us text=%lldKB median=%.1f\n", static_cast<long long>(size >> 10),
                    medianUs(samples));
        if (size == (qsizetype(10) << 20)) {
            SystemClipboard clipboard;
            std::vector<double> copies;
            for (int i = 0; i < 5; ++i) {
                QElapsedTimer timer;
                timer.start();
                clipboard.putText(editor.crlfText());
                copies.push_back(timer.nsecsElapsed() / 1000.0);
            }
            std::printf("copy_10MB_ms median=%.1f\n", medianUs(copies) / 1000.0);
        }
    }
    return 0;
}
