#pragma once

// Checks on constant page tables, shared by the table tests: no window
// needed.

#include "formdecl.h"
#include "snippet.h"
#include "gbkbytes.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <span>

namespace tessavel::testing {

// What the editor holds after the snippet went into an empty editor.
inline QString joinedSnippet(Snippet snippet)
{
    QString out;
    for (const Fragment fragment : snippet)
        out.append(fragment);
    return out;
}

inline const ControlDecl *findDecl(std::span<const ControlDecl> controls, QStringView formName)
{
    for (const ControlDecl &decl : controls) {
        if (decl.name == formName)
            return &decl;
    }
    return nullptr;
}

inline QStringList tagButtonNames(std::span<const ControlDecl> controls)
{
    QStringList names;
    for (const ControlDecl &decl : controls) {
        if (decl.kind == ControlKind::TagButton)
            names.append(decl.name.toString());
    }
    return names;
}

// A tag button's snippet has the stated shape: so many fragments, so many
// CR LFs in all, so many GBK bytes. Line breaks are CR LF pairs only and
// stand only at the end of a fragment.
inline void verifyTagButtonSnippet(std::span<const ControlDecl> controls, const QString &formName,
                                   int fragments, int lineBreaks, int gbkBytes)
{
    const ControlDecl *decl = findDecl(controls, formName);
    QVERIFY2(decl, qPrintable(formName));
    QCOMPARE(decl->kind, ControlKind::TagButton);
    QCOMPARE(qsizetype(decl->click.snippet.size()), qsizetype(fragments));
    for (const Fragment fragment : decl->click.snippet) {
        QVERIFY(!fragment.isEmpty());
        QStringView body = fragment;
        while (body.endsWith(u"\r\n"))
            body.chop(2);
        QVERIFY2(!body.contains(u'\r') && !body.contains(u'\n'), qPrintable(fragment.toString()));
    }
    const QString text = joinedSnippet(decl->click.snippet);
    QCOMPARE(text.count(u"\r\n"), qsizetype(lineBreaks));
    QCOMPARE(testing::gbkBytes(text).size(), qsizetype(gbkBytes));
}

} // namespace tessavel::testing
