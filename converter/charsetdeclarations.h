#pragma once

#include "codec.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tessavel::converter {

// The encoding a template names for itself in <meta ... charset>, CSS
// @charset or <?xml encoding>; nothing for the placeholder {CHARSET}, which
// the site fills in, or for names outside the UTF-8 and GB families.
std::optional<Encoding> declaredEncoding(QStringView text);

// The files a <script> or <link> tag with a charset attribute points to,
// as written in src or href.
QStringList charsetReferences(QStringView text);

// Makes the declarations say `target`. A <script> or <link> charset is
// changed only when convertedTogether says the file it points to is
// converted in the same run: a GBK page that loads a UTF-8 script with
// charset="UTF-8" must keep saying so. Returns how many were changed.
int rewriteCharsetDeclarations(QString &text, Encoding target,
                               const std::function<bool(const QString &reference)> &convertedTogether);

// Only the <script>/<link> charset attributes of the above.
int rewriteLoadingCharsets(QString &text, Encoding target,
                           const std::function<bool(const QString &reference)> &convertedTogether);

// The spelling for a declaration: "utf-8", "gbk" or "gb18030", upper case
// when the old value was.
QString charsetName(Encoding encoding, bool upperCase);

} // namespace tessavel::converter
