#pragma once

#include "pagecontext.h"

namespace tessavel::catalogue {

void buildGlobalTagsPage(const PageContext &context);   // "全局标签"
void buildListTagsPage(const PageContext &context);     // "列表标签"
void buildContentTagsPage(const PageContext &context);  // "内容标签"
void buildFunctionTagsPage(const PageContext &context); // "功能标签"

} // namespace tessavel::catalogue
