#pragma once

#include "codec.h"
#include "detection.h"
#include "textposition.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tessavel::converter {

// What the user chose for a whole run.
struct ConversionSettings
{
    Encoding target = Encoding::Utf8;
    // Read every file as this instead of detecting it.
    std::optional<Encoding> forcedSource;
};

// What the user may choose per file.
struct FileOptions
{
    // Characters the target lacks become &#NNN; in HTML text.
    bool numericReferences = false;
    // Write GB18030 instead of GBK when GBK lacks a character.
    bool gb18030Instead = false;
    bool repairDoubleConverted = false;
    // Take the BOM out of a UTF-8 .php/.html/.htm/.tpl file.
    bool removeBom = false;
    // A UTF-8 .js or .css file gets a BOM (otherwise it keeps what it had).
    bool writeBom = false;
    // How a file valid both as UTF-8 and GBK is read, when its folder decides.
    std::optional<Encoding> ambiguousAs;
    DetectionReason ambiguityDecidedBy = DetectionReason::FolderMajority;
};

enum class Action {
    Convert,
    AlreadyInTarget,    // left byte-identical
    AsciiOnly,          // nothing to do
    SkipBinary,
    Blocked,
};

struct Problem
{
    TextPosition at;        // line 0 when the problem is the whole file
    QString message;
    bool blocking = false;
};

// One file examined: what it is, what happens to it and the bytes it gets.
struct FileVerdict
{
    SourceKind kind = SourceKind::Invalid;
    DetectionReason reason = DetectionReason::InvalidBytes;
    bool ambiguous = false;
    Action action = Action::Blocked;
    QList<Problem> problems;
    // The new bytes, only for Convert.
    QByteArray output;
    Encoding writtenAs = Encoding::Utf8;
    // Files this one loads with a charset attribute, as written.
    QStringList charsetReferences;
    // Which per-file choices would change something.
    bool offersNumericReferences = false;
    bool offersGb18030 = false;
    bool offersRepair = false;
    bool offersBomRemoval = false;
};

// Everything that decides a file's fate, from its bytes alone: detection,
// declarations, characters the target lacks, BOM rules, double conversion.
// convertedTogether says whether a file a <script>/<link> tag points to is
// converted in the same run (null: none is).
FileVerdict examineFile(QByteArrayView bytes, const QString &fileName, const ConversionSettings &settings,
                        const FileOptions &options,
                        const std::function<bool(const QString &reference)> &convertedTogether = {},
                        const Codec &codec = systemCodec());

// Names that are binary whatever their bytes: images, fonts, archives,
// Flash, Thumbs.db.
bool isBinaryName(const QString &fileName);

// .php .html .htm .tpl: a BOM there is output before the page.
bool isPageName(const QString &fileName);

QString actionText(Action action);
QString encodingName(Encoding encoding);

} // namespace tessavel::converter
