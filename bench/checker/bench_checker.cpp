// The template check on 1 MB of template against the cheapest look at the
// same text: a QRegularExpression scan for every "{". Both in one run, so
// that the ratio holds whatever the machine's load.

#include "templatechecker.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A list page as sites have them: header, nested category and entry loops,
// a paged list, and a style and a script block full of braces that are not
// tags.
const QString kPage = uR"({template "content","header"}
<style type="text/css">.box { border: 1px solid #ddd } .box h2 { font-size: 14px } .hr {height:1px}</style>
<script type="text/javascript">$(function(){ $("#slide").slide({ speed: 300, auto: true }); });</script>
<div class="main">
<div class="crumbs"><a href="{siteurl($siteid)}">首页</a><span> &gt; </span>{catpos($catid)} 列表</div>
{pc:content action="category" catid="$catid" num="12" siteid="$siteid" order="listorder ASC"}
{loop $data $c}
<div class="box"><h2><a href="{$c[url]}">{$c[catname]}</a></h2>
{pc:content action="lists" catid="$c[catid]" num="8" order="id DESC" return="list"}
<ul class="list">
{loop $list $k $r}
<li{if $k%2==0} class="even"{/if}><span class="date">{date('m-d',$r[inputtime])}</span><a href="{$r[url]}" target="_blank"{title_style($r[style])}>{str_cut($r[title],60,'')}</a></li>
{/loop}
</ul>
{/pc}
</div>
{/loop}
{/pc}
{pc:content action="lists" catid="$catid" num="20" order="id DESC" page="$page"}
<ul class="list">
{loop $data $r}
<li><a href="{$r[url]}" target="_blank">{$r[title]}</a> <span>{date('Y-m-d H:i:s',$r[inputtime])}</span></li>
{if $n%5==0}<li class="bk20 hr"></li>{/if}
{/loop}
</ul>
<div id="pages" class="text-c">{$pages}</div>
{/pc}
</div>
{template "content","footer"}
)"_s;

template<typename Work>
double medianMs(int rounds, Work work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main()
{
    // 1 MB as the file on disk, in UTF-8.
    QString text;
    const qsizetype pageBytes = kPage.toUtf8().size();
    for (qsizetype bytes = 0; bytes < 1024 * 1024; bytes += pageBytes)
        text += kPage;

    qsizetype braces = 0;
    qsizetype problems = 0;
    const int rounds = 21;
    // Interleaved, so that a change of load hits both alike.
    std::vector<double> scan;
    std::vector<double> check;
    for (int i = 0; i < rounds; ++i) {
        scan.push_back(medianMs(1, [&] {
            static const QRegularExpression brace(u"\\{"_s);
            braces = 0;
            QRegularExpressionMatchIterator it = brace.globalMatch(text);
            while (it.hasNext()) {
                it.next();
                ++braces;
            }
        }));
        check.push_back(medianMs(1, [&] { problems = tessavel::checker::checkTemplate(text).size(); }));
    }
    std::sort(scan.begin(), scan.end());
    std::sort(check.begin(), check.end());
    const double scanMs = scan[scan.size() / 2];
    const double checkMs = check[check.size() / 2];
    std::printf("text: %lld characters (%lld KB as UTF-8), %lld braces, %lld problems found\n",
                static_cast<long long>(text.size()), static_cast<long long>(text.toUtf8().size() / 1024),
                static_cast<long long>(braces), static_cast<long long>(problems));
    std::printf("QRegularExpression scan for '{': %.2f ms (median of %d)\n", scanMs, rounds);
    std::printf("template check, no php:          %.2f ms (median of %d)\n", checkMs, rounds);
    std::printf("ratio check / scan:              %.2fx\n", checkMs / scanMs);

    // The same size made of broken blocks: every problem kind many times
    // over, so that a cost per problem would show.
    const QString broken = u"{pc:announce action=\"hits\" num=\"\"cache=\"3600\"}\n{loop $data $r}\n"
                           u"{if $n% ==0}<br>{/if}{if $n%五==0}{/if}<?php ++$n; ?>\n{/pc}\n"
                           u"{date(‘Y-m-d’,$r[inputtime])}{--$a}｛pc\n{/loop}{/if}\n"_s;
    QString bad;
    for (qsizetype bytes = 0; bytes < 1024 * 1024; bytes += broken.toUtf8().size())
        bad += broken;
    qsizetype badProblems = 0;
    const double badMs = medianMs(rounds, [&] { badProblems = tessavel::checker::checkTemplate(bad).size(); });
    std::printf("check of 1 MB of broken blocks:  %.2f ms (median of %d), %lld problems\n", badMs, rounds,
                static_cast<long long>(badProblems));
    return 0;
}
