#!/bin/sh
# Draws the program icon and the maker's logo. Run by hand when the art
# changes; the pictures are committed so that a build needs no ImageMagick.
set -eu
cd "$(dirname "$0")"
font=$(fc-match -f '%{file}' 'Noto Sans CJK SC:bold')

# Icon: a blue tile with an orange brace pair, the mark of template code.
for size in 16 24; do
    convert -size ${size}x${size} xc:none \
        -fill '#1f5fa8' -draw "roundrectangle 0,0 $((size-1)),$((size-1)) 3,3" \
        -fill '#ff9a1f' -font "$font" -pointsize $((size*3/4)) -gravity center \
        -annotate +0+0 '{}' -colors 256 PNG8:icon-$size.png
done

# Maker's logo, 155x79. Its box shows only the top-left 128x64, so the
# mark sits there and the rest is quiet background. Raw 8-bit RGB (PPM):
# it is on the first frame, and a PPM shows without a decoder.
convert -size 155x79 xc:'#f4f8fd' \
    -fill '#1f5fa8' -draw 'rectangle 0,0 127,3' -draw 'rectangle 0,60 127,63' \
    -font "$font" -pointsize 19 -fill '#1f5fa8' -gravity northwest -annotate +10+8 'Ombrecht' \
    -pointsize 11 -fill '#ff7a00' -annotate +14+36 '模板 · 代码 · 工具' \
    -depth 8 -type TrueColor maker-logo.ppm
