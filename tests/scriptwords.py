#!/usr/bin/env python3
"""The page's scripts say nothing of their own: every sentence they show is
the C++'s, written into the page as data. Reads the scripts and fails, naming
file, line and literal, on

  - a string or template literal that holds a space and is neither a CSS
    selector nor one of the few literals ALLOWED below: a sentence, or a
    piece of one;
  - a key the scripts look a sentence up by (the literals among the first
    argument of word(), wordnodes() or hasword()) that the page's data does
    not have, and a sentence of the data that no literal of the scripts names
    (a key, or a key's stem followed by a count: times1 is times);
  - in the step script's modules, what the build's compaction of them
    (cmake/compactasset.cmake) cannot take: a comment after code on its line,
    a regular expression literal that holds a quote or a blank.

Usage: tests/scriptwords.py PARTS [SCRIPT...]
  PARTS     the built sorttrace-shellparts, which writes the page's data: the
            step script's (template.pagedata) and the web page's glue's
            (template.webwords)
  SCRIPT    the scripts to read; by default every src/pages/assets/*.js,
            which read template.pagedata, and src/web/page.js, which reads
            template.webwords
"""

import html.parser
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "src" / "pages" / "assets"
GLUE = ROOT / "src" / "web" / "page.js"

# The literals with a blank that are no words, each with its reason.
ALLOWED = {
    # The Space key as KeyboardEvent.key names it, and the separator of a
    # list of ids in aria-labelledby.
    " ": "a key's name and a separator",
    # The directive, which the step script's join writes for its modules.
    "use strict": "the directive that makes the glue strict",
}

# The elements a selector of the scripts may name bare (without a class,
# an id or an attribute beside it).
ELEMENTS = {
    "a", "body", "button", "details", "div", "form", "input", "label", "li", "main", "ol", "option", "p",
    "pre", "section", "select", "span", "summary", "table", "td", "template", "textarea", "th", "tr", "ul",
}

# After these tokens a slash begins a regular expression, elsewhere it divides.
REGEX_AFTER = set("([{,;:=!&|?+-*%<>~^}") | {
    "===", "!==", "==", "!=", "<=", ">=", "&&", "||", "??", "=>", "...", "",
    "return", "typeof", "case", "do", "else", "in", "of", "instanceof", "new", "void", "delete", "throw",
}


class Literal:
    def __init__(self, kind, text, line, own):
        self.kind = kind  # "string", "template" or "regex"
        self.text = text  # a template's text with each ${...} as x
        self.line = line
        self.own = own  # the literal's tokens, for a template: its expressions' too


def lex(source):
    """The script's tokens: (kind, text, line) with kind one of name, punct,
    string, template, regex, comment (with whether code stands before it on
    its line)."""
    tokens = []
    at = 0
    line = 1
    linestart = True  # nothing but blanks so far on this line
    previous = ""

    def push(kind, text, startline):
        nonlocal previous, linestart
        tokens.append((kind, text, startline))
        if kind != "comment":
            previous = text if kind in ("name", "punct") else "x"
            linestart = False

    while at < len(source):
        c = source[at]
        if c == "\n":
            line += 1
            linestart = True
            at += 1
        elif c in " \t\r":
            at += 1
        elif source.startswith("//", at):
            end = source.find("\n", at)
            end = len(source) if end < 0 else end
            tokens.append(("comment", "code before" if not linestart else "alone", line))
            at = end
        elif source.startswith("/*", at):
            end = source.index("*/", at) + 2
            tokens.append(("comment", "block", line))
            line += source.count("\n", at, end)
            at = end
        elif c in "'\"":
            end = at + 1
            while source[end] != c:
                if source[end] == "\n":
                    raise SyntaxError(f"line {line}: a string runs past its line")
                end += 2 if source[end] == "\\" else 1
            push("string", decode(source[at + 1:end]), line)
            at = end + 1
        elif c == "`":
            text, end, inner = template(source, at)
            push("template", text, line)
            tokens.extend(inner)
            line += source.count("\n", at, end)
            at = end
        elif c == "/" and previous in REGEX_AFTER:
            end = at + 1
            inclass = False
            while inclass or source[end] != "/":
                if source[end] == "\n":
                    raise SyntaxError(f"line {line}: a regular expression runs past its line")
                if source[end] == "\\":
                    end += 1
                elif source[end] == "[":
                    inclass = True
                elif source[end] == "]":
                    inclass = False
                end += 1
            end += 1
            while end < len(source) and source[end].isalpha():
                end += 1
            push("regex", source[at:end], line)
            at = end
        elif c.isalnum() or c in "_$":
            match = re.compile(r"[\w$]+").match(source, at)
            push("name", match.group(), line)
            at = match.end()
        else:
            match = re.compile(r"=>|===|!==|==|!=|<=|>=|&&|\|\||\?\?|\?\.|\.\.\.|\+\+|--|.").match(source, at)
            push("punct", match.group(), line)
            at = match.end()
    return tokens


