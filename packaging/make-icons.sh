#!/bin/sh
# Draws the desktop icon for the hicolor theme: the blue tile with the orange
# brace pair that the window icon in resources/ shows, at every size a
# desktop asks for. Run by hand when the art changes; the PNGs are committed
# so that a build needs no ImageMagick. icons/tessavel.svg is the same
# picture drawn as paths, so that it needs no font to render.
set -eu
cd "$(dirname "$0")/icons"
font=$(fc-match -f '%{file}' 'Noto Sans CJK SC:bold')

for size in 16 24 32 48 64 128 256; do
    # The window icon's 3-pixel corners at 16 and 24, an eighth of a side above.
    radius=$((size / 8 > 3 ? size / 8 : 3))
    convert -size ${size}x${size} xc:none \
        -fill '#1f5fa8' -draw "roundrectangle 0,0 $((size-1)),$((size-1)) $radius,$radius" \
        -fill '#ff9a1f' -font "$font" -pointsize $((size*3/4)) -gravity center \
        -annotate +0+0 '{}' -strip PNG32:tessavel-$size.png
done

# The Windows icon: every size in one .ico for the program file, the
# Start-menu entry and the installer.
convert tessavel-16.png tessavel-24.png tessavel-32.png tessavel-48.png \
    tessavel-64.png tessavel-128.png tessavel-256.png ../windows/tessavel.ico
