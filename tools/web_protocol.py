#!/usr/bin/env python3
"""web_protocol: the numbers that the web backend and its page exchange, read from their
one definition (platform/web/PageProtocol.h) and written into the page's script.

    web_protocol.py HEADER SCRIPT OUT     copies SCRIPT to OUT with its line
                                          "// @PAGE_PROTOCOL@" replaced by
                                          const PAGE = {Event: {Click: 1, ...}, ...};

Each `enum class Page<Name> : int { A = 1, B = 2 ... };` of the header becomes PAGE.<Name>
(enumerators that are not given a number are refused: the page must see the number the
C++ side compiles). The script may hold no other definition of these numbers.
"""
import json
import re
import sys

MARK = "// @PAGE_PROTOCOL@"
ENUM = re.compile(r"enum\s+class\s+Page(\w+)\s*:\s*int\s*\{(.*?)\};", re.S)
ENUMERATOR = re.compile(r"^\s*(\w+)\s*=\s*(\d+)\s*$")


def enumerations(header_text):
    """{Name: {Enumerator: value}} for every enum class Page<Name> of the header."""
    text = re.sub(r"//[^\n]*", "", header_text)
    out = {}
    for name, body in ENUM.findall(text):
        values = {}
        for part in body.split(","):
            if not part.strip():
                continue
            m = ENUMERATOR.match(part)
            if not m:
                raise ValueError(f"Page{name}: {part.strip()!r} has no number of its own")
            if m.group(1) in values:
                raise ValueError(f"Page{name}: {m.group(1)} twice")
            values[m.group(1)] = int(m.group(2))
        if len(set(values.values())) != len(values):
            raise ValueError(f"Page{name}: two enumerators share a number")
        out[name] = values
    if not out:
        raise ValueError("no enum class Page<Name> : int in the header")
    return out


def script_with_protocol(script_text, protocol):
    lines = script_text.split("\n")
    marks = [i for i, line in enumerate(lines) if line.strip() == MARK]
    if len(marks) != 1:
        raise ValueError(f"the script has {len(marks)} lines {MARK!r}, not one")
    indent = lines[marks[0]][: len(lines[marks[0]]) - len(lines[marks[0]].lstrip())]
    frozen = ", ".join(f"{name}: Object.freeze({json.dumps(values)})" for name, values in protocol.items())
    lines[marks[0]] = f"{indent}const PAGE = Object.freeze({{{frozen}}});"
    return "\n".join(lines)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        protocol = enumerations(f.read())
    with open(argv[2], encoding="utf-8") as f:
        script = f.read()
    with open(argv[3], "w", encoding="utf-8") as f:
        f.write(script_with_protocol(script, protocol))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