def template(source, at):
    """A template literal at source[at]: its text with each ${...} as x, where
    it ends, and the tokens of its expressions."""
    text = ""
    inner = []
    end = at + 1
    while source[end] != "`":
        if source[end] == "\\":
            text += source[end:end + 2]
            end += 2
        elif source.startswith("${", end):
            depth = 1
            start = end + 2
            end = start
            while depth:
                if source[end] in "'\"`":
                    # A literal inside the expression: lexed with it below.
                    quote = source[end]
                    if quote == "`":
                        _, end, _ = template(source, end)
                        continue
                    end += 1
                    while source[end] != quote:
                        end += 2 if source[end] == "\\" else 1
                depth += {"{": 1, "}": -1}.get(source[end], 0)
                end += 1
            inner.extend(lex(source[start:end - 1]))
            text += "x"
        else:
            text += source[end]
            end += 1
    return decode(text), end + 1, inner


def decode(text):
    """A literal's text as the browser reads it: escapes made characters."""
    return re.sub(r"\\(u\{[0-9a-fA-F]+\}|u[0-9a-fA-F]{4}|x[0-9a-fA-F]{2}|.)", unescape, text)


def unescape(match):
    escape = match.group(1)
    if escape[0] in "ux" and len(escape) > 1:
        return chr(int(escape.strip("u{}x"), 16))
    return {"n": "\n", "t": "\t", "r": "\r"}.get(escape, escape)


def isselector(text):
    """Whether text is a CSS selector (or a list of them) whose every bare
    element is one the page has."""
    rest = re.sub(r"\[[^\]]*\]", "[]", text)
    rest = re.sub(r"\([^()]*\)", "()", rest)
    rest = re.sub(r"\([^()]*\)", "()", rest)
    parts = [part for part in re.split(r"\s*[\s,>+~]\s*", rest.strip()) if part]
    compound = re.compile(r"^(\*|[a-z][a-z0-9]*)?((\.|#)[\w-]+|\[\]|::?[\w-]+(\(\))?)*$")
    for part in parts:
        match = compound.match(part)
        if not match or part == "" or (match.group(1) and match.group(1) != "*" and match.group(1) not in ELEMENTS):
            return False
    return bool(parts)


class DataKeys(html.parser.HTMLParser):
    """The data- attributes of each template the page's data holds, by class."""

    def __init__(self):
        super().__init__()
        self.keys = {}

    def handle_starttag(self, tag, attributes):
        if tag == "template":
            names = dict(attributes).get("class", "")
            self.keys[names] = {name[5:] for name, _ in attributes if name.startswith("data-")}


def lookups(tokens):
    """The literals among the first argument of each word(), wordnodes() and
    hasword() call: the keys looked up, with their lines."""
    found = []
    for index, (kind, text, _) in enumerate(tokens):
        if kind != "name" or text not in ("word", "wordnodes", "hasword"):
            continue
        if index + 1 >= len(tokens) or tokens[index + 1][1] != "(":
            continue
        if index > 0 and tokens[index - 1][1] in ("function", "."):
            continue
        depth = 0
        for kind2, text2, line2 in tokens[index + 1:]:
            if kind2 == "punct" and text2 in "([{":
                depth += 1
            elif kind2 == "punct" and text2 in ")]}":
                depth -= 1
                if depth == 0:
                    break
            elif kind2 == "punct" and text2 == "," and depth == 1:
                break
            elif kind2 == "string" and depth == 1:
                found.append((text2, line2))
    return found


def check(path, tokens, data, compacted):
    faults = []
    name = path.relative_to(ROOT) if path.is_relative_to(ROOT) else path
    for kind, text, line in tokens:
        if kind in ("string", "template") and " " in text:
            if text not in ALLOWED and not isselector(text):
                faults.append(f"{name}:{line}: words of the script's own: {text!r}")
        if compacted and kind == "comment" and text == "code before":
            faults.append(f"{name}:{line}: a comment after code, which the compaction cannot take")
        if compacted and kind == "regex" and re.search(r"['\"`\s]", text):
            faults.append(f"{name}:{line}: a quote or a blank in a regular expression, which the compaction "
                          f"cannot take: {text}")
    for key, line in lookups(tokens):
        if key not in data:
            faults.append(f"{name}:{line}: no sentence in the page's data for {key!r}")
    return faults


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    parsed = DataKeys()
    with tempfile.TemporaryDirectory() as scratch:
        style = pathlib.Path(scratch) / "pagestyle.css"
        data = pathlib.Path(scratch) / "pagedata.html"
        subprocess.run([sys.argv[1], str(style), str(data)], check=True)
        parsed.feed(data.read_text(encoding="utf-8"))
    given = [pathlib.Path(argument).resolve() for argument in sys.argv[2:]]
    scripts = given or sorted(ASSETS.glob("*.js")) + [GLUE]
    faults = []
    named = {"pagedata": set(), "webwords": set()}
    for path in scripts:
        glue = path == GLUE
        data = parsed.keys.get("webwords" if glue else "pagedata", set())
        try:
            tokens = lex(path.read_text(encoding="utf-8"))
        except SyntaxError as error:
            faults.append(f"{path}: {error}")
            continue
        faults += check(path, tokens, data, compacted=not glue)
        named["webwords" if glue else "pagedata"] |= {text for kind, text, _ in tokens if kind == "string"}
    if not given:
        for template, keys in named.items():
            for key in sorted(parsed.keys.get(template, set())):
                if key not in keys and re.sub(r"\d+$", "", key) not in keys:
                    faults.append(f"template.{template}: no script names the sentence {key!r}")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"{len(scripts)} scripts: no words of their own, every sentence looked up in the page's data")


if __name__ == "__main__":
    main()
