#pragma once

// The declarations of the pages "全局标签" and "内容标签", looked up the way
// the tests of both pages need them.

#include "contenttags.h"
#include "globaltags.h"
#include "snippetchecks.h"

#include <QString>

#include <array>

namespace tessavel::testing {

struct TagPage
{
    QStringView caption;
    std::span<const ControlDecl> controls;
};

inline const std::array<TagPage, 2> &globalAndContentPages()
{
    static const std::array<TagPage, 2> pages{{
        {u"全局标签", catalogue::globalTagsControls()},
        {u"内容标签", catalogue::contentTagsControls()},
    }};
    return pages;
}

// The declaration of formName on either page, or nullptr.
inline const ControlDecl *findDecl(QStringView formName)
{
    for (const TagPage &page : globalAndContentPages()) {
        if (const ControlDecl *decl = findDecl(page.controls, formName))
            return decl;
    }
    return nullptr;
}

inline bool insertsText(const ControlDecl &decl)
{
    return decl.kind == ControlKind::TagButton && !decl.click.snippet.empty();
}

} // namespace tessavel::testing
