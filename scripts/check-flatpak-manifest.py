#!/usr/bin/env python3
"""Checks flatpak/<id>.yml for what can be checked without a Flatpak runtime (none is on the
project's machines, so it is never built here):

- it parses as YAML, and its id is the file's name, the metainfo's <id> and the desktop entry's
  name, and its command the desktop entry's Exec;
- every local source it names exists (relative to the manifest), every repository file the
  game's module installs exists, and everything installs under /app;
- every remote source is pinned to a tag or a commit;
- it asks for no file-system access: the game saves in the sandbox's own data folder.

    check-flatpak-manifest.py MANIFEST
"""
import os
import re
import shlex
import sys
import xml.etree.ElementTree as ElementTree

import yaml

REPO = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))


def fail(message):
    print(f"check-flatpak-manifest: error: {message}", file=sys.stderr)
    sys.exit(1)


def installed_files(commands):
    """(source, destination) of each `install ... SOURCE DESTINATION` command."""
    for command in commands:
        words = shlex.split(command)
        if words and words[0] == "install":
            operands = [w for w in words[1:] if not w.startswith("-")]
            if len(operands) == 2:
                yield operands[0], operands[1]


def main():
    path = sys.argv[1]
    here = os.path.dirname(os.path.realpath(path))
    try:
        with open(path) as f:
            manifest = yaml.safe_load(f)
    except yaml.YAMLError as error:
        fail(f"{path} does not parse as YAML: {error}")
    app_id = manifest.get("id")
    if app_id != os.path.basename(path).removesuffix(".yml"):
        fail(f"the id {app_id!r} is not the file's name {os.path.basename(path)}")
    metainfo = os.path.join(REPO, "packaging", f"{app_id}.metainfo.xml")
    desktop = os.path.join(REPO, "packaging", f"{app_id}.desktop")
    for needed in (metainfo, desktop):
        if not os.path.isfile(needed):
            fail(f"there is no {os.path.relpath(needed, REPO)} for the id {app_id}")
    if ElementTree.parse(metainfo).getroot().findtext("id") != app_id:
        fail(f"the metainfo's id is not {app_id}")
    with open(desktop) as f:
        exec_line = re.search(r"^Exec=(\S+)", f.read(), re.M)
    if not exec_line or exec_line.group(1) != manifest.get("command"):
        fail(f"the command {manifest.get('command')!r} is not the desktop entry's Exec")
    if any(arg.startswith("--filesystem") for arg in manifest.get("finish-args", [])):
        fail("the manifest asks for file-system access; the saves belong in the sandbox's data folder")

    named = 0
    game = None
    for module in manifest.get("modules", []):
        for source in module.get("sources", []):
            kind = source.get("type")
            if kind in ("dir", "file", "patch"):
                local = os.path.join(here, source["path"])
                if not os.path.exists(local):
                    fail(f"module {module['name']}: {source['path']} does not exist")
                named += 1
                if kind == "dir" and os.path.realpath(local) == REPO:
                    game = module
            elif kind in ("git", "archive"):
                if not (source.get("tag") or source.get("commit") or source.get("sha256")):
                    fail(f"module {module['name']}: {source.get('url')} is not pinned to a tag or commit")
        for _, destination in installed_files(module.get("build-commands", [])):
            if not destination.startswith("/app/"):
                fail(f"module {module['name']} installs outside /app: {destination}")
    if game is None:
        fail("no module builds the game from this repository")
    installs = list(installed_files(game.get("build-commands", [])))
    for source, _ in installs:
        if not source.startswith("build/"):
            if not os.path.isfile(os.path.join(REPO, source)):
                fail(f"the game's module installs {source}, which does not exist")
            named += 1
    for wanted in (f"/app/bin/{manifest['command']}", f"/app/share/applications/{app_id}.desktop",
                   f"/app/share/metainfo/{app_id}.metainfo.xml"):
        if wanted not in [destination for _, destination in installs]:
            fail(f"the game's module does not install {wanted}")
    print(f"check-flatpak-manifest: {os.path.basename(path)}: parses, id {app_id} matches, "
          f"all {named} local files it names exist", file=sys.stderr)


if __name__ == "__main__":
    main()
