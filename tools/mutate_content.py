#!/usr/bin/env python3
"""Tries the shipped content as a careless author would, one mistake at a time, on the real game.

Each mutation is one mistake in one YAML file of a copy of the content: a number made 0, -1 or huge, a key misspelt
or deleted, a line deleted, doubled or indented, a list emptied, a name that points at nothing, a file cut short. The
developer build plays the copy as a player would (start-up, the lobby, then the sea) and says how far it got; what it
did is sorted into the classes below. Only the files that the unmutated game reads on that way are mutated. Mutation N
of a seed is always the same mistake for the same content, so `--only N` replays it.

    tools/mutate_content.py [--seed S] [--count N] [--jobs J] [--only N[,N...]] [--program build/release] [--unread]

It exits 1 if any mutation falls in a class that is a fault of the game (stuck, over the memory bound, a line said and
the game went on broken, a mistake named without its file), and 2 if the program is missing or the unmutated content
doesn't play.
"""

import argparse
import collections
import concurrent.futures
import dataclasses
import difflib
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

STOPPED = "stopped with the right file and line"
BACK = "back to the lobby with it"
PLAYED = "played on"
UNPLACED = "no line or the wrong file"
MEMORY = "over 1 GB"
STUCK = "stuck"
BROKEN = "a line said and the game went on broken"
CLASSES = [STOPPED, BACK, PLAYED, UNPLACED, MEMORY, STUCK, BROKEN]
FAULTS = {UNPLACED, MEMORY, STUCK, BROKEN}

# Pools that load every template of a folder once they run: a template with a mistake is left out with its line, and
# play goes on without it (docs/content.md).
LEFT_OUT = ("templates/effects/", "templates/bullets/", "templates/ui/floating_texts/")

# Keys of every object, which a line elsewhere may speak of without naming what a mutation took away.
STRUCTURE = {"base", "components", "children", "name", "active", "position", "rotation", "scale", "tag", "layer"}

HUGE = ["2147483647", "1e30"]
NUMBER = re.compile(r"[-+]?(\d[\d_]*\.?\d*|\.\d+)([eE][-+]?\d+)?$")
NAME = re.compile(r"[A-Za-z_][\w./-]*$")
NOT_NAMES = {"true", "false", "null", "yes", "no", "on", "off", "True", "False", "Null", "NULL", "~"}
ID_KEY = re.compile(r"(ID|Id|UID|id)$")
PLACE = re.compile(r"content/([^\s:]+):(\d+)")
SAID = re.compile(r"^(warning|error): ")
STOP = "Fathom can't run: "
REPORT = "fathom_dev: "

# What an author does, by how often: the weights of the kinds of mistake.
WEIGHTS = {
    "number": 25,
    "name": 18,
    "key renamed": 10,
    "key deleted": 10,
    "list emptied": 8,
    "line deleted": 8,
    "line doubled": 7,
    "indent": 7,
    "cut short": 7,
}


@dataclasses.dataclass
class Token:
    """A scalar of a YAML file: a key or a value, where it stands, and the key it belongs to."""

    line: int  # from 0
    start: int
    end: int
    text: str
    key: bool
    quoted: bool
    flow: bool  # inside brackets or braces
    owner: str  # the key whose value it is


@dataclasses.dataclass
class Span:
    """A flow list that holds something: from its `[` to its `]`."""

    line: int
    start: int
    end_line: int
    end: int


def indent_of(line):
    return len(line) - len(line.lstrip(" "))


def is_content(line):
    stripped = line.strip()
    return bool(stripped) and not stripped.startswith("#")


def quoted_end(line, i):
    quote, j = line[i], i + 1
    while j < len(line):
        if quote == '"' and line[j] == "\\":
            j += 2
            continue
        if line[j] == quote:
            if quote == "'" and line[j + 1 : j + 2] == "'":
                j += 2
                continue
            return j + 1
        j += 1
    return len(line)


