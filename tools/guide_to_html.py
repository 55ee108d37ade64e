#!/usr/bin/env python3
"""Renders a guide of docs/ from Markdown to one HTML page that reads offline.

Usage: guide_to_html.py GUIDE.md LANGUAGE OUTPUT.html

The guides use a small part of Markdown: headings, paragraphs, lists, tables, code blocks
indented by four spaces, `code`, **bold**, links and pictures. Links to web pages and to places
in the page and the other language's guide stay links; a link to another file of the sources, which the installed guide does
not have beside it, keeps its words only. Pictures are named as they are, so they are installed
beside the page.
"""
import html
import re
import sys

INLINE = re.compile(r"`([^`]+)`|!\[([^\]]*)\]\(([^)]+)\)|\[([^\]]+)\]\(([^)]+)\)|\*\*(.+?)\*\*")


def anchor(title):
    """The place of a heading, as GitHub names it: lower case, spaces as hyphens."""
    words = re.sub(r"[^\w\- ]", "", title.lower(), flags=re.UNICODE)
    return words.replace(" ", "-")


def inline(text):
    out, at = [], 0
    for match in INLINE.finditer(text):
        out.append(html.escape(text[at:match.start()]))
        code, alt, picture, words, target, bold = match.groups()
        if code is not None:
            out.append("<code>%s</code>" % html.escape(code))
        elif picture is not None:
            out.append('<img src="%s" alt="%s">' % (html.escape(picture), html.escape(alt)))
        elif words is not None:
            if target.startswith(("http://", "https://", "#")) or target.startswith("user-guide"):
                # The other language's guide is the page installed beside this one.
                target = re.sub(r"^user-guide\.ja\.md", "user-guide.ja.html", target)
                target = re.sub(r"^user-guide\.md", "user-guide.en.html", target)
                out.append('<a href="%s">%s</a>' % (html.escape(target), inline(words)))
            else:
                out.append(inline(words))
        else:
            out.append("<strong>%s</strong>" % inline(bold))
        at = match.end()
    out.append(html.escape(text[at:]))
    return "".join(out)


def cells(row):
    row = row.strip().strip("|")
    return [c.strip().replace("\\|", "|") for c in re.split(r"(?<!\\)\|", row)]


def render(lines):
    out, i = [], 0
    while i < len(lines):
        line = lines[i]
        if not line.strip():
            i += 1
        elif line.startswith("#"):
            level = len(line) - len(line.lstrip("#"))
            title = line[level:].strip()
            out.append('<h%d id="%s">%s</h%d>' % (level, anchor(title), inline(title), level))
            i += 1
        elif line.startswith("    "):
            block = []
            while i < len(lines) and (lines[i].startswith("    ") or not lines[i].strip()):
                block.append(lines[i][4:])
                i += 1
            out.append("<pre>%s</pre>" % html.escape("\n".join(block).strip("\n")))
        elif line.startswith("|"):
            rows = []
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            out.append("<table>")
            out.append("<tr>%s</tr>" % "".join("<th>%s</th>" % inline(c) for c in rows[0]))
            for row in rows[2:]:
                out.append("<tr>%s</tr>" % "".join("<td>%s</td>" % inline(c) for c in row))
            out.append("</table>")
        elif re.match(r"[-*] ", line):
            items = []
            while i < len(lines) and lines[i].strip():
                if re.match(r"[-*] ", lines[i]):
                    items.append(lines[i][2:].strip())
                else:
                    items[-1] += " " + lines[i].strip()
                i += 1
            out.append("<ul>%s</ul>" % "".join("<li>%s</li>" % inline(item) for item in items))
        else:
            paragraph = []
            while (i < len(lines) and lines[i].strip() and not lines[i].startswith(("#", "|"))
                   and not re.match(r"[-*] ", lines[i])):
                paragraph.append(lines[i].strip())
                i += 1
            out.append("<p>%s</p>" % inline(" ".join(paragraph)))
    return "\n".join(out)


STYLE = """body { font-family: sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em;
  line-height: 1.5; color: #1f2a36; }
img { max-width: 100%; }
table { border-collapse: collapse; }
th, td { border: 1px solid #9aa8b7; padding: 0.2em 0.5em; vertical-align: top; }
code, pre { background: #eef2f6; }
pre { padding: 0.5em; overflow-x: auto; }"""


def main():
    source, language, target = sys.argv[1:4]
    with open(source, encoding="utf-8") as guide:
        lines = guide.read().splitlines()
    title = lines[0].lstrip("#").strip() if lines else "Pelmora"
    page = ('<!DOCTYPE html>\n<html lang="%s">\n<head>\n<meta charset="utf-8">\n'
            "<title>%s</title>\n<style>\n%s\n</style>\n</head>\n<body>\n%s\n</body>\n</html>\n"
            % (language, html.escape(title), STYLE, render(lines)))
    with open(target, "w", encoding="utf-8") as output:
        output.write(page)


if __name__ == "__main__":
    main()
