// Characters a paste or a generator box can bring in that are neither
// letters nor template code: the editor keeps each of them, and "复制"
// hands each on, changing nothing but the shape of line breaks.

#include "outputeditor.h"
#include "textencoding.h"

#include <QStringDecoder>
#include <QTest>

using namespace tessavel;

namespace {

QString units(std::initializer_list<char16_t> codeUnits)
{
    return QString(reinterpret_cast<const QChar *>(codeUnits.begin()), qsizetype(codeUnits.size()));
}

} // namespace

class EditorCharactersTest : public QObject
{
    Q_OBJECT

private slots:
    void copiedAsInserted_data();
    void copiedAsInserted();
    void eightBitFlavourHasOneCharacterForEach_data();
    void eightBitFlavourHasOneCharacterForEach();
};

void EditorCharactersTest::copiedAsInserted_data()
{
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("copied");

    const auto same = [](const char *name, const QString &text) { QTest::newRow(name) << text << text; };
    same("NUL", units({u'a', 0, u'b'}));
    same("object replacement U+FFFC", units({u'a', 0xFFFC, u'b'}));
    same("noncharacter U+FFFF", units({u'a', 0xFFFF, u'b'}));
    same("byte order mark", units({0xFEFF, u'a'}));
    same("no-break space", units({u'a', 0xA0, u'b'}));
    same("vertical tab and form feed", units({u'a', 0x0B, u'b', 0x0C, u'c'}));
    same("unpaired high surrogate at the end", units({u'a', 0xD800}));
    same("unpaired low surrogate", units({u'a', 0xDC00, u'b'}));
    same("frame markers U+FDD0 U+FDD1", units({u'a', 0xFDD0, u'b', 0xFDD1, u'c'}));
    QTest::newRow("line separator") << units({u'a', 0x2028, u'b'}) << QStringLiteral("a\r\nb");
    QTest::newRow("paragraph separator") << units({u'a', 0x2029, u'b'}) << QStringLiteral("a\r\nb");
    QTest::newRow("LF CR is two breaks") << QStringLiteral("a\n\rb") << QStringLiteral("a\r\n\r\nb");
}

void EditorCharactersTest::copiedAsInserted()
{
    QFETCH(QString, inserted);
    QFETCH(QString, copied);

    OutputEditor editor;
    editor.insertAtCaret(inserted);
    QEXPECT_FAIL("frame markers U+FDD0 U+FDD1",
                 "the text document takes these two noncharacters as block ends", Continue);
    QCOMPARE(editor.crlfText(), copied);
}

void EditorCharactersTest::eightBitFlavourHasOneCharacterForEach_data()
{
    // What the 8-bit flavour cannot carry (an unpaired surrogate) still
    // takes one character's place, as in the Unicode flavour, so nothing
    // around it shifts or disappears.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("outside GBK") << QStringLiteral("a\U0001F600\u20ac") << QStringLiteral("a\U0001F600\u20ac");
    QTest::newRow("NUL") << units({u'a', 0, u'b'}) << units({u'a', 0, u'b'});
    QTest::newRow("unpaired low surrogate") << units({u'a', 0xDC00, u'b'}) << units({u'a', u'?', u'b'});
    QTest::newRow("unpaired high surrogate inside") << units({u'a', 0xD800, u'b'}) << units({u'a', u'?', u'b'});
    QTest::newRow("unpaired high surrogate at the end") << units({u'a', 0xD800}) << units({u'a', u'?'});
}

void EditorCharactersTest::eightBitFlavourHasOneCharacterForEach()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    // The Windows build's Qt has no GB18030 codec, and its clipboard no
    // 8-bit flavour to check.
    if (!Gb18030Encoder().isAvailable())
        QSKIP("no GB18030 codec in this Qt");

    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    QVERIFY(decoder.isValid());
    const QString actual = decoder.decode(encodeGb18030(text));
    QVERIFY(!decoder.hasError());
    QCOMPARE(actual, decoded);
}

QTEST_MAIN(EditorCharactersTest)
#include "tst_editorcharacters.moc"
