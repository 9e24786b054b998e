// libFuzzer entry: the fuzzer's bytes as text a user typed into the
// generators' boxes, and as editor text that "复制" hands out.

#include "fuzzinput.h"
#include "linebreakshape.h"
#include "referencejoins.h"

#include "filterrulebuilder.h"
#include "linebreaks.h"
#include "pagedlistgenerator.h"
#include "textencoding.h"

#include <QStringDecoder>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace tessavel;

namespace {

std::u16string u16(QStringView text)
{
    return std::u16string(text.utf16(), std::size_t(text.size()));
}

void dumpUnits(const char *label, std::u16string_view text)
{
    std::fprintf(stderr, "%s (%zu units):", label, text.size());
    for (std::size_t i = 0; i < text.size() && i < 200; ++i)
        std::fprintf(stderr, " %04x", unsigned(text[i]));
    std::fprintf(stderr, text.size() > 200 ? " ...\n" : "\n");
}

// Any mismatch is a finding: print both sides and abort, so that libFuzzer
// keeps the input as a crash artifact.
void expectEqual(const char *what, std::u16string_view actual, std::u16string_view expected)
{
    if (actual == expected)
        return;
    std::fprintf(stderr, "MISMATCH: %s\n", what);
    dumpUnits("  actual  ", actual);
    dumpUnits("  expected", expected);
    std::abort();
}

void expectTrue(const char *what, bool condition)
{
    if (condition)
        return;
    std::fprintf(stderr, "FAILED: %s\n", what);
    std::abort();
}

void checkGenerators(const fuzz::TypedText &typed)
{
    const std::u16string n = u16(typed.first);
    const std::u16string m = u16(typed.second);

    const QStringList fragments = catalogue::generatePagedList(typed.first, typed.second);
    const std::vector<std::u16string> expected = fuzz::referencePagedList(n, m);
    expectTrue("generatePagedList yields seven fragments", fragments.size() == qsizetype(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectEqual("generatePagedList fragment", u16(fragments[qsizetype(i)]), expected[i]);

    for (const std::u16string &tag : {n, m}) {
        expectEqual("pairedTagRule", u16(collection::pairedTagRule(tag)),
                    fuzz::referencePairedTagRule(tag));
        expectEqual("singleTagRule", u16(collection::singleTagRule(tag)),
                    fuzz::referenceSingleTagRule(tag));
    }
}

// What the GB18030 bytes of a text decode back to. Valid text comes back
// whole; an unpaired surrogate, which has no bytes, comes back as '?', as
// in the Unicode flavour.
std::u16string expectedGb18030RoundTrip(std::u16string_view text)
{
    const auto isHigh = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto isLow = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i];
        if (isHigh(ch) && i + 1 < text.size() && isLow(text[i + 1])) {
            out += ch;
            out += text[++i];
        } else if (isHigh(ch) || isLow(ch)) {
            out += u'?';
        } else {
            out += ch;
        }
    }
    return out;
}

void checkGb18030(QStringView text)
{
    const QByteArray bytes = encodeGb18030(text);
    // Stateless, so that bytes cut off inside a character count as an error
    // instead of waiting for more input. Opening the converter by name is
    // slow, so one is kept and its error count reset for each text.
    static QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    expectTrue("GB18030 decoder available", decoder.isValid());
    decoder.resetState();
    const QString decoded = decoder.decode(bytes);
    expectTrue("GB18030 bytes decode without error", !decoder.hasError());
    expectEqual(text.isValidUtf16() ? "GB18030 round trip of valid text"
                                    : "GB18030 round trip with unpaired surrogates",
                u16(decoded), expectedGb18030RoundTrip(u16(text)));
}

// The document's raw text: QTextCursor::insertText splits blocks at each
// '\n', and toRawText marks block ends with U+2029.
std::u16string asDocumentRawText(QStringView editorText)
{
    std::u16string raw = u16(editorText);
    for (char16_t &ch : raw)
        if (ch == u'\n')
            ch = u'\u2029';
    return raw;
}

void checkLineBreaks(QStringView typed)
{
    const QString inEditor = toEditorLineBreaks(typed);
    expectTrue("no CR inside the editor", !inEditor.contains(u'\r'));

    const std::u16string raw = asDocumentRawText(inEditor);
    const QString copied = rawDocumentTextToCrLf(QStringView(raw.data(), qsizetype(raw.size())));
    expectTrue("copied text has CR LF breaks only", fuzz::breaksAreCrLfOnly(u16(copied)));
    expectEqual("only the shape of line breaks changes", fuzz::withPlainBreaks(u16(copied)),
                fuzz::withPlainBreaks(u16(typed)));
    // The editor's '\n' itself, before it becomes a block end, is a break too.
    expectEqual("'\\n' and U+2029 both become CR LF", u16(rawDocumentTextToCrLf(inEditor)), u16(copied));
    // What was copied, inserted again and copied again, is the same text.
    expectEqual("copy of a copy", u16(rawDocumentTextToCrLf(toEditorLineBreaks(copied))), u16(copied));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    for (const fuzz::TypedText &typed : fuzz::readTypedText(data, size)) {
        checkGenerators(typed);
        checkGb18030(typed.whole);
        checkGb18030(typed.first); // a box cut may leave half a pair at an end
        checkLineBreaks(typed.whole);
    }
    return 0;
}
