#include "referencepages.h"

#include "gettagexamples.h"
#include "parametertexts.h"
#include "referencetextbox.h"

#include <QPlainTextEdit>

namespace tessavel::reference {

void buildParameterListPage(const PageContext &context)
{
    // The right box sits one pixel higher than the left, as the form has it.
    addReferenceTextBox(context.page, u"超级编辑框2", {5, 28, 366, 208}, kParameterListLeft)
        ->setAccessibleName(QStringLiteral("参数列表：标签属性"));
    addReferenceTextBox(context.page, u"超级编辑框3", {377, 27, 366, 208}, kParameterListRight)
        ->setAccessibleName(QStringLiteral("参数列表：变量与函数"));
}

void buildGetTagExamplesPage(const PageContext &context)
{
    addReferenceTextBox(context.page, u"超级编辑框4", {5, 28, 739, 208}, getTagExamplesText())
        ->setAccessibleName(QStringLiteral("GET标签示例"));
}

} // namespace tessavel::reference
