#include "contenttags.h"

#include "templatepieces.h"

namespace tessavel::catalogue {

namespace {

// Every text goes into the output byte for byte. Odd spacing such as
// "{pc:content  action" is part of the code that template authors expect,
// not a slip to tidy up.

using pieces::kEndLoop;
using pieces::kEndPc;
using pieces::kLoopRows;

// The two models share these: an article's title and body are a
// download's name and description, and both count hits with one script.
constexpr Fragment kTitleVariable = u"{$title}";
constexpr Fragment kContentVariable = u"{$content}";
constexpr Fragment kHitCounterScript = u"<script language=\"JavaScript\" src=\"{APP_PATH}api.php?op=count&id={$id}&modelid={$modelid}\"></script>";
// One entry of either download address list.
constexpr Fragment kDownloadItem = u"<li>{$r}</li>\r\n";

constexpr Fragment kArticleTitle[] = {
    kTitleVariable,
};

constexpr Fragment kPublicationDate[] = {
    u"{$inputtime}",
};

constexpr Fragment kHitCount[] = {
    kHitCounterScript,
};

constexpr Fragment kRelatedArticles[] = {
    u"{pc:content action=\"relation\" relation=\"$relation\" id=\"$id\" catid=\"$catid\" num=\"5\" keywords=\"$rs[keywords]\"}\r\n",
    u"{if $data}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>{date('Y-m-d',$r[inputtime])}\r\n",
    kEndLoop,
    u"{/if}\r\n",
    kEndPc,
    u"{$inputtime}", // on the same line as "{/pc}", as the snippet always had it
};

constexpr Fragment kChannelRanking[] = {
    u"{pc:content  action=\"hits\" catid=\"$catid\" num=\"10\" order=\"views DESC\" cache=\"3600\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" target=\"_blank\" title=\"{$r[title]}\">{str_cut($r[title], 28, '')}</a>\r\n",
    kEndLoop,
    kEndPc,
};

constexpr Fragment kLocation[] = {
    u"<a href=\"{siteurl($siteid)}\">首页</a><span> &gt; </span>{catpos($catid)} 正文",
};

constexpr Fragment kContentPaging[] = {
    u"{$pages}",
};

constexpr Fragment kCurrentCategory[] = {
    u"<a href=\"{$CAT[url]}\">{$CAT[catname]}</a>",
};

constexpr Fragment kArticleBody[] = {
    kContentVariable,
};

constexpr Fragment kArticleSource[] = {
    u"{$copyfrom}",
};

constexpr Fragment kPreviousArticle[] = {
    u"上一篇：<a href=\"{$previous_page[url]}\">{$previous_page[title]}</a>",
};

constexpr Fragment kNextArticle[] = {
    u"下一篇：<a href=\"{$next_page[url]}\">{$next_page[title]}</a>",
};

constexpr Fragment kArticleVote[] = {
    u"{if $voteid}<script language=\"javascript\" src=\"{APP_PATH}index.php?m=vote&c=index&a=show&action=js&subjectid={$voteid}&type=2\"></script>{/if}",
};

constexpr Fragment kMonthRanking[] = {
    u"{pc:content action=\"hits\" catid=\"$catid\" num=\"10\" order=\"monthviews DESC\" cache=\"3600\"}\r\n",
    kLoopRows,
    u"<span>{number_format($r[monthviews])}</span><a href=\"{$r[url]}\"{title_style($r[style])} class=\"title\" title=\"{$r[title]}\">{str_cut($r[title],56,'...')}</a>\r\n",
    kEndLoop,
    kEndPc,
};

constexpr Fragment kArticleComments[] = {
    u"{if $allow_comment}\r\n",
    u"<iframe src=\"{APP_PATH}index.php?m=comment&c=index&a=init&commentid={id_encode(\"content_$catid\",$id,$siteid)}&iframe=1\" width=\"100%\" height=\"100%\" id=\"comment_iframe\" frameborder=\"0\" scrolling=\"no\"></iframe>\r\n",
    u"<h5>评论排行</h5>\r\n",
    u"{pc:comment action=\"bang\" siteid=\"$siteid\" cache=\"3600\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" target=\"_blank\">{str_cut($r[title], 40)}</a><span>({$r[total]})</span>\r\n",
    kEndLoop,
    u"{/pc}\r\n",
    u"{/if}",
};

constexpr Fragment kAddFavourite[] = {
    u"<a href=\"javascript:;\" onclick=\"add_favorite('{$title}');\" class=\"t6\">收藏</a>",
};

constexpr Fragment kSoftwareName[] = {
    kTitleVariable,
};

constexpr Fragment kLicence[] = {
    u"{$copytype}",
};

constexpr Fragment kUpdateTime[] = {
    u"{$updatetime}",
};

constexpr Fragment kLanguage[] = {
    u"{$language}",
};

constexpr Fragment kPlatform[] = {
    u"{$systems}",
};

constexpr Fragment kSoftwareCategory[] = {
    u"{$classtype}",
};

constexpr Fragment kFileSize[] = {
    u"{$filesize}",
};

constexpr Fragment kRating[] = {
    u"{$stars}",
};

constexpr Fragment kViewCounts[] = {
    u"今日：<span id=\"todaydowns\"></span>，本周：<span id=\"weekdowns\"></span>，本月：<span id=\"monthdowns\"></span>\r\n",
    kHitCounterScript,
};

constexpr Fragment kSoftwareDescription[] = {
    kContentVariable,
};

constexpr Fragment kDownloadAddresses[] = {
    u"{loop $downfile $r}\r\n",
    kDownloadItem,
    kEndLoop,
    u"{loop $downfiles $r}\r\n",
    kDownloadItem,
    u"{/loop}",
};

constexpr Fragment kDownloadRanking[] = {
    u"{pc:content action=\"hits\" catid=\"$catid\" num=\"10\" order=\"views DESC\" cache=\"3600\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n",
    kEndLoop,
    kEndPc,
};

constexpr Fragment kRelatedDownloads[] = {
    u"{pc:content action=\"relation\" relation=\"$relation\" catid=\"$catid\" num=\"5\" keywords=\"$rs[keywords]\"}\r\n",
    kLoopRows,
    u"{date('m-d',$r[inputtime])}<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n",
    kEndLoop,
    kEndPc,
};

constexpr Fragment kRecommendedDownloads[] = {
    u"{pc:content  action=\"position\" posid=\"5\" order=\"listorder DESC\" num=\"4\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" title=\"{$r[title]}\">{str_cut($r[title],34)}</a>\r\n",
    kEndLoop,
    kEndPc,
};

constexpr ControlDecl kControls[] = {
    {ControlKind::GroupFrame, u"分组框5", {}, {}, {3, 24, 741, 112}},
    {ControlKind::Label, u"标签5", u"分组框5", u"文章模型", {16, 0, 48, 16}},
    {ControlKind::TagButton, u"超级按钮53", u"分组框5", u"文章标题", {24, 32, 72, 24}, kArticleTitle},
    {ControlKind::TagButton, u"超级按钮52", u"分组框5", u"发布日期", {105, 32, 88, 24}, kPublicationDate},
    {ControlKind::TagButton, u"超级按钮43", u"分组框5", u"点击量", {208, 32, 72, 24}, kHitCount},
    {ControlKind::TagButton, u"超级按钮51", u"分组框5", u"相关文章", {290, 32, 72, 24}, kRelatedArticles},
    {ControlKind::TagButton, u"超级按钮44", u"分组框5", u"频道排行", {379, 32, 72, 24}, kChannelRanking},
    {ControlKind::TagButton, u"超级按钮41", u"分组框5", u"当前位置", {464, 32, 72, 24}, kLocation},
    {ControlKind::TagButton, u"超级按钮61", u"分组框5", u"内容分页", {552, 32, 72, 24}, kContentPaging},
    {ControlKind::TagButton, u"超级按钮16", u"分组框5", u"当前栏目", {632, 32, 72, 24}, kCurrentCategory},
    {ControlKind::TagButton, u"超级按钮47", u"分组框5", u"文章内容", {24, 64, 72, 24}, kArticleBody},
    {ControlKind::TagButton, u"超级按钮46", u"分组框5", u"文章来源", {100, 64, 101, 24}, kArticleSource},
    {ControlKind::TagButton, u"超级按钮45", u"分组框5", u"上一篇", {208, 64, 72, 24}, kPreviousArticle},
    {ControlKind::TagButton, u"超级按钮17", u"分组框5", u"下一篇", {290, 64, 72, 24}, kNextArticle},
    {ControlKind::TagButton, u"超级按钮50", u"分组框5", u"文章投票", {381, 64, 72, 24}, kArticleVote},
    {ControlKind::TagButton, u"超级按钮42", u"分组框5", u"本月排行", {468, 64, 72, 24}, kMonthRanking},
    {ControlKind::TagButton, u"超级按钮49", u"分组框5", u"文章评论", {555, 64, 72, 24}, kArticleComments},
    {ControlKind::TagButton, u"超级按钮62", u"分组框5", u"加入收藏", {632, 64, 72, 24}, kAddFavourite},
    {ControlKind::GroupFrame, u"分组框6", {}, {}, {3, 135, 741, 104}},
    {ControlKind::Label, u"标签6", u"分组框6", u"下载模型", {16, 0, 48, 16}},
    {ControlKind::TagButton, u"超级按钮60", u"分组框6", u"软件名称", {28, 32, 72, 24}, kSoftwareName},
    {ControlKind::TagButton, u"超级按钮59", u"分组框6", u"授权形式", {128, 32, 72, 24}, kLicence},
    {ControlKind::TagButton, u"超级按钮58", u"分组框6", u"更新时间", {224, 32, 72, 24}, kUpdateTime},
    {ControlKind::TagButton, u"超级按钮57", u"分组框6", u"软件语言", {328, 32, 72, 24}, kLanguage},
    {ControlKind::TagButton, u"超级按钮56", u"分组框6", u"运行平台", {416, 32, 72, 24}, kPlatform},
    {ControlKind::TagButton, u"超级按钮55", u"分组框6", u"软件类别", {520, 32, 72, 24}, kSoftwareCategory},
    {ControlKind::TagButton, u"超级按钮54", u"分组框6", u"文件大小", {624, 32, 72, 24}, kFileSize},
    {ControlKind::TagButton, u"超级按钮63", u"分组框6", u"评价等级", {28, 64, 72, 24}, kRating},
    {ControlKind::TagButton, u"超级按钮64", u"分组框6", u"浏览次数", {128, 64, 72, 24}, kViewCounts},
    {ControlKind::TagButton, u"超级按钮65", u"分组框6", u"软件简介", {224, 64, 72, 24}, kSoftwareDescription},
    {ControlKind::TagButton, u"超级按钮66", u"分组框6", u"下载地址", {328, 64, 72, 24}, kDownloadAddresses},
    {ControlKind::TagButton, u"超级按钮67", u"分组框6", u"下载排行", {416, 64, 72, 24}, kDownloadRanking},
    {ControlKind::TagButton, u"超级按钮68", u"分组框6", u"相关下载", {520, 64, 72, 24}, kRelatedDownloads},
    {ControlKind::TagButton, u"超级按钮69", u"分组框6", u"推荐下载", {624, 64, 72, 24}, kRecommendedDownloads},
};

} // namespace

std::span<const ControlDecl> contentTagsControls()
{
    return kControls;
}

} // namespace tessavel::catalogue
