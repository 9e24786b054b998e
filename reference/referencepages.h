/*
 * Declares the builders of the three reference pages; each one adds its controls to the page named
 * in the given PageContext.
 */
#pragma once

#include "pagecontext.h"

namespace tessavel::reference {

void buildParameterListPage(const PageContext &context);  // "参数列表"
void buildGetTagExamplesPage(const PageContext &context); // "GET标签示例"
void buildTutorialPage(const PageContext &context);       // "视频教程"

} // namespace tessavel::reference
