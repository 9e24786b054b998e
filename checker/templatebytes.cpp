#include "templatebytes.h"

#include "detection.h"

namespace tessavel::checker {

using converter::SourceKind;

TemplateText readTemplateBytes(QByteArrayView bytes)
{
    const converter::DetectedText detected = converter::detectText(bytes);
    TemplateText result;
    switch (detected.kind) {
    case SourceKind::Binary:
        result.why = QStringLiteral("这是二进制文件，不是模板，无法检查");
        return result;
    case SourceKind::Mixed:
    case SourceKind::Invalid:
        result.why = QStringLiteral("文件既不是 UTF-8 也不是 GBK/GB18030 编码，无法检查");
        if (!detected.problem.isEmpty())
            result.why += QStringLiteral("（") + detected.problem + QStringLiteral("）");
        if (detected.problemAt.line > 0) {
            result.line = detected.problemAt.line;
            result.column = detected.problemAt.column;
        }
        return result;
    default:
        // An ambiguous file is read as UTF-8; for a check it does not
        // matter, both readings hold the same tags.
        result.text = detected.text;
        return result;
    }
}

} // namespace tessavel::checker
