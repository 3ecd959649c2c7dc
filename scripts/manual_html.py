#!/usr/bin/python3
"""Makes the help pages the program opens from README.ja.md: manual.html (all of it) and
play.html (its section 遊び方, for a first start). Images the text shows are copied beside them.

    manual_html.py README.ja.md OUT_DIRECTORY
"""
import pathlib
import re
import shutil
import sys

import markdown

PLAY_HEADING = "## 遊び方"

PAGE = """<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>{title}</title>
<style>
body {{ font-family: "IPAPMincho", "IPAMincho", "Noto Serif CJK JP", serif; max-width: 46em;
       margin: 2em auto; padding: 0 1em; line-height: 1.7; color: #202020; background: #fffff4; }}
h1, h2, h3 {{ font-family: "IPAPGothic", "IPAGothic", "Noto Sans CJK JP", sans-serif; color: #400000; }}
h1 {{ border-bottom: 3px solid #c00000; }}
code, pre {{ font-family: "IPAGothic", monospace; background: #f0f0e0; }}
pre {{ padding: 0.6em; overflow-x: auto; }}
img {{ max-width: 100%; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""


def section(text, heading):
    """The part of text from heading to the next heading of the same level."""
    start = text.index(heading + "\n")
    rest = text[start + len(heading) + 1:]
    end = re.search(r"^## ", rest, re.MULTILINE)
    return heading.replace("## ", "# ") + "\n" + (rest[:end.start()] if end else rest)


def write_page(source, out, name, title):
    body = markdown.markdown(source, extensions=["fenced_code", "tables"])
    (out / name).write_text(PAGE.format(title=title, body=body), encoding="utf-8")


def main():
    readme = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    text = readme.read_text(encoding="utf-8")
    for image in re.findall(r"!\[[^\]]*\]\(([^)]+)\)", text):
        target = out / image
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(readme.parent / image, target)
    write_page(text, out, "manual.html", "Norrel マニュアル")
    write_page(section(text, PLAY_HEADING), out, "play.html", "Norrel 遊び方")


if __name__ == "__main__":
    main()