def plain_end(line, i, in_flow):
    j = i
    while j < len(line):
        c = line[j]
        after = line[j + 1 : j + 2]
        if c == ":" and (after in ("", " ", "\t") or (in_flow and after in ",]}")):
            break
        if c == "#" and line[j - 1] in " \t":
            break
        if in_flow and c in ",[]{}":
            break
        j += 1
    while j > i and line[j - 1] in " \t":
        j -= 1
    return j


def scan(lines):
    """The scalars of a file, and its flow lists that hold something. Enough of YAML for the content's own style."""
    tokens, lists, flows = [], [], []  # flows: open brackets as (char, line, column, holds something)
    block_keys = []  # (indent, key) of the block keys above, for the owner of a value on a line of its own
    for n, line in enumerate(lines):
        if not is_content(line):
            continue
        if not flows:
            while block_keys and block_keys[-1][0] >= indent_of(line):
                block_keys.pop()
        line_key = None
        i = 0
        while i < len(line):
            c = line[i]
            if c in " \t,":
                i += 1
            elif c == "#" and (i == 0 or line[i - 1] in " \t"):
                break
            elif c in "[{":
                flows.append([c, n, i, False])
                i += 1
            elif c in "]}":
                if flows:
                    kind, first, column, holds = flows.pop()
                    if kind == "[" and holds:
                        lists.append(Span(first, column, n, i + 1))
                    if flows:
                        flows[-1][3] = True
                i += 1
            elif c in "-?:" and line[i + 1 : i + 2] in ("", " "):
                i += 1
            elif c in "&*!":  # an anchor, an alias or a tag
                while i < len(line) and line[i] not in " ,[]{}":
                    i += 1
            else:
                end = quoted_end(line, i) if c in "\"'" else plain_end(line, i, bool(flows))
                rest = line[end:].lstrip(" \t")
                key = rest.startswith(":") and (rest[1:2] in ("", " ", "\t") or (flows and rest[1:2] in ",]}"))
                text = line[i:end]
                owner = line_key or (block_keys[-1][1] if block_keys else "")
                tokens.append(Token(n, i, end, text, key, c in "\"'", bool(flows), owner))
                if flows:
                    flows[-1][3] = True
                if key:
                    line_key = text
                    if not flows:
                        block_keys.append((i, text))
                i = max(end, i + 1)
    return tokens, lists


def misspell(rng, word):
    """A typo in a word, or in the last part of a path."""
    head, slash, last = word.rpartition("/")
    for _ in range(20):
        i = rng.randrange(len(last))
        how = rng.choice(["drop", "swap", "double", "change"])
        if how == "drop" and len(last) > 1:
            typo = last[:i] + last[i + 1 :]
        elif how == "swap" and i + 1 < len(last):
            typo = last[:i] + last[i + 1] + last[i] + last[i + 2 :]
        elif how == "double":
            typo = last[:i] + last[i] + last[i:]
        else:
            typo = last[:i] + rng.choice("aeiourstx") + last[i + 1 :]
        if typo != last:
            return head + slash + typo
    return word + "x"


def block_end(lines, n, column):
    """The line after the block that a key at `column` of line n holds: the lines indented past it."""
    end = n + 1
    last = n + 1
    while end < len(lines):
        if is_content(lines[end]):
            if indent_of(lines[end]) <= column:
                break
            last = end + 1
        end += 1
    return last


def flow_value_end(line, start):
    """Where the flow value that begins at `start` ends: at the comma or the bracket that closes its collection."""
    depth, j = 0, start
    while j < len(line):
        c = line[j]
        if c in "\"'":
            j = quoted_end(line, j)
            continue
        if c in "[{":
            depth += 1
        elif c in "]}":
            if depth == 0:
                return j
            depth -= 1
        elif c == "," and depth == 0:
            return j
        elif c == "#" and line[j - 1] in " \t":
            return None
        j += 1
    return None if depth else j


