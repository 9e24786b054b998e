#pragma once

#include "phpcodecheck.h"

#include <QList>
#include <QStringView>

namespace tessavel::checker {

// What a {pc:...} tag will fetch, judged from its module, action and
// attributes: an unknown module or action fetches nothing (errors); empty,
// non-number and run-together attributes are warnings. body is what
// follows "pc:", at bodyOffset; the tag spans tagOffset..+tagLength.
QList<CodeFinding> checkPcTag(QStringView body, qsizetype bodyOffset, qsizetype tagOffset, qsizetype tagLength);

} // namespace tessavel::checker
