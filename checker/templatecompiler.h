#pragma once

#include <QString>
#include <QStringView>

namespace tessavel::checker {

// The PHP that the template compiler makes of text, by the same plain
// substitutions, for PHP's parser to judge. Every substitution is one line,
// so line N of the result is line N of the template. pc tags become an
// empty result array: what they fetch is no matter of syntax.
QString compileTemplate(QStringView text);

// $r[title] becomes $r['title'], as the compiler quotes bare keys.
QString quoteBareKeys(QStringView code);

} // namespace tessavel::checker
