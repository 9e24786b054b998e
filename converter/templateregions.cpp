/*
 * Finds, in one left-to-right pass, the spans of a template that are PHP code, quoted strings
 * inside that code, script and style bodies, and template-engine tags, each as a half-open [start,
 * end) range of UTF-16 indexes. templateRegions drives the pass and hands each PHP block to
 * phpStringsIn to collect its strings. Once the list is built, insideRegion answers lookups by
 * scanning all of it.
 */
#include "templateregions.h"

#include <QString>

namespace tessavel::converter {

namespace {

bool startsAt(QStringView text, qsizetype at, QStringView what)
{
    // The match ignores case, so "{IF " or "<SCRIPT" count the same as their lowercase forms.
    return text.sliced(at).startsWith(what, Qt::CaseInsensitive);
}

// What may follow '{' for the template engine to read a tag.
bool opensTemplateTag(QStringView text, qsizetype at)
{
    static const QStringView kStarts[] = {u"{$", u"{/", u"{pc:", u"{if ", u"{elseif ", u"{else}", u"{loop ",
                                          u"{template ", u"{php ", u"{L(", u"{CHARSET}", u"{APP_PATH}",
                                          u"{JS_PATH}", u"{CSS_PATH}", u"{IMG_PATH}", u"{SITE_", u"{date(",
                                          u"{str_cut(", u"{url(", u"{thumb("};
    for (QStringView start : kStarts) {
        if (startsAt(text, at, start))
            return true;
    }
    return false;
}

qsizetype phpStringsIn(QStringView text, qsizetype start, qsizetype end, QList<TemplateRegion> &regions)
{
    for (qsizetype i = start; i < end; ++i) {
        const QChar c = text[i];
        if (c != u'\'' && c != u'"')
            continue;
        const qsizetype open = i;
        // Walks from the opening quote to the next quote of the same kind, with a backslash
        // skipping the character after it. For 'a\'b' starting at 0, the loop stops at index 5 and
        // the string is 0..6. An unclosed string runs to end.
        for (++i; i < end && text[i] != c; ++i) {
            if (text[i] == u'\\')
                ++i;
        }
        regions.append({TemplateRegion::PhpString, open, std::min(i + 1, end)});
    }
    return end;
}

} // namespace

QList<TemplateRegion> templateRegions(QStringView text)
{
    QList<TemplateRegion> regions;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'<' && (startsAt(text, i, u"<?php") || startsAt(text, i, u"<?="))) {
            qsizetype end = text.indexOf(u"?>", i + 2);
            // An unclosed PHP block runs to the end of the text.
            end = end < 0 ? n : end + 2;
            regions.append({TemplateRegion::PhpCode, i, end});
            // Strings are searched only between the "<?" and the "?>", so the closing marker is
            // never taken as part of a string.
            phpStringsIn(text, i + 2, end - 2 > i ? end - 2 : end, regions);
            // One less than end, because the loop's ++i then lands on the first character after
            // the block.
            i = end - 1;
        } else if (c == u'<' && (startsAt(text, i, u"<script") || startsAt(text, i, u"<style"))) {
            const bool script = startsAt(text, i, u"<script");
            const qsizetype close = text.indexOf(script ? u"</script" : u"</style", i, Qt::CaseInsensitive);
            // The region stops before "</script" or "</style", so the closing tag stays plain
            // text; no branch matches "</", and the scan moves past it.
            const qsizetype end = close < 0 ? n : close;
            regions.append({script ? TemplateRegion::Script : TemplateRegion::Style, i, end});
            // Template tags inside scripts still matter: the engine reads them first.
            for (qsizetype k = i; k < end; ++k) {
                if (text[k] == u'{' && opensTemplateTag(text, k)) {
                    const qsizetype close = text.indexOf(u'}', k);
                    const qsizetype lineEnd = text.indexOf(u'\n', k);
                    if (close >= 0 && (lineEnd < 0 || close < lineEnd)) {
                        regions.append({TemplateRegion::TemplateTag, k, close + 1});
                        k = close;
                    }
                }
            }
            i = end - 1;
        } else if (c == u'{' && opensTemplateTag(text, i)) {
            const qsizetype close = text.indexOf(u'}', i);
            const qsizetype lineEnd = text.indexOf(u'\n', i);
            // A tag must close on its own line. A '{' with no '}' before the next line feed, as in
            // JavaScript, is not a tag, and the scan goes on from the next character. For
            // "{$title}" at 0, the region is 0..8.
            if (close >= 0 && (lineEnd < 0 || close < lineEnd)) {
                regions.append({TemplateRegion::TemplateTag, i, close + 1});
                i = close;
            }
        }
    }
    return regions;
}

bool insideRegion(const QList<TemplateRegion> &regions, qsizetype index,
                  std::initializer_list<TemplateRegion::Kind> kinds)
{
    for (const TemplateRegion &region : regions) {
        if (region.start > index)
            continue;
        // Every region is checked, so an index inside a PhpString also reports as inside when only
        // PhpCode is asked for.
        if (index < region.end && std::find(kinds.begin(), kinds.end(), region.kind) != kinds.end())
            return true;
    }
    return false;
}

} // namespace tessavel::converter
