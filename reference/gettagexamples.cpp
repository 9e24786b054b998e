#include "gettagexamples.h"

#include "textjoin.h"

namespace tessavel::reference {

namespace {

// The text around the two forum thread links, in order. Each piece before
// a link ends in "http://"; each piece after one starts with the path.

// Examples 1 to 4, and example 5 up to its link.
constexpr QStringView kBeforeFirstForumLink =
    u"1.调用系统内单条数据，示例（调用ID为1的信息，标题长度不超过25个汉字，显示更新日期）：\r\n"
    u"{get sql=\"select * from phpcms_content where contentid=1\" /}\r\n"
    u"   标题：{str_cut($r[title], 50)} URL：{$r[url]} 更新日期：{date('Y-m-d', $r[updatetime])}\r\n"
    u"{/get}\r\n"
    u"\r\n"
    u"2.调用系统内多条数据，示例（调用栏目ID为1通过审核的10条信息，标题长度不超过25个汉字，显示更新日期）：\r\n"
    u"{get sql=\"select * from phpcms_content where catid=1 and status=99 order by updatetime desc\" rows=\"10\"}\r\n"
    u"   标题：{str_cut($r[title], 50)} URL：{$r[url]} 更新日期：{date('Y-m-d', $r[updatetime])}\r\n"
    u"{/get}\r\n"
    u"\r\n"
    u"3.带分页，示例（调用栏目ID为1通过审核的10条信息，标题长度不超过25个汉字，显示更新日期，带分页）：\r\n"
    u"{get sql=\"select * from phpcms_content where catid=1 and status=99 order by updatetime desc\" rows=\"10\" page=\"$page\"}\r\n"
    u"   标题：{str_cut($r[title], 50)} URL：{$r[url]} 更新日期：{date('Y-m-d', $r[updatetime])}\r\n"
    u"{/get}\r\n"
    u"分页：{$pages}\r\n"
    u"\r\n"
    u"4.自定义返回变量，示例（调用栏目ID为1通过审核的10条信息，标题长度不超过25个汉字，显示更新日期，返回变量为 $v）：\r\n"
    u"{get sql=\"select * from phpcms_content where catid=1 and status=99 order by updatetime desc\" rows=\"10\" return=\"v\"}\r\n"
    u"   标题：{str_cut($v[title], 50)} URL：{$v[url]} 更新日期：{date('Y-m-d', $v[updatetime])}\r\n"
    u"{/get}\r\n"
    u"\r\n"
    u"5.调用同一帐号下的其他数据库，示例（调用数据库为bbs，分类ID为1的10个最新主题，主题长度不超过25个汉字，显示更新日期）：\r\n"
    u"{get dbname=\"bbs\" sql=\"select * from cdb_threads where fid=1 order by dateline desc\" rows=\"10\"}\r\n"
    u"   主题：{str_cut($r[subject], 50)} URL：http://";

// The rest of example 5, and example 6 up to its link.
constexpr QStringView kBetweenForumLinks =
    u"/viewthread.php?tid={$r[tid]} 更新日期：{date('Y-m-d', $r[dateline])}\r\n"
    u"{/get}\r\n"
    u"\r\n"
    u"6.调用外部数据，示例（调用数据源为bbs（discuz），分类ID为1的10个最新主题，主题长度不超过25个汉字，显示更新日期）：\r\n"
    u"{get dbsource=\"bbs\" sql=\"select * from cdb_threads where fid=1 order by dateline desc\" rows=\"10\"}\r\n"
    u"   主题：{str_cut($r[subject], 50)} URL：http://";

// The rest of example 6, example 7 and the closing remark.
constexpr QStringView kAfterSecondForumLink =
    u"/viewthread.php?tid={$r[tid]} 更新日期：{date('Y-m-d', $r[dateline])}\r\n"
    u"{/get}\r\n"
    u"\r\n"
    u"7.取出第2条到第10条记录，按评论多少排序，比如有些布局第一条使用缩略图，或者第一条是头条，其他是文章列表会用到：\r\n"
    u"\r\n"
    u"{get sql=\"select A.contentid,A.catid,A.title,A.thumb,A.description,A.url,A.status,A.updatetime,B.contentid,B.hits,B.comments from `phpcms_content` as A INNER JOIN `phpcms_content_count` as B ON A.contentid=B.contentid and A.status=99 and LENGTH(A.thumb)>0 order by B.comments desc LIMIT 2,7\"}-->\r\n"
    u"  {$r[comments]}人参与评论</span>·<a href=\"{$r[url]}\" title=\"{$r[title]}\">{str_cut($r[title], 28)}</a>\r\n"
    u"{/get}\r\n"
    u"\r\n"
    u"关键点就在 order by B.comments desc LIMIT 3,7 （表示从第3条记录开始，向下读取7条数据）";

} // namespace

// Builds a new QString on each call; the pieces are views of string literals, so they stay valid
// for the whole run.
QString getTagExamplesText()
{
    return joinText({kBeforeFirstForumLink, kExampleForumHost, kBetweenForumLinks,
                     kExampleForumHost, kAfterSecondForumLink});
}

} // namespace tessavel::reference
