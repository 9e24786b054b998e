#pragma once

#include <QList>
#include <QStringView>

namespace tessavel::converter {

// The parts of a template that are not plain HTML text. Inside them a
// character reference like &#169; would not be read as a character, and a
// GBK character whose second byte is \ { | or } can end a string or a tag.
struct TemplateRegion
{
    enum Kind {
        PhpCode,    // <?php ... ?>, strings included
        PhpString,  // a quoted string inside PHP code (also inside PhpCode)
        TemplateTag,// {$var}, {pc:...}, {if ...}, {/loop} and the like
        Script,     // <script>...</script>
        Style,      // <style>...</style>
    };
    Kind kind;
    qsizetype start;
    qsizetype end;
};

// Regions in text order; PhpString regions follow the PhpCode that holds them.
QList<TemplateRegion> templateRegions(QStringView text);

// Whether index lies inside any region of one of the kinds.
bool insideRegion(const QList<TemplateRegion> &regions, qsizetype index,
                  std::initializer_list<TemplateRegion::Kind> kinds);

} // namespace tessavel::converter
