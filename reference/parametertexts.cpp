#include "parametertexts.h"

namespace tessavel::reference {

// Both texts begin with an empty line.

const QStringView kParameterListLeft =
    u"\r\n"
    u"{get_siteid()}—————-调用站点ID\r\n"
    u"{APP_PATH}—————–项目地址\r\n"
    u"{IMG_PATH}—————–图片资源路径\r\n"
    u"catid=\"$catid\" 当前栏目ID 指定数字，即为指定的栏目\r\n"
    u"action=\"hits\" 排行，热点等\r\n"
    u"action=\"lists\" 主要用于列表等。\r\n"
    u"action=\"position\"————-标签类型=\"内容推荐位列表\"\r\n"
    u"posid=\"9″——————–推荐位ID=\"9\"\r\n"
    u"num=\"10″ ——————-数据调用数量=\"10\"\r\n"
    u"cache=\"3600″—————-缓存=\"3600″毫秒\r\n"
    u"order=\"id DESC\" 按ID降序排列，\"id ASC\" 按ID升序排列";

// Line 11 ends with a space.
const QStringView kParameterListRight =
    u"\r\n"
    u"thumb=\"1″ 缩略图\r\n"
    u"return=\"\"  返回类型\r\n"
    u"page=\"$page\" 需要分页\r\n"
    u"每当列表n行的时候出现一次这个{if $num%n==0} {/if}\r\n"
    u"循环标签{loop $data $r} {/loop} {loop $info $r} {/loop}\r\n"
    u"日期{date(‘Y-m-d H:i:s’,$r[inputtime])}\r\n"
    u"文章链接{$r[url]}\r\n"
    u"文章标题{$r[title]}\r\n"
    u"标题截取{str_cut($r[title],40,’…’)}\r\n"
    u"缩略图loop 是info 的时候用{thumb($r[thumb],110,0)} \r\n"
    u"loop 是data 的时候用{thumb($v[thumb],90,0)}";

} // namespace tessavel::reference
