"""Every JSON text the library, the host, the benchmarks and the tests read
goes through engine::json::parse, which never recurses and refuses a text
nested too deep. A direct call of RapidJSON's own Parse (recursive unless a
flag says otherwise, and unbounded either way) would let one hostile answer
or file overflow the stack, so any such call outside engine/json fails here.

The one other place allowed is engine/json's own test, which compares the
library's parse with RapidJSON's on the same text."""

import os
import re
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

ALLOWED = (
    "engine/json/",
    "tests/engine/json/",
)
SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx", ".h", ".hpp", ".inl", ".mm")
# Folders that hold no sources of the project: build trees and git's own.
SKIPPED_DIRS = re.compile(r"^(build.*|\.git|\.ci|assets)$")

# A RapidJSON document's or reader's parse: doc.Parse(...), doc->Parse<F>(...),
# ParseInsitu, ParseStream, IterativeParse...; and a reader of its own, which
# is only ever made to call one of them.
DIRECT_PARSE = re.compile(
    r"(\.|->)\s*(Parse|ParseInsitu|ParseStream|IterativeParse\w*)\s*(<[^;()]*>)?\s*\("
    r"|\b(rapidjson::)?(Generic)?Reader\b(?!\w)\s*(<[^;()]*>)?\s+\w+\s*[;({]"
)
# Comments and text literals say what they like.
COMMENT_OR_TEXT = re.compile(r'//[^\n]*|/\*.*?\*/|"(\\.|[^"\\\n])*"|\'(\\.|[^\'\\\n])*\'', re.S)


def direct_parses(text):
    """The lines (1-based) of text that parse JSON with RapidJSON directly."""
    blanked = COMMENT_OR_TEXT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)
    return sorted({blanked.count("\n", 0, m.start()) + 1 for m in DIRECT_PARSE.finditer(blanked)})


def project_sources():
    for top, dirs, files in os.walk(ROOT):
        rel_top = os.path.relpath(top, ROOT)
        if rel_top == ".":
            dirs[:] = [d for d in dirs if not SKIPPED_DIRS.match(d)]
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(top, name), ROOT).replace(os.sep, "/")


class DirectParseTest(unittest.TestCase):
    def test_finds_every_form_of_a_direct_parse(self):
        cases = [
            ("doc.Parse(text.c_str());", [1]),
            ("doc.Parse<rapidjson::kParseStopWhenDoneFlag>(json.c_str(), json.size());", [1]),
            ("payload->Parse(s, n);", [1]),
            ("doc . Parse (s);", [1]),
            ("doc.ParseInsitu(buffer);", [1]),
            ("doc.ParseStream(stream);", [1]),
            ("reader.IterativeParseNext<0>(in, handler);", [1]),
            ("rapidjson::Reader reader;", [1]),
            ("Reader r;", [1]),
            ("rapidjson::GenericReader<rapidjson::UTF8<>, rapidjson::UTF8<>> reader(&allocator);", [1]),
            ("int a;\n\n  doc.Parse(x);", [3]),
            ("engine::json::parse(doc, text);", []),
            ("engine::json::parseFirst(doc, text);", []),
            ("XML_Parse(parser, data, n, 1);", []),
            ("parser.Parse(words);", [1]),
            ("// doc.Parse(text) would recurse", []),
            ("/* doc.Parse(text)\n and more */ int x;", []),
            ('log("call doc.Parse(text)");', []),
            ("class ReaderTest {};", []),
            ("bool readAsset(rapidjson::Document& doc);", []),
            ("doc.HasParseError();", []),
        ]
        for text, lines in cases:
            with self.subTest(text=text):
                self.assertEqual(direct_parses(text), lines)

    def test_no_source_parses_json_but_through_the_library(self):
        found = []
        for path in project_sources():
            if path.startswith(ALLOWED):
                continue
            with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
                for line in direct_parses(f.read()):
                    found.append("%s:%d" % (path, line))
        self.assertEqual(found, [], "parse JSON through engine::json::parse instead")


if __name__ == "__main__":
    unittest.main()
