"""What scripts/make-art and scripts/make-placeholders share: safe relative
paths, atomic writes, PNG headers and the art table."""

import os
import tempfile


def safe_relative(path):
    """Whether a path from a table stays inside the asset directory."""
    if not path or path.startswith("/") or "\\" in path or "\0" in path:
        return False
    return all(part not in ("", ".", "..") for part in path.split("/"))


def write_atomically(path, data, prefix=".picture-"):
    """Writes the bytes to a temporary file beside the target and renames it
    into place, so a reader never sees half a picture."""
    directory = os.path.dirname(path)
    os.makedirs(directory, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=prefix, dir=directory)
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
            f.flush()
            os.fsync(f.fileno())
        os.chmod(tmp, 0o644)
        os.replace(tmp, path)
    except BaseException:
        try:
            os.unlink(tmp)
        except OSError:
            pass
        raise


def png_size(path):
    """(width, height) of a PNG file's header, or None."""
    try:
        with open(path, "rb") as f:
            head = f.read(24)
    except OSError:
        return None
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")


def parse_value(text):
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            pass
    return text


def read_art_table(path, errors):
    """[(picture, source, {name: value})] of the art table, in its order;
    bad rows are reported in `errors` and skipped."""
    rows, seen = [], set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            stripped = line.strip()
            if not stripped or stripped.startswith("#"):
                continue
            # Tabs part the columns (a picture's name may hold a space);
            # the parameters are parted by spaces too.
            columns = [c.strip() for c in line.rstrip("\r\n").split("\t") if c.strip()]
            fields = columns[:2] + " ".join(columns[2:]).split()
            where = "%s:%d" % (path, number)
            if len(fields) < 2:
                errors.append("%s: expected picture, source[, name=value ...]" % where)
                continue
            picture, source = fields[0], fields[1]
            if not safe_relative(picture) or not safe_relative(source):
                errors.append("%s: paths must be relative, without '..'" % where)
                continue
            if picture in seen:
                errors.append("%s: %s listed twice" % (where, picture))
                continue
            params = {}
            for item in fields[2:]:
                name, sep, value = item.partition("=")
                if not sep or not name.isidentifier():
                    errors.append("%s: bad parameter %r" % (where, item))
                    break
                params[name] = parse_value(value)
            else:
                seen.add(picture)
                rows.append((picture, source, params))
    return rows


def art_pictures(art_dir):
    """The pictures the art table draws from a source that exists: what
    scripts/make-placeholders leaves to scripts/make-art."""
    table = os.path.join(art_dir, "art.tsv")
    if not os.path.isfile(table):
        return set()
    return {p for p, s, _ in read_art_table(table, []) if os.path.isfile(os.path.join(art_dir, s))}
