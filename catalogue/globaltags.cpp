/*
 * Declares the global-tags page as data. Each Fragment array is one snippet, kept as its texts in
 * order. kControls places two frames, their title labels, and the buttons that carry either those
 * arrays or a Command. Many snippets share kLoopRows, kEndLoop and kEndPc from templatepieces, so
 * a change there reaches every loop on this page. globalTagsControls() exposes the table, and
 * buildGlobalTagsPage hands it to buildControls.
 */
#include "globaltags.h"

#include "templatepieces.h"

namespace tessavel::catalogue {

namespace {

// Every text goes into the output byte for byte. Odd spacing such as
// "{pc:special  action" or num=""cache="3600" is part of the code that
// template authors expect, not a slip to tidy up.

using pieces::kEndLoop;
using pieces::kEndPc;
using pieces::kLoopRows;

// The page's SEO title comes first, only when it is set and not empty, followed by the site title,
// so a page without its own title shows only the site title.
constexpr Fragment kSiteName[] = {
    u"{if isset($SEO['title']) && !empty($SEO['title'])}{$SEO['title']}{/if}{$SEO['site_title']}",
};

// One meta tag filled from $SEO['keyword'], with no trailing line break.
constexpr Fragment kKeywordsMeta[] = {
    u"<meta name=\"keywords\" content=\"{$SEO['keyword']}\">",
};

// Three uses of the path constants CSS_PATH, JS_PATH and IMG_PATH with fixed file names, each
// followed by a blank line.
constexpr Fragment kResourcePaths[] = {
    u"<link href=\"{CSS_PATH}style.css\" rel=\"stylesheet\" type=\"text/css\" />\r\n\r\n",
    u"<script type=\"text/javascript\" src=\"{JS_PATH}js.js\"></script>\r\n\r\n",
    u"<img src=\"{IMG_PATH}image.jpg\" />\r\n\r\n",
};

// Two parts separated by a blank line. First, a loop over the cached search models writes one link
// per model; $j counts them so that the " | " separator only follows a link that is not the last
// one (three models give link | link | link). Second, a GET form whose hidden fields m, c and a
// name the search module and action, and which carries the current typeid and siteid.
constexpr Fragment kSearchForm[] = {
    u"{php $j=0}\r\n",
    u"{php $search_model = getcache('search_model_'.$siteid, 'search');}\r\n",
    u"{loop $search_model $k=>$v}\r\n",
    u"{php $j++;}\r\n",
    u"<a href=\"javascript:;\" onclick=\"setmodel({$v['typeid']}, $(this));\" style=\"outline:medium none;\" hidefocus=\"true\" {if $j==1 && $typeid=$v['typeid']} class=\"on\" {/if}>{$v['name']}</a>{if $j != count($search_model)}<span> | </span>{/if}\r\n",
    kEndLoop,
    u"{php unset($j);}\r\n\r\n",
    u"<form action=\"{APP_PATH}index.php\" method=\"get\" target=\"_blank\">\r\n",
    u"<input type=\"hidden\" name=\"m\" value=\"search\"/>\r\n",
    u"<input type=\"hidden\" name=\"c\" value=\"index\"/>\r\n",
    u"<input type=\"hidden\" name=\"a\" value=\"init\"/>\r\n",
    u"<input type=\"hidden\" name=\"typeid\" value=\"{$typeid}\" id=\"typeid\"/>\r\n",
    u"<input type=\"hidden\" name=\"siteid\" value=\"{$siteid}\" id=\"siteid\"/>\r\n",
    u"<input type=\"text\" class=\"text\" name=\"q\" id=\"q\"/><input type=\"submit\" value=\"搜 索\" class=\"button\" />\r\n",
    u"</form>",
    u"   ", // three spaces, no line break: the caret stays on the form's line
};

// One script tag that loads the vote with subjectid=1, a number fixed in the text.
constexpr Fragment kSurvey[] = {
    u"<script language=\"javascript\" src=\"{APP_PATH}index.php?m=vote&c=index&a=show&action=js&subjectid=1&type=3\"></script>",
};

// The comment ranking: action bang, ten rows, cache 3600, one link per row inside the shared loop
// and closing pieces.
constexpr Fragment kCommentRanking[] = {
    u"{pc:comment action=\"bang\" num=\"10\" cache=\"3600\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n",
    kEndLoop,
    kEndPc,
};

// Only the site URL of the current $siteid, with nothing around it.
constexpr Fragment kSiteAddress[] = {
    u"{siteurl($siteid)}",
};

// Works like kKeywordsMeta, but filled from $SEO['description'].
constexpr Fragment kDescriptionMeta[] = {
    u"<meta name=\"description\" content=\"{$SEO['description']}\">",
};

// Includes the header and the footer templates of content, with a blank line between them.
constexpr Fragment kHeaderFooter[] = {
    u"{template \"content\",\"header\"}\r\n\r\n",
    u"{template \"content\",\"footer\"}",
};

// A single line that loops over $keywords. Each keyword links to the tag page of the current
// catid, passed through urlencode in the link but shown unencoded as the link text.
constexpr Fragment kPopularTags[] = {
    u"{loop $keywords $keyword}<a href=\"{APP_PATH}index.php?m=content&c=tag&catid={$catid}&tag={urlencode($keyword)}\">{$keyword}</a>{/loop}",
};

// Two elite special topics in listorder 3. Each row is a paragraph with a 90 by 70 thumbnail link,
// then the title cut to 18 and the description cut to 50 by str_cut.
constexpr Fragment kSpecialTopics[] = {
    u"{pc:special  action=\"lists\" siteid=\"$siteid\" elite=\"1\" listorder=\"3\" num=\"2\"}\r\n",
    kLoopRows,
    u"<p style=\"margin:0\">\r\n",
    u"<a href=\"{$r[url]}\"><img src=\"{$r[thumb]}\" width=\"90\" height=\"70\" /></a>\r\n",
    u"<a href=\"{$r[url]}\">{str_cut($r[title],'18')}</a><br />{str_cut($r['description'],50)}\r\n",
    u"</p>\r\n",
    kEndLoop,
    kEndPc,
};

// Two announcements of the current site, each linked to the announce show action by its aid.
constexpr Fragment kAnnouncements[] = {
    u"{pc:announce  action=\"lists\" siteid=\"$siteid\" num=\"2\"}\r\n",
    kLoopRows,
    u"<a href=\"{APP_PATH}index.php?m=announce&c=index&a=show&aid={$r['aid']}\">{$r['title']}</a>\r\n",
    kEndLoop,
    kEndPc,
};

// A link whose onclick script sets the site URL as the home page.
constexpr Fragment kSetHomePage[] = {
    u"<a href=\" \" onclick=\"this.style.behavior='url(#default#homepage)';this.setHomePage('{siteurl($siteid)}');\">设为首页</a>",
};

// Two parts. Inside <map>, up to 25 categories under catid 0 in listorder, led by a fixed home
// item. Then, only when $top_parentid is set, up to 15 categories under that parent, plus a search
// link that appears only when $modelid is also set. The first tag gets its own {/pc} line before
// </map>, and the final {/if} closes the $top_parentid test.
constexpr Fragment kNavigation[] = {
    u"<map>\r\n",
    u"{pc:content action=\"category\" catid=\"0\" num=\"25\" siteid=\"$siteid\" order=\"listorder ASC\"}\r\n",
    u"<ul class=\"nav-site\">\r\n",
    u"<li><a href=\"{siteurl($siteid)}\"><span>首页</span></a></li>\r\n",
    kLoopRows,
    u"<li><a href=\"{$r[url]}\"><span>{$r[catname]}</span></a></li>\r\n",
    kEndLoop,
    u"</ul>\r\n",
    u"{/pc}\r\n",
    u"</map>\r\n\r\n",
    u"{if $top_parentid}\r\n",
    u"{pc:content action=\"category\" catid=\"$top_parentid\" num=\"15\" siteid=\"$siteid\" order=\"listorder ASC\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\">{$r[catname]}</a>\r\n",
    kEndLoop,
    u"{/pc}\r\n",
    u"{if $modelid}<a href=\"{APP_PATH}index.php?m=content&c=search&catid={$catid}\">搜索</a>{/if}\r\n",
    u"{/if}",
};

// Five thumbnail entries of position 1 in descending listorder. Each image is scaled to 310 by 260
// by thumb, and the title is cut to 30 for the title attribute.
constexpr Fragment kFocusPictures[] = {
    u"{pc:content  action=\"position\" posid=\"1\"  order=\"listorder DESC\" thumb=\"1\" num=\"5\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r['url']}\" title=\"{str_cut($r['title'],30)}\"><img src=\"{thumb($r['thumb'],310,260)}\" alt=\"{$r['title']}\" width=\"310\" height=\"260\" /></a>\r\n",
    kEndLoop,
    kEndPc,
};

// catid is read from $r[catid], which only has a value where an enclosing loop has already set $r;
// num is left empty.
constexpr Fragment kArticleList[] = {
    u"{pc:content action=\"lists\" catid=\"$r[catid]\" order=\"id\" num=\"\"cache=\"3600\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n",
    kEndLoop,
    kEndPc,
};

// Fetches two announcements through the hits action and links each one by aid, with the same row
// as kAnnouncements.
constexpr Fragment kPopularArticles[] = {
    u"{pc:announce  action=\"hits\" siteid=\"$siteid\" num=\"2\"}\r\n",
    kLoopRows,
    u"<a href=\"{APP_PATH}index.php?m=announce&c=index&a=show&aid={$r['aid']}\">{$r['title']}</a>\r\n",
    kEndLoop,
    kEndPc,
};

// One link that passes the site URL and the site title to window.external.AddFavorite.
constexpr Fragment kAddFavourite[] = {
    u"<a href=\"javascript:window.external.AddFavorite('{siteurl($siteid)}','{$SEO['site_title']}')\">加入收藏</a>",
};

// Up to 15 categories under catid 1, each link followed by a separator.
constexpr Fragment kFooterNavigation[] = {
    u"{pc:content action=\"category\" catid=\"1\" num=\"15\" siteid=\"$siteid\" order=\"listorder ASC\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[catname]}</a> |  \r\n",
    kEndLoop,
    kEndPc,
};

// The same rows as kArticleList, drawn from a position whose posid is left empty, like num.
constexpr Fragment kRecommendationSlot[] = {
    u"{pc:content action=\"position\" posid=\"\" order=\"id\" num=\"\"cache=\"3600\"}\r\n",
    kLoopRows,
    u"<a href=\"{$r[url]}\" target=\"_blank\">{$r[title]}</a>\r\n",
    kEndLoop,
    kEndPc,
};

// Thumbnail entries of an unfilled position inside a ul. Each li holds the image, with width 110
// and height 0 passed to thumb, and the title cut to 20.
constexpr Fragment kPictureList[] = {
    u"{pc:content  action=\"position\" posid=\"\" thumb=\"1\" order=\"listorder DESC\" num=\"\"}\r\n",
    u"<ul class=\"content news-photo picbig\">\r\n",
    kLoopRows,
    u"<li>\r\n",
    u"<div class=\"img-wrap\">\r\n",
    u"<a href=\"{$r[url]}\" title=\"{$r[title]}\"><img src=\"{thumb($r[thumb],110,0)}\" title=\"{$r[title]}\"/></a>\r\n",
    u"</div>\r\n",
    u"<a href=\"{$r[url]}\" title=\"{$r[title]}\">{str_cut($r[title],20)}</a>\r\n",
    u"</li>\r\n",
    kEndLoop,
    u"</ul>\r\n",
    kEndPc,
};

// Three parts. First a heading with a link to the link registration form. Then type_list results
// returned into $dat, where $type 0 gives a text link and any other value an 88 by 31 logo. Then
// up to 8 results of linktype 1, returned into $pic_link as logos. Each return name is the
// variable that the following {loop} reads, so renaming one means renaming the other.
constexpr Fragment kPartnerLinks[] = {
    u"友情链接<a href=\"{APP_PATH}index.php?m=link&c=index&a=register&siteid={$siteid}\">申请链接</a>\r\n\r\n",
    u"{pc:link  action=\"type_list\" siteid=\"$siteid\" order=\"listorder DESC\" num=\"10\" return=\"dat\"}\r\n",
    u"{loop $dat $v}\r\n",
    u"{if $type==0}\r\n",
    u"<a href=\"{$v[url]}\" target=\"_blank\">{$v[name]}</a> |\r\n",
    u"{else}\r\n",
    u"<a href=\"{$v[url]}\" target=\"_blank\"><img src=\"{$v[logo]}\" width=\"88\" height=\"31\" style=\"border: 1px solid #FFBE7A;\"></a>\r\n",
    u"{/if}\r\n",
    kEndLoop,
    u"{/pc}\r\n\r\n",
    u"{pc:link  action=\"type_list\" siteid=\"$siteid\" linktype=\"1\" order=\"listorder DESC\" num=\"8\" return=\"pic_link\"}\r\n",
    u"{loop $pic_link $v}\r\n",
    u"<a href=\"{$v['url']}\" title=\"{$v['name']}\" target=\"_blank\"><img src=\"{$v[logo]}\" width=\"88\" height=\"31\" /></a>\r\n",
    kEndLoop,
    kEndPc,
};

// The four numbers read as x, y, width and height. The first frame spans y 24 to 136 (24 + 112),
// and the second starts at 136 and ends at 240 (136 + 104), so the two stack without a gap. Each
// label sits at y 0, on its frame's top edge. Buttons are listed by place, top row first and left
// to right, not by the number in their names.
constexpr ControlDecl kControls[] = {
    {ControlKind::GroupFrame, u"分组框1", {}, {}, {3, 24, 741, 112}},
    {ControlKind::Label, u"标签1", u"分组框1", u"全局调用", {16, 0, 48, 16}},
    {ControlKind::TagButton, u"超级按钮1", u"分组框1", u"网站名称", {32, 32, 72, 24}, kSiteName},
    {ControlKind::TagButton, u"超级按钮2", u"分组框1", u"关键字keywords", {147, 32, 88, 24}, kKeywordsMeta},
    {ControlKind::TagButton, u"超级按钮5", u"分组框1", u"资源路径", {288, 32, 72, 24}, kResourcePaths},
    {ControlKind::TagButton, u"超级按钮6", u"分组框1", u"搜索代码", {400, 32, 72, 24}, kSearchForm},
    {ControlKind::TagButton, u"超级按钮9", u"分组框1", u"调查问卷", {507, 32, 72, 24}, kSurvey},
    {ControlKind::TagButton, u"超级按钮10", u"分组框1", u"评论调用", {616, 32, 72, 24}, kCommentRanking},
    {ControlKind::TagButton, u"超级按钮3", u"分组框1", u"网站地址", {32, 64, 72, 24}, kSiteAddress},
    {ControlKind::TagButton, u"超级按钮4", u"分组框1", u"描述description", {141, 64, 101, 24}, kDescriptionMeta},
    {ControlKind::TagButton, u"超级按钮7", u"分组框1", u"头尾调用", {288, 64, 72, 24}, kHeaderFooter},
    {ControlKind::TagButton, u"超级按钮8", u"分组框1", u"热门标签", {400, 64, 72, 24}, kPopularTags},
    {ControlKind::TagButton, u"超级按钮11", u"分组框1", u"专题调用", {508, 64, 72, 24}, kSpecialTopics},
    {ControlKind::TagButton, u"超级按钮13", u"分组框1", u"网站公告", {616, 64, 72, 24}, kAnnouncements},
    {ControlKind::GroupFrame, u"分组框2", {}, {}, {3, 136, 741, 104}},
    {ControlKind::Label, u"标签2", u"分组框2", u"首页调用", {16, 0, 48, 16}},
    {ControlKind::TagButton, u"超级按钮18", u"分组框2", u"设为首页", {32, 31, 72, 24}, kSetHomePage},
    {ControlKind::TagButton, u"超级按钮27", u"分组框2", u"导航代码", {144, 31, 72, 24}, kNavigation},
    {ControlKind::TagButton, u"超级按钮28", u"分组框2", u"焦点图", {261, 33, 72, 24}, kFocusPictures},
    {ControlKind::TagButton, u"超级按钮15", u"分组框2", u"文章列表", {384, 32, 72, 24}, kArticleList},
    {ControlKind::TagButton, u"超级按钮33", u"分组框2", u"热门文章", {495, 32, 72, 24}, kPopularArticles},
    // The two link buttons insert nothing: one opens the maker's contact
    // page, the other the Contact window.
    {ControlKind::TagButton, u"超级按钮20", u"分组框2", u"[BUG反馈]", {608, 32, 72, 24}, Command::ReportBug},
    {ControlKind::TagButton, u"超级按钮19", u"分组框2", u"加入收藏", {32, 64, 72, 24}, kAddFavourite},
    {ControlKind::TagButton, u"超级按钮30", u"分组框2", u"底部次导航", {144, 64, 72, 24}, kFooterNavigation},
    {ControlKind::TagButton, u"超级按钮31", u"分组框2", u"推荐位", {264, 64, 72, 24}, kRecommendationSlot},
    {ControlKind::TagButton, u"超级按钮32", u"分组框2", u"图片列表", {384, 64, 72, 24}, kPictureList},
    {ControlKind::TagButton, u"超级按钮29", u"分组框2", u"友情链接", {496, 64, 72, 24}, kPartnerLinks},
    {ControlKind::TagButton, u"超级按钮22", u"分组框2", u"[问题求助]", {608, 64, 72, 24}, Command::AskForHelp},
};

} // namespace

// The array is constexpr at namespace scope, so it has static storage and the returned span stays
// valid for the whole run.
std::span<const ControlDecl> globalTagsControls()
{
    return kControls;
}

} // namespace tessavel::catalogue
