#!/usr/bin/env python3
"""Checks flatpak/<id>.yml for what can be checked without a Flatpak runtime (none is on the
project's machines, so it is never built here):

- it parses as YAML, and its id is the file's name, the metainfo's <id> and the desktop entry's
  name, and its command the desktop entry's Exec;
- every local source it names exists (relative to the manifest), every repository file the
  game's module installs exists, and everything installs under /app;
- every remote source is pinned: a repository to a tag or a commit, a download to its sha256;
- it asks for no file-system access: the game saves in the sandbox's own data folder;
- every font file the game's build is given (-DPULPSLING_..._FILE=) is installed by a module
  before it;
- the second typeface is downloaded with the sha256 of the collection the other builds cut (the
  build's default PULPSLING_LETTERS_FONT_FILE, Debian's fonts-noto-cjk), and its licence is
  installed beside the game's;
- fontTools comes from a module before the game's that puts it in a folder of the game's
  PYTHONPATH, keeps none of it in the app, and is pinned to the version the other builds cut
  with (the python3 the build prefers, Debian's python3-fonttools): the same glyphs, cut alike.

    check-flatpak-manifest.py MANIFEST
"""
import hashlib
import os
import re
import shlex
import subprocess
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


def build_options(commands):
    """{NAME: VALUE} of every -DNAME=VALUE the commands pass to CMake."""
    options = {}
    for command in commands:
        words = shlex.split(command)
        if words and words[0] == "cmake":
            for word in words[1:]:
                if word.startswith("-D") and "=" in word:
                    name, value = word[2:].split("=", 1)
                    options[name.split(":")[0]] = value
    return options


def cmake_default(name):
    """The default the build gives a cache variable set with set(NAME "VALUE" CACHE ...)."""
    with open(os.path.join(REPO, "CMakeLists.txt")) as f:
        found = re.search(rf'^set\({name}\s+"([^"]*)"', f.read(), re.M)
    if not found:
        fail(f"CMakeLists.txt sets no default for {name}")
    return found.group(1)


def sha256_of(path):
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def file_name(source):
    """The name a downloaded file gets in the module's build folder."""
    return source.get("dest-filename") or source["url"].rstrip("/").rsplit("/", 1)[-1]


def installer_of(destination, modules):
    """(module, source) of the first of the modules that installs SOURCE as destination."""
    for module in modules:
        for source, installed in installed_files(module.get("build-commands", [])):
            if installed == destination:
                return module, source
    return None, None


def check_letters_face(before_game, options, app_id):
    """The module that installs the face the game's build cuts downloads the collection the other
    builds cut, byte for byte, and installs its licence."""
    face = options.get("PULPSLING_LETTERS_FONT_FILE")
    if not face:
        fail("the game's build is not given the second typeface (-DPULPSLING_LETTERS_FONT_FILE)")
    if options.get("PULPSLING_LETTERS_CUT_FILE"):
        fail("the game's build is handed a cut face (PULPSLING_LETTERS_CUT_FILE): it must cut its own")
    module, name = installer_of(face, before_game)
    downloads = {file_name(s): s for s in (module or {}).get("sources", []) if s.get("type") == "file" and s.get("url")}
    if name not in downloads:
        fail(f"no module before the game's installs {face} from a downloaded file")
    local = cmake_default("PULPSLING_LETTERS_FONT_FILE")
    if not os.path.isfile(local):
        fail(f"{local}, the face the other builds cut, is missing (install fonts-noto-cjk)")
    wanted = sha256_of(local)
    if downloads[name].get("sha256") != wanted:
        fail(f"module {module['name']}: {downloads[name]['url']} is not {local} (its sha256 is {wanted})")
    licences = f"/app/share/licenses/{app_id}/"
    if not any(d.startswith(licences) for _, d in installed_files(module.get("build-commands", []))):
        fail(f"module {module['name']} installs the second typeface without its licence in {licences}")
    return local


def fonttools_version():
    """The fontTools of the python3 the build prefers (CMakeLists.txt looks in /usr/bin first)."""
    python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else "python3"
    done = subprocess.run([python, "-c", "import fontTools; print(fontTools.version)"],
                          capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{python} cannot import fontTools (install python3-fonttools)")
    return python, done.stdout.strip()


def check_fonttools(before_game, game):
    """fontTools is put on the game's PYTHONPATH by an earlier module, at the version the other
    builds cut with, and none of it stays in the app."""
    path = game.get("build-options", {}).get("env", {}).get("PYTHONPATH")
    if not path:
        fail("the game's build has no PYTHONPATH: its python3 has no fontTools to cut the second typeface")
    folders = path.split(":")

    def puts_fonttools(module):
        return any("fontTools" in command and any(folder in command for folder in folders)
                   for command in module.get("build-commands", []))
    module = next(filter(puts_fonttools, before_game), None)
    if module is None:
        fail(f"no module before the game's puts fontTools in its PYTHONPATH ({path})")
    if "*" not in module.get("cleanup", []):
        fail(f"module {module['name']} is needed only to build, but leaves its files in the app (cleanup: '*')")
    python, version = fonttools_version()
    tags = [s.get("tag") for s in module.get("sources", []) if s.get("type") == "git"]
    if tags != [version]:
        fail(f"module {module['name']}: fontTools is not pinned to the tag {version}, "
             f"the version {python} cuts with in the other builds")
    return version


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
    modules = manifest.get("modules", [])
    for module in modules:
        for source in module.get("sources", []):
            kind = source.get("type")
            if kind in ("dir", "file", "patch") and "path" in source:
                local = os.path.join(here, source["path"])
                if not os.path.exists(local):
                    fail(f"module {module['name']}: {source['path']} does not exist")
                named += 1
                if kind == "dir" and os.path.realpath(local) == REPO:
                    game = module
            elif kind == "git":
                if not (source.get("tag") or source.get("commit")):
                    fail(f"module {module['name']}: {source.get('url')} is not pinned to a tag or commit")
            elif kind in ("archive", "file"):
                if not re.fullmatch(r"[0-9a-f]{64}", str(source.get("sha256", ""))):
                    fail(f"module {module['name']}: {source.get('url')} is not pinned by its sha256")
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
    options = build_options(game.get("build-commands", []))
    before_game = modules[:modules.index(game)]
    for name, value in options.items():
        if re.fullmatch(r"PULPSLING_\w*FONT_FILE", name) and installer_of(value, before_game)[0] is None:
            fail(f"the game's build is given -D{name}={value}, which no module before it installs")
    face = check_letters_face(before_game, options, app_id)
    fonttools = check_fonttools(before_game, game)
    print(f"check-flatpak-manifest: {os.path.basename(path)}: parses, id {app_id} matches, "
          f"all {named} local files it names exist, every download is pinned, the second typeface "
          f"is {face} byte for byte, fontTools {fonttools} as the other builds cut with", file=sys.stderr)


if __name__ == "__main__":
    main()
