/*
 * Lists the tab pages in tab order, each with a caption, a tooltip and a builder function. The two
 * templates adapt builders of different shapes to one signature, so the table holds plain function
 * pointers, and pageTable hands out the whole array as a span.
 */
#include "pagetable.h"

#include "collectionpage.h"
#include "contenttags.h"
#include "functiontags.h"
#include "globaltags.h"
#include "listtagspage.h"
#include "referencepages.h"
#include "toolspage.h"

namespace tessavel {

namespace {

// A page that is its table of controls and nothing more.
template<std::span<const ControlDecl> (*Controls)()>
void buildDeclaredPage(const PageContext &context, const PageParts &)
{
    buildControls(context.page, Controls(), context.targets);
}

// A page whose builder needs nothing beyond the page and its targets.
template<void (*Build)(const PageContext &)>
void buildPage(const PageContext &context, const PageParts &)
{
    Build(context);
}

// This is the only page in the table that uses the parts: the colour picker and URL opener owned
// by the main window.
void buildToolsPage(const PageContext &context, const PageParts &parts)
{
    tools::buildToolsPage(context, parts.picker, parts.urls);
}

// Order here is the tab order. The main window indexes this array by tab index when a page is
// first shown.
constexpr PageDecl kPages[] = {
    {u"全局标签", u"<b>全局标签</b>", buildDeclaredPage<catalogue::globalTagsControls>},
    {u"列表标签", u"<b>列表标签</b>", buildPage<catalogue::buildListTagsPage>},
    {u"内容标签", u"<b>内容标签</b>", buildDeclaredPage<catalogue::contentTagsControls>},
    {u"采集参数", u"<b>采集参数</b>", buildPage<collection::buildCollectionPage>},
    {u"功能标签", u"<b>功能标签</b>", buildDeclaredPage<catalogue::functionTagsControls>},
    {u"参数列表", u"<b>参数列表</b>", buildPage<reference::buildParameterListPage>},
    {u"GET标签示例", u"<b>GET标签</b>", buildPage<reference::buildGetTagExamplesPage>},
    {u"小工具", u"<b>小工具</b>", buildToolsPage},
    {u"视频教程", u"<b><color=red>视频教程</color></b>", buildPage<reference::buildTutorialPage>},
};

} // namespace

std::span<const PageDecl> pageTable()
{
    return kPages;
}

} // namespace tessavel
