/*
 * Decides each file's fate from its bytes and name, and builds its new bytes. examineFile rules
 * out binary names, detects or force-decodes the text, settles ambiguity from the options, and
 * blocks mixed or invalid files. It then checks for double conversion and for a BOM on a page. A
 * file already in the target's family keeps its bytes unless a repair, BOM removal or charset
 * rewrite changes it. Any other file is encoded for the target: unmappable characters become
 * references, switch the output to GB18030, or block the file; charset declarations are rewritten,
 * and GBK second bytes that clash with syntax are flagged.
 */
#include "fileconversion.h"

#include "charsetdeclarations.h"
#include "doubleconversion.h"
#include "templateregions.h"

#include <QFileInfo>
#include <QStringEncoder>

namespace tessavel::converter {

namespace {

using Qt::StringLiterals::operator""_s;

// Put in front of the encoded bytes whenever a BOM is kept or written.
const QByteArrayView kUtf8Bom("\xEF\xBB\xBF", 3);

// A file with thousands of them needs no more than this many lines to
// show what is wrong.
constexpr qsizetype kMostListed = 100;

// Lower-cased, so "A.PHP" gives "php" for both isBinaryName and isPageName.
QString suffixOf(const QString &fileName)
{
    return QFileInfo(fileName).suffix().toLower();
}

// GBK bytes are valid GB18030, so a GBK file needs no change for a GB18030 target; the reverse is
// false because GB18030 may hold four-byte sequences. ASCII and every other kind return false and
// take the encoding path, where charset declarations can still be rewritten.
bool sameEncodingFamily(SourceKind kind, Encoding target)
{
    switch (kind) {
    case SourceKind::Utf8:
        return target == Encoding::Utf8;
    case SourceKind::Gbk:
        return target == Encoding::Gbk || target == Encoding::Gb18030;
    case SourceKind::Gb18030:
        return target == Encoding::Gb18030;
    default:
        return false;
    }
}

// Builds the text for a problem message: the character in corner brackets, then its code point as
// at least four upper-case hex digits; U+00A0 is shown by name, since the character itself is
// invisible.
QString describeCharacter(QStringView text, qsizetype index)
{
    const char32_t ucs = text[index].isHighSurrogate() && index + 1 < text.size()
                             ? QChar::surrogateToUcs4(text[index], text[index + 1])
                             : text[index].unicode();
    const QString shown = ucs == 0xA0 ? u"NBSP"_s : QString::fromUcs4(&ucs, 1);
    return u"「%1」U+%2"_s.arg(shown).arg(static_cast<uint>(ucs), 4, 16, QLatin1Char('0')).toUpper().replace(u"「NBSP」"_s, u"不换行空格"_s);
}

// 2 only for a proper surrogate pair; a lone surrogate counts as one unit, so scans still move
// forward.
qsizetype characterSize(QStringView text, qsizetype index)
{
    return text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate() ? 2 : 1;
}

// Every character of text the target cannot hold, by UTF-16 index.
QList<qsizetype> unmappableCharacters(QStringView text, Encoding target, const Codec &codec, EncodeResult *whole)
{
    QList<qsizetype> found;
    *whole = codec.encode(target, text);
    if (whole->ok)
        return found;
    // After each failure, the rest of the text is encoded again from the next character. Example:
    // a pair failing at 3 gives next = 5; if the rest fails at its index 1, the next entry is 6.
    // The indices come out ascending with no duplicates.
    qsizetype at = whole->unmappableIndex;
    while (at >= 0 && at < text.size()) {
        found.append(at);
        const qsizetype next = at + characterSize(text, at);
        const EncodeResult rest = codec.encode(target, text.sliced(next));
        at = rest.ok ? -1 : next + rest.unmappableIndex;
    }
    return found;
}

// Expects ascending indices from unmappableCharacters. A pair becomes one decimal reference of its
// code point, e.g. U+1F600 becomes "&#128512;".
QString withNumericReferences(QStringView text, const QList<qsizetype> &replace)
{
    QString out;
    out.reserve(text.size() + replace.size() * 8);
    qsizetype at = 0;
    for (const qsizetype index : replace) {
        out += text.sliced(at, index - at);
        const qsizetype size = characterSize(text, index);
        const char32_t ucs = size == 2 ? QChar::surrogateToUcs4(text[index], text[index + 1]) : text[index].unicode();
        out += u"&#%1;"_s.arg(static_cast<uint>(ucs));
        at = index + size;
    }
    out += text.sliced(at);
    return out;
}

// A GBK character whose second byte is \ { | or } inside a PHP string or a
// template tag can end the string or the tag.
void flagSyntaxBytes(QStringView text, const QByteArray &encoded, Encoding writtenAs, const Codec &codec,
                     QList<Problem> &problems)
{
    // A cheap pass over the bytes first: each byte from 0x81 up is taken as a lead and skipped
    // with its partner. The loop stops at the first partner that is one of the four characters,
    // and only then are regions computed.
    bool any = false;
    for (qsizetype i = 0; i + 1 < encoded.size() && !any; ++i) {
        const auto b = static_cast<unsigned char>(encoded[i]);
        if (b < 0x81)
            continue;
        const char second = encoded[i + 1];
        any = second == '\\' || second == '{' || second == '|' || second == '}';
        ++i;
    }
    if (!any)
        return;
    // Only PHP strings and template tags are searched. Each character is encoded on its own, and
    // only two-byte results are checked. At most kMostListed warnings are added, counted across
    // all regions, and none of them blocks the file.
    const QList<TemplateRegion> regions = templateRegions(text);
    qsizetype listed = 0;
    for (const TemplateRegion &region : regions) {
        if (region.kind != TemplateRegion::PhpString && region.kind != TemplateRegion::TemplateTag)
            continue;
        for (qsizetype i = region.start; i < region.end && listed < kMostListed; ++i) {
            if (text[i].unicode() < 0x80)
                continue;
            const EncodeResult one = codec.encode(writtenAs, text.sliced(i, characterSize(text, i)));
            if (!one.ok || one.bytes.size() != 2)
                continue;
            const char second = one.bytes[1];
            if (second != '\\' && second != '{' && second != '|' && second != '}')
                continue;
            const QString where = region.kind == TemplateRegion::PhpString ? u"PHP 字符串"_s : u"模板标签"_s;
            problems.append({positionInText(text, i),
                             u"%1 在 GBK 中第二字节是 %2，在%3中可能破坏语法"_s.arg(describeCharacter(text, i), QChar::fromLatin1(second), where),
                             false});
            ++listed;
        }
    }
}

} // namespace

// Thumbs.db is matched on the whole name, ignoring case; everything else is matched on the
// lower-cased suffix.
bool isBinaryName(const QString &fileName)
{
    static const QStringList kSuffixes = {
        u"png"_s, u"jpg"_s, u"jpeg"_s, u"gif"_s, u"bmp"_s, u"ico"_s, u"webp"_s, u"psd"_s, u"swf"_s, u"fla"_s,
        u"flv"_s, u"mp3"_s, u"mp4"_s, u"wav"_s, u"zip"_s, u"rar"_s, u"gz"_s, u"tgz"_s, u"7z"_s, u"tar"_s,
        u"ttf"_s, u"otf"_s, u"woff"_s, u"woff2"_s, u"eot"_s, u"pdf"_s, u"doc"_s, u"xls"_s, u"exe"_s, u"dll"_s,
    };
    const QString name = QFileInfo(fileName).fileName();
    return name.compare(u"Thumbs.db"_s, Qt::CaseInsensitive) == 0 || kSuffixes.contains(suffixOf(name));
}

bool isPageName(const QString &fileName)
{
    const QString suffix = suffixOf(fileName);
    return suffix == u"php" || suffix == u"html" || suffix == u"htm" || suffix == u"tpl";
}

QString encodingName(Encoding encoding)
{
    return charsetName(encoding, true);
}

QString actionText(Action action)
{
    switch (action) {
    case Action::Convert:
        return u"转换"_s;
    case Action::AlreadyInTarget:
        return u"已是目标编码，原样保留"_s;
    case Action::AsciiOnly:
        return u"纯 ASCII，无需转换"_s;
    case Action::SkipBinary:
        return u"二进制，跳过"_s;
    case Action::Blocked:
        return u"受阻"_s;
    }
    return {};
}

FileVerdict examineFile(QByteArrayView bytes, const QString &fileName, const ConversionSettings &settings,
                        const FileOptions &options,
                        const std::function<bool(const QString &reference)> &convertedTogether, const Codec &codec)
{
    FileVerdict verdict;
    // Decided by name before any byte is read, so detection never runs on these files.
    if (isBinaryName(fileName)) {
        verdict.kind = SourceKind::Binary;
        verdict.reason = DetectionReason::BinaryName;
        verdict.action = Action::SkipBinary;
        return verdict;
    }
    DetectedText detected = detectText(bytes, codec);
    // A forced source replaces only a real text reading. ASCII reads the same in every encoding,
    // and a binary file stays skipped.
    if (settings.forcedSource && detected.kind != SourceKind::Binary && detected.kind != SourceKind::Ascii)
        detected = decodeAs(bytes, *settings.forcedSource, codec);
    // Settled only when the options give an answer. A UTF-8 answer keeps the text, since an
    // ambiguous text is already the UTF-8 reading. Without an answer the verdict stays ambiguous.
    if (detected.ambiguous && options.ambiguousAs) {
        if (*options.ambiguousAs != Encoding::Utf8)
            settleAmbiguityAsGbk(detected, bytes, codec);
        detected.ambiguous = false;
        detected.reason = options.ambiguityDecidedBy;
    }
    verdict.kind = detected.kind;
    verdict.reason = detected.reason;
    verdict.ambiguous = detected.ambiguous;
    switch (detected.kind) {
    case SourceKind::Binary:
        verdict.action = Action::SkipBinary;
        return verdict;
    case SourceKind::Mixed:
    case SourceKind::Invalid:
        verdict.action = Action::Blocked;
        verdict.problems.append({detected.problemAt, detected.problem, true});
        return verdict;
    default:
        break;
    }

    // Position {0, 0} marks a note about the whole file; it warns but does not block.
    if (detected.reason == DetectionReason::NoMajority)
        verdict.problems.append({{0, 0}, u"读作 UTF-8 与 GBK 都有效，没有依据判定：按 UTF-8；不对时请指定源编码"_s, false});
    QString text = std::move(detected.text);
    const bool page = isPageName(fileName);
    // Taken from the text before any repair or rewrite.
    verdict.charsetReferences = charsetReferences(text);
    bool repaired = false;
    // Only a UTF-8 reading can hold double-converted stretches. Unrepaired stretches are listed up
    // to kMostListed, by positions in the unchanged text.
    if (detected.kind == SourceKind::Utf8) {
        const QList<DoubleConverted> found = findDoubleConverted(text, codec);
        verdict.offersRepair = !found.isEmpty();
        if (!found.isEmpty() && options.repairDoubleConverted) {
            text = repairDoubleConverted(text, found);
            repaired = true;
        } else {
            for (qsizetype k = 0; k < std::min(found.size(), kMostListed); ++k) {
                verdict.problems.append({positionInText(text, found[k].start),
                                         u"看似双重转换：%1 原为 %2"_s.arg(text.sliced(found[k].start, found[k].length), found[k].original),
                                         false});
            }
        }
    }
    const bool hadUtf8Bom = detected.kind == SourceKind::Utf8 && detected.bomLength > 0;
    // Only pages get this check; the warning is dropped once the user has chosen removal.
    if (hadUtf8Bom && page) {
        verdict.offersBomRemoval = true;
        if (!options.removeBom)
            verdict.problems.append({{1, 1}, u"文件开头有 UTF-8 BOM：PHP 会在页面最前输出它"_s, false});
    }

    // Already in the target: the bytes stay as they are unless the user asked
    // for a repair or for the BOM to go.
    if (sameEncodingFamily(detected.kind, settings.target)) {
        // The file stays in its own encoding, e.g. a GBK file with a GB18030 target is written as
        // GBK.
        verdict.writtenAs = encodingOf(detected.kind);
        const bool dropBom = hadUtf8Bom && page && options.removeBom;
        // A script it loads may change encoding in this run: its charset
        // attribute goes with it.
        const bool reloads = !verdict.charsetReferences.isEmpty() && convertedTogether
                          && rewriteLoadingCharsets(text, verdict.writtenAs, convertedTogether) > 0;
        // Nothing changed, so no output is built. The charset check compares only UTF-8 against
        // not-UTF-8, so a GBK declaration in a GB18030 file is not flagged.
        if (!repaired && !dropBom && !reloads) {
            verdict.action = Action::AlreadyInTarget;
            if (const auto declared = declaredEncoding(text);
                declared && (*declared == Encoding::Utf8) != (verdict.writtenAs == Encoding::Utf8))
                verdict.problems.append({{0, 0}, u"声明的 charset 与文件编码不符"_s, false});
            return verdict;
        }
        const EncodeResult encoded = codec.encode(verdict.writtenAs, text);
        // A BOM that was there and is not dropped is written back.
        verdict.output = (detected.bomLength > 0 && !dropBom) ? kUtf8Bom.toByteArray() + encoded.bytes : encoded.bytes;
        verdict.action = Action::Convert;
        return verdict;
    }

    // Characters the target lacks block the file, unless the user lets
    // them become references in HTML text or lets GB18030 hold them.
    verdict.writtenAs = settings.target;
    EncodeResult encoded;
    // encoded keeps the whole-text result, which is reused below when the text does not change.
    QList<qsizetype> unmappable = unmappableCharacters(text, settings.target, codec, &encoded);
    if (!unmappable.isEmpty()) {
        verdict.offersGb18030 = settings.target == Encoding::Gbk;
        QList<qsizetype> referable;
        // References are allowed only in page text outside PHP code, template tags, scripts and
        // styles, where &#NNN; is read as the character.
        if (page) {
            const QList<TemplateRegion> regions = templateRegions(text);
            for (const qsizetype index : unmappable) {
                if (!insideRegion(regions, index, {TemplateRegion::PhpCode, TemplateRegion::TemplateTag,
                                                   TemplateRegion::Script, TemplateRegion::Style}))
                    referable.append(index);
            }
        }
        verdict.offersNumericReferences = !referable.isEmpty();
        QList<qsizetype> remaining = unmappable;
        // References are taken out first; GB18030 then covers whatever is left, and in that case
        // the references are not applied below, since GB18030 holds every character.
        if (options.numericReferences && !referable.isEmpty()) {
            remaining.removeIf([&](qsizetype index) { return referable.contains(index); });
        }
        if (!remaining.isEmpty() && options.gb18030Instead && settings.target == Encoding::Gbk) {
            verdict.writtenAs = Encoding::Gb18030;
            remaining.clear();
        }
        // Example: 130 remaining give 100 positioned lines and one line for the other 30.
        if (!remaining.isEmpty()) {
            verdict.action = Action::Blocked;
            for (qsizetype k = 0; k < std::min(remaining.size(), kMostListed); ++k) {
                verdict.problems.append({positionInText(text, remaining[k]),
                                         u"%1 无法写成 %2"_s.arg(describeCharacter(text, remaining[k]), encodingName(settings.target)),
                                         true});
            }
            if (remaining.size() > kMostListed)
                verdict.problems.append({{0, 0}, u"另有 %1 个字符无法写成 %2"_s.arg(remaining.size() - kMostListed).arg(encodingName(settings.target)), true});
            return verdict;
        }
        if (options.numericReferences && !referable.isEmpty() && verdict.writtenAs == settings.target)
            text = withNumericReferences(text, referable);
    }

    const bool referenced = options.numericReferences && !unmappable.isEmpty();
    // Rewrites the declarations in text to name writtenAs and returns how many it changed.
    const int declarations = rewriteCharsetDeclarations(text, verdict.writtenAs, convertedTogether);
    // ASCII with no declaration to change is left alone: its bytes are already valid in the
    // target.
    if (detected.kind == SourceKind::Ascii && declarations == 0) {
        verdict.action = Action::AsciiOnly;
        return verdict;
    }
    // The text as checked above is usually the text to write.
    if (declarations > 0 || referenced || !encoded.ok || verdict.writtenAs != settings.target)
        encoded = codec.encode(verdict.writtenAs, text);
    if (!encoded.ok) {
        // Only an unpaired surrogate from a UTF-16 file gets here.
        verdict.action = Action::Blocked;
        verdict.problems.append({positionInText(text, encoded.unmappableIndex), u"无法编码的字符"_s, true});
        return verdict;
    }
    // The syntax-byte check runs only for GBK-family output.
    if (verdict.writtenAs != Encoding::Utf8)
        flagSyntaxBytes(text, encoded.bytes, verdict.writtenAs, codec, verdict.problems);
    const bool hadBom = detected.bomLength > 0;
    // Never written to a page; otherwise a BOM that was there stays unless removeBom is set, and a
    // file without one gets one only with writeBom. Example: a .js file with a BOM and removeBom
    // off keeps it.
    const bool bomOut = verdict.writtenAs == Encoding::Utf8 && !page && (hadBom ? !options.removeBom : options.writeBom);
    verdict.output = bomOut ? kUtf8Bom.toByteArray() + encoded.bytes : std::move(encoded.bytes);
    // Output equal to the input counts as AlreadyInTarget even though the bytes are set.
    verdict.action = verdict.output == bytes ? Action::AlreadyInTarget : Action::Convert;
    return verdict;
}

} // namespace tessavel::converter
