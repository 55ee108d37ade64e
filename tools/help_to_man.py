#!/usr/bin/env python3
"""Writes a program's manual page from what its --help prints, so that the two never disagree.

Usage: tools/help_to_man.py PROGRAM LANGUAGE DATE VERSION SUMMARY OUTPUT.1.gz [SEE_ALSO...]
  e.g. tools/help_to_man.py build/bin/pelmora en 2026-12-17 "Pelmora 0.1" "a photo booth" \
         pelmora.1.gz pelmora-detect

LANGUAGE (en or ja) is the help asked for, through PELMORA_HELP_LANGUAGE; DATE is the page's date,
given rather than today's so that the same sources make the same page.

The help is read in the layout both Pelmora programs print:
  usage: NAME ...               the first line ("使い方:" in Japanese), then more indented
         NAME ...               usage lines: the synopsis
  Text ...                      the rest of the first block: the description
  (blank line)
  options:                      a block whose title ends with ":" and whose lines are options:
    -h, --help    text          the option's spellings and value, then its text, which may go
                  more text     on in the lines indented below it
  (blank line)
  Title: text ...               any later block: a section of its own, named by its title
  Title:                        or a section of items, as the options are (an environment
    NAME  text                  variable, a file, a key), each in bold with its text beside it
The page is in the help's language, gzipped as Debian wants it (best compression, no name or
time in the header, so that the build is reproducible).
"""
import gzip
import re
import subprocess
import sys

HEADINGS = {
    "usage": {"name": "NAME", "synopsis": "SYNOPSIS", "description": "DESCRIPTION",
              "see_also": "SEE ALSO", "manual": "User Commands"},
    "使い方": {"name": "名前", "synopsis": "書式", "description": "説明",
              "see_also": "関連項目", "manual": "ユーザーコマンド"},
}
OPTION_LINE = re.compile(r"^  (-\S.*?)(?:  +(\S.*))?$")
ITEM_LINE = re.compile(r"^  (\S.*?)(?:  +(\S.*))?$")
# Characters that do not begin a Japanese line (closing brackets and punctuation, the small kana,
# the long vowel mark) and those that do not end one (opening brackets): no break point goes
# before the first or after the second, so that no line of the page starts with "。" or "）".
NO_LINE_START = "。、，．・：；？！ー）」』】〕〉》ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ…,.:;!?)]}"
NO_LINE_END = "（「『【〔〈《([{"
# The first line of a titled block: a short title (a few words) and a colon, text after it or not.
TITLE = re.compile(r"^([A-Za-z][A-Za-z ]{0,30}|[^\x00-\x7f]{1,12}):(.*)$")


def text(words, breaks=True):
    """Words as roff text: escapes, and a break point after each wide character (not before one
    that does not begin a line, nor after one that does not end one), since roff breaks
    lines only at spaces and Japanese has none. The NAME line goes without break points: whatis
    and apropos read it as written."""
    words = words.replace("\\", "\\e").replace("-", "\\-")
    if breaks:
        words = "".join(
            c + "\\:" if ord(c) > 0x7f and c not in NO_LINE_END and following not in NO_LINE_START
            else c for c, following in zip(words, words[1:] + " "))
    return "\\&" + words if words[:1] in (".", "'") else words


def label(spellings):
    """An option's spellings in bold and its value's name in italics: "-h, --help", "--x PATH"."""
    parts = []
    for word in spellings.split(" "):
        name = word.rstrip(",")
        style = "B" if name.startswith("-") else "I"
        parts.append("\\f%s%s\\fR%s" % (style, text(name), "," if word.endswith(",") else ""))
    return " ".join(parts)


def joined(lines):
    """Lines of one paragraph as one: a space between them, except between two wide characters,
    where Japanese puts none."""
    result = ""
    for line in (l.strip() for l in lines):
        if not line:
            continue
        wide = result and ord(result[-1]) > 0x7f and ord(line[0]) > 0x7f
        result += ("" if wide or not result else " ") + line
    return result


def blocks(lines):
    block = []
    for line in lines:
        if line.strip():
            block.append(line)
        elif block:
            yield block
            block = []
    if block:
        yield block


def manual_page(help_text, date, version, summary, see_also):
    lines = help_text.rstrip("\n").split("\n")
    word, _, first_usage = lines[0].partition(":")
    headings = HEADINGS[word.strip().lower()]
    name = first_usage.split()[0]
    # man-db reads a page in man/ja as EUC-JP unless the page says otherwise.
    out = ["'\\\" -*- coding: UTF-8 -*-"]
    out += ['.TH %s 1 "%s" "%s" "%s"' % (name.upper(), date, text(version), headings["manual"]),
            ".ad l", ".nh"]
    out += [".SH " + headings["name"], "%s \\- %s" % (text(name, False), text(summary, False))]

    all_blocks = list(blocks(lines))
    first = all_blocks[0]
    usage = [first_usage.strip()]
    rest = first[1:]
    while rest and rest[0].startswith(" "):
        usage.append(rest.pop(0).strip())
    out.append(".SH " + headings["synopsis"])
    for i, line in enumerate(usage):
        command, _, arguments = line.partition(" ")
        if i > 0:
            out.append(".br")
        out += [".B " + text(command), text(arguments)]

    # The description: the rest of the first block and the untitled blocks after it; then a
    # section for each titled block.
    out.append(".SH " + headings["description"])
    paragraphs = [rest] if rest else []
    for block in all_blocks[1:]:
        title = TITLE.match(block[0])
        if not title:
            paragraphs.append(block)
            continue
        if paragraphs:
            out += [".PP\n".join(text(joined(p)) + "\n" for p in paragraphs).rstrip("\n")]
            paragraphs = []
        out.append(".SH " + text(title.group(1).strip().upper()))
        if title.group(2).strip() or len(block) < 2 or not ITEM_LINE.match(block[1]):
            paragraphs.append([title.group(2)] + block[1:])
            continue
        # One item per option (or name), its text joined from its line and the lines under it.
        items = []
        for line in block[1:]:
            match = ITEM_LINE.match(line)
            if match:
                items.append((match.group(1), [match.group(2) or ""]))
            else:
                items[-1][1].append(line)
        for name, lines_of_text in items:
            shown = label(name) if OPTION_LINE.match("  " + name) else '.B "%s"' % text(name)
            out += [".TP", shown, text(joined(lines_of_text))]
    if paragraphs:
        out += [".PP\n".join(text(joined(p)) + "\n" for p in paragraphs).rstrip("\n")]
    if see_also:
        out.append(".SH " + headings["see_also"])
        out.append(",\n".join("\\fB%s\\fR(1)" % text(other) for other in see_also))
    return "\n".join(out) + "\n"


def main(args):
    if len(args) < 6 or args[1] not in ("en", "ja"):
        sys.exit(__doc__)
    program, language, date, version, summary, output = args[:6]
    env = {"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin", "PELMORA_HELP_LANGUAGE": language}
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, env=env).stdout
    page = manual_page(help_text.decode(), date, version, summary, args[6:])
    with open(output, "wb") as raw:
        with gzip.GzipFile(filename="", mode="wb", fileobj=raw, compresslevel=9, mtime=0) as packed:
            packed.write(page.encode())


if __name__ == "__main__":
    main(sys.argv[1:])
