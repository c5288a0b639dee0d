#!/usr/bin/env python3
"""Checks a download the way game portals take an upload, from its listing alone (nothing is
unpacked or run; the release checks do that):

- every download: at most 1,000 files, every path under 240 characters, no file over 200 MB
  and at most 500 MB unpacked (itch.io's limits for a browser game, the strictest of the
  portals'; a desktop download meets them too);
- the browser zip: index.html at its top level, as portals open it;
- the Linux and Windows downloads: an .itch.toml at the top, whose every action names a program
  in the download (executable, in the tarball), so itch.io's app knows what to start.

    check-portal-upload.py ARCHIVE    (a .zip or a .tar.gz)
"""
import os
import stat
import sys
import tarfile
import tomllib
import zipfile

MOST_FILES = 1000
LONGEST_PATH = 239
MOST_FILE_BYTES = 200 * 1000 * 1000
MOST_BYTES = 500 * 1000 * 1000


def fail(message):
    print(f"check-portal-upload: error: {message}", file=sys.stderr)
    sys.exit(1)


def listing(archive):
    """{path: (size, executable)} for every file, and the .itch.toml's text or None."""
    files, manifest = {}, None
    if archive.endswith(".zip"):
        with zipfile.ZipFile(archive) as z:
            for info in z.infolist():
                if not info.is_dir():
                    files[info.filename] = (info.file_size, True)
            if ".itch.toml" in files:
                manifest = z.read(".itch.toml").decode("utf-8")
    else:
        with tarfile.open(archive) as t:
            for member in t.getmembers():
                name = member.name.removeprefix("./")
                if member.isfile():
                    files[name] = (member.size, bool(member.mode & stat.S_IXUSR))
                elif not member.isdir():
                    fail(f"{name} is neither a file nor a folder")
            if ".itch.toml" in files:
                manifest = t.extractfile(".itch.toml").read().decode("utf-8")
    return files, manifest


def check_itch_manifest(files, manifest):
    if manifest is None:
        fail("there is no .itch.toml at the top of the download")
    try:
        actions = tomllib.loads(manifest).get("actions")
    except tomllib.TOMLDecodeError as error:
        fail(f".itch.toml does not parse: {error}")
    if not actions:
        fail(".itch.toml names no action")
    for action in actions:
        path = action.get("path", "")
        if not action.get("name") or path not in files:
            fail(f".itch.toml's action {action} does not name a file in the download")
        if not files[path][1]:
            fail(f".itch.toml names {path}, which is not executable")
    return [action["path"] for action in actions]


def main():
    archive = sys.argv[1]
    files, manifest = listing(archive)
    if len(files) > MOST_FILES:
        fail(f"{len(files)} files, more than {MOST_FILES}")
    longest = max(files, key=len)
    if len(longest) > LONGEST_PATH:
        fail(f"the path {longest} is {len(longest)} characters long, more than {LONGEST_PATH}")
    largest = max(files, key=lambda f: files[f][0])
    if files[largest][0] > MOST_FILE_BYTES:
        fail(f"{largest} is {files[largest][0]} bytes, more than {MOST_FILE_BYTES}")
    unpacked = sum(size for size, _ in files.values())
    if unpacked > MOST_BYTES:
        fail(f"{unpacked} bytes unpacked, more than {MOST_BYTES}")
    what = f"{len(files)} files, the longest path {len(longest)} characters, {unpacked} bytes unpacked"
    if archive.endswith("-web.zip"):
        if "index.html" not in files:
            fail("there is no index.html at the zip's top level")
        what += ", index.html at the top"
    else:
        what += f", .itch.toml starts {', '.join(check_itch_manifest(files, manifest))}"
    print(f"check-portal-upload: {os.path.basename(archive)}: {what}", file=sys.stderr)


if __name__ == "__main__":
    main()