class Mutator:
    """One kind of mistake at a time, drawn by the weights; None where a file holds nothing for that kind."""

    def __init__(self, text, rng):
        self.text = text
        self.lines = text.split("\n")
        self.rng = rng
        self.tokens, self.lists = scan(self.lines)
        self.content_lines = [n for n, line in enumerate(self.lines) if is_content(line)]

    def apply(self):
        kinds = dict(WEIGHTS)
        while kinds:
            kind = self.rng.choices(list(kinds), weights=list(kinds.values()))[0]
            del kinds[kind]
            done = getattr(self, kind.replace(" ", "_"))()
            if done:
                return done
        return None

    def joined(self, lines):
        return "\n".join(lines)

    def replaced(self, token, text):
        lines = list(self.lines)
        line = lines[token.line]
        lines[token.line] = line[: token.start] + text + line[token.end :]
        return self.joined(lines)

    def shown(self, n):
        return self.lines[n].strip()[:60]

    def number(self):
        numbers = [t for t in self.tokens if not t.key and not t.quoted and NUMBER.match(t.text)]
        if not numbers:
            return None
        token = self.rng.choice(numbers)
        value = self.rng.choice([v for v in ["0", "-1", *HUGE] if v != token.text])
        where = f" ({token.owner})" if token.owner else ""
        return token.line, f"number {token.text} -> {value}{where}", self.replaced(token, value)

    def name(self):
        names = [
            t
            for t in self.tokens
            if not t.key
            and (
                (NAME.match(t.text.strip("\"'")) and t.text not in NOT_NAMES and not NUMBER.match(t.text))
                or (ID_KEY.search(t.owner) and re.fullmatch(r"\d+", t.text))
            )
        ]
        if not names:
            return None
        token = self.rng.choice(names)
        if token.text.isdigit():
            value = token.text + "9"
        elif token.quoted:
            value = token.text[0] + misspell(self.rng, token.text[1:-1]) + token.text[-1]
        else:
            value = misspell(self.rng, token.text)
        return token.line, f"name {token.text} -> {value}", self.replaced(token, value)

    def key_renamed(self):
        keys = [t for t in self.tokens if t.key and not t.quoted]
        if not keys:
            return None
        token = self.rng.choice(keys)
        value = misspell(self.rng, token.text)
        return token.line, f"key {token.text} renamed {value}", self.replaced(token, value)

    def key_deleted(self):
        keys = [t for t in self.tokens if t.key]
        if not keys:
            return None
        token = self.rng.choice(keys)
        lines = list(self.lines)
        line = lines[token.line]
        if token.flow:
            colon = line.index(":", token.end)
            end = flow_value_end(line, colon + 1)
            if end is None:
                return None
            before = line[: token.start]
            after = line[end:]
            if after.startswith(","):
                after = after[1:].lstrip(" ")
            elif before.rstrip().endswith(","):
                before = before.rstrip()[:-1]
            lines[token.line] = before + after
            return token.line, f"key {token.text} deleted", self.joined(lines)
        end = block_end(lines, token.line, token.start)
        gone = end - token.line
        prefix = line[: token.start]
        if prefix.strip().startswith("-"):  # the first key of a list's item: the next key takes its place
            sibling = next((m for m in range(end, len(lines)) if is_content(lines[m])), None)
            if sibling is not None and indent_of(lines[sibling]) == token.start:
                lines[token.line : sibling + 1] = [prefix + lines[sibling][token.start :]]
            else:
                lines[token.line:end] = [prefix + "{}"]
        else:
            del lines[token.line : end]
        return token.line, f"key {token.text} deleted ({gone} lines)", self.joined(lines)

    def list_emptied(self):
        choices = [("flow", span) for span in self.lists]
        for t in self.tokens:
            if not (t.key and not t.flow) or self.lines[t.line][t.end :].split("#")[0].strip() != ":":
                continue
            following = next((m for m in range(t.line + 1, len(self.lines)) if is_content(self.lines[m])), None)
            if following is not None and self.lines[following].lstrip().startswith("- "):
                choices.append(("block", t))
        roots = [n for n in self.content_lines if self.lines[n].startswith("- ")]
        if roots:
            choices.append(("root", roots[0]))
        if not choices:
            return None
        kind, chosen = self.rng.choice(choices)
        lines = list(self.lines)
        if kind == "flow":
            span = chosen
            first = lines[span.line][: span.start] + "[]" + lines[span.end_line][span.end :]
            lines[span.line : span.end_line + 1] = [first]
            return span.line, f"list emptied: {self.shown(span.line)}", self.joined(lines)
        if kind == "block":
            token = chosen
            column = indent_of(lines[token.line])
            end = token.line + 1
            while end < len(lines) and (
                not is_content(lines[end])
                or indent_of(lines[end]) > column
                or (indent_of(lines[end]) == column and lines[end].lstrip().startswith("- "))
            ):
                end += 1
            lines[token.line] = lines[token.line][: token.end] + ": []"
            del lines[token.line + 1 : end]
            return token.line, f"list emptied: {token.text}", self.joined(lines)
        first = chosen
        kept = [line for n, line in enumerate(lines) if n < first and not is_content(line)]
        return first, "list emptied: the whole file", self.joined(kept + ["[]", ""])

    def line_deleted(self):
        n = self.rng.choice(self.content_lines)
        lines = list(self.lines)
        del lines[n]
        return n, f"line deleted: {self.shown(n)}", self.joined(lines)

    def line_doubled(self):
        n = self.rng.choice(self.content_lines)
        lines = list(self.lines)
        lines.insert(n, lines[n])
        return n, f"line doubled: {self.shown(n)}", self.joined(lines)

    def indent(self):
        n = self.rng.choice(self.content_lines)
        lines = list(self.lines)
        by = self.rng.choice([2, -2, 1])
        if by < 0 and indent_of(lines[n]) < -by:
            by = 2
        lines[n] = " " * by + lines[n] if by > 0 else lines[n][-by:]
        return n, f"indent {by:+d}: {self.shown(n)}", self.joined(lines)

    def cut_short(self):
        at = self.rng.randrange(len(self.text))
        line = self.text.count("\n", 0, at)
        return line, f"cut short at character {at} of {len(self.text)}", self.text[:at]


