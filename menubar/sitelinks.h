#pragma once

#include "maker.h"
#include "weblinks.h"

// The seven places the menus and the link buttons of page 1 open. The
// maker's own addresses are built on its host, so that they move with it.
namespace tessavel::menubar::links {

// A tutorial site about PhpCMS, run by another party.
inline constexpr WebLink kTutorials{u"www.jianzhanjiaocheng.net", u"/html/PHPCMS/"};
// A template download site; the picture 图片框6 of the About window is its logo.
inline constexpr WebLink kTemplates{u"www.cmsmobanku.net", {}};
// The maker's community forum.
inline constexpr WebLink kCommunity{maker::kHost, u"/bbs"};
// The online help manual of PhpCMS.
inline constexpr WebLink kManual{u"www.phpcmsshouce.net", {}};
// The official web site of PhpCMS.
inline constexpr WebLink kOfficialSite{u"www.phpcmsv9.net", {}};
// The maker's web site, where new versions are offered.
inline constexpr WebLink kUpgrade{maker::kHost, {}};
// The contact page of the maker's company site ("[BUG反馈]").
inline constexpr WebLink kBugReport{maker::kHost, u"/html/contact/"};

} // namespace tessavel::menubar::links
