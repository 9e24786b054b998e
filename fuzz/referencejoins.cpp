/*
 * Builds, by plain string joining, the text that the generators are expected to produce, so that
 * the fuzzer can compare the real generators against it for any typed input.
 */
#include "referencejoins.h"

namespace tessavel::fuzz {

namespace {

const std::u16string kCrLf = u"\r\n";

} // namespace

// Seven fragments, each ending in CR LF except the closing {/pc}; n goes into the num attribute
// and m after the % of the if test.
std::vector<std::u16string> referencePagedList(const std::u16string &n, const std::u16string &m)
{
    // Raw literals, so the quotes read exactly as in the template code.
    return {
        uR"({pc:content action="lists" catid="$catid" num=")" + n
            + uR"(" order="id DESC" page="$page"})" + kCrLf,
        uR"({loop $data $r})" + kCrLf,
        uR"(<a href="{$r[url]}" target="_blank"{title_style($r[style])}>{$r[title]}</a> )"
            uR"(<span>{date('Y-m-d H:i:s',$r[inputtime])}</span>)" + kCrLf,
        uR"({if $n%)" + m + uR"( ==0}<li class="bk20 hr"></li>{/if})" + kCrLf,
        uR"({/loop})" + kCrLf,
        uR"({$pages})" + kCrLf,
        uR"({/pc})",
    };
}

std::u16string referencePairedTagRule(const std::u16string &tag)
{
    return u"<" + tag + uR"(([^>]*)>(.*)</)" + tag + u">" + uR"([|])";
}

std::u16string referenceSingleTagRule(const std::u16string &tag)
{
    return u"<" + tag + uR"(([^>]*)>[|])";
}

} // namespace tessavel::fuzz