# Running the game.


@dataclasses.dataclass
class Run:
    status: int  # the exit status, or minus the signal
    ended: str  # "quit", "memory", "timeout" or "flood"
    seconds: float
    peak_mb: int
    lines: list
    read: set  # the content files it read, when asked to list them


def resident_kb(pid):
    try:
        with open(f"/proc/{pid}/status") as status:
            return next(int(line.split()[1]) for line in status if line.startswith("VmRSS"))
    except (OSError, StopIteration):
        return 0


def play(folder, options, list_read=False):
    """Runs the game in `folder` into the sea, watching its memory and time; with `list_read`, it lists the files it
    read."""
    environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR")}
    environment.update(
        SDL_VIDEODRIVER="offscreen",
        ALSOFT_DRIVERS="null",
        XDG_DATA_HOME=str(folder / "data"),
        FATHOM_DEV_PLAY_SECONDS=str(options.play),
        LP_NUM_THREADS="2",  # the software renderer's threads, many games at once
    )
    read_path = folder / "read.txt"
    if list_read:
        environment["FATHOM_DEV_READ_LIST"] = str(read_path)
    asan = environment.get("ASAN_OPTIONS")
    environment["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0"
    log_path = folder / "said.txt"
    began = time.monotonic()
    peak = 0
    ended = "quit"
    with open(log_path, "wb") as log:
        game = subprocess.Popen(
            [str(folder / "fathom_dev"), "sea"],
            cwd=folder,
            env=environment,
            stdin=subprocess.DEVNULL,
            stdout=log,
            stderr=subprocess.STDOUT,
            start_new_session=True,
        )
    try:
        while game.poll() is None:
            peak = max(peak, resident_kb(game.pid))
            if peak > options.memory * 1024:
                ended = "memory"
            elif time.monotonic() - began > options.timeout:
                ended = "timeout"
            elif log_path.stat().st_size > options.flood * 1024 * 1024:
                ended = "flood"
            else:
                time.sleep(0.02)
                continue
            os.killpg(game.pid, signal.SIGKILL)
            game.wait()
    finally:
        if game.poll() is None:
            os.killpg(game.pid, signal.SIGKILL)
            game.wait()
    with open(log_path, "rb") as log:
        text = log.read(options.flood * 1024 * 1024).decode(errors="replace")
    read = set(read_path.read_text().splitlines()) if list_read and read_path.exists() else set()
    return Run(game.returncode, ended, time.monotonic() - began, peak // 1024, text.splitlines(), read)


def lay_out(folder, program):
    """A game folder: the program, a copy of the content and the pictures, models and sounds that the build made."""
    folder.mkdir()
    try:
        os.link(program / "fathom_dev", folder / "fathom_dev")
    except OSError:
        shutil.copy2(program / "fathom_dev", folder / "fathom_dev")
    shutil.copytree((program / "content").resolve(), folder / "content")
    os.symlink((program / "assets").resolve(), folder / "assets")


def normalized(line):
    return re.sub(r"\d+(\.\d+)?([eE][-+]?\d+)?", "#", line)


def said_lines(run, usual):
    """The lines the game said that it doesn't say on the unmutated content: its warnings, its errors and its stop."""
    return [
        line
        for line in run.lines
        if line.startswith(STOP) or (SAID.match(line) and normalized(line) not in usual)
    ]


# Sorting what happened.


@dataclasses.dataclass
class Outcome:
    index: int
    file: str
    line: int
    what: str
    verdict: str = ""
    note: str = ""
    said: list = dataclasses.field(default_factory=list)
    seconds: float = 0
    peak_mb: int = 0
    taken: set = dataclasses.field(default_factory=set)  # the values it took away, which another file may name
    changed: set = dataclasses.field(default_factory=set)  # the old value of a changed id or name

    def place(self):
        return f"{self.file}:{self.line + 1}"


def left_out(file, leaners, seen=()):
    """Whether only the pools that load their folders' templates lean on the file: a mistake in it leaves those out."""
    if file.startswith(LEFT_OUT):
        return True
    above = leaners.get(file, set()) - set(seen)
    return bool(above) and all(left_out(leaner, leaners, (*seen, file)) for leaner in above)


def classify(outcome, run, usual, leaners):
    """Which class a run falls in, by how it ended, how far it got, and whether what it said names the mistake."""
    said = said_lines(run, usual)
    outcome.said = said
    outcome.seconds = run.seconds
    outcome.peak_mb = run.peak_mb
    reports = [line[len(REPORT) :] for line in run.lines if line.startswith(REPORT)]

    def named_by(line):
        """Why a line's place is right: the mutated file, or one that leans on it or names what it took away."""
        places = list(PLACE.finditer(line))
        if not places:
            return None
        # A line may name two places, as a name that leads nowhere from where it is used.
        if any(place.group(1) == outcome.file for place in places):
            return "itself"
        found = places[0]
        if found.group(1) in leaners.get(outcome.file, ()):
            return "leans on it"
        message = line[found.end() :]
        words = set(re.findall(r"[\w/.-]+", message)) | set(re.findall(r"[\w.-]+", message))
        if words & outcome.taken:
            return "names what it took away"
        # The old value of a changed id or name, where a use of it finds nothing.
        missing = re.search(r"there is no (.*)", message)
        missed = set(re.findall(r"[\w/.-]+", missing.group(1))) if missing else set()
        return "names what it took away" if missed & outcome.changed else None

    located = [line for line in said if named_by(line)]
    unplaced = [line for line in said if not named_by(line)]
    repeated = [line for line, times in collections.Counter(said).items() if times > 1]
    stop = next((line for line in reversed(run.lines) if line.startswith(STOP)), None)
    failed = next((n for n, r in enumerate(reports) if r.startswith("could not build")), None)
    back = failed is not None and any(r == "entered middle" for r in reports[failed:])
    in_sea = "entered sea" in reports
    via = [line for line in located if named_by(line) != "itself"]
    if via:
        outcome.note = f"named at {PLACE.search(via[0]).group(1)}, which {named_by(via[0])}"

    if run.ended == "memory":
        return MEMORY
    if run.ended == "timeout":
        outcome.note = "it got as far as: " + (reports[-1] if reports else "nothing")
        return STUCK
    if run.ended == "flood":
        outcome.note = "it said more than the log bound"
        return BROKEN
    if run.status != 0 and stop is None:
        outcome.note = f"it crashed with status {run.status}"
        return UNPLACED
    if unplaced:
        return UNPLACED
    if repeated:
        outcome.note = f"said {len(said)} lines, {len(repeated)} of them more than once"
        return BROKEN
    if stop is not None:
        return STOPPED
    if back and located:
        return BACK
    if not said and in_sea:
        return PLAYED
    if len(located) == 1 and left_out(outcome.file, leaners) and in_sea:
        outcome.note = "left out with its line"
        return PLAYED
    if not in_sea and not back:
        outcome.note = "it never entered the sea"
    return BROKEN


# The whole trial.


def yaml_files(content):
    return sorted(str(path.relative_to(content)) for path in content.rglob("*.yaml"))


def find_leaners(content, files):
    """For each file, those that name it: that start from it, include it or point at it."""
    names = {file[: -len(".yaml")]: file for file in files}
    leaners = collections.defaultdict(set)
    for file in files:
        text = (content / file).read_text(errors="replace")
        for word in set(re.findall(r"[\w][\w/]*", text)):
            if word in names and names[word] != file:
                leaners[names[word]].add(file)
    return leaners


def mutation(seed, index, files, content):
    """Mutation `index` of `seed`: the files are taken in a shuffled round, so that every one gets its share."""
    order = list(files)
    random.Random(seed).shuffle(order)
    file = order[index % len(order)]
    rng = random.Random(f"{seed}/{index}")
    text = (content / file).read_text()
    done = Mutator(text, rng).apply()
    if done is None:
        return Outcome(index, file, 0, "nothing to change"), text
    line, what, mutated = done
    outcome = Outcome(index, file, line, what)
    return outcome, mutated


def taken_away(original, mutated):
    """The keys and values of the lines that a mutation deleted or changed, which are nowhere in the file after it: an
    object, a layer, a row that another file may name."""
    before, after = original.split("\n"), mutated.split("\n")
    changes = difflib.SequenceMatcher(None, before, after, autojunk=False).get_opcodes()
    gone = [before[n] for tag, first, last, _, _ in changes if tag in ("replace", "delete") for n in range(first, last)]
    words = {token.text.strip("\"'") for token in scan(gone)[0]} - STRUCTURE
    left = set(re.findall(r"[\w/.-]+", mutated))
    # A table names its pictures by path, and what leans on them by the last part of it.
    words |= {word.rsplit("/", 1)[1] for word in words if "/" in word}
    return {word for word in words if len(word) >= 3 and word not in left}


def changed_away(what):
    """The value that a changed number or name had at its place, though the file may give it elsewhere too: what leans
    on that place names it."""
    found = re.match(r"(?:number|name) (\S+) -> ", what)
    return {found.group(1)} if found else set()


def try_one(index, options, files, usual, leaners, scratch):
    content = (options.program / "content").resolve()
    outcome, mutated = mutation(options.seed, index, files, content)
    outcome.taken = taken_away((content / outcome.file).read_text(), mutated)
    outcome.changed = changed_away(outcome.what)
    folder = scratch / f"m{index}"
    lay_out(folder, options.program)
    (folder / "content" / outcome.file).write_text(mutated)
    run = play(folder, options)
    if options.logs:
        shutil.copy(folder / "said.txt", options.logs / f"{index}.txt")
    outcome.verdict = classify(outcome, run, usual, leaners)
    if options.keep:
        outcome.note = (outcome.note + "; " if outcome.note else "") + f"kept in {folder}"
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return outcome


def give_up(why):
    print(why, file=sys.stderr)
    sys.exit(2)


def baseline(options, scratch, runs=3):
    """What the unmutated game says on its way into the sea, and on its way back to the lobby from a level that can't
    be built, which the mutated ones are compared with; and the files it reads on those ways, sorted."""

    def one(n):
        folder = scratch / f"unmutated{n}"
        lay_out(folder, options.program)
        if n == runs:
            with open(folder / "content" / "scenes" / "sea.yaml", "a") as sea:
                sea.write("\n  Broken: {components: {NoComponentOfThisName: {}}}\n")
        run = play(folder, options, list_read=True)
        shutil.rmtree(folder, ignore_errors=True)
        return run

    with concurrent.futures.ThreadPoolExecutor(runs + 1) as pool:
        *results, back = pool.map(one, range(runs + 1))
    usual, read = set(), set()
    for run, expected in [(run, "entered sea") for run in results] + [(back, "entered middle")]:
        if run.status != 0 or REPORT + expected not in run.lines:
            tail = "\n".join(run.lines[-20:])
            ended = f"{run.ended}, status {run.status}"
            give_up(f"The unmutated content doesn't get as far as \"{expected}\" ({ended}):\n{tail}")
        # The mistake put in the sea is the one line of the way back that the others mustn't take for usual.
        kept = [line for line in run.lines if SAID.match(line) and (run is not back or not PLACE.search(line))]
        usual.update(normalized(line) for line in kept)
        read |= run.read
    if not read:
        give_up(f"The unmutated game didn't list the files it read: {options.program / 'fathom_dev'} is too old")
    seconds = max(run.seconds for run in results)
    peak = max(run.peak_mb for run in results)
    print(f"unmutated: into the sea and out in {seconds:.1f} s at most, {peak} MB at most", flush=True)
    return usual, sorted(read)


def shown(outcome, verbose):
    """A mutation, what became of it, and what it said: its stop, its first lines, or with `verbose` all it said."""
    head = f"#{outcome.index} {outcome.verdict}: {outcome.place()}: {outcome.what}"
    if outcome.note:
        head += f" [{outcome.note}]"
    if verbose:
        head += f" ({outcome.seconds:.1f} s, {outcome.peak_mb} MB at most)"
    times = collections.Counter(outcome.said)
    distinct = list(times)
    said = distinct[:40] if verbose else distinct[-1:] if outcome.verdict == STOPPED else distinct[:2]
    body = "".join(f"\n    said: {line[:300]}" + (f" ({times[line]} times)" if times[line] > 1 else "") 
                   for line in said)
    if len(distinct) > len(said):
        body += f"\n    ... {len(outcome.said)} lines in all, {len(distinct)} different"
    return head + body


def cause(outcome):
    """What several mutations have in common: the first line that shows the fault, without its numbers, names and
    places."""
    lines = [line for line in outcome.said if not PLACE.search(line)] or outcome.said
    if outcome.verdict in (STUCK, MEMORY) or not lines:
        return f"{outcome.note or 'nothing said'}"
    line = re.sub(r"content/\S+", "content/…", lines[0])
    line = re.sub(r'"[^"]*"', '"…"', line)
    line = re.sub(r"^(\w+: )\S+ \((\w+)\): ", r"\1… (\2): ", line)
    return normalized(line)[:160]


def split_by_reading(content, read):
    """The content's YAML files that the game read, and those that it didn't, each sorted."""
    everything = yaml_files(content)
    return [file for file in everything if file in read], [file for file in everything if file not in read]


def summary(outcomes, left_out):
    counts = collections.Counter(outcome.verdict for outcome in outcomes)
    silent = [o for o in outcomes if o.verdict == PLAYED and not o.said and o.what.startswith("name ")]
    print(f"\n{len(outcomes)} mutations of {len({o.file for o in outcomes})} files; {left_out}")
    for verdict in CLASSES:
        print(f"  {counts[verdict]:5d}  {verdict}")
    for verdict in CLASSES:
        if verdict not in FAULTS or not counts[verdict]:
            continue
        groups = collections.defaultdict(list)
        for outcome in outcomes:
            if outcome.verdict == verdict:
                groups[cause(outcome)].append(outcome)
        print(f"\n{verdict}: {counts[verdict]}, of {len(groups)} kinds")
        for said, group in sorted(groups.items(), key=lambda item: -len(item[1])):
            example = group[0]
            print(f"  {len(group):4d} x {said}")
            print(f"         e.g. #{example.index} {example.place()}: {example.what}")
    if silent:
        # Not all are faults: a name may be an object's own, or stand for something this short run doesn't reach.
        print(f"\nplayed on having said nothing, though a name was changed to one that doesn't exist: {len(silent)}")
        for outcome in silent:
            print(f"  #{outcome.index} {outcome.place()}: {outcome.what}")


def show_mutations(seed, indices, files, content, verbose):
    for index in indices:
        outcome, mutated = mutation(seed, index, files, content)
        print(f"#{index} {outcome.place()}: {outcome.what}")
        if verbose:
            before = (content / outcome.file).read_text().splitlines(keepends=True)
            sys.stdout.writelines(difflib.unified_diff(before, mutated.splitlines(keepends=True), outcome.file,
                                                       outcome.file + " mutated"))


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--count", type=int, default=40, help="mutations 0 to COUNT - 1")
    parser.add_argument("--only", help="replays these mutations of the seed, comma-separated, and shows all it said")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    parser.add_argument("--program", type=Path, default=here.parent / "build" / "release",
                        help="the built program's folder, with fathom_dev, content and assets")
    parser.add_argument("--play", type=float, default=5, help="seconds of play in the sea, or in the lobby after it")
    parser.add_argument("--timeout", type=float, default=40, help="seconds, after which a run is stuck")
    parser.add_argument("--memory", type=int, default=1024, help="MB of memory, above which a run is stopped")
    parser.add_argument("--flood", type=int, default=64, help="MB of log, above which a run is stopped")
    parser.add_argument("--keep", action="store_true", help="keeps each mutated game folder")
    parser.add_argument("--logs", type=Path, help="a folder to keep each run's whole log in, as INDEX.txt")
    parser.add_argument("--dry-run", action="store_true", help="shows the mutations without playing them")
    parser.add_argument("--verbose", action="store_true", help="shows every line that each mutation said")
    parser.add_argument("--unread", action="store_true", help="lists the YAML files left out as unread")
    options = parser.parse_args()
    if options.memory != 1024:
        global MEMORY
        CLASSES[CLASSES.index(MEMORY)] = MEMORY = f"over {options.memory} MB"
        FAULTS.add(MEMORY)
    options.program = options.program.resolve()
    for needed in ("fathom_dev", "content", "assets"):
        if not (options.program / needed).exists():
            give_up(f"There is no {options.program / needed}: build fathom_dev first")
    if options.logs:
        options.logs.mkdir(parents=True, exist_ok=True)
    indices = [int(n) for n in options.only.split(",")] if options.only else list(range(options.count))
    verbose = options.verbose or bool(options.only)

    content = (options.program / "content").resolve()
    scratch = Path(tempfile.mkdtemp(prefix="fathom-mutations-"))
    try:
        usual, read = baseline(options, scratch)
        files, unread = split_by_reading(content, read)
        if options.unread:
            print("".join(f"unread: {file}\n" for file in unread), end="")
        left_out = f"{len(unread)} of the content's {len(files) + len(unread)} YAML files left out as unread"
        print(left_out, flush=True)
        if options.dry_run:
            return show_mutations(options.seed, indices, files, content, verbose)
        leaners = find_leaners(content, files)
        outcomes = []
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            running = [pool.submit(try_one, n, options, files, usual, leaners, scratch) for n in indices]
            for done in concurrent.futures.as_completed(running):
                outcome = done.result()
                outcomes.append(outcome)
                print(f"[{len(outcomes)}/{len(indices)}] {shown(outcome, verbose)}", flush=True)
    finally:
        if not options.keep:
            shutil.rmtree(scratch, ignore_errors=True)

    outcomes.sort(key=lambda outcome: outcome.index)
    print(f"\nSeed {options.seed}, by mutation:")
    for outcome in outcomes:
        print(shown(outcome, verbose))
    summary(outcomes, left_out)
    sys.exit(1 if any(outcome.verdict in FAULTS for outcome in outcomes) else 0)


if __name__ == "__main__":
    main()
