#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tessavel::checker {

// The text of a template file: UTF-8 when every byte is valid UTF-8 (a BOM
// is dropped), else GB18030, which covers GBK, when every byte decodes to a
// real character; nullopt for anything else, never a guess with
// replacement characters in it.
std::optional<QString> decodeTemplateBytes(QByteArrayView bytes);

} // namespace tessavel::checker
