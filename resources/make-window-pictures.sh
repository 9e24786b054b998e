#!/bin/sh
# Draws the pictures of the About window that are not the maker's own: the
# logo of the template download site that the "PHPCMS资源" menu opens. Run
# by hand when the art changes; the PNG is committed so that a build needs
# no ImageMagick.
set -eu
cd "$(dirname "$0")"
font=$(fc-match -f '%{file}' 'Noto Sans CJK SC:bold')

# Resource site logo, 139x69: a teal tile with a stack of template pages
# on the left, the site's name and address on the right.
convert -size 139x69 xc:'#ffffff' \
    -fill '#0f7c86' -draw 'roundrectangle 0,0 138,68 6,6' \
    -fill '#ffffff' -draw 'rectangle 10,16 34,50' \
    -fill '#cfeef0' -draw 'rectangle 14,12 38,46' \
    -fill '#ffffff' -draw 'rectangle 18,8 42,42' \
    -fill '#0f7c86' -draw 'rectangle 21,13 39,16' -draw 'rectangle 21,20 39,22' \
    -draw 'rectangle 21,26 33,28' -draw 'rectangle 21,32 36,34' \
    -font "$font" -fill '#ffffff' -pointsize 15 -gravity northwest -annotate +47+10 'CMS模板库' \
    -fill '#ffb347' -draw 'rectangle 47,36 122,38' \
    -fill '#e6f6f7' -pointsize 9 -annotate +47+43 'cmsmobanku.net' \
    -define png:bit-depth=8 resource-site-logo.png
