#!/bin/sh
# Draws the title cards of the first three video lessons, shown on the
# "视频教程" page. Run by hand when the art changes; the JPEGs are committed
# so that a build needs no ImageMagick.
#
# Each card is 200x150, a progressive JPEG (JFIF, 96 dpi, three colour
# components): the lesson's number and title, a short paragraph about the
# lesson, the program's brace mark and the maker's web address.
set -eu
cd "$(dirname "$0")"

regular='Noto-Sans-CJK-SC'
bold='Noto-Sans-CJK-SC-Bold'
# The address on the cards is the one the program shows everywhere else.
host=$(sed -n 's/.*kHost = u"\(.*\)";.*/\1/p' ../app/maker.h)
[ -n "$host" ] || { echo "make-tutorial-cards: no kHost in app/maker.h" >&2; exit 1; }

# card <lesson number> <title> <paragraph> <output file>
# The paragraph is broken by hand (ImageMagick reads "\n" as a line break):
# a CJK line may break anywhere, which caption: does not know.
card() {
    convert -size 200x150 gradient:'#2a6dbb'-'#0c2a4f' \
        -fill '#ff9a1f' -draw 'roundrectangle 8,8 63,29 4,4' \
        -font "$bold" -pointsize 13 -fill white \
        -gravity northwest -annotate +14+9 "第$1课" \
        -font "$regular" -pointsize 9 -fill '#cfe0f5' -annotate +72+13 'PhpCMS V9 视频教程' \
        -font "$bold" -pointsize 14 -fill white -annotate +8+36 "$2" \
        -fill '#ff9a1f' -draw 'rectangle 8,59 40,60' \
        -font "$regular" -pointsize 10 -interline-spacing 3 -fill '#dbe7f5' \
        -annotate +8+67 "$3" -interline-spacing 0 \
        -fill '#081d38' -draw 'rectangle 0,126 199,149' \
        -fill '#1f5fa8' -draw 'roundrectangle 8,130 23,145 3,3' \
        -font "$bold" -pointsize 12 -fill '#ff9a1f' -annotate +9+128 '{}' \
        -font "$regular" -pointsize 10 -fill '#cfe0f5' -annotate +30+130 "$host" \
        -strip -type TrueColor -units PixelsPerInch -density 96 \
        -sampling-factor 2x2 -quality 88 -interlace Plane \
        "$4"
    # The cards are JFIF 1.02 files. libjpeg stamps 1.01, and 1.02 adds
    # nothing that these files use, so only the minor version byte changes.
    printf '\002' | dd of="$4" bs=1 seek=12 conv=notrunc status=none
}

card 1 'PhpCMS入门与PHP环境搭建' \
    '认识PhpCMS V9的功能与目录结构，\n在本机搭建PHP与MySQL运行环境，\n完成安装和后台的初步设置。' \
    tutorial-1.jpg
card 2 'PhpCMS模板标签及调用方法' \
    '讲解pc标签、loop循环、get标签和\n常用模板函数，演示在首页、列表页\n与内容页调用栏目和文章。' \
    tutorial-2.jpg
card 3 '网页设计与图像软件基础' \
    '从草图到效果图：版式、配色与文字\n排版，图像处理软件的图层、选区、\n切片等基本操作。' \
    tutorial-3.jpg
