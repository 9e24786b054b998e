#include "pagedlistgenerator.h"

#include "templatepieces.h"
#include "textjoin.h"

namespace tessavel::catalogue {

namespace {

// Fragment 1 is split where N goes: the head ends with the quote that opens
// num's value, the tail starts with the one that closes it.
constexpr Fragment kListTagHead = u"{pc:content action=\"lists\" catid=\"$catid\" num=\"";
constexpr Fragment kListTagTail = u"\" order=\"id DESC\" page=\"$page\"}\r\n";
constexpr Fragment kEntryLine = u"<a href=\"{$r[url]}\" target=\"_blank\"{title_style($r[style])}>{$r[title]}</a> "
                                u"<span>{date('Y-m-d H:i:s',$r[inputtime])}</span>\r\n";
// Fragment 4 is split where M goes.
constexpr Fragment kSeparatorHead = u"{if $n%";
constexpr Fragment kSeparatorTail = u" ==0}<li class=\"bk20 hr\"></li>{/if}\r\n";
constexpr Fragment kPageLinks = u"{$pages}\r\n";

} // namespace

QStringList generatePagedList(QStringView entriesPerPage, QStringView groupSize)
{
    return {
        joinText({kListTagHead, entriesPerPage, kListTagTail}),
        pieces::kLoopRows.toString(),
        kEntryLine.toString(),
        joinText({kSeparatorHead, groupSize, kSeparatorTail}),
        pieces::kEndLoop.toString(),
        kPageLinks.toString(),
        pieces::kEndPc.toString(),
    };
}

} // namespace tessavel::catalogue
