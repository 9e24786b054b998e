#!/usr/bin/env python3
"""Writes a template tree for the converter benchmark: GBK pages, UTF-8
scripts, ASCII style sheets and binary pictures, in folders of 100.

make-tree.py FOLDER FILES MEGABYTES
"""
import os
import random
import sys

folder, files, megabytes = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
average = megabytes * 1024 * 1024 // files
rng = random.Random(12)
hanzi = [chr(c) for c in range(0x4E00, 0x9FA5) if chr(c).encode('gbk', 'ignore')]
words = [''.join(rng.choice(hanzi) for _ in range(rng.randint(2, 6))) for _ in range(4000)]


def text_of(size):
    parts, length = [], 0
    while length < size:
        line = '<p class="t">' + '，'.join(rng.choice(words) for _ in range(8)) + '。</p>\r\n'
        parts.append(line)
        length += len(line.encode('gbk'))
    return ''.join(parts)


chunks = [text_of(average) for _ in range(64)]
for i in range(files):
    sub = os.path.join(folder, 'd%03d' % (i // 100))
    os.makedirs(sub, exist_ok=True)
    kind = i % 20
    chunk = chunks[i % len(chunks)]
    if kind < 11:
        body = ('<meta http-equiv="Content-Type" content="text/html; charset=gbk" />\r\n' + chunk).encode('gbk')
        name = 'p%d.html' % i
    elif kind < 15:
        body = ('var msg = "%s";\n' % chunk[:average // 3]).encode('utf-8')
        name = 's%d.js' % i
    elif kind < 18:
        body = (b'.c%d { color: #333; margin: 0 auto; }\n' % i) * (average // 40)
        name = 'c%d.css' % i
    else:
        body = b'\x89PNG\r\n\x1a\n\x00\x00' + rng.randbytes(average)
        name = 'i%d.png' % i
    with open(os.path.join(sub, name), 'wb') as out:
        out.write(body)
